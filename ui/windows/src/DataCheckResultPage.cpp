#include "DataCheckResultPage.h"

#include <tarrow/DataCheckResultSubjects.h>

#include <garnox/Properties.h>

#include <win32/listview.h>

#include <cstdlib>

IMPLEMENT_DYNCREATE(DataCheckResultPage, CDialog)

namespace {

std::string text(const Properties* record, const std::string& key) {
    const MasterItem* value = record != nullptr ? record->findProperty(key) : nullptr;
    return value != nullptr ? value->toString() : std::string();
}

}  // namespace

DataCheckResultPage::DataCheckResultPage() : CDialog(IDD) {}

DataCheckResultPage::~DataCheckResultPage() = default;

std::vector<std::string> DataCheckResultPage::getColumnKeys() const {
    std::vector<std::string> keys;
    for (const checkresult::Column& column : checkresult::pageColumns(m_pageIndex)) keys.push_back(column.key);
    return keys;
}

BOOL DataCheckResultPage::OnInitDialog() {
    if (!CDialog::OnInitDialog()) return FALSE;
    if (!m_list.SubclassDlgItem(IDC_LIST, this)) return FALSE;
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_SUBITEMIMAGES |
                            LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    int position = 0;
    for (const checkresult::Column& column : checkresult::pageColumns(m_pageIndex)) {
        if (column.key[0] == '\0' || column.width == 0) continue;
        m_list.InsertColumn(position++, column.key, LVCFMT_LEFT, column.width);
    }
    std::vector<Properties*> findings;
    checkresult::gatherFindings(m_pageIndex, findings);
    fillRows(findings, true);
    return TRUE;
}

void DataCheckResultPage::fillRows(const std::vector<Properties*>& records, bool runningNumbers) {
    setInitialized(false);
    m_list.DeleteAllItems();
    const std::vector<std::string> keys = getColumnKeys();
    for (size_t row = 0; row < records.size(); ++row) {
        const Properties* record = records[row];
        const int item = static_cast<int>(row);
        for (size_t column = 0; column < keys.size(); ++column) {
            const std::string& key = keys[column];
            const int sub = static_cast<int>(column);
            if (key == getCheckKey()) {
                m_list.InsertItem(item, "");
                m_list.SetCheck(item, std::atoi(text(record, key).c_str()) != 0 ? TRUE : FALSE);
            } else if (key == "NO") {
                m_list.SetItemText(item, sub, runningNumbers ? std::to_string(row + 1).c_str() : text(record, key).c_str());
            } else {
                const std::string value = text(record, key);
                m_list.SetItemText(item, sub, value.c_str());
                if (key == "評価") {
                    LVITEM image{};
                    image.mask = LVIF_IMAGE;
                    image.iItem = item;
                    image.iSubItem = sub;
                    image.iImage = checkresult::evaluationImage(value);
                    m_list.SetItem(&image);
                }
            }
        }
        m_list.SetItemData(item, static_cast<DWORD_PTR>(std::atoi(text(record, "ObjectID").c_str())));
    }
    m_caption = checkresult::tabCaption(m_pageIndex, checkresult::countFindings(records));
    setInitialized(true);
}
