#include "CEnterString.h"

#include "ClipboardText.h"
#include <win32/imm.h>
#include <win32/path.h>

#include <cstring>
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

namespace {

bool isDialog(HWND h) {
    char name[16] = {};
    ::GetClassName(h, name, sizeof name);
    return std::strcmp(name, "#32770") == 0;
}

}  // namespace

CEnterString::CEnterString() {
    m_brNormal.CreateSolidBrush(::GetSysColor(COLOR_WINDOW));
    m_brDisabled.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
}

CEnterString::~CEnterString() = default;

CWnd* CEnterString::findDialog() {
    HWND h = ::GetParent(m_hWnd);
    for (int level = 0; h && level < 100; ++level, h = ::GetParent(h)) {
        if (isDialog(h)) return CWnd::FromHandle(h);
    }
    return nullptr;
}

CWnd* CEnterString::findDialogWithDefault() {
    HWND h = ::GetParent(m_hWnd);
    for (int level = 0; h && level < 100; ++level, h = ::GetParent(h)) {
        if (isDialog(h) && ::SendMessage(h, DM_GETDEFID, 0, 0) != 0) return CWnd::FromHandle(h);
    }
    return nullptr;
}

CWnd* CEnterString::droppedParentCombo() {
    HWND parent = ::GetParent(m_hWnd);
    char name[16] = {};
    if (!parent || !::GetClassName(parent, name, sizeof name) || std::strcmp(name, "ComboBox") != 0) return nullptr;
    const UINT kGetDroppedState = 0x0157;  // CB_GETDROPPEDSTATE
    return ::SendMessage(parent, kGetDroppedState, 0, 0) ? CWnd::FromHandle(parent) : nullptr;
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
    HIMC context = ::ImmGetContext(m_hWnd);
    ::ImmSetOpenStatus(context, !(m_bSingleByte || m_nMaxLength == 1));
    ::ImmReleaseContext(m_hWnd, context);
    SetSel(0, -1);
}

void CEnterString::OnKillFocus(CWnd* pNewWnd) {
    CEdit::OnKillFocus(pNewWnd);
    HIMC context = ::ImmGetContext(m_hWnd);
    ::ImmSetOpenStatus(context, FALSE);
    ::ImmReleaseContext(m_hWnd, context);
    if (CWnd* dialog = findDialog()) {
        int next = pNewWnd && ::IsWindow(pNewWnd->GetSafeHwnd()) ? pNewWnd->GetDlgCtrlID() : 0;
        dialog->PostMessage(WM_ENTER_STRING_LEFT, static_cast<WPARAM>(GetDlgCtrlID()), static_cast<LPARAM>(next));
    }
}

LRESULT CEnterString::OnEnable(WPARAM wParam, LPARAM) {
    LRESULT r = Default();
    // a disabled field leaves the tab order
    ModifyStyle(wParam ? 0 : WS_TABSTOP, wParam ? WS_TABSTOP : 0);
    Invalidate();
    return r;
}

LRESULT CEnterString::OnMouse(WPARAM, LPARAM) {
    return IsWindowEnabled() ? Default() : 0;
}

HBRUSH CEnterString::CtlColor(CDC* pDC, UINT) {
    bool enabled = IsWindowEnabled() != FALSE;
    pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    pDC->SetBkColor(::GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    return static_cast<HBRUSH>(enabled ? m_brNormal.GetSafeHandle() : m_brDisabled.GetSafeHandle());
}

BOOL CEnterString::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
        if (CWnd* combo = droppedParentCombo()) {
            combo->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        if (pMsg->wParam == VK_ESCAPE) {
            if (CWnd* dialog = findDialogWithDefault()) {
                dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
                return TRUE;
            }
        } else if (!(GetStyle() & ES_WANTRETURN)) {
            pMsg->wParam = VK_TAB;  // Enter moves on as Tab does
        }
    }
    return CEdit::PreTranslateMessage(pMsg);
}
