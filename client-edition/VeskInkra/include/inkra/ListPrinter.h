// The client edition's list printer Printer: a ruled table of delivery objects over as many pages
// as they need, one row per object (running number, name, one management element, attribute
// values) under a title row, with the print date, the heading line of the index record and "n/m"
// under the table. The client thumbnail printer derives from it. The general edition's Printer is
// the single-item printer (PrinterSingle.h).
#pragma once

#include <inkra/PrintItem.h>
#include <inkra/PrinterBase.h>

#include <vector>

class CFont;

class Printer : public PrinterBase {
public:
    Printer();
    ~Printer() override;

    void clearItems();
    // Appends the item of one object; an id that names no object adds nothing. BrumeException
    // without an object manager.
    void addItem(unsigned int objectID);
    // Prints the page m_nCurPage; always true.
    bool action(CDC* dc, CPrintInfo* info);

    size_t itemCount() const { return m_vecItems.size(); }
    int rowsPerPage() const { return m_nRowsPerPage; }

protected:
    CFont* getFont() { return m_pSmallFont; }
    void createFont();
    CRect drawFlameLine();
    int setVerticalLine();
    void drawTitle();
    void drawData();
    CRect drawDate();
    void drawConstName(CRect dateBox);
    void drawPageNum(int height);
    unsigned int getStartItem(unsigned int page);
    void releaseFonts();

    CFont* m_pSmallFont = nullptr;
    CFont* m_pLargeFont = nullptr;
    std::vector<PrintItem*> m_vecItems;
    int m_nRowsPerPage = 0;
    bool m_bFileNameColumn = false;
    bool m_bElementColumn = false;
    bool m_bAttrColumns = false;
    std::vector<int> m_vecColumnWidths;
    CRect m_rectTable;
};
