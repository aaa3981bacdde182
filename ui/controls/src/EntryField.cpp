#include "EntryField.h"

#include <win32/combobox.h>
#include <win32/imm.h>

#include <cstring>

IMPLEMENT_DYNAMIC(EntryField, CEdit)

BEGIN_MESSAGE_MAP(EntryField, CEdit)
    ON_MESSAGE(WM_ENABLE, &EntryField::OnEnable)
    ON_MESSAGE(WM_LBUTTONDOWN, &EntryField::OnMouse)
    ON_MESSAGE(WM_LBUTTONDBLCLK, &EntryField::OnMouse)
    ON_MESSAGE(WM_RBUTTONDOWN, &EntryField::OnMouse)
    ON_MESSAGE(WM_SETCURSOR, &EntryField::OnMouse)
END_MESSAGE_MAP()

namespace {

bool isClass(HWND h, const char* name) {
    char found[16] = {};
    return ::GetClassName(h, found, sizeof found) && std::strcmp(found, name) == 0;
}

CWnd* dialogAbove(HWND field, bool withDefault) {
    HWND h = ::GetParent(field);
    for (int level = 0; h && level < 100; ++level, h = ::GetParent(h)) {
        if (isClass(h, "#32770") && (!withDefault || ::SendMessage(h, DM_GETDEFID, 0, 0) != 0))
            return CWnd::FromHandle(h);
    }
    return nullptr;
}

}  // namespace

EntryField::EntryField() {
    m_brNormal.CreateSolidBrush(::GetSysColor(COLOR_WINDOW));
    m_brDisabled.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
}

EntryField::~EntryField() = default;

CWnd* EntryField::findDialog() {
    return dialogAbove(m_hWnd, false);
}

CWnd* EntryField::findDialogWithDefault() {
    return dialogAbove(m_hWnd, true);
}

CWnd* EntryField::droppedParentCombo() {
    HWND parent = ::GetParent(m_hWnd);
    if (!parent || !isClass(parent, "ComboBox")) return nullptr;
    return ::SendMessage(parent, CB_GETDROPPEDSTATE, 0, 0) ? CWnd::FromHandle(parent) : nullptr;
}

bool EntryField::sendEnterEscape(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN || (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE)) return false;
    if (CWnd* combo = droppedParentCombo()) {
        combo->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
        return true;
    }
    if (pMsg->wParam == VK_ESCAPE) {
        if (CWnd* dialog = findDialogWithDefault()) {
            dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
            return true;
        }
    }
    return false;
}

HBRUSH EntryField::colours(CDC* pDC, COLORREF text) {
    bool enabled = IsWindowEnabled() != FALSE;
    pDC->SetTextColor(text);
    pDC->SetBkColor(::GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    return static_cast<HBRUSH>(enabled ? m_brNormal.GetSafeHandle() : m_brDisabled.GetSafeHandle());
}

void EntryField::setInputMethod(bool open) {
    HIMC context = ::ImmGetContext(m_hWnd);
    ::ImmSetOpenStatus(context, open ? TRUE : FALSE);
    ::ImmReleaseContext(m_hWnd, context);
}

LRESULT EntryField::OnEnable(WPARAM wParam, LPARAM) {
    LRESULT r = Default();
    // a disabled field leaves the tab order
    ModifyStyle(wParam ? 0 : WS_TABSTOP, wParam ? WS_TABSTOP : 0);
    Invalidate();
    return r;
}

LRESULT EntryField::OnMouse(WPARAM, LPARAM) {
    return IsWindowEnabled() ? Default() : 0;
}
