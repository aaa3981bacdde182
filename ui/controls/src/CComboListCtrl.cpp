#include "CComboListCtrl.h"

#include "CInPlaceCombo.h"
#include "CInPlaceEdit.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CComboListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CComboListCtrl, CListCtrl)
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_HSCROLL, &CComboListCtrl::OnScroll)
    ON_MESSAGE(WM_VSCROLL, &CComboListCtrl::OnScroll)
    ON_NOTIFY_REFLECT(LVN_ENDLABELEDIT, &CComboListCtrl::OnEndLabelEdit)
    ON_NOTIFY_REFLECT(LVN_BEGINLABELEDIT, &CComboListCtrl::OnBeginLabelEdit)
END_MESSAGE_MAP()

namespace {
void setMember(std::vector<int>& set, int column, bool on) {
    auto at = std::find(set.begin(), set.end(), column);
    if (on && at == set.end()) set.push_back(column);
    if (!on && at != set.end()) set.erase(at);
}
}  // namespace

CComboListCtrl::CComboListCtrl()
    : m_dwEditStyle(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOVSCROLL | ES_NOHIDESEL),
      m_dwComboStyle(WS_CHILD | WS_VISIBLE | WS_BORDER | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | CBS_OEMCONVERT |
                     CBS_DISABLENOSCROLL) {}

CComboListCtrl::~CComboListCtrl() {
    CInPlaceEdit::deleteInstance();
    CInPlaceCombo::deleteInstance();
}

void CComboListCtrl::setComboColumn(int column, bool on) {
    setMember(m_comboColumns, column, on);
}

void CComboListCtrl::setReadOnlyColumn(int column, bool on) {
    setMember(m_readOnlyColumns, column, on);
}

bool CComboListCtrl::isComboColumn(int column) const {
    return std::find(m_comboColumns.begin(), m_comboColumns.end(), column) != m_comboColumns.end();
}

bool CComboListCtrl::isReadOnlyColumn(int column) const {
    return std::find(m_readOnlyColumns.begin(), m_readOnlyColumns.end(), column) != m_readOnlyColumns.end();
}

int CComboListCtrl::hitTestEx(CPoint point, int* column) const {
    if (column) *column = -1;
    if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT) return -1;
    // the row under any of its cells (a plain hit test finds it under the first column only)
    LVHITTESTINFO hit{point, 0, -1, 0};
    int row = const_cast<CComboListCtrl*>(this)->SubItemHitTest(&hit);
    if (row < 0) return -1;
    CRect bounds;
    GetItemRect(row, &bounds, LVIR_BOUNDS);
    int left = bounds.left;
    CHeaderCtrl* header = GetHeaderCtrl();
    int columns = header ? header->GetItemCount() : 0;
    for (int c = 0; c < columns; ++c) {
        int width = GetColumnWidth(c);
        if (point.x >= left && point.x < left + width) {
            if (column) *column = c;
            return row;
        }
        left += width;
    }
    return -1;
}

CRect CComboListCtrl::cellRect(int row, int column) {
    CRect cell;
    GetItemRect(row, &cell, LVIR_BOUNDS);
    CRect client;
    GetClientRect(&client);
    int offset = 0;
    for (int c = 0; c < column; ++c) offset += GetColumnWidth(c);
    int left = cell.left + offset;
    int width = GetColumnWidth(column);
    // the column is scrolled into view: its end to the right edge, or its start to the left one
    if (left + width > client.right) {
        int dx = left + width - client.right;
        Scroll(CSize(dx, 0));
        left -= dx;
    }
    if (left < client.left) {
        int dx = left - client.left;
        Scroll(CSize(dx, 0));
        left -= dx;
    }
    cell.left = left;
    cell.right = left + width;
    cell.IntersectRect(&cell, &client);
    return cell;
}

CInPlaceCombo* CComboListCtrl::showInPlaceCombo(int row, int column, CStringList& entries, const CString& text,
                                                int select) {
    EnsureVisible(row, TRUE);
    CHeaderCtrl* header = GetHeaderCtrl();
    if (!header || column < 0 || column >= header->GetItemCount() || GetColumnWidth(column) < 10) return nullptr;
    CRect cell = cellRect(row, column);
    int height = cell.Height();
    int rows = std::min(static_cast<int>(entries.GetCount()) + 1, 11);
    CRect dropped = cell;
    dropped.bottom += rows * height;
    CInPlaceCombo* combo = CInPlaceCombo::getInstance();
    if (!combo->showCombo(m_dwComboStyle | WS_VSCROLL | WS_HSCROLL, dropped, this, 0, row, column, entries, text,
                          select))
        return nullptr;
    // the list is as wide as its widest entry
    CDC* dc = combo->GetDC();
    CFont* old = dc->SelectObject(combo->GetFont());
    int widest = 0;
    for (POSITION at = entries.GetHeadPosition(); at;) {
        const CString& entry = entries.GetNext(at);
        widest = std::max<int>(widest, dc->GetTextExtent(entry, entry.GetLength()).cx);
    }
    dc->SelectObject(old);
    combo->ReleaseDC(dc);
    combo->SetHorizontalExtent(static_cast<UINT>(widest));
    return combo;
}

CInPlaceEdit* CComboListCtrl::showInPlaceEdit(int row, int column, const CString& text) {
    CRect cell = cellRect(row, column);
    CInPlaceEdit* edit = CInPlaceEdit::getInstance();
    if (!edit->showEdit(m_dwEditStyle, cell, this, 0, row, column, m_strValidChars, text)) return nullptr;
    return edit;
}

void CComboListCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    int column = -1;
    int row = hitTestEx(point, &column);
    if (row < 0) return;  // outside every cell: no selection either
    CListCtrl::OnLButtonDown(nFlags, point);
    if (nFlags & (MK_SHIFT | MK_CONTROL)) return;
    if (!(GetItemState(row, LVIS_FOCUSED) & LVIS_FOCUSED) || !(GetStyle() & LVS_EDITLABELS)) return;
    CString text = GetItemText(row, column);
    if (isComboColumn(column)) {
        CStringList entries;
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_COMBO_LIST_ENTRIES, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&entries));
        if (CInPlaceCombo* combo = showInPlaceCombo(row, column, entries, text, -1))
            combo->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(text)));
    } else if (!isReadOnlyColumn(column)) {
        showInPlaceEdit(row, column, text);
    }
}

LRESULT CComboListCtrl::OnScroll(WPARAM, LPARAM) {
    // an open editor ends before the cells move
    if (GetFocus() != this) SetFocus();
    return Default();
}

void CComboListCtrl::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    if (info->item.pszText) SetItemText(info->item.iItem, info->item.iSubItem, info->item.pszText);
    CWnd* parent = GetParent();
    *pResult = parent ? parent->SendMessage(WM_COMBO_LIST_EDITED, static_cast<WPARAM>(GetDlgCtrlID()),
                                            reinterpret_cast<LPARAM>(info))
                      : 0;
}

void CComboListCtrl::OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = isReadOnlyColumn(info->item.iSubItem) ? TRUE : FALSE;
}
