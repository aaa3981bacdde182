/*
 * Text field whose maximum length is counted in bytes and which can be limited to single-byte
 * characters. A double-byte character arrives as two WM_CHAR messages, so two flags carry the
 * decision on its first byte over to the second. Pastes are taken or refused whole. On losing the
 * focus the field posts WM_ENTER_STRING_LEFT to its dialog with its own id and that of the next
 * control.
 */
#include "CEnterString.h"

#include "ClipboardText.h"
#include <win32/path.h>

#include <string>

IMPLEMENT_DYNAMIC(CEnterString, EntryField)

BEGIN_MESSAGE_MAP(CEnterString, EntryField)
    ON_WM_CTLCOLOR_REFLECT()
    ON_MESSAGE(WM_CHAR, &CEnterString::OnChar)
    ON_MESSAGE(WM_PASTE, &CEnterString::OnPaste)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CEnterString::CEnterString() = default;

CEnterString::~CEnterString() = default;

// The selection counts as free, since new text replaces it: with a maximum of 10, 8 bytes in the
// field and 3 selected, 5 are left.
int CEnterString::roomLeft() {
    int start = 0, end = 0;
    GetSel(start, end);
    return m_nMaxLength - (GetWindowTextLength() - (end - start));
}

LRESULT CEnterString::OnChar(WPARAM wParam, LPARAM) {
    auto c = static_cast<unsigned char>(wParam);
    if (m_bDropTrail) {
        m_bDropTrail = false;
        return 0;
    }
    // The trail byte goes through without a room test, because its lead byte was admitted with
    // room for both.
    if (m_bTrailNext) {
        m_bTrailNext = false;
        return Default();
    }
    if (c < 0x20) return Default();  // control keys: backspace, Ctrl+C, Ctrl+V, Ctrl+X
    if (rz::isLeadByte(c)) {
        // Both bytes must fit, or half a character would be left at the end.
        if (m_bSingleByte || roomLeft() < 2) {
            m_bDropTrail = true;
            ::MessageBeep(MB_ICONWARNING);
            return 0;
        }
        m_bTrailNext = true;
        return Default();
    }
    if (roomLeft() < 1) {
        ::MessageBeep(MB_ICONWARNING);
        return 0;
    }
    return Default();
}

LRESULT CEnterString::OnPaste(WPARAM, LPARAM) {
    std::string text = clipboardText(m_hWnd);
    bool doubleByte = false;
    for (unsigned char c : text) doubleByte = doubleByte || rz::isLeadByte(c);
    // a paste that would not fit is refused whole
    if (static_cast<int>(text.size()) > roomLeft() || (m_bSingleByte && doubleByte)) {
        ::MessageBeep(MB_ICONWARNING);
        return 0;
    }
    return Default();
}

void CEnterString::OnSetFocus(CWnd* pOldWnd) {
    EntryField::OnSetFocus(pOldWnd);
    // A field that holds single bytes, or just one byte, cannot take a double-byte character, so
    // the input method stays off.
    setInputMethod(!(m_bSingleByte || m_nMaxLength == 1));
    SetSel(0, -1);
}

void CEnterString::OnKillFocus(CWnd* pNewWnd) {
    EntryField::OnKillFocus(pNewWnd);
    setInputMethod(false);
    if (CWnd* dialog = findDialog()) {
        // 0 stands for no next window.
        int next = pNewWnd && ::IsWindow(pNewWnd->GetSafeHwnd()) ? pNewWnd->GetDlgCtrlID() : 0;
        dialog->PostMessage(WM_ENTER_STRING_LEFT, static_cast<WPARAM>(GetDlgCtrlID()), static_cast<LPARAM>(next));
    }
}

HBRUSH CEnterString::CtlColor(CDC* pDC, UINT) {
    return colours(pDC, ::GetSysColor(COLOR_WINDOWTEXT));
}

BOOL CEnterString::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
        if (sendEnterEscape(pMsg)) return TRUE;
        // A field with ES_WANTRETURN keeps Enter for itself.
        if (pMsg->wParam == VK_RETURN && !(GetStyle() & ES_WANTRETURN)) pMsg->wParam = VK_TAB;  // Enter moves on as Tab does
    }
    return EntryField::PreTranslateMessage(pMsg);
}
