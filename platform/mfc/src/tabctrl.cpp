/*
 * Wraps the native tab control: each method packs its arguments into one message, sends it to the
 * window and casts the reply. No tab state is kept here, so the control is the one source of truth
 * and its window must exist before the calls mean anything. Items are addressed by zero-based
 * position, which shifts when an earlier tab is inserted or deleted.
 */
#include <mfc/tabctrl.h>

#include "controlsend.h"

using rz::afx::send;

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

CTabCtrl::CTabCtrl() = default;

// The window is destroyed while this object is still a CTabCtrl, before the base destructor runs.
CTabCtrl::~CTabCtrl() {
    DestroyWindow();
}

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_TABCONTROL, nullptr, dwStyle, rect, pParentWnd, nID);
}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    TCITEM item{};
    item.mask = TCIF_TEXT;
    // The cast is needed because TCITEM also serves for reading text back; inserting only reads
    // the string.
    item.pszText = const_cast<LPSTR>(lpszItem);
    return InsertItem(nItem, &item);
}

LONG CTabCtrl::InsertItem(int nItem, TCITEM* pTabCtrlItem) {
    return static_cast<LONG>(send(this, TCM_INSERTITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
}

BOOL CTabCtrl::DeleteItem(int nItem) {
    return static_cast<BOOL>(send(this, TCM_DELETEITEM, static_cast<WPARAM>(nItem)));
}

BOOL CTabCtrl::DeleteAllItems() {
    return static_cast<BOOL>(send(this, TCM_DELETEALLITEMS));
}

int CTabCtrl::GetItemCount() const {
    return static_cast<int>(send(this, TCM_GETITEMCOUNT));
}

BOOL CTabCtrl::GetItem(int nItem, TCITEM* pTabCtrlItem) const {
    return static_cast<BOOL>(send(this, TCM_GETITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
}

BOOL CTabCtrl::SetItem(int nItem, TCITEM* pTabCtrlItem) {
    return static_cast<BOOL>(send(this, TCM_SETITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
}

DWORD CTabCtrl::SetExtendedStyle(DWORD dwNewStyle, DWORD dwExMask) {
    // The message takes the mask first and the styles second, the reverse of this method's
    // parameters.
    return static_cast<DWORD>(::SendMessage(m_hWnd, TCM_SETEXTENDEDSTYLE, dwExMask, static_cast<LPARAM>(dwNewStyle)));
}

DWORD CTabCtrl::GetExtendedStyle() const {
    return static_cast<DWORD>(send(this, TCM_GETEXTENDEDSTYLE));
}

int CTabCtrl::GetCurSel() const {
    return static_cast<int>(send(this, TCM_GETCURSEL));
}

int CTabCtrl::SetCurSel(int nItem) {
    return static_cast<int>(send(this, TCM_SETCURSEL, static_cast<WPARAM>(nItem)));
}

BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const {
    return static_cast<BOOL>(send(this, TCM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
}

int CTabCtrl::HitTest(TCHITTESTINFO* pHitTestInfo) const {
    return static_cast<int>(send(this, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(pHitTestInfo)));
}

// Works in place: TRUE turns a display area into the window rectangle around it, FALSE does the
// opposite.
void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect) {
    send(this, TCM_ADJUSTRECT, static_cast<WPARAM>(bLarger), reinterpret_cast<LPARAM>(lpRect));
}
