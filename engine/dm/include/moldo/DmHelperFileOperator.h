// The intermediate work file of the ordering-documents wizard (".TNX", root "dennodata", version
// "1.0"): the Dm work-area settings, the guideline record, one "dennoitem" per management file
// or root folder of the Dm tree, with the fragment its rule's image builder makes, then one
// "dennofile" per registered file (the drawings, the 特記仕様書) in tree order, with its folder's
// kind, its path, its name and its record. Reading checks the file before the work area is
// touched, then restores the work area and rebuilds the tree through each item's rule and the
// registered files below their folders; a failure after that leaves the Dm tree and work area
// empty. A file of an older save without "dennofile" reads as before. A registered file chosen
// from outside the work folder is copied into its "ADDED" folder by the save, and the work goes
// on with the copy; reading reads nothing outside the work folder: such an entry is left out,
// logged (300) and named in `getSkippedFiles`.
// Messages (image-read log, 300): "要領ごとのタグがひとつも見つかりませんでした。",
// "要領ライブラリのロードに失敗しました。[SpecClass]%s [KEY]%s", and the refusals of a work file
// whose folders or records cannot be taken.
#pragma once

#include <string>
#include <vector>

class IRoroz;
struct SPEC_INFO;
class Xcs270XmlDocument;
class Xcs270XmlNode;
class Xcs270XmlNodeList;
class IRoroz;
class XmlDOMDocument;

class DmHelperFileOperator {
public:
    static const char* const TAG_DATA;
    static const char* const TAG_ITEM;
    static const char* const TAG_SPECINFO;
    static const char* const TAG_FILE;
    static const char* const ATTRI_VERSION;
    static const char* const ATTRI_PRODUCTID;
    static const char* const ATTRI_PROP_WORK_PATH;
    static const char* const ATTRI_PROP_IMAGE_PATH;
    static const char* const ATTRI_PROP_TEMP_PATH_DISKNUM;
    static const char* const ATTRI_PROP_DMSPEC_CLASS;
    static const char* const ATTRI_PROP_DMSPEC_KEY;
    static const char* const ATTRI_PROP_DMCTRL_NAME;
    static const char* const ATTRI_PROP_MEDIA_MAX;
    static const char* const ATTRI_SI_FILENAME;
    static const char* const ATTRI_SI_DTDFILE;
    static const char* const ATTRI_SI_VERSION;
    static const char* const ATTRI_SI_FOLDERNAME;
    static const char* const ATTRI_SI_CLASS;
    static const char* const ATTRI_SI_KEY;
    static const char* const ATTRI_SI_CTRLNAME;
    static const char* const ATTRI_SI_RULEID;
    static const char* const ATTRI_SI_BASENAME;
    static const char* const ATTRI_DENNOID;
    static const char* const ATTRI_CTRLNAME;
    static const char* const ATTRI_KEY;
    static const char* const ATTRI_PARENTID;
    static const char* const ATTRI_PATH;
    static const char* const ATTRI_NAME;

    // `specInfo` is stored in and restored from "specinfo"; `readSpecInfo` is filled on reading
    // from the object of kind 1001. Neither is owned.
    DmHelperFileOperator(SPEC_INFO* specInfo, SPEC_INFO* readSpecInfo);
    // The operator owns its document.
    DmHelperFileOperator(const DmHelperFileOperator&) = delete;
    DmHelperFileOperator& operator=(const DmHelperFileOperator&) = delete;
    virtual ~DmHelperFileOperator();

    // open, checkHelperFileVersion, initRorozTypeMaster; the first false stops.
    virtual bool initRead(const std::string& path);
    // Restores the Dm work area and tree from the opened file. BrumeException without manager
    // 15, 17 or 21.
    virtual bool readHelperFile();
    // Writes the file (as one unit); false, with nothing written, when it could not be made.
    // BrumeException without manager 15, 17 or 21.
    virtual bool createHelperFile(const std::string& path);
    // Keeps the path as "helperfilepath" of common master 9.
    virtual bool setHelperFilePath(const std::string& path);
    // At least one "dennoitem" and the root's "version" exactly "1.0".
    virtual bool checkHelperFileVersion();
    virtual bool initRorozTypeMaster();
    virtual bool open(const std::string& path);
    // The registered files that the last reading left out: they lie outside the work folder
    // (chosen from elsewhere and gone before the save, or never saved by this system).
    const std::vector<std::string>& getSkippedFiles() const { return m_skipped; }

private:
    // The registered files of the tree, each after its management file's items.
    bool writeRegisteredFiles(Xcs270XmlDocument& dom, Xcs270XmlNode& root);
    // A file of the work outside its work folder, copied into it; false (the last error set)
    // when it could not be.
    bool keepInWorkFolder(IRoroz* object, const std::string& path);
    // Rebuilds one "dennofile" below the first folder of its folder's kind; false when the
    // entry cannot be taken (the read fails), true when it is taken or left out.
    bool restoreRegisteredFile(const Xcs270XmlNode& entry, const std::string& workPath);
    // The discarded copies among the restored files point at their drawings again.
    void restoreDiscardedCopies(const Xcs270XmlNodeList& files);

    XmlDOMDocument* m_document;
    bool m_created;
    SPEC_INFO* m_specInfo;
    SPEC_INFO* m_readSpecInfo;
    std::vector<std::string> m_skipped;
    // The objects made from the saved files, in their order (null for one left out), while a read runs.
    std::vector<IRoroz*> m_restored;
};
