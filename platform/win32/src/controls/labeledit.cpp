// The edit control that list and tree views put over a label while it is renamed (see
// commctrl/common.h).
#include <win32/dialog.h>
#include <win32/edit.h>
#include <win32/input.h>

#include "commctrl/common.h"

namespace rz::controls {

namespace {

// Kept per edit window. An empty `ended` means the edit is already over or not yet set up.
struct LabelEdit {
    WNDPROC base = nullptr;
    LabelEditEnd ended;
};

// The edit's state taken out of the table: whoever takes it ends the edit, once.
LabelEdit takeEdit(HWND e) {
    return change<LabelEdit>(e, [](LabelEdit& s) {
        LabelEdit out = std::move(s);
        s = LabelEdit{};
        return out;
    });
}

// Taking the state first matters: DestroyWindow can send WM_KILLFOCUS, which enters here again and
// must find `ended` empty. The callback runs last, when the text is copied and the window gone.
// Text beyond 1023 bytes is cut.
void finish(HWND e, bool keep) {
    LabelEdit s = takeEdit(e);
    if (!s.ended) return;
    char buffer[1024] = {};
    GetWindowText(e, buffer, sizeof buffer);
    DestroyWindow(e);
    s.ended(keep, buffer);
}

LRESULT labelEditProc(HWND e, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC base = stateOf<LabelEdit>(e).base;
    // takeEdit also clears `base`, so messages sent during destruction fall back to the plain edit
    // procedure.
    if (!base) base = &editProc;
    if (message == WM_NCDESTROY) {
        forget<LabelEdit>(e);
        return CallWindowProc(base, e, message, wParam, lParam);
    }
    // Asks a dialog to leave Return and Escape to this edit rather than press its buttons.
    if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS | CallWindowProc(base, e, message, wParam, lParam);
    if (message == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
        finish(e, wParam == VK_RETURN);
        return 0;
    }
    if (message == WM_CHAR && (wParam == '\r' || wParam == 0x1B)) return 0;
    if (message == WM_KILLFOCUS) {
        // The edit handles the focus loss before finish destroys its window. Losing focus keeps
        // the text.
        LRESULT r = CallWindowProc(base, e, message, wParam, lParam);
        finish(e, true);
        return r;
    }
    return CallWindowProc(base, e, message, wParam, lParam);
}

}  // namespace

HWND beginLabelEdit(HWND owner, const RECT& at, const std::string& text, HFONT font, LabelEditEnd ended) {
    HWND e = CreateWindowEx(0, "Edit", text.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, at.left,
                            at.top, at.right - at.left, at.bottom - at.top, owner, nullptr, nullptr, nullptr);
    if (!e) return nullptr;
    SendMessage(e, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    auto base = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(e, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&labelEditProc)));
    // Set before SetFocus, so that a focus loss from then on finds the callback.
    change<LabelEdit>(e, [&](LabelEdit& s) {
        s.base = base;
        s.ended = std::move(ended);
    });
    SetFocus(e);
    SendMessage(e, EM_SETSEL, 0, -1);
    return e;
}

void endLabelEdit(HWND edit, bool keep) {
    // Ending an edit that is already over does nothing, since its callback has been taken.
    if (edit) finish(edit, keep);
}

}  // namespace rz::controls
