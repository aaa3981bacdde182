// One page of the check-result window: a dialog (template 142) with a report list (control 1005)
// of the findings of one check type, with grid lines, check boxes ("済") and full-row selection.
// It fills itself from the check log when it is initialised and refills in a given order when its
// controller sorts; its tab caption counts the errors and cautions.
#pragma once

#include <mfc/dialog.h>
#include <mfc/listctrl.h>

#include <cstdint>
#include <string>
#include <vector>

class Properties;

class DataCheckResultPage : public CDialog {
    DECLARE_DYNCREATE(DataCheckResultPage)

public:
    enum { IDD = 142, IDC_LIST = 1005 };

    DataCheckResultPage();
    ~DataCheckResultPage() override;

    BOOL OnInitDialog() override;

    CListCtrl& getListCtrl() { return m_list; }
    bool isInitialized() const { return m_initialized; }
    void setInitialized(bool initialized) { m_initialized = initialized; }
    uint32_t getPageIndex() const { return m_pageIndex; }
    void setPageIndex(uint32_t index) { m_pageIndex = index; }
    // The page's column keys in column order.
    std::vector<std::string> getColumnKeys() const;
    static const char* getCheckKey() { return "済"; }
    // "<caption>(<count>)" as the last fill left it.
    const std::string& getCaption() const { return m_caption; }

    // Replaces the rows with the records in this order: the check box from "済", the texts of the
    // columns, the "評価" image, the record's "ObjectID" as item data. `runningNumbers` shows 1, 2,
    // … in the "NO" column (the first fill) instead of the records' "NO".
    void fillRows(const std::vector<Properties*>& records, bool runningNumbers);

private:
    CListCtrl m_list;
    uint32_t m_pageIndex = 0;
    bool m_initialized = false;
    std::string m_caption;
};
