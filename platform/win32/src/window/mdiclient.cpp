// The MDI client window ("MDIClient"): which child is active, cascading and tiling, and the
// maximised child whose icon and buttons the frame's menu bar shows and whose text its title
// carries.
#include <win32/input.h>
#include <win32/wingdi.h>

#include "window/internal.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <strings.h>
#include <unordered_map>

namespace rz::win {

namespace {

std::mutex g_mu;
std::unordered_map<HWND, HWND>& actives() {
    static auto* m = new std::unordered_map<HWND, HWND>;
    return *m;
}

HWND activeOf(HWND client) {
    std::lock_guard<std::mutex> lock(g_mu);
    auto it = actives().find(client);
    return it != actives().end() && IsWindow(it->second) ? it->second : nullptr;
}

// Per client: the frame's own text and the text this file last gave the frame.
struct FrameTitle {
    std::string own;
    std::string shown;
};
std::unordered_map<HWND, FrameTitle>& titles() {
    static auto* m = new std::unordered_map<HWND, FrameTitle>;
    return *m;
}

std::string textOf(HWND h) {
    const int length = GetWindowTextLength(h);
    std::string text(static_cast<size_t>(std::max(length, 0)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowText(h, text.data(), static_cast<int>(text.size()))));
    return text;
}

void setActive(HWND client, HWND child) {
    std::lock_guard<std::mutex> lock(g_mu);
    if (child)
        actives()[client] = child;
    else
        actives().erase(client);
}

// The client's children that take part in arranging: visible, not minimised, in z-order.
std::vector<HWND> arranged(HWND client) {
    std::vector<HWND> out;
    for (HWND c = GetWindow(client, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (IsWindowVisible(c) && !IsIconic(c)) out.push_back(c);
    }
    return out;
}

void activate(HWND client, HWND child) {
    HWND old = activeOf(client);
    if (old == child) return;
    bool wasMaximized = old && IsZoomed(old);
    setActive(client, child);
    if (old) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        if (IsWindow(old)) SendMessage(old, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old), reinterpret_cast<LPARAM>(child));
    }
    if (child && IsWindow(child)) {
        SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        // a maximised child hands its state on, as the frame shows only one
        if (wasMaximized && IsWindow(old)) {
            ShowWindow(child, SW_SHOWMAXIMIZED);
            ShowWindow(old, SW_SHOWNOACTIVATE);
            ShowWindow(old, SW_RESTORE);
        }
        SendMessage(child, WM_NCACTIVATE, TRUE, 0);
        if (IsWindow(child)) SendMessage(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old), reinterpret_cast<LPARAM>(child));
        HWND focus = GetFocus();
        if (IsWindow(child) && GetActiveWindow() == GetAncestor(client, GA_ROOT) && !(focus && IsChild(child, focus)))
            SetFocus(child);
    }
    DrawMenuBar(GetAncestor(client, GA_ROOT));
    mdiFrameTitle(client);
}

void cascade(HWND client) {
    std::vector<HWND> kids = arranged(client);
    RECT area{};
    GetClientRect(client, &area);
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    int n = static_cast<int>(kids.size());
    int w = std::max<int>(area.right * 3 / 4, 100), h = std::max<int>(area.bottom * 3 / 4, 60);
    // the bottom window first, the active one last and on top
    for (int i = 0; i < n; ++i) {
        HWND c = kids[static_cast<size_t>(n - 1 - i)];
        if (IsZoomed(c)) ShowWindow(c, SW_RESTORE);
        int off = (i * step) % std::max(1, static_cast<int>(std::min(area.right - w, area.bottom - h)) + 1);
        SetWindowPos(c, HWND_TOP, off, off, w, h, SWP_NOACTIVATE);
    }
}

void tile(HWND client, bool horizontal) {
    std::vector<HWND> kids = arranged(client);
    if (kids.empty()) return;
    RECT area{};
    GetClientRect(client, &area);
    int n = static_cast<int>(kids.size());
    for (int i = 0; i < n; ++i) {
        HWND c = kids[static_cast<size_t>(i)];
        if (IsZoomed(c)) ShowWindow(c, SW_RESTORE);
        if (horizontal) {
            int h = area.bottom / n;
            SetWindowPos(c, nullptr, 0, i * h, area.right, i == n - 1 ? area.bottom - i * h : h, SWP_NOZORDER | SWP_NOACTIVATE);
        } else {
            int w = area.right / n;
            SetWindowPos(c, nullptr, i * w, 0, i == n - 1 ? area.right - i * w : w, area.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

}  // namespace

bool isMdiClient(HWND h) {
    char name[16] = {0};
    return h && GetClassName(h, name, sizeof name) && strcasecmp(name, "MDIClient") == 0;
}

void mdiFrameTitle(HWND client) {
    HWND frame = GetParent(client);
    if (!frame || !IsWindow(client)) return;
    HWND active = activeOf(client);
    const bool zoomed = active && IsZoomed(active) && (GetWindowLong(active, GWL_STYLE) & WS_VISIBLE) != 0;
    const std::string current = textOf(frame);
    std::string shown;
    {
        std::lock_guard<std::mutex> lock(g_mu);
        auto found = titles().find(client);
        // a text the frame was given since is its own from now on
        if (found == titles().end() || current != found->second.shown) titles()[client].own = current;
        FrameTitle& title = titles()[client];
        shown = zoomed ? title.own + " - [" + textOf(active) + "]" : title.own;
        title.shown = shown;
    }
    if (shown != current) SetWindowText(frame, shown.c_str());
}

LRESULT mdiClientProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MDIACTIVATE: activate(h, reinterpret_cast<HWND>(wParam)); return 0;
    case WM_MDIGETACTIVE: {
        HWND a = activeOf(h);
        if (lParam) *reinterpret_cast<BOOL*>(lParam) = a && IsZoomed(a) ? TRUE : FALSE;
        return reinterpret_cast<LRESULT>(a);
    }
    case WM_MDICASCADE: cascade(h); return TRUE;
    case WM_MDITILE: tile(h, (wParam & 1) != 0); return TRUE;
    case WM_MDIICONARRANGE: return 0;
    case WM_MDIMAXIMIZE:
        ShowWindow(reinterpret_cast<HWND>(wParam), SW_SHOWMAXIMIZED);
        DrawMenuBar(GetAncestor(h, GA_ROOT));
        mdiFrameTitle(h);
        return 0;
    case WM_MDIRESTORE:
        ShowWindow(reinterpret_cast<HWND>(wParam), SW_RESTORE);
        DrawMenuBar(GetAncestor(h, GA_ROOT));
        mdiFrameTitle(h);
        return 0;
    case WM_MDIDESTROY: DestroyWindow(reinterpret_cast<HWND>(wParam)); return 0;
    case WM_MDINEXT: {
        std::vector<HWND> kids = arranged(h);
        if (kids.size() < 2) return 0;
        HWND from = wParam ? reinterpret_cast<HWND>(wParam) : activeOf(h);
        auto it = std::find(kids.begin(), kids.end(), from);
        size_t at = it == kids.end() ? 0 : static_cast<size_t>(it - kids.begin());
        // the window under the active one, or back to the bottom one
        HWND next = lParam ? kids[(at + 1) % kids.size()] : kids.back();
        activate(h, next);
        return 0;
    }
    case WM_PARENTNOTIFY:
        if (LOWORD(wParam) == WM_DESTROY) {
            HWND gone = reinterpret_cast<HWND>(lParam);
            if (activeOf(h) == gone) {
                // the child that was active before takes over
                HWND next = nullptr;
                for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
                    if (c != gone && IsWindowVisible(c)) {
                        next = c;
                        break;
                    }
                }
                bool wasMaximized = IsZoomed(gone) != FALSE;
                setActive(h, nullptr);
                if (next) {
                    activate(h, next);
                    if (wasMaximized) ShowWindow(next, SW_SHOWMAXIMIZED);
                }
                DrawMenuBar(GetAncestor(h, GA_ROOT));
                mdiFrameTitle(h);
            }
        }
        return 0;
    case WM_NCDESTROY:
        setActive(h, nullptr);
        {
            std::lock_guard<std::mutex> lock(g_mu);
            titles().erase(h);
        }
        return DefWindowProc(h, message, wParam, lParam);
    case WM_SIZE: {
        // a maximised child keeps filling the client area
        HWND a = activeOf(h);
        if (a && IsZoomed(a)) {
            ShowWindow(a, SW_RESTORE);
            ShowWindow(a, SW_SHOWMAXIMIZED);
        }
        return DefWindowProc(h, message, wParam, lParam);
    }
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace rz::win

BOOL TranslateMDISysAccel(HWND client, LPMSG msg) {
    if (!client || !msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    if (msg->wParam != VK_F6 && msg->wParam != VK_TAB) return FALSE;
    if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0) return FALSE;
    if (!IsWindow(client) || !SendMessage(client, WM_MDIGETACTIVE, 0, 0)) return FALSE;
    SendMessage(client, WM_MDINEXT, 0, GetKeyState(VK_SHIFT) < 0 ? TRUE : FALSE);
    return TRUE;
}
