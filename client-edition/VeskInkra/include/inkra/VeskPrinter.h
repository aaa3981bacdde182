// The data-check result report of the client edition: one header page (title, check date, emblem
// band, the basic information, the message counts, the applied guidelines and the version row)
// and the message tables of the four check kinds behind it. The print controller fills the page
// list and the switches before a job and attaches the emblem bitmap before every page; `action`
// prints one page. The result document and the print schema master are loaded anew for every
// page. Positions are device pixels of the page's DC.
#pragma once

#include <mfc/gdi.h>
#include <mfc/geometry.h>

#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <cstdint>
#include <string>
#include <vector>

class CDC;
class CPrintInfo;
class CommonMasterOperator;
class IMaster;
class MasterData;
class XmlDOMDocument;

// One page of the report: its kind ("A" the header page, "B" to "E" the four tables) and its
// number within the kind, from 1.
struct ReportPageEntry {
    std::string code;
    int page = 0;
};

class VeskPrinter {
public:
    VeskPrinter();
    virtual ~VeskPrinter();
    VeskPrinter(const VeskPrinter&) = delete;
    VeskPrinter& operator=(const VeskPrinter&) = delete;

    void setPath(std::string path) { m_strPath = std::move(path); }
    void setCheckResultState(bool state) { m_bCheckResult = state; }
    void setMessageListState(bool state) { m_bMessageList = state; }
    void setPageRow(int rows) { m_nPageRow = rows; }
    // Both sections on again; the page list stays.
    void clearItems();
    // Prints the print info's current page; false (nothing drawn) when the result document or
    // the print schema master cannot be loaded.
    bool action(CDC* pDC, CPrintInfo* pInfo);

    bool getCheckResultState() const { return m_bCheckResult; }
    bool getMessageListState() const { return m_bMessageList; }
    int getPageRow() const { return m_nPageRow; }
    const std::string& getPath() const { return m_strPath; }

    std::vector<ReportPageEntry> m_pageItems;
    CBitmap m_bmpLogo;

protected:
    CFont* getFont() const { return m_pFont; }
    bool getKENSAXML();
    bool getIndicationSchema();
    int GetMmPixelX(double millimetres);
    int GetMmPixelY(double millimetres);
    long L2D_X(long length) const;
    long L2D_Y(long length) const;
    CRect SetMargin(CDC* dc, CPrintInfo* info, int top, int left, int bottom, int right);
    void createFont();
    static int GetWordIndex(const std::string& code);
    static std::string FrontSetNullCharacter(const std::string& text, int count);
    static std::string RearSetNullCharacter(const std::string& text, int count);

    CRect drawTitle();
    CRect drawCheckDate(CRect rect);
    void ImageFileTransDraw(CRect rect, int millimetres);
    bool printInformation(std::vector<MasterData>& records);
    CRect drawFlameLinePartA(CRect rect);
    CRect drawFlameLinePartB(CRect rect);
    CRect drawFlameLinePartC(CRect rect, int rows);
    CRect drawCheckSystemVer(CRect rect);
    void drawIndexName(CRect rect);
    void setErrorandAttention(const std::string& tag, CRect row);
    void drawPageNum(int height);
    int setVerticalLine(int kind);
    int IsDesign();
    std::string CompareRegistNoEx();
    int getTextExtentHalfArea(const std::string& text, CRect& rect);
    unsigned int getStartItem(unsigned int page) const;

    CRect drawGroupA(CRect rect);
    CRect drawGroupB(CRect rect);
    CRect drawGroupC(CRect rect, int& rows);

    CRect drawConstitutionFlameLine(int kind);
    void drawFileConstitutionData(int start);
    void drawXMLConstitutionData(int start);
    void drawXMLElementContentsData(int start);
    void drawCADData(int start);
    static std::string GetFirstChildData(Xcs270XmlNodeList list);
    static std::string GetFirstChildData(Xcs270XmlNode node);

    // The paper orientation of the job's print dialog: 1 portrait, 2 landscape, 0 unknown.
    short orientation() const;
    // The SPECDEF key of the guideline that governs the delivery; empty without its rule.
    static std::string guidelineSpecKey();
    // Draws the text with the flags, in the font selected.
    void text(const std::string& text, CRect rect, UINT flags);
    // A line in the frame pen (0.2 mm, solid black), or in a pen of the width given.
    void line(int x1, int y1, int x2, int y2, int width = -1);
    void box(const CRect& rect, int width = -1);
    // One table page: heading, labels and the rows of its kind from `start`.
    void drawTable(int kind, int start);

    CDC* m_pDC = nullptr;
    CPrintInfo* m_pInfo = nullptr;
    XmlDOMDocument* m_pResultDoc = nullptr;
    CommonMasterOperator* m_pSchemaOperator = nullptr;
    IMaster* m_pSchemaMaster = nullptr;
    bool m_bCheckResult = true;
    bool m_bMessageList = true;
    std::string m_strPath;
    CFont* m_pFont = nullptr;
    CFont* m_pTitleFont = nullptr;
    int m_nPageRow = 18;
    int m_nLogPixelsX = 0;
    int m_nLogPixelsY = 0;
    CRect m_rcDraw;
    CRect m_rcPrint;
    CPoint m_ptOrigin;
    std::vector<int> m_vecVerticalLine;

private:
    // Size and write time of a source file as last loaded; a page keeps the loaded source while
    // they are unchanged, which reads the same as loading it again.
    struct FileStamp {
        bool known = false;
        uint64_t size = 0;
        uint64_t time = 0;
        bool operator==(const FileStamp& other) const {
            return known && other.known && size == other.size && time == other.time;
        }
    };
    static FileStamp stampOf(const std::string& path);
    // The rows of each table kind in the loaded result document, found once per load.
    const std::vector<Xcs270XmlNode>& tableRows(int kind);

    FileStamp m_resultStamp;
    std::string m_resultPathLoaded;
    FileStamp m_schemaStamp;
    std::string m_schemaPathLoaded;
    std::vector<Xcs270XmlNode> m_tableRows[4];
    bool m_tableRowsFound[4] = {false, false, false, false};
};
