#include "EntryField.h"

#include <win32/combobox.h>
#include <win32/imm.h>

#include <cstring>

namespace entry_field {

namespace {

bool isClass(HWND h, const char* name) {
    char found[16] = {};
    return ::GetClassName(h, found, sizeof found) && std::strcmp(found, name) == 0;
}

}  // namespace

CWnd* dialogAbove(HWND field, bool withDefault) {
    HWND h = ::GetParent(field);
    for (int level = 0; h && level < 100; ++level, h = ::GetParent(h)) {
        if (isClass(h, "#32770") && (!withDefault || ::SendMessage(h, DM_GETDEFID, 0, 0) != 0))
            return CWnd::FromHandle(h);
    }
    return nullptr;
}

CWnd* droppedCombo(HWND field) {
    HWND parent = ::GetParent(field);
    if (!parent || !isClass(parent, "ComboBox")) return nullptr;
    return ::SendMessage(parent, CB_GETDROPPEDSTATE, 0, 0) ? CWnd::FromHandle(parent) : nullptr;
}

bool sendEnterEscape(MSG* msg, CWnd* combo, CWnd* dialogWithDefault) {
    if (msg->message != WM_KEYDOWN || (msg->wParam != VK_RETURN && msg->wParam != VK_ESCAPE)) return false;
    if (combo) {
        combo->SendMessage(WM_KEYDOWN, msg->wParam, msg->lParam);
        return true;
    }
    if (msg->wParam == VK_ESCAPE && dialogWithDefault) {
        dialogWithDefault->SendMessage(WM_COMMAND, IDCANCEL, 0);
        return true;
    }
    return false;
}

void followEnable(CWnd* field, bool enabled) {
    field->ModifyStyle(enabled ? 0 : WS_TABSTOP, enabled ? WS_TABSTOP : 0);
    field->Invalidate();
}

HBRUSH colours(CWnd* field, CDC* dc, COLORREF text, CBrush& normal, CBrush& disabled) {
    bool enabled = field->IsWindowEnabled() != FALSE;
    dc->SetTextColor(text);
    dc->SetBkColor(::GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    return static_cast<HBRUSH>(enabled ? normal.GetSafeHandle() : disabled.GetSafeHandle());
}

void setInputMethod(HWND field, bool open) {
    HIMC context = ::ImmGetContext(field);
    ::ImmSetOpenStatus(context, open ? TRUE : FALSE);
    ::ImmReleaseContext(field, context);
}

}  // namespace entry_field
