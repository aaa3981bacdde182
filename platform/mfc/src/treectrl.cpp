/*
 * Drives a Windows tree-view control by turning calls into TVM_ messages, so the items, their text
 * and their states live in the control and no copy is kept here. Calls that read or change an
 * item's properties mostly fill a TVITEM and go through GetItem or SetItem; its mask names the
 * fields that count. The check box calls are a layer over the item state calls. Create must have
 * made the window before items can be added, and InsertItem returns the handles that the other
 * calls take.
 */
#include <mfc/treectrl.h>

#include "controlsend.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

using rz::afx::send;

namespace {
// An HTREEITEM is an opaque handle the size of a pointer, so it fits in LPARAM unchanged; the same
// cast also carries special values such as TVI_ROOT.
LPARAM of(HTREEITEM h) {
    return reinterpret_cast<LPARAM>(h);
}
}  // namespace

CTreeCtrl::CTreeCtrl() = default;

CTreeCtrl::~CTreeCtrl() {
    // The window is destroyed here, while the object is still a CTreeCtrl; once the base
    // destructor runs, overrides of this class are no longer reached.
    DestroyWindow();
}

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_TREEVIEW, nullptr, dwStyle, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT lpInsertStruct) {
    return reinterpret_cast<HTREEITEM>(send(this, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(lpInsertStruct)));
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter) {
    TVINSERTSTRUCT in{};
    in.hParent = hParent;
    in.hInsertAfter = hInsertAfter;
    in.item.mask = TVIF_TEXT;
    in.item.pszText = const_cast<LPSTR>(lpszItem);
    return InsertItem(&in);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter) {
    TVINSERTSTRUCT in{};
    in.hParent = hParent;
    in.hInsertAfter = hInsertAfter;
    in.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    in.item.pszText = const_cast<LPSTR>(lpszItem);
    in.item.iImage = nImage;
    in.item.iSelectedImage = nSelectedImage;
    return InsertItem(&in);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem) {
    return static_cast<BOOL>(send(this, TVM_DELETEITEM, 0, of(hItem)));
}

BOOL CTreeCtrl::DeleteAllItems() {
    // Deleting TVI_ROOT removes every item, so one message empties the tree; handles kept from
    // before are invalid afterwards.
    return static_cast<BOOL>(send(this, TVM_DELETEITEM, 0, of(TVI_ROOT)));
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) {
    return static_cast<BOOL>(send(this, TVM_EXPAND, nCode, of(hItem)));
}

UINT CTreeCtrl::GetCount() const {
    return static_cast<UINT>(send(this, TVM_GETCOUNT));
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const {
    return reinterpret_cast<HTREEITEM>(send(this, TVM_GETNEXTITEM, nCode, of(hItem)));
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const {
    TVITEM item{};
    item.mask = TVIF_CHILDREN | TVIF_HANDLE;
    item.hItem = hItem;
    // A failed read gives FALSE too. The test is for more than zero because cChildren can also be
    // negative, as with I_CHILDRENCALLBACK, which is -1.
    return GetItem(&item) && item.cChildren > 0;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) {
    return Select(hItem, TVGN_CARET);
}

BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode) {
    return static_cast<BOOL>(send(this, TVM_SELECTITEM, nCode, of(hItem)));
}

BOOL CTreeCtrl::GetItem(TVITEM* pItem) const {
    return static_cast<BOOL>(send(this, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}

BOOL CTreeCtrl::SetItem(TVITEM* pItem) {
    return static_cast<BOOL>(send(this, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
    // The control copies the text into this buffer, so at most 4095 characters and the terminator
    // come back and longer text is cut. It starts out zeroed, so a failed GetItem yields an empty
    // string.
    char buffer[4096] = {};
    TVITEM item{};
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = hItem;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    GetItem(&item);
    return CString(buffer);
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem) {
    TVITEM item{};
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = hItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    return SetItem(&item);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
    TVITEM item{};
    item.mask = TVIF_PARAM | TVIF_HANDLE;
    item.hItem = hItem;
    // Zero is returned for a failed read as well, so a caller cannot tell it from an item whose
    // stored value is zero.
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData) {
    TVITEM item{};
    item.mask = TVIF_PARAM | TVIF_HANDLE;
    item.hItem = hItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const {
    return static_cast<UINT>(send(this, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(hItem), static_cast<LPARAM>(nStateMask)));
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask) {
    TVITEM item{};
    item.mask = TVIF_STATE | TVIF_HANDLE;
    item.hItem = hItem;
    item.state = nState;
    // Only bits set in stateMask change. With nState 0 and nStateMask TVIS_BOLD, bold is turned
    // off while selection and expansion stay as they are.
    item.stateMask = nStateMask;
    return SetItem(&item);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
    TVITEM item{};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    item.hItem = hItem;
    if (!GetItem(&item)) return FALSE;
    nImage = item.iImage;
    nSelectedImage = item.iSelectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
    TVITEM item{};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    item.hItem = hItem;
    item.iImage = nImage;
    item.iSelectedImage = nSelectedImage;
    return SetItem(&item);
}

BOOL CTreeCtrl::GetCheck(HTREEITEM hItem) const {
    // The state image index sits in bits 12 to 15 of the state. A state of 0x2000 shifted right by
    // 12 gives 2, the checked image; 0x1000 gives 1, unchecked; 0 means the item shows no check
    // box.
    return (GetItemState(hItem, TVIS_STATEIMAGEMASK) >> 12) == 2;
}

BOOL CTreeCtrl::SetCheck(HTREEITEM hItem, BOOL fCheck) {
    // INDEXTOSTATEIMAGEMASK shifts the index up by 12, the reverse of GetCheck: 2 becomes 0x2000
    // and 1 becomes 0x1000. The mask leaves the item's other state bits as they are.
    return SetItemState(hItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), TVIS_STATEIMAGEMASK);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const {
    if (!lpRect) return FALSE;
    static_assert(sizeof(HTREEITEM) <= sizeof(RECT), "the item travels in the rectangle");
    // TVM_GETITEMRECT takes its item in the first bytes of the rectangle it will fill, so the
    // handle must be written before sending and is overwritten by the result.
    std::memcpy(lpRect, &hItem, sizeof hItem);
    return static_cast<BOOL>(send(this, TVM_GETITEMRECT, static_cast<WPARAM>(bTextOnly), reinterpret_cast<LPARAM>(lpRect)));
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    TVHITTESTINFO hit{pt, 0, nullptr};
    HTREEITEM item = HitTest(&hit);
    if (pFlags) *pFlags = hit.flags;
    return item;
}

HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* pHitTestInfo) const {
    return reinterpret_cast<HTREEITEM>(send(this, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(pHitTestInfo)));
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem) {
    return static_cast<BOOL>(send(this, TVM_ENSUREVISIBLE, 0, of(hItem)));
}

BOOL CTreeCtrl::SortChildren(HTREEITEM hItem) {
    return static_cast<BOOL>(send(this, TVM_SORTCHILDREN, 0, of(hItem)));
}

UINT CTreeCtrl::GetVisibleCount() const {
    return static_cast<UINT>(send(this, TVM_GETVISIBLECOUNT));
}

UINT CTreeCtrl::GetIndent() const {
    return static_cast<UINT>(send(this, TVM_GETINDENT));
}

void CTreeCtrl::SetIndent(UINT nIndent) {
    send(this, TVM_SETINDENT, nIndent);
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
    send(this, TVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType),
         reinterpret_cast<LPARAM>(pImageList ? pImageList->GetSafeHandle() : nullptr));
    return nullptr;
}

HIMAGELIST CTreeCtrl::GetImageList(int nImageListType) const {
    return reinterpret_cast<HIMAGELIST>(send(this, TVM_GETIMAGELIST, static_cast<WPARAM>(nImageListType)));
}

COLORREF CTreeCtrl::SetBkColor(COLORREF clr) {
    return static_cast<COLORREF>(send(this, TVM_SETBKCOLOR, 0, static_cast<LPARAM>(clr)));
}

COLORREF CTreeCtrl::SetTextColor(COLORREF clr) {
    return static_cast<COLORREF>(send(this, TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(clr)));
}
