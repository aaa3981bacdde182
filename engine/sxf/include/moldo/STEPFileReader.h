// One SXF drawing of the delivery tree and the files it references: raster images (level 2),
// image user attributes and figures of attribute files (level 3). Detection gives the drawing
// the raster role (role bit 0x80000); `write` and `writeMulti` then write a copy of the drawing
// into a new temporary file ("DEN", the caller's) in which every referenced file is named after
// the drawing's new name (special element 1 of its ordering-documents record), and record on the
// raster role the copy and each file to copy under its new name; `searchSXFAttributeFile` does
// the same for the attribute files. Drawings are read as whole lines (a line over 16 MiB fails
// the operation); unchanged lines are written back byte for byte. A referenced name that is no
// plain file name is skipped with an error line in the system log. Copies of a reader share its
// attribute documents, which are freed with the last copy.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <quenta/Xcs270XmlNodeList.h>

class IRoroz;
class RorozHasCadRefFile;
class XmlDOMDocument;

class STEPFileReader {
public:
    enum ENUM_EXT { EXT_P21 = 1, EXT_SFC = 2 };
    // Old name (upper case, code page 932) to new name.
    typedef std::multimap<std::string, std::string> RenameTable;

    explicit STEPFileReader(IRoroz* drawing);
    STEPFileReader(const STEPFileReader& other);
    STEPFileReader& operator=(const STEPFileReader& other);

    // Level 2: the drawing names a raster file. False without a marker, for another extension,
    // a drawing that cannot be read or a maximum raster count of 0.
    virtual bool isIncludeRefFile();
    // Level 2 or 3, or the drawing's SAF file names the drawing.
    virtual bool isIncludeRefFileSXF3();
    // The copy with every raster reference named after the new name with the extension "TIF".
    virtual bool write();
    virtual ~STEPFileReader();
    // The copy with numbered new names; the counters go on across calls. The raster renames are
    // copied into `renames`. False (nothing recorded, counters kept) when the copy cannot be
    // made or a new name cannot be formed (a new name under 8 characters).
    virtual bool writeMulti(int& rasterCount, int& attributeCount, RenameTable& renames);
    virtual bool writeMulti(int& rasterCount, int& attributeCount);

    bool IsExtOK();
    bool IsSAFFile();
    ENUM_EXT getExtType();
    int getSXFLevel();
    void setMaxRasterCnt(int count);
    void setDrawSaveVer(std::string version);
    void setSafFileExist(bool exists);

    // The SAF file beside the drawing, when it names the drawing.
    bool loadSXFAttributeFile(IRoroz* drawing);
    // The attribute file beside the drawing (the drawing's path with `extension` in place of as
    // many characters) copied under the new name, or the loaded SAF documents saved naming it.
    bool searchSXFAttributeFile(IRoroz* drawing, const std::string& extension);

protected:
    std::string getTempFilePath();
    // The position of the raster marker's last character; npos without one.
    size_t findLevel2Check(const std::string& line);
    // The position of the image token's last character in a user attribute; -1 without one.
    int findLevel3CheckATRU(const std::string& line);
    // The attribute document whose figure (id into `figureID`) has an image attribute; null and
    // a figure id of -1 otherwise. A referenced attribute file gets its new name in `line`.
    XmlDOMDocument* findLevel3CheckATRF(std::string& line, unsigned int& figureID, int& counter);
    // The text after `position` up to the next apostrophe (or the end), without a closing
    // backslash.
    std::string getRasterFilename(size_t position, const std::string& line);
    void ExchangeFileName(std::string& line, std::string newBase, int& newCount, int& reusedCount,
                          std::string oldName, RenameTable& table);
    void updateSAFGazouAttr(XmlDOMDocument* document, unsigned int figureID, RenameTable& table,
                            std::string newBase, int& newCount);

private:
    typedef std::map<std::string, std::shared_ptr<XmlDOMDocument>> DocumentMap;

    std::string drawingPath() const;
    std::string newDrawingName() const;
    std::string drawingFolder() const;
    bool takeExtension(const std::string& path);
    RorozHasCadRefFile& ensureRasterRole();
    size_t findLevel2(std::string_view line) const;
    int findATRU(std::string_view line) const;
    bool writeMultiCopy(int& rasterCount, int& attributeCount);

    IRoroz* m_drawing;
    int m_sxfLevel;
    bool m_extOK;
    bool m_safLoaded;
    RenameTable m_rasterRenames;
    RenameTable m_attributeRenames;
    std::map<std::string, std::string> m_quotedNames;
    ENUM_EXT m_extType;
    int m_maxRasterCnt;
    std::string m_drawSaveVer;
    bool m_safFileExist;
    DocumentMap m_attributeDocuments;
    DocumentMap m_safDocuments;
    std::string m_newSafName;
    std::string m_safName;
    std::string m_drawingFolder;
    bool m_rasterMode;
    std::shared_ptr<XmlDOMDocument> m_figureDocument;  // holds the figure list's document
    Xcs270XmlNodeList m_figureList;
    std::vector<std::string> m_imageFigureIDs;
};
