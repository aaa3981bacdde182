/*
 * Single shared edit box for changing one cell of a list in place, with an optional set of allowed
 * characters. showEdit stores the cell, the set and the starting text, then creates the window,
 * whose OnCreate shows the text and takes the focus. Typing and pasting go through the same
 * character test. Enter and Escape give the focus to the list, and the resulting OnKillFocus
 * delivers the text through endCellEdit and asks the window to close.
 */
#include "CInPlaceEdit.h"

#include "InPlaceEditing.h"

#include "ClipboardText.h"

#include <win32/mbstring.h>
#include <win32/path.h>

IMPLEMENT_DYNAMIC(CInPlaceEdit, CEdit)

BEGIN_MESSAGE_MAP(CInPlaceEdit, CEdit)
    ON_WM_CREATE()
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_MESSAGE(WM_PASTE, &CInPlaceEdit::OnPaste)
    ON_MESSAGE(WM_GETDLGCODE, &CInPlaceEdit::OnGetDlgCode)
END_MESSAGE_MAP()

CInPlaceEdit* CInPlaceEdit::s_instance = nullptr;

namespace {
// Whether every character of the text (double-byte ones whole) is one of the allowed.
bool allAllowed(const std::string& text, const CString& allowed) {
    // Both strings are walked by whole characters, so a trail byte that equals an allowed single
    // byte does not match. With "0123" allowed, "12" passes and "14" fails; empty text passes.
    std::string set(static_cast<LPCTSTR>(allowed));
    for (size_t i = 0; i < text.size();) {
        // A lead byte at the very end has no partner and counts as one byte.
        size_t n = rz::isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
        std::string one = text.substr(i, n);
        bool found = false;
        for (size_t j = 0; j < set.size() && !found;) {
            size_t m = rz::isLeadByte(static_cast<unsigned char>(set[j])) && j + 1 < set.size() ? 2 : 1;
            found = set.compare(j, m, one) == 0;
            j += m;
        }
        if (!found) return false;
        i += n;
    }
    return true;
}
}  // namespace

CInPlaceEdit::CInPlaceEdit() = default;
CInPlaceEdit::~CInPlaceEdit() = default;

CInPlaceEdit* CInPlaceEdit::getInstance() {
    if (!s_instance) s_instance = new CInPlaceEdit;
    return s_instance;
}

void CInPlaceEdit::deleteInstance() {
    delete s_instance;
    s_instance = nullptr;
}

bool CInPlaceEdit::showEdit(DWORD style, const RECT& rect, CWnd* parent, UINT id, int row, int column,
                            LPCTSTR allowed, LPCTSTR text) {
    m_nRow = row;
    m_nColumn = column;
    // An empty set means no restriction, not that everything is refused.
    m_strAllowed = allowed ? allowed : "";
    m_strInitial = text ? text : "";
    m_bCancelled = false;
    // The fields above must be set by now, since OnCreate runs inside Create and reads the
    // starting text.
    if (!::IsWindow(m_hWnd) && !Create(style, rect, parent, id)) return false;
    m_bActive = true;
    return true;
}

int CInPlaceEdit::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CEdit::OnCreate(lpCreateStruct) == -1) return -1;
    if (CWnd* list = GetParent()) SetFont(list->GetFont());
    SetWindowText(m_strInitial);
    SetSel(0, -1);
    SetFocus();
    return 0;
}

BOOL CInPlaceEdit::PreTranslateMessage(MSG* pMsg) {
    if (dispatchEnterOrEscape(pMsg)) return TRUE;
    return CEdit::PreTranslateMessage(pMsg);
}

LRESULT CInPlaceEdit::OnGetDlgCode(WPARAM, LPARAM) {
    // Asks for all keys, so that the dialog does not take Enter, Escape or Tab for itself.
    return DLGC_WANTALLKEYS | DLGC_HASSETSEL | DLGC_WANTCHARS;
}

void CInPlaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_ESCAPE || nChar == VK_RETURN) {
        // The flag must be set first: SetFocus runs OnKillFocus before it returns, and there
        // Escape means that the starting text is delivered.
        if (nChar == VK_ESCAPE) m_bCancelled = true;
        if (CWnd* list = GetParent()) list->SetFocus();
        return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CInPlaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_ESCAPE || nChar == VK_RETURN) return;  // handled as keys
    bool editing = nChar == 3 || nChar == '\b' || nChar == 22 || nChar == 24;  // Ctrl+C, backspace, Ctrl+V, Ctrl+X
    if (!m_strAllowed.IsEmpty() && !editing) {
        std::string typed;
        // A value above 0xFF is a double-byte character with the lead byte on top: 0x82A0 becomes
        // the bytes 0x82 and 0xA0.
        if (nChar > 0xFF) typed += static_cast<char>(nChar >> 8);
        typed += static_cast<char>(nChar & 0xFF);
        if (!allAllowed(typed, m_strAllowed)) {
            ::MessageBeep(MB_ICONWARNING);
            return;
        }
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

LRESULT CInPlaceEdit::OnPaste(WPARAM, LPARAM) {
    // One character outside the set refuses the whole paste.
    if (!m_strAllowed.IsEmpty() && !allAllowed(clipboardText(m_hWnd), m_strAllowed)) return 0;
    return Default();
}

void CInPlaceEdit::OnKillFocus(CWnd* pNewWnd) {
    CEdit::OnKillFocus(pNewWnd);
    CString text;
    if (m_bCancelled)
        text = m_strInitial;
    else
        GetWindowText(text);
    m_bActive = false;
    // Kept in a local, because endCellEdit may destroy this object and its members with it.
    HWND self = m_hWnd;
    endCellEdit(this, m_nRow, m_nColumn, text);
    // the list's owner may have taken the list, and this box with it
    if (::IsWindow(self) && s_instance == this) PostMessage(WM_CLOSE);
}
