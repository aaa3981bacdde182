/*
 * Wraps standard Windows controls in classes whose methods each turn into messages to the
 * control's own window. The window holds the state, so these methods need a created window and
 * their results are those of the control, including its error codes. Create picks the window
 * class, and the destructors destroy the window. Buttons, statics and list boxes also receive
 * their owner-draw requests back from the parent through OnChildNotify, which routes them to
 * DrawItem.
 */
#include <mfc/controls.h>

#include "controlsend.h"
#include <mfc/winapp.h>

#include <algorithm>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)

using rz::afx::send;

CButton::CButton() = default;

// Destroying the window here, not in the base destructor, means that virtual calls made on the way
// still reach this class's overrides.
CButton::~CButton() {
    DestroyWindow();
}

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("Button", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

int CButton::GetCheck() const {
    return static_cast<int>(send(this, BM_GETCHECK));
}

void CButton::SetCheck(int nCheck) {
    send(this, BM_SETCHECK, static_cast<WPARAM>(nCheck));
}

UINT CButton::GetState() const {
    return static_cast<UINT>(send(this, BM_GETSTATE));
}

// Changes the pressed look alone; unlike a click it sends the parent no command.
void CButton::SetState(BOOL bHighlight) {
    send(this, BM_SETSTATE, static_cast<WPARAM>(bHighlight));
}

// Keeps the low byte, where the button type and the flags next to it live, and drops the general
// window styles in the high word.
UINT CButton::GetButtonStyle() const {
    return static_cast<UINT>(::GetWindowLong(m_hWnd, GWL_STYLE)) & 0xFFu;
}

void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) {
    send(this, BM_SETSTYLE, nStyle, bRedraw);
}

// Gives back the bitmap shown before. The button does not free it, so the caller has to look after
// both handles.
HBITMAP CButton::SetBitmap(HBITMAP hBitmap) {
    return reinterpret_cast<HBITMAP>(send(this, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}

HBITMAP CButton::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(send(this, BM_GETIMAGE, IMAGE_BITMAP));
}

HICON CButton::SetIcon(HICON hIcon) {
    return reinterpret_cast<HICON>(send(this, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CButton::GetIcon() const {
    return reinterpret_cast<HICON>(send(this, BM_GETIMAGE, IMAGE_ICON));
}

// Draws nothing by default, so an owner-drawn button without its own version stays blank although
// its message counts as handled.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // The short circuit means WM_DRAWITEM ends with DrawItem and never reaches CWnd; other
    // messages go on to the base class.
    return rz::afx::drawReflected(this, message, lParam, pResult) || CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

CStatic::CStatic() = default;

CStatic::~CStatic() {
    DestroyWindow();
}

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("Static", lpszText, dwStyle, rect, pParentWnd, nID);
}

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap) {
    return reinterpret_cast<HBITMAP>(send(this, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}

HBITMAP CStatic::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(send(this, STM_GETIMAGE, IMAGE_BITMAP));
}

// STM_SETICON takes the handle in wParam, whereas the button's image message takes it in lParam.
HICON CStatic::SetIcon(HICON hIcon) {
    return reinterpret_cast<HICON>(send(this, STM_SETICON, reinterpret_cast<WPARAM>(hIcon)));
}

HICON CStatic::GetIcon() const {
    return reinterpret_cast<HICON>(send(this, STM_GETICON));
}

void CStatic::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return rz::afx::drawReflected(this, message, lParam, pResult) || CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

CEdit::CEdit() = default;

CEdit::~CEdit() {
    DestroyWindow();
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("Edit", nullptr, dwStyle, rect, pParentWnd, nID);
}

// Start 0 with end -1 selects the whole text, and start -1 removes the selection. Setting a
// selection does not scroll by itself, hence the second message unless bNoScroll is set.
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll) {
    send(this, EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
    if (!bNoScroll) send(this, EM_SCROLLCARET);
}

// Asks for the positions through two DWORDs, which keeps them whole in texts longer than 65535
// characters.
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    DWORD a = 0, b = 0;
    send(this, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    nStartChar = static_cast<int>(a);
    nEndChar = static_cast<int>(b);
}

// Packs start into the low word and end into the high word, so it suits short texts only; use the
// two-argument form for larger positions.
DWORD CEdit::GetSel() const {
    return static_cast<DWORD>(send(this, EM_GETSEL));
}

// With nothing selected the text goes in at the caret. Pass bCanUndo as TRUE to let Undo take it
// back.
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo) {
    send(this, EM_REPLACESEL, static_cast<WPARAM>(bCanUndo), reinterpret_cast<LPARAM>(lpszNewText));
}

// Limits what the user can type or paste; text already present or set by the program is not cut.
void CEdit::SetLimitText(UINT nMax) {
    send(this, EM_SETLIMITTEXT, nMax);
}

UINT CEdit::GetLimitText() const {
    return static_cast<UINT>(send(this, EM_GETLIMITTEXT));
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
    return static_cast<BOOL>(send(this, EM_SETREADONLY, static_cast<WPARAM>(bReadOnly)));
}

int CEdit::GetLineCount() const {
    return static_cast<int>(send(this, EM_GETLINECOUNT));
}

// Line -1 means the line that holds the caret. The result is a character index, the unit that
// SetSel and LineLength work in.
int CEdit::LineIndex(int nLine) const {
    return static_cast<int>(send(this, EM_LINEINDEX, static_cast<WPARAM>(nLine)));
}

int CEdit::LineLength(int nLine) const {
    return static_cast<int>(send(this, EM_LINELENGTH, static_cast<WPARAM>(nLine)));
}

// Returns the number of characters copied. The control adds no terminating null, so the caller
// must use that count to end the text.
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const {
    // The buffer must have room for the WORD written below, so anything under 2 bytes is refused.
    if (!lpszBuffer || nMaxLength < 2) return 0;
    // EM_GETLINE reads the buffer size from its first WORD. A size of 70000 is capped at 65535,
    // since plain truncation would leave 4464. The copy is done with memcpy because a char buffer
    // need not be aligned for a WORD.
    WORD size = static_cast<WORD>(std::min(nMaxLength, 0xFFFF));
    std::memcpy(lpszBuffer, &size, sizeof size);
    return static_cast<int>(send(this, EM_GETLINE, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}

BOOL CEdit::GetModify() const {
    return static_cast<BOOL>(send(this, EM_GETMODIFY));
}

void CEdit::SetModify(BOOL bModified) {
    send(this, EM_SETMODIFY, static_cast<WPARAM>(bModified));
}

BOOL CEdit::CanUndo() const {
    return static_cast<BOOL>(send(this, EM_CANUNDO));
}

BOOL CEdit::Undo() {
    return static_cast<BOOL>(send(this, EM_UNDO));
}

void CEdit::EmptyUndoBuffer() {
    send(this, EM_EMPTYUNDOBUFFER);
}

// Going through unsigned char keeps a high character such as 0xB7 from being sign-extended into a
// huge value. A zero character turns masking off.
void CEdit::SetPasswordChar(char ch) {
    send(this, EM_SETPASSWORDCHAR, static_cast<unsigned char>(ch));
}

void CEdit::Copy() {
    send(this, WM_COPY);
}

void CEdit::Cut() {
    send(this, WM_CUT);
}

void CEdit::Paste() {
    send(this, WM_PASTE);
}

// Deletes the selection without touching the clipboard, unlike Cut.
void CEdit::Clear() {
    send(this, WM_CLEAR);
}

CProgressCtrl::CProgressCtrl() = default;

CProgressCtrl::~CProgressCtrl() {
    DestroyWindow();
}

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(PROGRESS_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

// Both limits travel in one LPARAM as 16-bit halves; wider ranges need SetRange32.
void CProgressCtrl::SetRange(short nLower, short nUpper) {
    send(this, PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper));
}

void CProgressCtrl::SetRange32(int nLower, int nUpper) {
    send(this, PBM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper);
}

// Reads both limits from the structure. The TRUE merely selects which limit the message itself
// returns, and that result is not used.
void CProgressCtrl::GetRange(int& nLower, int& nUpper) const {
    PBRANGE r{0, 0};
    send(this, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&r));
    nLower = r.iLow;
    nUpper = r.iHigh;
}

int CProgressCtrl::GetPos() const {
    return static_cast<int>(send(this, PBM_GETPOS));
}

// Returns the position before the change, as OffsetPos and StepIt do, not the new one.
int CProgressCtrl::SetPos(int nPos) {
    return static_cast<int>(send(this, PBM_SETPOS, static_cast<WPARAM>(nPos)));
}

int CProgressCtrl::OffsetPos(int nPos) {
    return static_cast<int>(send(this, PBM_DELTAPOS, static_cast<WPARAM>(nPos)));
}

int CProgressCtrl::SetStep(int nStep) {
    return static_cast<int>(send(this, PBM_SETSTEP, static_cast<WPARAM>(nStep)));
}

int CProgressCtrl::StepIt() {
    return static_cast<int>(send(this, PBM_STEPIT));
}

// Returns the former colour; CLR_DEFAULT as the argument goes back to the system's own.
COLORREF CProgressCtrl::SetBarColor(COLORREF clrBar) {
    return static_cast<COLORREF>(send(this, PBM_SETBARCOLOR, 0, static_cast<LPARAM>(clrBar)));
}

COLORREF CProgressCtrl::SetBkColor(COLORREF clrNew) {
    return static_cast<COLORREF>(send(this, PBM_SETBKCOLOR, 0, static_cast<LPARAM>(clrNew)));
}

CAnimateCtrl::CAnimateCtrl() = default;

CAnimateCtrl::~CAnimateCtrl() {
    DestroyWindow();
}

BOOL CAnimateCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(ANIMATE_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CAnimateCtrl::Open(UINT nID) {
    // ID 0 becomes a null name, which makes the control close its current clip instead of loading
    // one.
    LPCSTR name = nID == 0 ? nullptr : MAKEINTRESOURCE(nID);
    return static_cast<BOOL>(send(this, ACM_OPEN, reinterpret_cast<WPARAM>(AfxGetResourceHandle()),
                                  reinterpret_cast<LPARAM>(name)));
}

// Frames are cut to 16 bits, so nTo given as -1 becomes 0xFFFF, meaning the last frame. An nRep of
// -1 repeats until stopped.
BOOL CAnimateCtrl::Play(UINT nFrom, UINT nTo, UINT nRep) {
    return static_cast<BOOL>(send(this, ACM_PLAY, nRep, MAKELONG(static_cast<WORD>(nFrom), static_cast<WORD>(nTo))));
}

BOOL CAnimateCtrl::Stop() {
    return static_cast<BOOL>(send(this, ACM_STOP));
}

// There is no separate close message: opening a null name unloads the clip.
BOOL CAnimateCtrl::Close() {
    return static_cast<BOOL>(send(this, ACM_OPEN, 0, 0));
}

BOOL CAnimateCtrl::IsPlaying() const {
    return static_cast<BOOL>(send(this, ACM_ISPLAYING));
}

CListBox::CListBox() = default;

CListBox::~CListBox() {
    DestroyWindow();
}

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("ListBox", nullptr, dwStyle, rect, pParentWnd, nID);
}

// Returns the index where the item landed, which in a sorted list need not be the end.
int CListBox::AddString(LPCTSTR lpszItem) {
    return static_cast<int>(send(this, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem)));
}

// Index -1 appends. The given position is used even in a sorted list, so this can break the order.
int CListBox::InsertString(int nIndex, LPCTSTR lpszItem) {
    return static_cast<int>(send(this, LB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszItem)));
}

// Returns how many items remain. Later items move down by one, so a loop that deletes several
// should run from the last index to the first.
int CListBox::DeleteString(UINT nIndex) {
    return static_cast<int>(send(this, LB_DELETESTRING, nIndex));
}

void CListBox::ResetContent() {
    send(this, LB_RESETCONTENT);
}

int CListBox::GetCount() const {
    return static_cast<int>(send(this, LB_GETCOUNT));
}

// The size of the buffer is not passed on, so it must hold at least GetTextLen(nIndex) + 1 bytes.
int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const {
    return static_cast<int>(send(this, LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}

void CListBox::GetText(int nIndex, CString& rString) const {
    int length = GetTextLen(nIndex);
    // A bad index makes the length LB_ERR (-1); without this test the size below would come to 0
    // and the buffer would be empty.
    if (length < 0) {
        rString.Empty();
        return;
    }
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    GetText(nIndex, buffer.data());
    // The reported length can exceed the real one, so the text is taken up to its null and not by
    // that length.
    rString = buffer.c_str();
}

int CListBox::GetTextLen(int nIndex) const {
    return static_cast<int>(send(this, LB_GETTEXTLEN, static_cast<WPARAM>(nIndex)));
}

// An error comes back as LB_ERR, which looks the same as a stored value of -1.
DWORD_PTR CListBox::GetItemData(int nIndex) const {
    return static_cast<DWORD_PTR>(send(this, LB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return static_cast<int>(send(this, LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}

int CListBox::GetCurSel() const {
    return static_cast<int>(send(this, LB_GETCURSEL));
}

// Passing -1 clears the selection and also returns LB_ERR, so that result is no failure in this
// case.
int CListBox::SetCurSel(int nSelect) {
    return static_cast<int>(send(this, LB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}

int CListBox::GetSel(int nIndex) const {
    return static_cast<int>(send(this, LB_GETSEL, static_cast<WPARAM>(nIndex)));
}

// Here the flag goes in wParam and the index in lParam, the reverse of the usual order. It serves
// multiple-selection lists, where index -1 applies to all items.
int CListBox::SetSel(int nIndex, BOOL bSelect) {
    return static_cast<int>(send(this, LB_SETSEL, static_cast<WPARAM>(bSelect), nIndex));
}

int CListBox::GetSelCount() const {
    return static_cast<int>(send(this, LB_GETSELCOUNT));
}

// Copies at most nMaxItems indexes, so size the array from GetSelCount first.
int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const {
    return static_cast<int>(send(this, LB_GETSELITEMS, static_cast<WPARAM>(nMaxItems), reinterpret_cast<LPARAM>(rgIndex)));
}

// Matches by prefix, starting after nStartAfter and wrapping round to the top; -1 searches from
// the first item.
int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const {
    return static_cast<int>(send(this, LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem)));
}

int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
    return static_cast<int>(send(this, LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), reinterpret_cast<LPARAM>(lpszFind)));
}

int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem) {
    return static_cast<int>(send(this, LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem)));
}

int CListBox::GetTopIndex() const {
    return static_cast<int>(send(this, LB_GETTOPINDEX));
}

int CListBox::SetTopIndex(int nIndex) {
    return static_cast<int>(send(this, LB_SETTOPINDEX, static_cast<WPARAM>(nIndex)));
}

int CListBox::GetHorizontalExtent() const {
    return static_cast<int>(send(this, LB_GETHORIZONTALEXTENT));
}

void CListBox::SetHorizontalExtent(int cxExtent) {
    send(this, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(cxExtent));
}

int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const {
    return static_cast<int>(send(this, LB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)));
}

int CListBox::GetItemHeight(int nIndex) const {
    return static_cast<int>(send(this, LB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex)));
}

// The index matters in lists with variable item heights; otherwise it should be 0. The height is
// sent as a 16-bit low word.
int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
    return static_cast<int>(send(this, LB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), MAKELPARAM(cyItemHeight, 0)));
}

int CListBox::GetCaretIndex() const {
    return static_cast<int>(send(this, LB_GETCARETINDEX));
}

// With bScroll FALSE the list scrolls until the item is fully visible; with TRUE a partly visible
// item is enough.
int CListBox::SetCaretIndex(int nIndex, BOOL bScroll) {
    return static_cast<int>(send(this, LB_SETCARETINDEX, static_cast<WPARAM>(nIndex), bScroll));
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return rz::afx::drawReflected(this, message, lParam, pResult) || CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
