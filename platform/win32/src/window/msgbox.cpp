// Message boxes (see window.h): a test's script, the default answer headless, and on screen a
// dialog of ours with the box's icon, text and buttons.
#include <win32/debug.h>
#include <win32/dialog.h>
#include <win32/display.h>
#include <win32/text.h>
#include <win32/wingdi.h>

#include "window/internal.h"
#include <win32/display_backend.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace rz::win {
INT_PTR modalDialog(HINSTANCE instance, LPCDLGTEMPLATE dialogTemplate, HWND owner, DLGPROC proc, LPARAM param,
                    rz::ModalKind kind);
}

using namespace rz::win;

namespace {

const std::vector<int>& buttonsOf(UINT type) {
    static const std::vector<int> buttons[] = {
        {IDOK}, {IDOK, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
        {IDYES, IDNO}, {IDRETRY, IDCANCEL}, {IDCANCEL, IDTRYAGAIN, IDCONTINUE}};
    UINT kind = type & MB_TYPEMASK;
    return kind < 7 ? buttons[kind] : buttons[0];
}

const char* labelOf(int id) {
    switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "キャンセル";
    case IDABORT: return "中止(&A)";
    case IDRETRY: return "再試行(&R)";
    case IDIGNORE: return "無視(&I)";
    case IDYES: return "はい(&Y)";
    case IDNO: return "いいえ(&N)";
    case IDTRYAGAIN: return "再実行(&T)";
    case IDCONTINUE: return "続行(&C)";
    default: return "";
    }
}

struct Box {
    rz::MessageBoxCall call;
};

INT_PTR boxProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* box = reinterpret_cast<Box*>(lParam);
        SetWindowLongPtr(h, DWLP_USER, lParam);
        HFONT font = reinterpret_cast<HFONT>(SendMessage(h, WM_GETFONT, 0, 0));
        HDC dc = GetDC(h);
        HGDIOBJ old = SelectObject(dc, font);
        RECT text{0, 0, 420, 0};
        DrawText(dc, box->call.text.c_str(), static_cast<int>(box->call.text.size()), &text,
                 DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
        SelectObject(dc, old);
        ReleaseDC(h, dc);
        UINT iconKind = box->call.type & MB_ICONMASK;
        LPCSTR iconName = iconKind == MB_ICONHAND ? IDI_ERROR : iconKind == MB_ICONQUESTION ? IDI_QUESTION
                          : iconKind == MB_ICONEXCLAMATION ? IDI_WARNING : iconKind == MB_ICONASTERISK ? IDI_INFORMATION
                                                                                                     : nullptr;
        int margin = 12, iconSize = iconName ? 32 : 0;
        int textLeft = margin + (iconSize ? iconSize + margin : 0);
        const std::vector<int>& buttons = buttonsOf(box->call.type);
        int buttonWidth = 88, buttonHeight = 24, gap = 8;
        int buttonsWidth = static_cast<int>(buttons.size()) * buttonWidth + (static_cast<int>(buttons.size()) - 1) * gap;
        int width = std::max<int>(textLeft + text.right + margin, buttonsWidth + 2 * margin);
        int bodyHeight = std::max<int>(text.bottom, iconSize);
        int height = margin + bodyHeight + margin + buttonHeight + margin;
        if (iconName) {
            HWND icon = CreateWindowEx(0, "Static", "", WS_CHILD | WS_VISIBLE | SS_ICON, margin, margin, 32, 32, h, nullptr,
                                       nullptr, nullptr);
            SendMessage(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIcon(nullptr, iconName)), 0);
        }
        HWND label = CreateWindowEx(0, "Static", box->call.text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                                    textLeft, margin + (bodyHeight - text.bottom) / 2, text.right + 1, text.bottom, h,
                                    nullptr, nullptr, nullptr);
        SendMessage(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        size_t def = std::min<size_t>((box->call.type & MB_DEFMASK) >> 8, buttons.size() - 1);
        int x = (width - buttonsWidth) / 2;
        HWND focus = nullptr;
        for (size_t i = 0; i < buttons.size(); ++i) {
            DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == def ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | (i == 0 ? WS_GROUP : 0);
            HWND b = CreateWindowEx(0, "Button", labelOf(buttons[i]), style, x, height - margin - buttonHeight, buttonWidth,
                                    buttonHeight, h, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(buttons[i])), nullptr, nullptr);
            SendMessage(b, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
            if (i == def) focus = b;
            x += buttonWidth + gap;
        }
        SendMessage(h, DM_SETDEFID, static_cast<WPARAM>(buttons[def]), 0);
        centreOverOwner(h, width, height);
        if (focus) SetFocus(focus);
        return FALSE;
    }
    if (message == WM_COMMAND) {
        auto* box = reinterpret_cast<Box*>(GetWindowLongPtr(h, DWLP_USER));
        int id = LOWORD(wParam);
        const std::vector<int>& buttons = buttonsOf(box ? box->call.type : MB_OK);
        // Esc and the close button answer Cancel only where the box has it (OK alone: OK)
        if (id == IDCANCEL && std::find(buttons.begin(), buttons.end(), IDCANCEL) == buttons.end()) {
            if (buttons.size() != 1) return TRUE;
            id = buttons[0];
        }
        if (std::find(buttons.begin(), buttons.end(), id) != buttons.end()) EndDialog(h, id);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

std::vector<WORD> rz::win::emptyDialogTemplate(const std::string& caption) {
    return rz::emptyDialogTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, caption, 9,
                                   "ＭＳ Ｐゴシック");
}

std::vector<WORD> rz::emptyDialogTemplate(DWORD style, const std::string& caption, int pointSize,
                                          const std::string& face) {
    std::vector<WORD> t;
    auto dword = [&](DWORD v) {
        t.push_back(static_cast<WORD>(v & 0xFFFF));
        t.push_back(static_cast<WORD>(v >> 16));
    };
    auto text = [&](const std::string& cp932) {
        for (char16_t c : rz::toUtf16(cp932)) t.push_back(static_cast<WORD>(c));
        t.push_back(0);
    };
    dword(pointSize > 0 ? style | DS_SETFONT : style & ~DS_SETFONT);
    dword(0);
    t.push_back(0);                                  // no controls
    for (int i = 0; i < 4; ++i) t.push_back(0);      // placed later
    t.push_back(0);                                  // no menu
    t.push_back(0);                                  // the dialog class
    text(caption);
    if (pointSize > 0) {
        t.push_back(static_cast<WORD>(pointSize));
        text(face);
    }
    return t;
}

void rz::win::centreOverOwner(HWND dialog, int clientWidth, int clientHeight) {
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLong(dialog, GWL_STYLE)), FALSE, 0);
    RECT screen{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &screen, 0);
    RECT area = screen;
    HWND owner = GetWindow(dialog, GW_OWNER);
    RECT ownerRect{}, shown{};
    // an owner moved off the screen (the main window while the reading wizard runs) would take
    // its boxes with it, out of the user's reach
    if (owner && IsWindowVisible(owner) && !IsIconic(owner) && GetWindowRect(owner, &ownerRect) &&
        IntersectRect(&shown, &ownerRect, &screen))
        area = ownerRect;
    int w = frame.right - frame.left, h = frame.bottom - frame.top;
    int x = area.left + (area.right - area.left - w) / 2, y = area.top + (area.bottom - area.top - h) / 2;
    x = std::max<int>(screen.left, std::min<int>(x, screen.right - w));
    y = std::max<int>(screen.top, std::min<int>(y, screen.bottom - h));
    SetWindowPos(dialog, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

int rz::defaultMessageBoxAnswer(UINT type) {
    const std::vector<int>& b = buttonsOf(type);
    size_t def = (type & MB_DEFMASK) >> 8;
    return def < b.size() ? b[def] : b[0];
}

void rz::setMessageBoxScript(std::function<int(const MessageBoxCall&)> script) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    s.messageBoxScript = std::move(script);
}

int MessageBox(HWND hWnd, LPCSTR text, LPCSTR caption, UINT type) {
    rz::MessageBoxCall call{hWnd, text ? text : "", caption ? caption : "Error", type};
    std::function<int(const rz::MessageBoxCall&)> script;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        script = s.messageBoxScript;
    }
    if (!script && onGuiThread()) {
        // on screen: the box is ours and the user answers it
        Box box{call};
        std::vector<WORD> tmpl = emptyDialogTemplate(call.caption);
        INT_PTR answer = modalDialog(nullptr, reinterpret_cast<LPCDLGTEMPLATE>(tmpl.data()), hWnd, &boxProc,
                                     reinterpret_cast<LPARAM>(&box), rz::ModalKind::MessageBox);
        int result = answer > 0 ? static_cast<int>(answer) : rz::defaultMessageBoxAnswer(type);
        OutputDebugString((std::string("MessageBox [") + call.caption + "] " + call.text + " -> " +
                           std::to_string(result) + " (answered)\n").c_str());
        return result;
    }
    bool scripted = static_cast<bool>(script);
    int answer = scripted ? script(call) : rz::defaultMessageBoxAnswer(type);
    std::string line = std::string("MessageBox [") + call.caption + "] " + call.text + " -> " +
                       std::to_string(answer) + (scripted ? " (scripted)" : " (default)") + "\n";
    // Without a display nobody saw the box (a start-up failure, say): its text must still
    // reach a person.
    if (scripted)
        OutputDebugString(line.c_str());
    else
        rz::debugLineForPeople(line);
    return answer;
}

BOOL MessageBeep(UINT) {
    if (rz::display::Backend* b = backend()) {
        if (onGuiThread()) b->beep();
    }
    return TRUE;
}
