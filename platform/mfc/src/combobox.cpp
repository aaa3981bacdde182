/*
 * Wraps a combo box window: most methods send one CB_ message and cast the result to the type the
 * caller expects. The object keeps no copy of the items or the selection, so error results such as
 * CB_ERR reach the caller unchanged. In the other direction, OnChildNotify turns owner-draw
 * notifications into calls of the virtual item methods, which a derived class overrides.
 */
#include <mfc/combobox.h>

#include "controlsend.h"

using rz::afx::send;

#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

CComboBox::CComboBox() = default;

CComboBox::~CComboBox() {
    // The window goes with the object. By now the derived parts are gone, so overrides in a
    // derived class no longer take part.
    DestroyWindow();
}

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("ComboBox", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CComboBox::AddString(LPCTSTR lpszString) {
    // Answers the new item's index, which in a sorted combo box need not be the last, or a
    // negative error.
    return static_cast<int>(send(this, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString)));
}

int CComboBox::InsertString(int nIndex, LPCTSTR lpszString) {
    // An index of -1 appends; unlike AddString, this does not sort the item in.
    return static_cast<int>(send(this, CB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszString)));
}

int CComboBox::DeleteString(UINT nIndex) {
    return static_cast<int>(send(this, CB_DELETESTRING, nIndex));
}

void CComboBox::ResetContent() {
    send(this, CB_RESETCONTENT);
}

int CComboBox::GetCount() const {
    return static_cast<int>(send(this, CB_GETCOUNT));
}

int CComboBox::GetCurSel() const {
    return static_cast<int>(send(this, CB_GETCURSEL));
}

int CComboBox::SetCurSel(int nSelect) {
    // -1 clears the selection, and the control answers CB_ERR for that too, so this result alone
    // does not prove a failure.
    return static_cast<int>(send(this, CB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}

int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const {
    // The message carries no buffer size: the caller must provide room for GetLBTextLen characters
    // and the terminator.
    return static_cast<int>(send(this, CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszText)));
}

void CComboBox::GetLBText(int nIndex, CString& rString) const {
    int length = GetLBTextLen(nIndex);
    // Without this test, an error of -1 would make the size below -1 + 1 = 0 and leave no room for
    // any text.
    if (length < 0) {
        rString.Empty();
        return;
    }
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    GetLBText(nIndex, buffer.data());
    rString = buffer.c_str();
}

int CComboBox::GetLBTextLen(int nIndex) const {
    return static_cast<int>(send(this, CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex)));
}

int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const {
    // Matches the beginning of an item, ignoring case. The search starts after nStartAfter and
    // wraps round; -1 searches from the top.
    return static_cast<int>(send(this, CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszString)));
}

int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
    // Matches the whole text, where FindString accepts a prefix.
    return static_cast<int>(send(this, CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), reinterpret_cast<LPARAM>(lpszFind)));
}

int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString) {
    return static_cast<int>(send(this, CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszString)));
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const {
    // Stored data of -1 looks the same as CB_ERR, so such a value cannot be told from a bad index.
    return static_cast<DWORD_PTR>(send(this, CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return static_cast<int>(send(this, CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}

void CComboBox::ShowDropDown(BOOL bShowIt) {
    send(this, CB_SHOWDROPDOWN, static_cast<WPARAM>(bShowIt));
}

BOOL CComboBox::GetDroppedState() const {
    return static_cast<BOOL>(send(this, CB_GETDROPPEDSTATE));
}

void CComboBox::GetDroppedControlRect(LPRECT lprect) const {
    send(this, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(lprect));
}

int CComboBox::GetDroppedWidth() const {
    return static_cast<int>(send(this, CB_GETDROPPEDWIDTH));
}

int CComboBox::SetDroppedWidth(UINT nWidth) {
    return static_cast<int>(send(this, CB_SETDROPPEDWIDTH, nWidth));
}

UINT CComboBox::GetHorizontalExtent() const {
    return static_cast<UINT>(send(this, CB_GETHORIZONTALEXTENT));
}

void CComboBox::SetHorizontalExtent(UINT nExtent) {
    send(this, CB_SETHORIZONTALEXTENT, nExtent);
}

int CComboBox::GetItemHeight(int nIndex) const {
    // Index -1 asks for the height of the selection field instead of a list row.
    return static_cast<int>(send(this, CB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex)));
}

BOOL CComboBox::LimitText(int nMaxChars) {
    return static_cast<BOOL>(send(this, CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars)));
}

DWORD CComboBox::GetEditSel() const {
    // The start is in the low word and the end in the high word: a selection from 2 to 5 reads
    // 0x00050002.
    return static_cast<DWORD>(send(this, CB_GETEDITSEL));
}

BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar) {
    // Both positions are cut to 16 bits. An end of -1 selects through to the end of the text, and
    // a start of -1 removes the selection.
    return static_cast<BOOL>(send(this, CB_SETEDITSEL, 0, MAKELPARAM(nStartChar, nEndChar)));
}

int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
    return static_cast<int>(send(this, CB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), MAKELPARAM(cyItemHeight, 0)));
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) {
    // 0 means equal, so an owner-drawn, sorted box without strings gets no order until a derived
    // class overrides this.
    return 0;
}

void CComboBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // The item methods receive lParam as a structure pointer, so a null one goes to the base class
    // instead.
    if (!lParam) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    // TRUE is the answer for drawing, measuring and deleting; a comparison replaces it with its
    // own order value.
    LRESULT result = TRUE;
    switch (message) {
    case WM_DRAWITEM: DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); break;
    case WM_MEASUREITEM: MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)); break;
    case WM_COMPAREITEM: result = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam)); break;
    case WM_DELETEITEM: DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam)); break;
    default: return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
    if (pResult) *pResult = result;
    return TRUE;
}
