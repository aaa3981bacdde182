#include "CMediaInfoControlPage.h"

#include "CMediaReadSheet.h"
#include "CMediaReadWizardPages.h"

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <garnox/CommonFunction.h>
#include <garnox/KeepCommonMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <moldo/CharDataChecker.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <mfc/collections.h>
#include <mfc/hostapp.h>
#include <win32/fileapi.h>
#include <win32/listview.h>
#include <win32/mbstring.h>

#include <cstdlib>
#include <exception>
#include <vector>

IMPLEMENT_DYNCREATE(CMediaInfoControlPage, CPropertyPageEx)

BEGIN_MESSAGE_MAP(CMediaInfoControlPage, CPropertyPageEx)
ON_NOTIFY(LVN_COLUMNCLICK, 1060, &CMediaInfoControlPage::OnColumnclick)
ON_MESSAGE(WM_COMBO_LIST_EDITED, &CMediaInfoControlPage::onEndEdit)
ON_MESSAGE(WM_COMBO_LIST_ENTRIES, &CMediaInfoControlPage::onComboEntries)
END_MESSAGE_MAP()

namespace {

bool sameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && _mbsicmp(reinterpret_cast<const unsigned char*>(a.c_str()),
                                            reinterpret_cast<const unsigned char*>(b.c_str())) == 0;
}

unsigned int activeProduct() {
    CoreMain* core = CoreMain::getInstance();
    return core != nullptr ? core->getActiveProductID() : 0;
}

bool registrationMode() {
    CoreMain* core = CoreMain::getInstance();
    return core != nullptr && core->getAppType(core->getActiveProductID()) == 1;
}

bool testKeepAddinActive() {
    CoreMain* core = CoreMain::getInstance();
    return core != nullptr && core->getTestKeepAddinActiveFlg();
}

// The rows' texts of the sort column by item data, read once per sort: a comparison finds its
// rows without a search of the list.
struct SortContext {
    std::map<LPARAM, CString> texts;
    bool reverse;
};

int compareRows(LPARAM first, LPARAM second, LPARAM data) {
    const auto* context = reinterpret_cast<const SortContext*>(data);
    auto a = context->texts.find(first);
    auto b = context->texts.find(second);
    const char* left = a != context->texts.end() ? static_cast<const char*>(a->second) : "";
    const char* right = b != context->texts.end() ? static_cast<const char*>(b->second) : "";
    const int result =
        _mbsicmp(reinterpret_cast<const unsigned char*>(left), reinterpret_cast<const unsigned char*>(right));
    return context->reverse ? -result : result;
}

}  // namespace

CMediaInfoControlPage::CMediaInfoControlPage() : CPropertyPageEx(IDD) {}

CMediaInfoControlPage::~CMediaInfoControlPage() {
    // the operator lets go of its master first
    m_keepOperator.reset();
    m_keepMaster.reset();
}

void CMediaInfoControlPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPageEx::DoDataExchange(pDX);
    DDX_Control(pDX, 1057, m_tabCtrl);
    DDX_Control(pDX, 1060, m_listCtrl);
}

BOOL CMediaInfoControlPage::OnInitDialog() {
    CPropertyPageEx::OnInitDialog();
    if (m_listCtrl.m_hWnd != nullptr)
        m_listCtrl.SetExtendedStyle(m_listCtrl.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT |
                                    LVS_EX_TWOCLICKACTIVATE);
    if (!getKeepCommonMst()) {
        for (UINT id : {3038u, 3039u, 3040u, 3041u})
            if (CWnd* button = GetDlgItem(id)) button->ShowWindow(SW_HIDE);
    }
    m_keepInfo.clear();
    unsigned int column = 0;
    if (m_keepOperator) {
        std::vector<KEEP_INFO> top;
        m_keepOperator->getKeepInfo(top, "リストトップ");
        for (const KEEP_INFO& k : top)
            AddKeepInfo(column, k.target, k.dispName, k.xmlDesignInitGetName, k.xmlConstInitGetName, k.initData,
                        k.xmlSaveName, k.save, k.cellType, k.cellWidth, k.inputFilter, k.requiredCheck, k.designInput,
                        k.constInput, k.designCombo, k.constCombo);
    }
    setFixedColData(column);
    if (m_keepOperator) {
        std::vector<KEEP_INFO> end;
        m_keepOperator->getKeepInfo(end, "リストエンド");
        for (const KEEP_INFO& k : end) AddKeepInfo(column, k);
    }
    if (m_tabCtrl.m_hWnd != nullptr && m_listCtrl.m_hWnd != nullptr)
        ::SetWindowPos(m_tabCtrl.m_hWnd, m_listCtrl.m_hWnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

BOOL CMediaInfoControlPage::OnSetActive() {
    CMediaReadSheet* sheet = tarrow::wizardSheetOf(this);
    if (sheet == nullptr) return 0;
    tarrow::setSheetButton(sheet, ID_WIZBACK, true, "< 戻る");
    tarrow::setSheetButton(sheet, ID_WIZNEXT, true, "開く >");
    // a medium is opened only once one is chosen
    if (CWnd* next = sheet->GetDlgItem(ID_WIZNEXT))
        next->EnableWindow(m_listCtrl.m_hWnd != nullptr && m_listCtrl.GetSelectedCount() > 0 ? TRUE : FALSE);
    sheet->setHeaderTitle("業務・工事一覧から表示させる物件を選択してください。");
    return CPropertyPageEx::OnSetActive();
}

bool CMediaInfoControlPage::getKeepCommonMst() {
    if (!registrationMode()) return false;
    if (m_keepOperator) return true;
    const unsigned int product = activeProduct();
    const std::string path = CommonFunction::getJoinPath(
        CommonFunction::getJoinPath(CoreMain::getMasterPath(product), "CONF"), "KEEPCOMMON.XML");
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    try {
        std::unique_ptr<IMaster> master(new IMaster(MASTER_TYPE{product, MASTER_KEEPCOMMON}));
        if (!master->load(path, true)) return false;
        std::unique_ptr<KeepCommonMasterOperator> keeper(new KeepCommonMasterOperator(master.get(), false));
        if (!keeper->initData()) return false;
        m_keepMaster = std::move(master);
        m_keepOperator = std::move(keeper);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void CMediaInfoControlPage::AddKeepInfo(unsigned int& column, const KEEP_INFO& info) {
    KEEP_INFO record = info;
    if (registrationMode()) {
        CHostApp* host = AfxGetHostApp();
        if (sameNoCase(record.dispName, "業種")) {
            record.designCombo.clear();
            if (host != nullptr)
                for (const std::string& industry : host->industryList()) record.designCombo.emplace_back(industry);
            record.constCombo = record.designCombo;
        } else if (sameNoCase(record.dispName, "部門")) {
            record.designCombo.clear();
            if (host != nullptr)
                for (const auto& department : host->departmentList())
                    record.designCombo.emplace_back(department.first + "　" + department.second);
            record.constCombo = record.designCombo;
        }
    }
    m_keepInfo[column] = record;
    ++column;
}

void CMediaInfoControlPage::AddKeepInfo(unsigned int& column, std::string target, std::string dispName,
                                        std::string designInit, std::string constInit, std::string initData,
                                        std::string saveName, std::string save, std::string cellType,
                                        std::string cellWidth, std::string inputFilter, std::string required,
                                        std::string designInput, std::string constInput,
                                        std::list<MasterItem> designCombo, std::list<MasterItem> constCombo) {
    KEEP_INFO record;
    record.target = std::move(target);
    record.dispName = std::move(dispName);
    record.xmlDesignInitGetName = std::move(designInit);
    record.xmlConstInitGetName = std::move(constInit);
    record.initData = std::move(initData);
    record.xmlSaveName = std::move(saveName);
    record.save = std::move(save);
    record.cellType = std::move(cellType);
    record.cellWidth = std::move(cellWidth);
    record.inputFilter = std::move(inputFilter);
    record.requiredCheck = std::move(required);
    record.designInput = std::move(designInput);
    record.constInput = std::move(constInput);
    record.designCombo = std::move(designCombo);
    record.constCombo = std::move(constCombo);
    m_keepInfo[column] = record;
    ++column;
}

void CMediaInfoControlPage::setFixedColData(unsigned int& column) {
    static const struct {
        const char* name;
        const char* width;
    } fixed[] = {{"読込実施日", "80"},
                 {"一覧固定名称", "200"},
                 {"一覧固定番号", "95"},
                 {"一覧固定開始日", "80"},
                 {"一覧固定終了日", "80"}};
    for (const auto& f : fixed)
        AddKeepInfo(column, "", f.name, "", "", "", f.name, "0", "0", f.width, "", "0", "0", "0", {}, {});
}

void CMediaInfoControlPage::setCellCondition(MediaInfoItem::MediaType type, unsigned int& column,
                                             const KEEP_INFO& info) {
    bool readOnly = true;
    switch (type) {
    case MediaInfoItem::MEDIA_DESIGN: readOnly = sameNoCase(info.designInput, "0"); break;
    case MediaInfoItem::MEDIA_CONSTRUCTION: readOnly = sameNoCase(info.constInput, "0"); break;
    case MediaInfoItem::MEDIA_NONSTANDARD:
        readOnly = testKeepAddinActive() ? false : sameNoCase(info.designInput, "0");
        break;
    default: break;
    }
    const int index = static_cast<int>(column);
    switch (std::atoi(info.cellType.c_str())) {
    case 0: m_listCtrl.setReadOnlyColumn(index, readOnly); break;
    case 1:
        if (column == 0 && m_listCtrl.m_hWnd != nullptr)
            m_listCtrl.SetExtendedStyle(m_listCtrl.GetExtendedStyle() | LVS_EX_CHECKBOXES);
        m_listCtrl.setReadOnlyColumn(index, true);
        break;
    case 2: m_listCtrl.setComboColumn(index, true); break;
    default: m_listCtrl.setReadOnlyColumn(index, true); break;
    }
    ++column;
}

void CMediaInfoControlPage::OnColumnclick(NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* view = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    m_nReverse = m_nReverse == 0 ? 1 : 0;
    if (view != nullptr) m_nSortCol = static_cast<uint32_t>(view->iSubItem);
    ListSort();
    if (pResult != nullptr) *pResult = 0;
}

void CMediaInfoControlPage::ListSort() {
    if (m_listCtrl.m_hWnd == nullptr) return;
    SortContext context{{}, m_nReverse != 0};
    for (int row = 0; row < m_listCtrl.GetItemCount(); ++row)
        context.texts[static_cast<LPARAM>(m_listCtrl.GetItemData(row))] =
            m_listCtrl.GetItemText(row, static_cast<int>(m_nSortCol));
    m_listCtrl.SortItems(&compareRows, reinterpret_cast<DWORD_PTR>(&context));
}

void CMediaInfoControlPage::ListColWidthUpdate() {
    if (m_listCtrl.m_hWnd == nullptr) return;
    if (testKeepAddinActive() && m_tabCtrl.m_hWnd != nullptr && m_tabCtrl.GetCurSel() == 2) {
        m_listCtrl.SetColumnWidth(0, 300);
        m_listCtrl.SetColumnWidth(1, 150);
        return;
    }
    for (unsigned int i = 0; i < m_keepInfo.size(); ++i) {
        auto found = m_keepInfo.find(i);
        const int width = found != m_keepInfo.end() ? (std::atoi(found->second.cellWidth.c_str()) & 0xFFFF) : 80;
        m_listCtrl.SetColumnWidth(static_cast<int>(i), width);
    }
}

DWORD_PTR CMediaInfoControlPage::keepTestFolder(const std::string& name) {
    m_testFolders.push_back(name);
    return static_cast<DWORD_PTR>(m_testFolders.size() - 1);
}

std::string CMediaInfoControlPage::getTestFolder(DWORD_PTR data) const {
    return data < m_testFolders.size() ? m_testFolders[data] : std::string();
}

CString CMediaInfoControlPage::getFilterData(unsigned int column) {
    auto found = m_keepInfo.find(column);
    if (column >= m_keepInfo.size() || found == m_keepInfo.end()) return "";
    return found->second.inputFilter.c_str();
}

unsigned int CMediaInfoControlPage::getFilterType(unsigned int column) {
    const CString text = getFilterData(column);
    return static_cast<unsigned int>(std::strtoul(static_cast<const char*>(text), nullptr, 10));
}

LRESULT CMediaInfoControlPage::onEndEdit(WPARAM wParam, LPARAM lParam) {
    return OnEndLabelEditVariableCriteria(wParam, lParam);
}

LRESULT CMediaInfoControlPage::onComboEntries(WPARAM wParam, LPARAM lParam) {
    return PopulateComboList(wParam, lParam);
}

LRESULT CMediaInfoControlPage::OnEndLabelEditVariableCriteria(WPARAM wParam, LPARAM lParam) {
    if (wParam != 1060) return 1;
    const auto* info = reinterpret_cast<const NMLVDISPINFO*>(lParam);
    if (info == nullptr) return 1;
    const int column = info->item.iSubItem;
    const int row = info->item.iItem;
    const std::string text = info->item.pszText != nullptr ? info->item.pszText : "";
    if (m_listCtrl.isReadOnlyColumn(column) || m_listCtrl.isComboColumn(column) || text.empty()) return 1;
    if (!m_checker) m_checker = std::make_unique<CharDataChecker>();
    const unsigned int filter = getFilterType(static_cast<unsigned int>(column));
    m_bInvalidEdit = false;
    if (!m_checker->CheckDataExpChar(text, filter)) {
        AfxMessageBox("無効なデータが入力されました。データをリセットします。", MB_OK);
        m_listCtrl.SetItemText(row, column, "");
        m_bInvalidEdit = true;
    }
    return 0;
}

LRESULT CMediaInfoControlPage::PopulateComboList(WPARAM wParam, LPARAM lParam) {
    auto* entries = reinterpret_cast<CStringList*>(lParam);
    if (entries == nullptr) return 1;
    entries->RemoveAll();
    const int column = static_cast<int>(wParam);
    HWND focus = ::GetFocus();
    if (focus == nullptr || m_listCtrl.m_hWnd == nullptr) return 1;
    RECT focusRect{}, listRect{};
    ::GetWindowRect(focus, &focusRect);
    ::GetWindowRect(m_listCtrl.m_hWnd, &listRect);
    const POINT corner{focusRect.left, focusRect.top};
    if (!::PtInRect(&listRect, corner) || !m_listCtrl.isComboColumn(column)) return 1;
    auto found = m_keepInfo.find(static_cast<unsigned int>(column));
    if (found == m_keepInfo.end()) return 1;
    const std::list<MasterItem>* source = nullptr;
    switch (m_tabCtrl.m_hWnd != nullptr ? m_tabCtrl.GetCurSel() : -1) {
    case 0: source = &found->second.designCombo; break;
    case 1: source = &found->second.constCombo; break;
    case 2:
        if (!testKeepAddinActive()) source = &found->second.designCombo;
        break;
    default: break;
    }
    if (source != nullptr)
        for (const MasterItem& entry : *source) entries->AddTail(entry.toString().c_str());
    return 1;
}

CString CMediaInfoControlPage::GetItemText(HWND list, int row, int column) const {
    std::vector<char> buffer(256);
    for (;;) {
        LVITEM item{};
        item.iSubItem = column;
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(buffer.size());
        const LRESULT length =
            ::SendMessage(list, LVM_GETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        if (length < static_cast<LRESULT>(buffer.size()) - 1) return CString(buffer.data());
        buffer.resize(buffer.size() * 2);
    }
}

CString CMediaInfoControlPage::getHeaderItemText(CHeaderCtrl* header, int index) {
    if (header == nullptr) return "";
    char buffer[256] = {};
    HDITEM item{};
    item.mask = HDI_TEXT;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    if (!header->GetItem(index, &item)) return "";
    return CString(buffer);
}

bool CMediaInfoControlPage::getIndexName(std::string folder, std::string& name) {
    static const char* const kLoadFailed = "WORKAREA.DXMLの読み込みに失敗しました。アップロードを中止します。";
    try {
        std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
        const std::string path = CommonFunction::getJoinPath(folder, "WORKAREA.DXML");
        if (!document || GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES || !document->load(path, false)) {
            AfxMessageBox(kLoadFailed, MB_OK);
            return false;
        }
        Xcs270XmlNode root = document->getDocument().getDocumentElement();
        for (Xcs270XmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (child.getNodeType() != 1 || child.getValue() != "IndexName") continue;
            const Xcs270XmlNode text = child.getFirstChild();
            if (text.isNull() || text.getValue().empty()) {
                AfxMessageBox("WORKAREA.DXMLの<IndexName>の指定が正しくありません。アップロードを中止します。", MB_OK);
                return false;
            }
            name = text.getValue();
            break;
        }
        return true;
    } catch (const std::exception&) {
        AfxMessageBox(kLoadFailed, MB_OK);
        return false;
    }
}
