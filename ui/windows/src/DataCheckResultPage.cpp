#include "DataCheckResultPage.h"

#include "DataCheckResultTabCtrl.h"

#include <tarrow/DataCheckResultSubjects.h>
#include <tarrow/ResourceManager.h>

#include <brume/ManagerAccess.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>

#include <win32/header.h>
#include <win32/input.h>
#include <win32/listview.h>
#include <win32/tab.h>

#include <algorithm>
#include <cstdlib>
#include <map>

IMPLEMENT_DYNCREATE(DataCheckResultPage, CDialog)

BEGIN_MESSAGE_MAP(DataCheckResultPage, CDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_NOTIFY(LVN_GETDISPINFO, DataCheckResultPage::IDC_LIST, &DataCheckResultPage::OnGetDispInfo)
END_MESSAGE_MAP()

namespace {

std::string text(const Properties* record, const std::string& key) {
    const MasterItem* value = record != nullptr ? record->findProperty(key) : nullptr;
    return value != nullptr ? value->toString() : std::string();
}

// The column widths a person gave each page, by page index: a check-result window opened again
// shows them until the program ends.
std::map<uint32_t, std::vector<int>>& keptWidths() {
    static std::map<uint32_t, std::vector<int>> widths;
    return widths;
}

// The header marks of bitmap 260: none, ascending, descending.
const int kHeaderImageWidth = 16;
const COLORREF kMaskColour = RGB(0, 128, 128);

}  // namespace

DataCheckResultPage::DataCheckResultPage(CWnd* parent) : CDialog(IDD, parent) { setHeader(); }

DataCheckResultPage::~DataCheckResultPage() = default;

void DataCheckResultPage::setPageIndex(uint32_t index) {
    if (index >= checkresult::PAGE_COUNT) return;
    m_pageIndex = index;
    setHeader();
}

bool DataCheckResultPage::setHeader() {
    if (m_pageIndex >= checkresult::PAGE_COUNT) return false;
    const std::vector<checkresult::Column> columns = checkresult::pageColumns(m_pageIndex);
    for (int slot = 0; slot < HEADER_SLOTS; ++slot) {
        const bool used = static_cast<size_t>(slot) < columns.size();
        m_headerText[slot] = used ? columns[static_cast<size_t>(slot)].key : "";
        m_headerWidth[slot] = used ? columns[static_cast<size_t>(slot)].width : 0;
    }
    return true;
}

std::vector<std::string> DataCheckResultPage::getColumnKeys() const {
    std::vector<std::string> keys;
    for (int slot = 0; slot < HEADER_SLOTS; ++slot) {
        if (isColumn(slot)) keys.push_back(m_headerText[slot]);
    }
    return keys;
}

BOOL DataCheckResultPage::OnInitDialog() {
    if (!CDialog::OnInitDialog()) return FALSE;
    if (!m_list.SubclassDlgItem(IDC_LIST, this)) return FALSE;
    // the client's findings carry no review mark
    const DWORD boxes = tarrow::kClientEdition ? 0 : LVS_EX_CHECKBOXES;
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_SUBITEMIMAGES | boxes |
                            LVS_EX_FULLROWSELECT | LVS_EX_TWOCLICKACTIVATE | LVS_EX_LABELTIP);
    ResourceManager& resources = brume::activeManager<ResourceManager>(MANAGER_RESOURCE);
    if (CImageList* marks = resources.getImageList(EVALUATION_IMAGES)) m_list.SetImageList(marks, LVSIL_SMALL);
    CHeaderCtrl* header = m_list.GetHeaderCtrl();
    if (m_headerImages.GetSafeHandle() == nullptr)
        m_headerImages.Create(static_cast<UINT>(HEADER_BITMAP), kHeaderImageWidth, 0, kMaskColour);
    if (header != nullptr && m_headerImages.GetSafeHandle() != nullptr) {
        header->SendMessage(HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_headerImages.GetSafeHandle()));
    }
    m_columnKeys = getColumnKeys();
    const auto kept = keptWidths().find(m_pageIndex);
    const bool widthsKept = kept != keptWidths().end() && kept->second.size() == m_columnKeys.size();
    int position = 0;
    for (int slot = 0; slot < HEADER_SLOTS; ++slot) {
        if (!isColumn(slot)) continue;
        const int width = widthsKept ? kept->second[static_cast<size_t>(position)] : m_headerWidth[slot];
        m_list.InsertColumn(position, m_headerText[slot].c_str(), LVCFMT_LEFT, width);
        if (header != nullptr) {
            HDITEM item{};
            item.mask = HDI_FORMAT | HDI_IMAGE;
            item.fmt = HDF_STRING | HDF_IMAGE | HDF_BITMAP_ON_RIGHT;
            item.iImage = 0;
            header->SetItem(position, &item);
        }
        ++position;
    }
    setErrData();
    setInitialized(true);
    return TRUE;
}

bool DataCheckResultPage::setErrData() {
    if (m_pageIndex >= checkresult::PAGE_COUNT) return false;
    std::vector<Properties*> findings;
    if (!checkresult::gatherFindings(m_pageIndex, findings)) return false;
    const unsigned int count = fillRows(findings, true);
    writeTabCaption(count);
    if (tarrow::kClientEdition) showNumberFirst();
    return true;
}

// The client shows the running number before the evaluation; the columns keep their indexes, so
// the cells and the sort still go by the headings' slots.
void DataCheckResultPage::showNumberFirst() {
    const auto number = std::find(m_columnKeys.begin(), m_columnKeys.end(), "NO");
    const auto evaluation = std::find(m_columnKeys.begin(), m_columnKeys.end(), "評価");
    if (number == m_columnKeys.end() || evaluation == m_columnKeys.end() || m_list.GetSafeHwnd() == nullptr) return;
    std::vector<int> order;
    order.push_back(static_cast<int>(number - m_columnKeys.begin()));
    order.push_back(static_cast<int>(evaluation - m_columnKeys.begin()));
    for (int column = 0; column < static_cast<int>(m_columnKeys.size()); ++column) {
        if (column != order[0] && column != order[1]) order.push_back(column);
    }
    m_list.SetColumnOrderArray(static_cast<int>(order.size()), order.data());
}

void DataCheckResultPage::writeTabCaption(unsigned int count) {
    m_caption = checkresult::tabCaption(m_pageIndex, count);
    auto* tab = dynamic_cast<DataCheckResultTabCtrl*>(GetParent());
    if (tab == nullptr || tab->GetSafeHwnd() == nullptr) return;
    const int position = tab->findPage(this);
    if (position < 0) return;
    char buffer[51] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = 50;
    if (!tab->GetItem(position, &item)) return;
    m_caption = std::string(buffer) + "(" + std::to_string(count) + ")";
    TCITEM caption{};
    caption.mask = TCIF_TEXT;
    caption.pszText = const_cast<char*>(m_caption.c_str());
    tab->SetItem(position, &caption);
}

unsigned int DataCheckResultPage::fillRows(const std::vector<Properties*>& records, bool runningNumbers) {
    setInitialized(false);
    m_list.DeleteAllItems();
    m_rows = records;
    m_runningNumbers = runningNumbers;
    m_list.SetItemCount(static_cast<int>(m_rows.size()));
    // the review mark is the list's check box, whether or not a column is headed with it
    const bool boxes = (m_list.GetExtendedStyle() & LVS_EX_CHECKBOXES) != 0 ||
                       std::find(m_columnKeys.begin(), m_columnKeys.end(), m_checkKey) != m_columnKeys.end();
    const bool marks = std::find(m_columnKeys.begin(), m_columnKeys.end(), "評価") != m_columnKeys.end();
    unsigned int counted = 0;
    for (size_t row = 0; row < m_rows.size(); ++row) {
        // every row starts with an empty box: only the ticked ones are told
        if (boxes && std::atoi(text(m_rows[row], m_checkKey).c_str()) != 0) m_list.SetCheck(static_cast<int>(row), TRUE);
        if (marks) {
            const int image = checkresult::evaluationImage(text(m_rows[row], "評価"));
            if (image == 0 || image == 1) ++counted;
        }
    }
    setInitialized(true);
    return counted;
}

std::string DataCheckResultPage::cellText(size_t row, const std::string& key) const {
    if (key == m_checkKey) return std::string();
    if (key == "NO" && m_runningNumbers) return std::to_string(row + 1);
    return text(m_rows[row], key);
}

void DataCheckResultPage::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult) {
    if (pResult != nullptr) *pResult = 0;
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if (item.iItem < 0 || static_cast<size_t>(item.iItem) >= m_rows.size()) return;
    const auto row = static_cast<size_t>(item.iItem);
    const bool column = item.iSubItem >= 0 && static_cast<size_t>(item.iSubItem) < m_columnKeys.size();
    const std::string key = column ? m_columnKeys[static_cast<size_t>(item.iSubItem)] : std::string();
    if (item.mask & LVIF_TEXT) {
        m_shownText = column ? cellText(row, key) : std::string();
        item.pszText = const_cast<char*>(m_shownText.c_str());
    }
    if (item.mask & LVIF_IMAGE) {
        const int image = key == "評価" ? checkresult::evaluationImage(text(m_rows[row], key)) : -1;
        item.iImage = image >= 0 ? image : I_IMAGECALLBACK;
    }
    if (item.mask & LVIF_PARAM) item.lParam = static_cast<LPARAM>(std::atoi(text(m_rows[row], "ObjectID").c_str()));
}

BOOL DataCheckResultPage::PreTranslateMessage(MSG* pMsg) {
    if (pMsg != nullptr && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

void DataCheckResultPage::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    if (m_list.GetSafeHwnd() != nullptr) m_list.MoveWindow(5, 5, cx - 10, cy - 10, TRUE);
}

void DataCheckResultPage::OnDestroy() { CDialog::OnDestroy(); }

BOOL DataCheckResultPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const BOOL handled = CDialog::OnNotify(wParam, lParam, pResult);
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    CHeaderCtrl* header = m_list.GetSafeHwnd() != nullptr ? m_list.GetHeaderCtrl() : nullptr;
    // a column dragged to a new width by the person: the page's widths are kept
    if (hdr != nullptr && hdr->code == HDN_ENDTRACK && header != nullptr && hdr->hwndFrom == header->GetSafeHwnd()) {
        std::vector<int> widths;
        for (size_t column = 0; column < m_columnKeys.size(); ++column)
            widths.push_back(m_list.GetColumnWidth(static_cast<int>(column)));
        keptWidths()[m_pageIndex] = widths;
    }
    return handled;
}
