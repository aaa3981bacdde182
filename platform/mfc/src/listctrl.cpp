/*
 * Wraps the Windows header and list view controls: nearly every method packs its arguments into
 * one control message, passes it to send and casts the reply. Rows, columns and colours therefore
 * live in the control, not in these objects, and a window must exist before the calls mean
 * anything. The list's own state here is two wrappers, header_ and edit_, which are attached on
 * demand to child windows that the control owns. Incoming notifications take the opposite path,
 * through OnChildNotify.
 */
#include <mfc/listctrl.h>

#include "controlsend.h"

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

using rz::afx::send;

CHeaderCtrl::CHeaderCtrl() = default;

CHeaderCtrl::~CHeaderCtrl() {
    // Destroys whatever window is still attached, so an object that merely borrows a header must
    // be detached before it dies.
    DestroyWindow();
}

int CHeaderCtrl::GetItemCount() const {
    return static_cast<int>(send(this, HDM_GETITEMCOUNT));
}

BOOL CHeaderCtrl::GetItem(int nPos, HDITEM* pHeaderItem) const {
    return static_cast<BOOL>(send(this, HDM_GETITEM, static_cast<WPARAM>(nPos), reinterpret_cast<LPARAM>(pHeaderItem)));
}

BOOL CHeaderCtrl::SetItem(int nPos, HDITEM* pHeaderItem) {
    return static_cast<BOOL>(send(this, HDM_SETITEM, static_cast<WPARAM>(nPos), reinterpret_cast<LPARAM>(pHeaderItem)));
}

BOOL CHeaderCtrl::GetItemRect(int nIndex, LPRECT lpRect) const {
    return static_cast<BOOL>(send(this, HDM_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)));
}

// The count travels in WPARAM and the array in LPARAM, here and in GetOrderArray, although the two
// methods list their parameters in opposite order. The array must hold at least iCount entries.
BOOL CHeaderCtrl::SetOrderArray(int iCount, LPINT piArray) {
    return static_cast<BOOL>(send(this, HDM_SETORDERARRAY, static_cast<WPARAM>(iCount), reinterpret_cast<LPARAM>(piArray)));
}

BOOL CHeaderCtrl::GetOrderArray(LPINT piArray, int iCount) const {
    return static_cast<BOOL>(send(this, HDM_GETORDERARRAY, static_cast<WPARAM>(iCount), reinterpret_cast<LPARAM>(piArray)));
}

CListCtrl::CListCtrl() = default;

CListCtrl::~CListCtrl() {
    // The header and edit windows belong to the list view and die with it. Letting go of them
    // first keeps the wrappers' destructors from acting on windows that are not theirs.
    header_.Detach();
    edit_.Detach();
    DestroyWindow();
}

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_LISTVIEW, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem) {
    LVCOLUMN c{};
    // The control reads only fields named in the mask, so width and subitem are added below only
    // when given; -1 means not given. A call with width 80 and subitem -1 sends text, format and
    // width.
    c.mask = LVCF_TEXT | LVCF_FMT;
    c.fmt = nFormat;
    // The structure serves reading and writing alike, so its text pointer is not const; an insert
    // only reads through it.
    c.pszText = const_cast<LPSTR>(lpszColumnHeading);
    if (nWidth != -1) {
        c.mask |= LVCF_WIDTH;
        c.cx = nWidth;
    }
    if (nSubItem != -1) {
        c.mask |= LVCF_SUBITEM;
        c.iSubItem = nSubItem;
    }
    return static_cast<int>(send(this, LVM_INSERTCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(&c)));
}

BOOL CListCtrl::DeleteColumn(int nCol) {
    return static_cast<BOOL>(send(this, LVM_DELETECOLUMN, static_cast<WPARAM>(nCol)));
}

int CListCtrl::GetColumnWidth(int nCol) const {
    return static_cast<int>(send(this, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol)));
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
    // The width is packed into the low 16 bits: 120 arrives as 120, while LVSCW_AUTOSIZE (-1)
    // becomes 65535 in LPARAM.
    return static_cast<BOOL>(send(this, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), MAKELPARAM(cx, 0)));
}

BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const {
    return static_cast<BOOL>(send(this, LVM_GETCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn)));
}

BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMN* pColumn) {
    return static_cast<BOOL>(send(this, LVM_SETCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn)));
}

namespace {
// `object` attached to `h` (null: none), dropping an earlier window.
template <class T>
T* attached(T& object, HWND h) {
    // Asking again for the same window leaves the attachment alone. For a different one the old
    // handle is detached, not destroyed, and a null h leaves the wrapper empty and returns null.
    if (object.GetSafeHwnd() != h) {
        object.Detach();
        if (h) object.Attach(h);
    }
    return h ? &object : nullptr;
}
}  // namespace

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    // The result points at the header_ member, so callers must not delete it, and it lasts no
    // longer than this list object. Each call asks the control again, which picks up a changed
    // header window.
    return attached(header_, reinterpret_cast<HWND>(send(this, LVM_GETHEADER)));
}

BOOL CListCtrl::SetColumnOrderArray(int iCount, LPINT piArray) {
    return static_cast<BOOL>(send(this, LVM_SETCOLUMNORDERARRAY, static_cast<WPARAM>(iCount), reinterpret_cast<LPARAM>(piArray)));
}

BOOL CListCtrl::GetColumnOrderArray(LPINT piArray, int iCount) const {
    return static_cast<BOOL>(send(this, LVM_GETCOLUMNORDERARRAY, static_cast<WPARAM>(iCount), reinterpret_cast<LPARAM>(piArray)));
}

// The other overloads fill an LVITEM and end here. The reply is the row's actual index, which in a
// sorted list can differ from the one requested, or -1 on failure; use it for later calls on the
// row.
int CListCtrl::InsertItem(const LVITEM* pItem) {
    return static_cast<int>(send(this, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    LVITEM item{};
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    return InsertItem(&item);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage) {
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = nItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    item.iImage = nImage;
    return InsertItem(&item);
}

BOOL CListCtrl::DeleteItem(int nItem) {
    return static_cast<BOOL>(send(this, LVM_DELETEITEM, static_cast<WPARAM>(nItem)));
}

BOOL CListCtrl::DeleteAllItems() {
    return static_cast<BOOL>(send(this, LVM_DELETEALLITEMS));
}

int CListCtrl::GetItemCount() const {
    return static_cast<int>(send(this, LVM_GETITEMCOUNT));
}

// For a virtual list (LVS_OWNERDATA) this sets the number of rows; for an ordinary list it only
// reserves room and adds none.
void CListCtrl::SetItemCount(int nItems) {
    send(this, LVM_SETITEMCOUNT, static_cast<WPARAM>(nItems));
}

BOOL CListCtrl::GetItem(LVITEM* pItem) const {
    return static_cast<BOOL>(send(this, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}

BOOL CListCtrl::SetItem(const LVITEM* pItem) {
    return static_cast<BOOL>(send(this, LVM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText) {
    LVITEM item{};
    // This message takes the row from WPARAM and always means text, so neither iItem nor mask is
    // filled in.
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPSTR>(lpszText);
    return static_cast<BOOL>(send(this, LVM_SETITEMTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    // Text is cut to 4095 characters, since the terminator takes the last place. Use the overload
    // with a caller's buffer for longer text.
    char buffer[4096];
    GetItemText(nItem, nSubItem, buffer, sizeof buffer);
    return CString(buffer);
}

int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const {
    LVITEM item{};
    item.iSubItem = nSubItem;
    item.pszText = lpszText;
    item.cchTextMax = nLen;
    return static_cast<int>(send(this, LVM_GETITEMTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
    LVITEM item{};
    // Naming only LVIF_PARAM leaves the row's text, image and state as they are.
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    LVITEM item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    // A result of 0 can mean either a failed lookup or a stored 0.
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

// Only bits set in nMask change. SetItemState(3, 0, LVIS_SELECTED) deselects row 3 but leaves its
// focus alone, and row -1 applies the change to all rows.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    LVITEM item{};
    item.state = nState;
    item.stateMask = nMask;
    return static_cast<BOOL>(send(this, LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
    return static_cast<UINT>(send(this, LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), static_cast<LPARAM>(nMask)));
}

BOOL CListCtrl::GetCheck(int nItem) const {
    // The state image index sits in bits 12 to 15. With check boxes on, 0x2000 >> 12 is 2,
    // checked; 0x1000 gives 1, unchecked; 0 means no box and also reads as FALSE.
    return (GetItemState(nItem, LVIS_STATEIMAGEMASK) >> 12) == 2;
}

BOOL CListCtrl::SetCheck(int nItem, BOOL fCheck) {
    // State images count from 1, so unchecked is 1 and not 0, which would remove the box. The mask
    // protects selection and focus.
    return SetItemState(nItem, (fCheck ? 2u : 1u) << 12, LVIS_STATEIMAGEMASK);
}

// The search begins after nItem, so start with -1 to include row 0. To walk the selection, pass
// LVNI_SELECTED and feed each result back in until -1 comes back.
int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    return static_cast<int>(send(this, LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), nFlags));
}

UINT CListCtrl::GetSelectedCount() const {
    return static_cast<UINT>(send(this, LVM_GETSELECTEDCOUNT));
}

int CListCtrl::GetSelectionMark() const {
    return static_cast<int>(send(this, LVM_GETSELECTIONMARK));
}

// Returns the previous mark. Moving the mark does not select the row.
int CListCtrl::SetSelectionMark(int iIndex) {
    return static_cast<int>(send(this, LVM_SETSELECTIONMARK, 0, iIndex));
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const {
    if (!lpRect) return FALSE;
    // The control reads the wanted part (LVIR_BOUNDS, LVIR_LABEL and so on) from left before
    // overwriting the rectangle with the answer.
    lpRect->left = static_cast<LONG>(nCode);
    return static_cast<BOOL>(send(this, LVM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
}

BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const {
    // On input, left carries the area code and top the subitem: LVIR_LABEL of subitem 3 goes in as
    // {2, 3, 0, 0}. The caller's rectangle is written only on success.
    RECT r{nArea, iSubItem, 0, 0};
    BOOL ok = static_cast<BOOL>(send(this, LVM_GETSUBITEMRECT, static_cast<WPARAM>(iItem), reinterpret_cast<LPARAM>(&r)));
    if (ok) ref = CRect(r);
    return ok;
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    LVHITTESTINFO hit{pt, 0, -1, 0};
    int item = static_cast<int>(send(this, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    // Flags are handed over even when no row was hit, as they then tell where the point lay, for
    // instance LVHT_NOWHERE.
    if (pFlags) *pFlags = hit.flags;
    return item;
}

int CListCtrl::HitTest(LVHITTESTINFO* pHitTestInfo) const {
    return static_cast<int>(send(this, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(pHitTestInfo)));
}

// Takes the point from pInfo and writes the row and subitem found back into it. Unlike HitTest, it
// tells columns apart.
int CListCtrl::SubItemHitTest(LVHITTESTINFO* pInfo) {
    return static_cast<int>(send(this, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(pInfo)));
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK) {
    return static_cast<BOOL>(send(this, LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), bPartialOK));
}

// The amounts are relative to the current position, and negative values scroll back.
BOOL CListCtrl::Scroll(CSize size) {
    return static_cast<BOOL>(send(this, LVM_SCROLL, static_cast<WPARAM>(size.cx), size.cy));
}

int CListCtrl::GetTopIndex() const {
    return static_cast<int>(send(this, LVM_GETTOPINDEX));
}

int CListCtrl::GetCountPerPage() const {
    return static_cast<int>(send(this, LVM_GETCOUNTPERPAGE));
}

BOOL CListCtrl::RedrawItems(int nFirst, int nLast) {
    return static_cast<BOOL>(send(this, LVM_REDRAWITEMS, static_cast<WPARAM>(nFirst), nLast));
}

// Starts editing and wraps the edit window the control makes, or returns null if it makes none.
// GetEditControl shares the same edit_ member, so both return the same object, and its window
// lasts only while the edit does.
CEdit* CListCtrl::EditLabel(int nItem) {
    return attached(edit_, reinterpret_cast<HWND>(send(this, LVM_EDITLABEL, static_cast<WPARAM>(nItem))));
}

CEdit* CListCtrl::GetEditControl() const {
    return attached(edit_, reinterpret_cast<HWND>(send(this, LVM_GETEDITCONTROL)));
}

// The search starts after nStart; -1 searches from the first row.
int CListCtrl::FindItem(LVFINDINFO* pFindInfo, int nStart) const {
    return static_cast<int>(send(this, LVM_FINDITEM, static_cast<WPARAM>(nStart), reinterpret_cast<LPARAM>(pFindInfo)));
}

// The callback receives the two rows' item data, not their indexes, so SetItemData must have given
// rows something to compare. dwData reaches it unchanged as the third argument.
BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData) {
    return static_cast<BOOL>(send(this, LVM_SORTITEMS, static_cast<WPARAM>(dwData), reinterpret_cast<LPARAM>(pfnCompare)));
}

DWORD CListCtrl::GetExtendedStyle() const {
    return static_cast<DWORD>(send(this, LVM_GETEXTENDEDLISTVIEWSTYLE));
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
    // The zero WPARAM is the style mask and means all bits, so this replaces the whole set. To add
    // one style, combine it with GetExtendedStyle() first. The previous set is returned.
    return static_cast<DWORD>(send(this, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(dwNewStyle)));
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
    // A null pImageList removes the current list. A caller who needs the previous handle must ask
    // GetImageList before this call.
    send(this, LVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType),
         reinterpret_cast<LPARAM>(pImageList ? pImageList->GetSafeHandle() : nullptr));
    // the old list is not wrapped: its owner keeps its own CImageList
    return nullptr;
}

HIMAGELIST CListCtrl::GetImageList(int nImageListType) const {
    return reinterpret_cast<HIMAGELIST>(send(this, LVM_GETIMAGELIST, static_cast<WPARAM>(nImageListType)));
}

BOOL CListCtrl::SetBkColor(COLORREF cr) {
    return static_cast<BOOL>(send(this, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(cr)));
}

COLORREF CListCtrl::GetBkColor() const {
    return static_cast<COLORREF>(send(this, LVM_GETBKCOLOR));
}

BOOL CListCtrl::SetTextColor(COLORREF cr) {
    return static_cast<BOOL>(send(this, LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(cr)));
}

COLORREF CListCtrl::GetTextColor() const {
    return static_cast<COLORREF>(send(this, LVM_GETTEXTCOLOR));
}

BOOL CListCtrl::SetTextBkColor(COLORREF cr) {
    return static_cast<BOOL>(send(this, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(cr)));
}

int CListCtrl::GetStringWidth(LPCTSTR lpsz) const {
    return static_cast<int>(send(this, LVM_GETSTRINGWIDTH, 0, reinterpret_cast<LPARAM>(lpsz)));
}

// Draws nothing by default; an owner-drawn list supplies its own version in a derived class.
void CListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // The drawing helper gets the message first. If it reports the message handled, the || skips
    // the base class; otherwise CWnd decides the outcome.
    return rz::afx::drawReflected(this, message, lParam, pResult) || CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
