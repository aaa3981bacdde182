#include "CReferenceDlg.h"

#include <win32/commctrl.h>
#include <win32/input.h>
#include <win32/tab.h>
#include <win32/treeview.h>
#include <win32/window.h>

IMPLEMENT_DYNCREATE(CReferenceDlg, CDialog)

BEGIN_MESSAGE_MAP(CReferenceDlg, CDialog)
ON_BN_CLICKED(1028, &CReferenceDlg::onStringSearchClicked)
ON_BN_CLICKED(1029, &CReferenceDlg::onTargetClicked)
ON_BN_CLICKED(1004, &CReferenceDlg::onTargetClicked)
ON_BN_CLICKED(1007, &CReferenceDlg::onTargetClicked)
ON_BN_CLICKED(1006, &CReferenceDlg::onTargetClicked)
ON_BN_CLICKED(1031, &CReferenceDlg::enableCheckStateOptions)
ON_BN_CLICKED(1032, &CReferenceDlg::enableSettingOptions1)
ON_BN_CLICKED(1033, &CReferenceDlg::enableSettingOptions2)
ON_BN_CLICKED(1011, &CReferenceDlg::onSelectAllFolders)
ON_NOTIFY(TCN_SELCHANGE, 1014, &CReferenceDlg::onTabChanged)
ON_NOTIFY(NM_CLICK, 1113, &CReferenceDlg::onClickFolderTree)
ON_NOTIFY(TVN_ITEMEXPANDING, 1113, &CReferenceDlg::onFolderTreeItemExpanding)
END_MESSAGE_MAP()

namespace {

// The controls of the first tab, then those of the second.
const int kFirstTab[] = {1116, 1037, 1011, 1106, 1028, 1099, 1030, 1100, 1029, 1004, 1007, 1006, 1117, 1107, 1114, 1115};
const int kSecondTab[] = {1108, 1109, 1110, 1111, 1113};

}  // namespace

CReferenceDlg::CReferenceDlg(CWnd* pParent) : CDialog(static_cast<UINT>(IDD), pParent) {}

CReferenceDlg::~CReferenceDlg() { m_resultIds.clear(); }

BOOL CReferenceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if ((m_folderList != nullptr && !m_folderList->SubclassDlgItem(1037, this)) || !m_tab.SubclassDlgItem(1014, this) ||
        !m_itemList.SubclassDlgItem(1107, this) || !m_folderTree.SubclassDlgItem(1113, this) ||
        !m_btnSearch.SubclassDlgItem(1020, this) || !m_progress.SubclassDlgItem(1003, this)) {
        return FALSE;
    }
    initControls();
    return TRUE;
}

void CReferenceDlg::initControls() {
    SetIcon(::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_SEARCH)), TRUE);
    // the search button: the magnifier above its caption, a raised button
    m_btnSearch.SetIcon(IDI_SEARCH, 0);
    m_btnSearch.SetFlat(FALSE);
    m_btnSearch.SetAlign(CBitMapButtons::ST_ALIGN_VERT);
    initTabs();
    // the tabs stay hidden: only the first page is offered
    m_tab.ShowWindow(SW_HIDE);
    m_tab.EnableWindow(FALSE);
    showTabControls();
    if (m_folderList != nullptr) m_folderList->setCheckStyle();
    m_itemList.SetCheckStyle(BS_AUTOCHECKBOX);
    enable(1107, true);
    enable(1114, true);
    enable(1115, true);
}

void CReferenceDlg::initTabs() {
    m_tab.DeleteAllItems();
    m_tab.InsertItem(0, "XML情報から検索");
    m_tab.InsertItem(1, "ファイルから検索");
}

void CReferenceDlg::showTabControls() {
    m_currentTab = m_tab.GetSafeHwnd() != nullptr ? m_tab.GetCurSel() : 0;
    if (m_currentTab < 0) m_currentTab = 0;
    for (int id : kFirstTab) show(id, false);
    for (int id : kSecondTab) show(id, false);
    if (m_currentTab == 0) {
        for (int id : kFirstTab) show(id, true);
        show(1105, true);
        enableListOptions();
    } else {
        show(1105, false);
        for (int id : {1114, 1115}) {
            show(id, true);
            enable(id, true);
        }
        for (int id : kSecondTab) show(id, true);
    }
}

void CReferenceDlg::enableListOptions() {
    const bool on = isButtonChecked(1006) && isButtonChecked(1028);
    for (int id : {1107, 1114, 1115}) enable(id, on);
}

void CReferenceDlg::updateSearchButton() {
    if (m_btnSearch.GetSafeHwnd() == nullptr) return;
    bool on = false;
    if (m_searchEnabled) {
        const bool folders = m_currentTab != 0 || (m_folderList != nullptr && m_folderList->GetSafeHwnd() != nullptr &&
                                                   m_folderList->hasChecked());
        const bool conditions = m_currentTab != 0 || isButtonChecked(1028) || isButtonChecked(1031) ||
                                isButtonChecked(1032) || isButtonChecked(1033);
        on = folders && conditions;
    }
    if ((m_btnSearch.IsWindowEnabled() != FALSE) != on) m_btnSearch.EnableWindow(on ? TRUE : FALSE);
}

BOOL CReferenceDlg::PreTranslateMessage(MSG* pMsg) {
    updateSearchButton();
    return CDialog::PreTranslateMessage(pMsg);
}

void CReferenceDlg::OnOK() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}

bool CReferenceDlg::isButtonChecked(int id) const {
    return GetSafeHwnd() != nullptr && ::IsDlgButtonChecked(GetSafeHwnd(), id) == BST_CHECKED;
}

bool CReferenceDlg::storeSearchConditions() {
    if (m_condition == nullptr) return false;
    try {
        ReferenceCondition::ITEM_LIST folders;
        if (m_folderList != nullptr && m_folderList->GetSafeHwnd() != nullptr) {
            for (int i = 0; i < m_folderList->GetCount(); ++i) {
                if (m_folderList->GetCheck(i) != 1) continue;
                CString text;
                m_folderList->GetText(i, text);
                folders.push_back(std::string(text));
            }
        }
        m_condition->setStringCheckedItems(folders);
        m_condition->setStringSearch(isButtonChecked(1028) ? 1 : 0);
        int kind = 3;
        if (isButtonChecked(1029)) {
            kind = 0;
        } else if (isButtonChecked(1006)) {
            kind = 1;
        } else if (isButtonChecked(1007)) {
            kind = 2;
        }
        m_condition->setTargetKind(kind);
        CString text;
        GetDlgItemText(1030, text);
        m_condition->setSearchText(std::string(text));
        ReferenceCondition::ITEM_LIST items;
        for (int i = 0; i < m_itemList.GetCount(); ++i) {
            if (m_itemList.GetCheck(i) != 1) continue;
            CString item;
            m_itemList.GetText(i, item);
            items.push_back(std::string(item));
        }
        m_condition->setFileNameCheckedItems(items);
        m_condition->setInspectedTarget(isButtonChecked(1031) ? 1 : 0);
        m_condition->setInspectedChecked(isButtonChecked(1097) ? 1 : 0);
        m_condition->setRedPenTarget(isButtonChecked(1032) ? 1 : 0);
        m_condition->setRedPenSet(isButtonChecked(1101) ? 1 : 0);
        m_condition->setTagTarget(isButtonChecked(1033) ? 1 : 0);
        m_condition->setTagSet(isButtonChecked(1103) ? 1 : 0);
        m_condition->setSaved(1);
    } catch (...) {
        return false;
    }
    return true;
}

void CReferenceDlg::checkSubtree(HTREEITEM item, BOOL check) {
    for (HTREEITEM child = m_folderTree.GetChildItem(item); child != nullptr;
         child = m_folderTree.GetNextSiblingItem(child)) {
        checkSubtree(child, check);
        m_folderTree.SetCheck(child, check);
    }
}

bool CReferenceDlg::onCheckBox(CPoint point, HTREEITEM* hit) {
    HTREEITEM item = m_folderTree.HitTest(point);
    if (hit != nullptr) *hit = item;
    if (item == nullptr) return false;
    RECT text{};
    if (!m_folderTree.GetItemRect(item, &text, TRUE)) return false;
    const int height = text.bottom - text.top;
    return point.x >= text.left - 2 * height - 1 && point.x <= text.left - height + 1 && point.y >= text.top &&
           point.y < text.bottom;
}

void CReferenceDlg::onStringSearchClicked() {
    UpdateData(TRUE);
    const bool on = isButtonChecked(1028);
    for (int id : {1029, 1006, 1004, 1007, 1030}) enable(id, on);
    enableListOptions();
    UpdateData(FALSE);
}

void CReferenceDlg::onTargetClicked() { enableListOptions(); }

void CReferenceDlg::enableCheckStateOptions() { enablePair(1031, 1097, 1098); }

void CReferenceDlg::enableSettingOptions1() { enablePair(1032, 1101, 1102); }

void CReferenceDlg::enableSettingOptions2() { enablePair(1033, 1103, 1104); }

void CReferenceDlg::onSelectAllFolders() {
    if (m_folderList != nullptr && m_folderList->GetSafeHwnd() != nullptr) m_folderList->checkAll();
}

void CReferenceDlg::onTabChanged(NMHDR*, LRESULT* pResult) {
    showTabControls();
    if (pResult != nullptr) *pResult = 0;
}

void CReferenceDlg::onClickFolderTree(NMHDR*, LRESULT* pResult) {
    if (pResult != nullptr) *pResult = 0;
    DWORD position = ::GetMessagePos();
    CPoint point(static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position)));
    m_folderTree.ScreenToClient(&point);
    HTREEITEM item = nullptr;
    // the control toggles the clicked box itself; the folders below follow its new state
    if (onCheckBox(point, &item)) checkSubtree(item, m_folderTree.GetCheck(item) ? FALSE : TRUE);
}

void CReferenceDlg::onFolderTreeItemExpanding(NMHDR*, LRESULT* pResult) {
    DWORD position = ::GetMessagePos();
    CPoint point(static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position)));
    m_folderTree.ScreenToClient(&point);
    if (pResult != nullptr) *pResult = onCheckBox(point) ? 1 : 0;
}

void CReferenceDlg::enable(int id, bool on) {
    if (HWND control = ::GetDlgItem(GetSafeHwnd(), id)) ::EnableWindow(control, on ? TRUE : FALSE);
}

void CReferenceDlg::show(int id, bool on) {
    if (HWND control = ::GetDlgItem(GetSafeHwnd(), id)) ::ShowWindow(control, on ? SW_SHOW : SW_HIDE);
}

void CReferenceDlg::enablePair(int box, int first, int second) {
    const bool on = isButtonChecked(box);
    enable(first, on);
    enable(second, on);
}
