#include "CEnterString.h"

#include "ClipboardText.h"
#include "EntryField.h"
#include <win32/path.h>

#include <string>

IMPLEMENT_DYNAMIC(CEnterString, CEdit)

BEGIN_MESSAGE_MAP(CEnterString, CEdit)
    ON_WM_CTLCOLOR_REFLECT()
    ON_MESSAGE(WM_CHAR, &CEnterString::OnChar)
    ON_MESSAGE(WM_PASTE, &CEnterString::OnPaste)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(WM_ENABLE, &CEnterString::OnEnable)
    ON_MESSAGE(WM_LBUTTONDOWN, &CEnterString::OnMouse)
    ON_MESSAGE(WM_LBUTTONDBLCLK, &CEnterString::OnMouse)
    ON_MESSAGE(WM_RBUTTONDOWN, &CEnterString::OnMouse)
END_MESSAGE_MAP()

CEnterString::CEnterString() {
    m_brNormal.CreateSolidBrush(::GetSysColor(COLOR_WINDOW));
    m_brDisabled.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
}

CEnterString::~CEnterString() = default;

CWnd* CEnterString::findDialog() {
    return entry_field::dialogAbove(m_hWnd, false);
}

CWnd* CEnterString::findDialogWithDefault() {
    return entry_field::dialogAbove(m_hWnd, true);
}

CWnd* CEnterString::droppedParentCombo() {
    return entry_field::droppedCombo(m_hWnd);
}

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
    if (m_bTrailNext) {
        m_bTrailNext = false;
        return Default();
    }
    if (c < 0x20) return Default();  // control keys: backspace, Ctrl+C, Ctrl+V, Ctrl+X
    if (rz::isLeadByte(c)) {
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
    CEdit::OnSetFocus(pOldWnd);
    entry_field::setInputMethod(m_hWnd, !(m_bSingleByte || m_nMaxLength == 1));
    SetSel(0, -1);
}

void CEnterString::OnKillFocus(CWnd* pNewWnd) {
    CEdit::OnKillFocus(pNewWnd);
    entry_field::setInputMethod(m_hWnd, false);
    if (CWnd* dialog = findDialog()) {
        int next = pNewWnd && ::IsWindow(pNewWnd->GetSafeHwnd()) ? pNewWnd->GetDlgCtrlID() : 0;
        dialog->PostMessage(WM_ENTER_STRING_LEFT, static_cast<WPARAM>(GetDlgCtrlID()), static_cast<LPARAM>(next));
    }
}

LRESULT CEnterString::OnEnable(WPARAM wParam, LPARAM) {
    LRESULT r = Default();
    entry_field::followEnable(this, wParam != 0);
    return r;
}

LRESULT CEnterString::OnMouse(WPARAM, LPARAM) {
    return IsWindowEnabled() ? Default() : 0;
}

HBRUSH CEnterString::CtlColor(CDC* pDC, UINT) {
    return entry_field::colours(this, pDC, ::GetSysColor(COLOR_WINDOWTEXT), m_brNormal, m_brDisabled);
}

BOOL CEnterString::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
        if (entry_field::sendEnterEscape(pMsg, droppedParentCombo(), findDialogWithDefault())) return TRUE;
        if (pMsg->wParam == VK_RETURN && !(GetStyle() & ES_WANTRETURN)) pMsg->wParam = VK_TAB;  // Enter moves on as Tab does
    }
    return CEdit::PreTranslateMessage(pMsg);
}
