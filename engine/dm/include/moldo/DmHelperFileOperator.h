// The intermediate work file of the ordering-documents wizard (".TNX", root "dennodata", version
// "1.0"): the Dm work-area settings, the guideline record and one "dennoitem" per management file
// or root folder of the Dm tree, with the fragment its rule's image builder makes. Reading checks
// the file before the work area is touched, then restores the work area and rebuilds the tree
// through each item's rule; a failure after that leaves the Dm tree and work area empty.
// Messages (image-read log, 300): "要領ごとのタグがひとつも見つかりませんでした。",
// "要領ライブラリのロードに失敗しました。[SpecClass]%s [KEY]%s", and the refusals of a work file
// whose folders or records cannot be taken.
#pragma once

#include <string>

struct SPEC_INFO;
class XmlDOMDocument;

class DmHelperFileOperator {
public:
    static const char* const TAG_DATA;
    static const char* const TAG_ITEM;
    static const char* const TAG_SPECINFO;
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

private:
    XmlDOMDocument* m_document;
    bool m_created;
    SPEC_INFO* m_specInfo;
    SPEC_INFO* m_readSpecInfo;
};
