// One page of the check-result window: a dialog (template 142) with a report list (control 1005)
// of the findings of one check type, with grid lines, check boxes ("済") and full-row selection
// (the client edition's page has seven heading slots and no check boxes).
// It fills itself from the check log when it is initialised, writes the number of its errors and
// cautions into its tab's caption, and refills in a given order when its controller sorts. The
// list holds owner data: it keeps each row's state (selection, the box), and the page answers the
// texts, marks and object ids of the rows it paints or is asked about from the findings it holds
// (pointers into the check log, which outlives the window), so a long log fills at once.
#pragma once

#include <mfc/dialog.h>
#include <mfc/imagelist.h>
#include <mfc/listctrl.h>

#include <tarrow/Edition.h>

#include <cstdint>
#include <string>
#include <vector>

class Properties;

class DataCheckResultPage : public CDialog {
    DECLARE_DYNCREATE(DataCheckResultPage)

public:
    enum {
        IDD = 142,
        IDC_LIST = 1005,
        HEADER_BITMAP = 260,
        EVALUATION_IMAGES = 104,
        HEADER_SLOTS = tarrow::kClientEdition ? 7 : 8
    };

    explicit DataCheckResultPage(CWnd* parent = nullptr);
    ~DataCheckResultPage() override;

    BOOL OnInitDialog() override;
    // Escape never closes a page.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // One row per check-log record of the page's check type, in the log's order ("NO" the running
    // number from 1), then the tab's caption gains "(<errors and cautions>)". False (the list and
    // caption unchanged) without a check log or for a page index above 3; BrumeException without
    // a logging manager.
    virtual bool setErrData();
    // Loads the page's header slots (key and width); false for a page index above 3.
    virtual bool setHeader();

    CListCtrl& getListCtrl() { return m_list; }
    bool isInitialized() const { return m_initialized; }
    void setInitialized(bool initialized) { m_initialized = initialized; }
    uint32_t getPageIndex() const { return m_pageIndex; }
    // 0 to 3: the index and its header slots; a larger index is ignored.
    void setPageIndex(uint32_t index);
    // The page's column keys in column order (the slots that make a column).
    std::vector<std::string> getColumnKeys() const;
    const std::string& getHeaderText(int slot) const { return m_headerText[slot]; }
    int getHeaderWidth(int slot) const { return m_headerWidth[slot]; }
    const char* getCheckKey() const { return m_checkKey; }
    // "<caption>(<count>)" as the first fill left it on the tab; empty before.
    const std::string& getCaption() const { return m_caption; }

    // Replaces the rows with the records in this order: the check box from "済", the texts of the
    // columns, the "評価" image, the record's "ObjectID" as item data. `runningNumbers` shows 1, 2,
    // … in the "NO" column (the first fill) instead of the records' "NO". Answers the number of
    // Evaluation::Error and Evaluation::Warning rows.
    unsigned int fillRows(const std::vector<Properties*>& records, bool runningNumbers);

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    // A column's new width at the end of a drag is kept for the pages of this index made later.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // LVN_GETDISPINFO of the list: a row's cell text, its "評価" mark, its object id.
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    bool isColumn(int slot) const { return !m_headerText[slot].empty() && m_headerWidth[slot] != 0; }
    // The page's tab caption in its tab control (the parent), suffixed with the count.
    void writeTabCaption(unsigned int count);
    void showNumberFirst();
    // What the cell of a row under a column key shows.
    std::string cellText(size_t row, const std::string& key) const;

    CListCtrl m_list;
    CImageList m_headerImages;
    std::string m_headerText[HEADER_SLOTS];
    int m_headerWidth[HEADER_SLOTS] = {};
    const char* m_checkKey = "済";
    uint32_t m_pageIndex = 0;
    bool m_initialized = false;
    std::string m_caption;
    // The findings in row order, and whether "NO" shows the running number.
    std::vector<Properties*> m_rows;
    bool m_runningNumbers = true;
    std::vector<std::string> m_columnKeys;  // by sub-item
    std::string m_shownText;  // the text last handed to the list
};
