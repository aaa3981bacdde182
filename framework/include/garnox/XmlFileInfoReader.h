// Reads the head facts of a management XML file before it is read in full: the DTD version
// and file, the style sheet, the encoding, the declared guideline ("適用要領基準") and the
// medium numbers ("メディア番号", "メディア総枚数"). A file that loads (validated against the DTD
// beside it) is asked through its DOM; any other is searched as text, Shift_JIS or UTF-16LE.
// Nothing throws: failures are results. Messages: "ファイルの読込に失敗しました。%s:%s",
// "ファイルの読込に失敗しました。%s", "管理ファイルの情報取得に失敗しました。%s",
// "XML情報の取得に失敗しました。(FileOpen)", "XmlFileInfoReader::getInfo_ShiftJIS sBufの取得に失敗しました。",
// "DTDバージョンの取得に成功しました。:DTDVer[%s]", "DTDバージョンの取得に失敗しました。",
// "XML情報の取得に成功しました。:DTDFileName[%s]", "XML情報の取得に失敗しました。(DTD)",
// "getInfo_ShiftJIS CATCH".
#pragma once

#include <list>
#include <memory>
#include <string>

class XmlDOMDocument;

struct XMLFILE_INFO {
    std::string dtdVersion;
    std::string dtdFileName;
    std::string styleSheetName;
    std::string encodeName;
    std::string guidelineName;
};

class XmlFileInfoReader {
public:
    explicit XmlFileInfoReader(const std::string& path);

    XmlFileInfoReader(const XmlFileInfoReader&) = delete;
    XmlFileInfoReader& operator=(const XmlFileInfoReader&) = delete;

    // Medium number and number of media; false when either is missing (or, in the text, empty
    // or negative: then 0).
    virtual bool getMediaInfo(unsigned int& mediaNo, unsigned int& mediaCount);
    virtual bool getMediaInfoStream(unsigned int& mediaNo, unsigned int& mediaCount);
    // Through the document: true, empty when the element is absent. In the text: false then.
    virtual bool getSpecBaseName(std::string& name);
    virtual bool getSpecBaseNameStream(std::string& name);
    virtual ~XmlFileInfoReader();

    // Fills the record and keeps a copy of it.
    bool getXmlFileInfo(XMLFILE_INFO& info);
    bool getXmlFileInfoStream(XMLFILE_INFO& info);
    // 1 UTF-16, 2 another encoding, 0 when the file cannot be read.
    unsigned int checkEncode();
    // The same from the byte order mark alone (only the little-endian mark is UTF-16).
    unsigned int checkEncodeStream();
    bool isRead() const;
    // Only while isRead() is true.
    const XMLFILE_INFO& getXmlInfo() const;
    // The document once loaded, else null; it does not load.
    XmlDOMDocument* getDomDocument();
    // Off: the destructor leaves the document to whoever took it.
    void setAutoDeleteMode(bool on);
    // The document is validated against the DTD at `dtdPath` in place of the one of that name
    // beside it (the DTD the guideline publishes, where the file came with another or none).
    void validateWith(const std::string& dtdPath, const std::string& dtdName);

protected:
    bool load();
    void setVersionTagList();
    bool getInfo_ShiftJIS(XMLFILE_INFO& info);
    bool getInfo_UTF16(XMLFILE_INFO& info);
    // Drops one leading and then one trailing double quote.
    static std::string cutString(const std::string& text);
    // The DTD's system literal at the start of `text` (what follows "SYSTEM" up to '>'): the text
    // inside its quotes when it is quoted, else as cutString gives it; what follows the literal
    // (an internal subset) is no part of the name.
    static std::string systemLiteral(const std::string& text);
    bool isUnicode(const unsigned char* head) const;
    static bool isBOM(const unsigned char* head);
    static bool isRBOM(const unsigned char* head);

private:
    void keep(const XMLFILE_INFO& info);
    // The file's bytes after its first one (the text searches); false with `firstIsZero` set
    // when that first byte is 0, false alone when the file cannot be read.
    bool readText(std::string& text, bool& firstIsZero) const;

    std::list<std::string> m_versionTags;
    std::string m_path;
    std::unique_ptr<XMLFILE_INFO> m_info;
    XmlDOMDocument* m_document;
    bool m_autoDelete;
    std::string m_dtdPath;  // validate against this DTD instead of the one beside, when set
    std::string m_dtdName;
};
