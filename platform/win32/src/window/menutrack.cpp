// Menus on screen (see menu.h): the menu bar's layout and drawing, pop-up menu windows, and the
// menu loop that the mouse and the keyboard drive.
#include <win32/input.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/menu.h>
#include <win32/wingdi.h>

#include "window/internal.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace rz::win {

namespace {

// Special places of the menu bar while an MDI child is maximised: its icon and its buttons.
const int kChildIcon = -2;
const int kChildMinimize = -3;
const int kChildRestore = -4;
const int kChildClose = -5;

struct MenuItem {
    UINT type = 0;
    UINT state = 0;
    UINT id = 0;
    HMENU sub = nullptr;
    std::string label;  // CP932, with its '&' prefix
    std::string accel;  // after the tab
};

std::vector<MenuItem> itemsOf(HMENU menu) {
    std::vector<MenuItem> out;
    int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; ++i) {
        char text[512] = {0};
        MENUITEMINFO info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = sizeof text;
        GetMenuItemInfo(menu, static_cast<UINT>(i), TRUE, &info);
        MenuItem item;
        item.type = info.fType;
        item.state = info.fState;
        item.id = info.wID;
        item.sub = info.hSubMenu;
        std::string all = text;
        size_t tab = all.find('\t');
        item.label = all.substr(0, tab);
        if (tab != std::string::npos) item.accel = all.substr(tab + 1);
        out.push_back(item);
    }
    return out;
}

bool disabled(const MenuItem& i) {
    return (i.state & (MF_GRAYED | MF_DISABLED)) != 0;
}

bool separator(const MenuItem& i) {
    return (i.type & MF_SEPARATOR) != 0;
}

// The character an item's '&' marks, upper-cased (double-byte characters as both bytes).
UINT mnemonicOf(const std::string& label) {
    for (size_t i = 0; i < label.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(label[i]);
        if (rz::isLeadByte(c) && i + 1 < label.size()) {
            ++i;
            continue;
        }
        if (c != '&' || i + 1 >= label.size()) continue;
        unsigned char n = static_cast<unsigned char>(label[i + 1]);
        if (n == '&') {
            ++i;
            continue;
        }
        if (rz::isLeadByte(n) && i + 2 < label.size()) return (static_cast<UINT>(n) << 8) | static_cast<unsigned char>(label[i + 2]);
        return n >= 'a' && n <= 'z' ? n - 'a' + 'A' : n;
    }
    return 0;
}

UINT upperKey(UINT c) {
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

HFONT menuFont() {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

SIZE textSize(HDC dc, const std::string& text, bool prefixed) {
    RECT r{0, 0, 0, 0};
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE | (prefixed ? 0 : DT_NOPREFIX));
    return SIZE{r.right, r.bottom};
}

HWND maximizedChild(HWND top) {
    for (HWND c = GetWindow(top, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char cls[32] = {0};
        GetClassName(c, cls, sizeof cls);
        if (upper(cls) != "MDICLIENT") continue;
        BOOL maximized = FALSE;
        HWND active = reinterpret_cast<HWND>(SendMessage(c, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized)));
        return maximized && IsWindow(active) ? active : nullptr;
    }
    return nullptr;
}

struct BarItem {
    int index;  // position in the menu, or one of the special places
    RECT rect;  // window coordinates
};

// The bar's item rectangles within the bar's rectangle (window coordinates).
std::vector<BarItem> barLayout(HWND top, const RECT& bar) {
    std::vector<BarItem> out;
    HMENU menu = GetMenu(top);
    if (!menu) return out;
    HDC dc = GetDC(top);
    HGDIOBJ old = SelectObject(dc, menuFont());
    int x = bar.left;
    int button = GetSystemMetrics(SM_CXMENUSIZE);
    HWND child = maximizedChild(top);
    if (child) {
        out.push_back(BarItem{kChildIcon, RECT{x, bar.top, x + button + 2, bar.bottom}});
        x += button + 2;
    }
    std::vector<MenuItem> items = itemsOf(menu);
    for (size_t i = 0; i < items.size(); ++i) {
        SIZE s = textSize(dc, items[i].label, true);
        int w = s.cx + 16;
        out.push_back(BarItem{static_cast<int>(i), RECT{x, bar.top, x + w, bar.bottom}});
        x += w;
    }
    if (child) {
        int right = bar.right - 2;
        int codes[3] = {kChildClose, kChildRestore, kChildMinimize};
        for (int code : codes) {
            out.push_back(BarItem{code, RECT{right - button, bar.top + 1, right, bar.bottom - 1}});
            right -= button + (code == kChildClose ? 2 : 0);
        }
    }
    SelectObject(dc, old);
    ReleaseDC(top, dc);
    return out;
}

RECT barRect(HWND top) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(top);
    if (!w) return RECT{0, 0, 0, 0};
    int h = menuBarHeight(*w);
    return RECT{w->client.left, w->client.top - h, w->client.right, w->client.top};
}

struct Popup {
    HMENU menu = nullptr;
    HWND window = nullptr;
    int selected = -1;
    std::vector<MenuItem> items;
    std::vector<RECT> rects;  // client coordinates
    int checkWidth = 18;
    int accelLeft = 0;
};

struct Tracker {
    HWND owner = nullptr;  // hears WM_INITMENUPOPUP, WM_MENUSELECT and the command
    HWND bar = nullptr;    // the window whose menu bar is tracked, or null for a pop-up menu
    int barItem = -1;
    bool barOpen = false;  // the bar item's pop-up is shown
    std::vector<Popup> popups;
    UINT flags = 0;
    UINT result = 0;
    bool done = false;
};

thread_local Tracker* t_tracker = nullptr;

void redrawBar(Tracker& t) {
    if (t.bar) RedrawWindow(t.bar, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
}

void layoutPopup(Popup& p) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, menuFont());
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    int itemHeight = std::max<int>(tm.tmHeight + 6, 18);
    int labelWidth = 0, accelWidth = 0;
    for (const MenuItem& i : p.items) {
        if (separator(i)) continue;
        labelWidth = std::max(labelWidth, static_cast<int>(textSize(dc, i.label, true).cx));
        if (!i.accel.empty()) accelWidth = std::max(accelWidth, static_cast<int>(textSize(dc, i.accel, false).cx));
    }
    int width = 3 + p.checkWidth + labelWidth + (accelWidth ? 24 + accelWidth : 0) + 20 + 3;
    p.accelLeft = 3 + p.checkWidth + labelWidth + 24;
    int y = 3;
    p.rects.clear();
    for (const MenuItem& i : p.items) {
        int h = separator(i) ? 9 : itemHeight;
        p.rects.push_back(RECT{3, y, width - 3, y + h});
        y += h;
    }
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    RECT total{0, 0, width, y + 3};
    p.rects.push_back(total);  // the last entry is the window's size
}

void paintPopup(HWND h, HDC dc) {
    Tracker* t = t_tracker;
    if (!t) return;
    auto it = std::find_if(t->popups.begin(), t->popups.end(), [&](const Popup& p) { return p.window == h; });
    if (it == t->popups.end()) return;
    const Popup& p = *it;
    RECT all{};
    GetClientRect(h, &all);
    FillRect(dc, &all, GetSysColorBrush(COLOR_MENU));
    DrawEdge(dc, &all, EDGE_RAISED, BF_RECT);
    HGDIOBJ old = SelectObject(dc, menuFont());
    SetBkMode(dc, TRANSPARENT);
    for (size_t i = 0; i < p.items.size(); ++i) {
        const MenuItem& item = p.items[i];
        RECT r = p.rects[i];
        if (separator(item)) {
            RECT line{r.left + 1, r.top + 4, r.right - 1, r.top + 6};
            DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
            continue;
        }
        bool hot = static_cast<int>(i) == p.selected;
        if (hot) FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
        COLORREF ink = disabled(item) ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
        SetTextColor(dc, ink);
        if (item.state & MF_CHECKED) {
            RECT check{r.left, r.top, r.left + p.checkWidth, r.bottom};
            DrawFrameControl(dc, &check, DFC_MENU, (item.type & MFT_RADIOCHECK) ? DFCS_MENUBULLET : DFCS_MENUCHECK);
        }
        RECT label{r.left + p.checkWidth, r.top, r.right, r.bottom};
        DrawText(dc, item.label.c_str(), static_cast<int>(item.label.size()), &label, DT_SINGLELINE | DT_VCENTER);
        if (!item.accel.empty()) {
            RECT accel{p.accelLeft, r.top, r.right - 20, r.bottom};
            DrawText(dc, item.accel.c_str(), static_cast<int>(item.accel.size()), &accel, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
        if (item.sub) {
            RECT arrow{r.right - 18, r.top, r.right - 2, r.bottom};
            DrawFrameControl(dc, &arrow, DFC_MENU, DFCS_MENUARROW);
        }
    }
    SelectObject(dc, old);
}

void selectItem(Tracker& t, Popup& p, int index) {
    if (p.selected == index) return;
    p.selected = index;
    InvalidateRect(p.window, nullptr, TRUE);
    if (index < 0 || static_cast<size_t>(index) >= p.items.size()) return;
    const MenuItem& item = p.items[static_cast<size_t>(index)];
    UINT flags = (item.state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)) | MF_HILITE | (item.sub ? MF_POPUP : 0u);
    UINT idOrIndex = item.sub ? static_cast<UINT>(index) : item.id;
    if (!(t.flags & TPM_NONOTIFY)) SendMessage(t.owner, WM_MENUSELECT, MAKEWPARAM(idOrIndex, flags), reinterpret_cast<LPARAM>(p.menu));
}

void closeFrom(Tracker& t, size_t level) {
    while (t.popups.size() > level) {
        HWND w = t.popups.back().window;
        HMENU m = t.popups.back().menu;
        t.popups.pop_back();
        if (IsWindow(w)) DestroyWindow(w);
        if (!(t.flags & TPM_NONOTIFY)) SendMessage(t.owner, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(m), 0);
    }
}

// Shows a pop-up of `menu` beside `anchor` (screen): below it, or for a sub-menu to its right.
bool openPopup(Tracker& t, HMENU menu, const RECT& anchor, bool below, int index, UINT align = 0) {
    if (!IsMenu(menu)) return false;
    if (!(t.flags & TPM_NONOTIFY))
        SendMessage(t.owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(index, FALSE));
    if (t.done || !IsMenu(menu)) return false;
    Popup p;
    p.menu = menu;
    p.items = itemsOf(menu);
    if (p.items.empty()) return false;
    layoutPopup(p);
    RECT size = p.rects.back();
    p.rects.pop_back();
    int w = size.right, h = size.bottom;
    RECT work{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    int x = below ? anchor.left : anchor.right - 3;
    int y = below ? anchor.bottom : anchor.top - 3;
    if (align & TPM_CENTERALIGN) x -= w / 2;
    if (align & TPM_RIGHTALIGN) x -= w;
    if (align & TPM_BOTTOMALIGN) y -= h;
    if (align & TPM_VCENTERALIGN) y -= h / 2;
    // inside the work area: a pop-up that would leave it opens the other way
    if (x + w > work.right) x = below ? work.right - w : anchor.left - w + 3;
    if (y + h > work.bottom) y = below ? anchor.top - h : work.bottom - h;
    x = std::max<int>(x, work.left);
    y = std::max<int>(y, work.top);
    HWND top = GetAncestor(t.owner, GA_ROOT);
    p.window = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "#32768", "", WS_POPUP, x, y, w, h, top, nullptr,
                              nullptr, nullptr);
    if (!p.window) return false;
    t.popups.push_back(p);
    ShowWindow(p.window, SW_SHOWNA);
    return true;
}

void openSubmenu(Tracker& t, size_t level, int index, bool selectFirst) {
    Popup& p = t.popups[level];
    if (index < 0 || static_cast<size_t>(index) >= p.items.size()) return;
    const MenuItem& item = p.items[static_cast<size_t>(index)];
    if (!item.sub || disabled(item)) return;
    closeFrom(t, level + 1);
    RECT r = p.rects[static_cast<size_t>(index)];
    MapWindowPoints(p.window, nullptr, reinterpret_cast<POINT*>(&r), 2);
    if (openPopup(t, item.sub, r, false, index) && selectFirst) {
        Popup& sub = t.popups.back();
        for (size_t i = 0; i < sub.items.size(); ++i) {
            if (!separator(sub.items[i])) {
                selectItem(t, sub, static_cast<int>(i));
                break;
            }
        }
    }
}

RECT barItemScreenRect(HWND top, int item) {
    RECT bar = barRect(top);
    for (const BarItem& b : barLayout(top, bar)) {
        if (b.index != item) continue;
        RECT wr{};
        GetWindowRect(top, &wr);
        return RECT{wr.left + b.rect.left, wr.top + b.rect.top, wr.left + b.rect.right, wr.top + b.rect.bottom};
    }
    return RECT{0, 0, 0, 0};
}

void selectBarItem(Tracker& t, int item, bool open, bool selectFirst) {
    HMENU bar = GetMenu(t.bar);
    closeFrom(t, 0);
    t.barItem = item;
    t.barOpen = false;
    redrawBar(t);
    if (item < 0) return;
    HMENU sub = GetSubMenu(bar, item);
    if (!(t.flags & TPM_NONOTIFY)) {
        UINT state = GetMenuState(bar, static_cast<UINT>(item), MF_BYPOSITION) & 0xFF;
        SendMessage(t.owner, WM_MENUSELECT, MAKEWPARAM(sub ? static_cast<UINT>(item) : GetMenuItemID(bar, item), state | MF_HILITE),
                    reinterpret_cast<LPARAM>(bar));
    }
    if (open && sub) {
        t.barOpen = openPopup(t, sub, barItemScreenRect(t.bar, item), true, item);
        if (t.barOpen && selectFirst) {
            Popup& p = t.popups.back();
            for (size_t i = 0; i < p.items.size(); ++i) {
                if (!separator(p.items[i])) {
                    selectItem(t, p, static_cast<int>(i));
                    break;
                }
            }
        }
    }
}

// Ends the loop with the item chosen (an item of a pop-up, or a bar item without a pop-up).
void choose(Tracker& t, const MenuItem& item) {
    if (disabled(item) || separator(item)) return;
    if (item.sub) return;
    t.result = item.id;
    t.done = true;
}

int barCount(Tracker& t) {
    return t.bar ? GetMenuItemCount(GetMenu(t.bar)) : 0;
}

void moveInPopup(Tracker& t, Popup& p, int step) {
    int n = static_cast<int>(p.items.size());
    if (n == 0) return;
    int i = p.selected;
    for (int k = 0; k < n; ++k) {
        i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n;
        if (!separator(p.items[static_cast<size_t>(i)])) {
            selectItem(t, p, i);
            return;
        }
    }
}

// A mnemonic typed in the innermost pop-up (or on the bar): the only item with it is chosen, one
// of several is highlighted in turn.
void mnemonic(Tracker& t, UINT key) {
    key = upperKey(key);
    if (t.popups.empty()) {
        if (!t.bar) return;
        std::vector<MenuItem> items = itemsOf(GetMenu(t.bar));
        for (size_t i = 0; i < items.size(); ++i) {
            if (mnemonicOf(items[i].label) == key) {
                if (items[i].sub)
                    selectBarItem(t, static_cast<int>(i), true, true);
                else
                    choose(t, items[i]);
                return;
            }
        }
        MessageBeep(0);
        return;
    }
    Popup& p = t.popups.back();
    std::vector<int> matches;
    for (size_t i = 0; i < p.items.size(); ++i) {
        if (!separator(p.items[i]) && mnemonicOf(p.items[i].label) == key) matches.push_back(static_cast<int>(i));
    }
    if (matches.empty()) {
        LRESULT r = SendMessage(t.owner, WM_MENUCHAR, MAKEWPARAM(key, MF_POPUP), reinterpret_cast<LPARAM>(p.menu));
        if (HIWORD(r) == 2 && LOWORD(r) < p.items.size()) {
            choose(t, p.items[LOWORD(r)]);
        } else if (HIWORD(r) == 3 && LOWORD(r) < p.items.size()) {
            selectItem(t, p, LOWORD(r));
        } else {
            MessageBeep(0);
        }
        return;
    }
    if (matches.size() == 1) {
        int i = matches[0];
        selectItem(t, p, i);
        if (p.items[static_cast<size_t>(i)].sub)
            openSubmenu(t, t.popups.size() - 1, i, true);
        else
            choose(t, p.items[static_cast<size_t>(i)]);
        return;
    }
    auto next = std::upper_bound(matches.begin(), matches.end(), p.selected);
    selectItem(t, p, next == matches.end() ? matches[0] : *next);
}

void key(Tracker& t, UINT vk) {
    bool inPopup = !t.popups.empty();
    switch (vk) {
    case VK_ESCAPE:
        if (t.popups.size() > 1) {
            closeFrom(t, t.popups.size() - 1);
        } else if (inPopup && t.bar) {
            closeFrom(t, 0);
            t.barOpen = false;
        } else {
            t.done = true;
        }
        return;
    case VK_MENU:
    case VK_F10: t.done = true; return;
    case VK_UP:
    case VK_DOWN:
        if (inPopup) {
            moveInPopup(t, t.popups.back(), vk == VK_DOWN ? 1 : -1);
        } else if (t.bar && t.barItem >= 0) {
            selectBarItem(t, t.barItem, true, true);
        }
        return;
    case VK_LEFT:
    case VK_RIGHT: {
        if (inPopup) {
            Popup& p = t.popups.back();
            if (vk == VK_RIGHT && p.selected >= 0 && p.items[static_cast<size_t>(p.selected)].sub) {
                openSubmenu(t, t.popups.size() - 1, p.selected, true);
                return;
            }
            if (vk == VK_LEFT && t.popups.size() > 1) {
                closeFrom(t, t.popups.size() - 1);
                return;
            }
        }
        if (t.bar) {
            int n = barCount(t);
            if (n <= 0) return;
            int item = ((t.barItem < 0 ? 0 : t.barItem) + (vk == VK_RIGHT ? 1 : -1) + n) % n;
            selectBarItem(t, item, inPopup, true);
        }
        return;
    }
    case VK_RETURN:
        if (inPopup) {
            Popup& p = t.popups.back();
            if (p.selected < 0) return;
            const MenuItem& item = p.items[static_cast<size_t>(p.selected)];
            if (item.sub)
                openSubmenu(t, t.popups.size() - 1, p.selected, true);
            else
                choose(t, item);
        } else if (t.bar && t.barItem >= 0) {
            std::vector<MenuItem> items = itemsOf(GetMenu(t.bar));
            if (static_cast<size_t>(t.barItem) < items.size()) {
                if (items[static_cast<size_t>(t.barItem)].sub)
                    selectBarItem(t, t.barItem, true, true);
                else
                    choose(t, items[static_cast<size_t>(t.barItem)]);
            }
        }
        return;
    default: return;
    }
}

// The item of a pop-up (or the bar) under a screen point: true when it is over the menus.
bool locate(Tracker& t, POINT screen, int& level, int& item, int& barItem) {
    level = -1;
    item = -1;
    barItem = -1;
    for (int k = static_cast<int>(t.popups.size()) - 1; k >= 0; --k) {
        Popup& p = t.popups[static_cast<size_t>(k)];
        RECT wr{};
        GetWindowRect(p.window, &wr);
        if (!PtInRect(&wr, screen)) continue;
        level = k;
        POINT c = screen;
        ScreenToClient(p.window, &c);
        for (size_t i = 0; i < p.rects.size(); ++i) {
            if (PtInRect(&p.rects[i], c)) item = static_cast<int>(i);
        }
        return true;
    }
    if (t.bar) {
        int b = menuBarItemAt(t.bar, screen);
        if (b != -1) {
            barItem = b;
            return true;
        }
    }
    return false;
}

void mouse(Tracker& t, const MSG& m) {
    int level = -1, item = -1, barItem = -1;
    bool over = locate(t, m.pt, level, item, barItem);
    bool down = m.message == WM_LBUTTONDOWN || m.message == WM_NCLBUTTONDOWN || m.message == WM_RBUTTONDOWN ||
                m.message == WM_NCRBUTTONDOWN;
    bool up = m.message == WM_LBUTTONUP || m.message == WM_NCLBUTTONUP || m.message == WM_RBUTTONUP ||
              m.message == WM_NCRBUTTONUP;
    if (!over) {
        if (down) t.done = true;  // a click elsewhere closes the menu
        return;
    }
    if (barItem != -1) {
        if (barItem < 0) {
            // an MDI child's button on the bar
            if (down) {
                HWND child = maximizedChild(t.bar);
                t.done = true;
                if (child) {
                    WPARAM cmd = barItem == kChildClose ? SC_CLOSE : barItem == kChildRestore ? SC_RESTORE : barItem == kChildMinimize ? SC_MINIMIZE : 0;
                    if (cmd) PostMessage(child, WM_SYSCOMMAND, cmd, 0);
                }
            }
            return;
        }
        if (down && barItem == t.barItem && t.barOpen) {
            t.done = true;
            return;
        }
        if (barItem != t.barItem && (t.barOpen || down)) selectBarItem(t, barItem, true, false);
        if (down && barItem == t.barItem && !t.barOpen) selectBarItem(t, barItem, true, false);
        return;
    }
    Popup& p = t.popups[static_cast<size_t>(level)];
    if (item < 0) return;
    if (static_cast<size_t>(level) + 1 < t.popups.size() && t.popups[static_cast<size_t>(level) + 1].menu != p.items[static_cast<size_t>(item)].sub)
        closeFrom(t, static_cast<size_t>(level) + 1);
    selectItem(t, p, item);
    const MenuItem& it = p.items[static_cast<size_t>(item)];
    if (it.sub) {
        if (static_cast<size_t>(level) + 1 == t.popups.size()) openSubmenu(t, static_cast<size_t>(level), item, false);
        return;
    }
    if (up) choose(t, it);
}

bool handle(Tracker& t, MSG& m) {
    switch (m.message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_NCRBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDBLCLK:
        mouse(t, m);
        return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (m.wParam == VK_ESCAPE || m.wParam == VK_UP || m.wParam == VK_DOWN || m.wParam == VK_LEFT ||
            m.wParam == VK_RIGHT || m.wParam == VK_RETURN || m.wParam == VK_F10 ||
            (m.wParam == VK_MENU && !(m.lParam & (1L << 30)))) {
            key(t, static_cast<UINT>(m.wParam));
        } else {
            TranslateMessage(&m);  // its character is a mnemonic
        }
        return true;
    case WM_CHAR:
    case WM_SYSCHAR:
        if (m.wParam > ' ') mnemonic(t, static_cast<UINT>(m.wParam));
        return true;
    case WM_KEYUP:
    case WM_SYSKEYUP: return true;
    default: return false;
    }
}

// Runs the loop of a tracker; the command chosen, or 0.
UINT run(Tracker& t) {
    Tracker* outer = t_tracker;
    t_tracker = &t;
    HWND captureWindow = t.bar ? t.bar : t.owner;
    SetCapture(captureWindow);
    bool ran = rz::runModalLoop(rz::ModalKind::Menu, GetAncestor(t.owner, GA_ROOT), [&] { return t.done; },
                                [&](MSG& m) { return handle(t, m); });
    if (!ran) {
        t.done = true;
        t.result = 0;
    }
    closeFrom(t, 0);
    t.barItem = -1;
    redrawBar(t);
    if (GetCapture() == captureWindow) ReleaseCapture();
    t_tracker = outer;
    if (!(t.flags & TPM_NONOTIFY) && IsWindow(t.owner)) {
        SendMessage(t.owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        SendMessage(t.owner, WM_EXITMENULOOP, t.bar ? FALSE : TRUE, 0);
    }
    return t.result;
}

}  // namespace

void drawMenuBar(HWND h, HDC dc, const RECT& bar) {
    FillRect(dc, &bar, GetSysColorBrush(COLOR_MENUBAR));
    HMENU menu = GetMenu(h);
    if (!menu) return;
    std::vector<MenuItem> items = itemsOf(menu);
    HGDIOBJ old = SelectObject(dc, menuFont());
    SetBkMode(dc, TRANSPARENT);
    Tracker* t = t_tracker;
    HWND child = maximizedChild(h);
    for (const BarItem& b : barLayout(h, bar)) {
        RECT r = b.rect;
        if (b.index < 0) {
            if (!child) continue;
            if (b.index == kChildIcon) {
                HICON icon = reinterpret_cast<HICON>(SendMessage(child, WM_GETICON, ICON_SMALL, 0));
                if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtr(child, GCLP_HICONSM));
                if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtr(child, GCLP_HICON));
                if (icon) DrawIconEx(dc, r.left + 1, r.top + 2, icon, r.right - r.left - 2, r.bottom - r.top - 4, 0, nullptr, DI_NORMAL);
            } else {
                UINT kind = b.index == kChildClose ? DFCS_CAPTIONCLOSE : b.index == kChildRestore ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN;
                DrawFrameControl(dc, &r, DFC_CAPTION, kind);
            }
            continue;
        }
        const MenuItem& item = items[static_cast<size_t>(b.index)];
        bool hot = t && t->bar == h && t->barItem == b.index;
        if (hot) FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, disabled(item) ? GetSysColor(COLOR_GRAYTEXT)
                                        : GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
        DrawText(dc, item.label.c_str(), static_cast<int>(item.label.size()), &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    }
    SelectObject(dc, old);
}

int menuBarItemAt(HWND h, POINT screen) {
    RECT wr{};
    GetWindowRect(h, &wr);
    POINT p{screen.x - wr.left, screen.y - wr.top};
    RECT bar = barRect(h);
    if (!PtInRect(&bar, p)) return -1;
    for (const BarItem& b : barLayout(h, bar)) {
        if (PtInRect(&b.rect, p)) return b.index;
    }
    return -1;
}

void trackMenuBar(HWND h, int item, bool byKeyboard, UINT mnemonicKey) {
    HMENU menu = GetMenu(h);
    if (!menu || t_tracker) return;
    Tracker t;
    t.owner = h;
    t.bar = h;
    if (item < -1) {
        // an MDI child's button: the click itself is the command
        HWND child = maximizedChild(h);
        WPARAM cmd = item == kChildClose ? SC_CLOSE : item == kChildRestore ? SC_RESTORE : item == kChildMinimize ? SC_MINIMIZE : 0;
        if (child && cmd) SendMessage(child, WM_SYSCOMMAND, cmd, 0);
        return;
    }
    if (mnemonicKey) {
        std::vector<MenuItem> items = itemsOf(menu);
        item = -1;
        for (size_t i = 0; i < items.size(); ++i) {
            if (mnemonicOf(items[i].label) == upperKey(mnemonicKey)) {
                item = static_cast<int>(i);
                break;
            }
        }
        if (item < 0) {
            MessageBeep(0);
            return;
        }
    }
    SendMessage(h, WM_ENTERMENULOOP, FALSE, 0);
    SendMessage(h, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
    Tracker* outer = t_tracker;
    t_tracker = &t;
    if (item >= 0) {
        selectBarItem(t, item, true, byKeyboard);
    } else if (byKeyboard && GetMenuItemCount(menu) > 0) {
        selectBarItem(t, 0, false, false);
    }
    t_tracker = outer;
    UINT chosen = run(t);
    if (chosen && IsWindow(h)) PostMessage(h, WM_COMMAND, chosen, 0);
}

LRESULT menuWindowProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        if (dc) paintPopup(h, dc);
        EndPaint(h, &ps);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace rz::win

using namespace rz::win;

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND hWnd, void*) {
    if (!IsMenu(menu) || !IsWindow(hWnd) || t_tracker) return FALSE;
    Tracker t;
    t.owner = hWnd;
    t.flags = flags;
    if (!(flags & TPM_NONOTIFY)) SendMessage(hWnd, WM_ENTERMENULOOP, TRUE, 0);
    t_tracker = &t;
    bool shown = openPopup(t, menu, RECT{x, y, x, y}, true, 0, flags);
    t_tracker = nullptr;
    if (!shown) {
        if (!(flags & TPM_NONOTIFY)) SendMessage(hWnd, WM_EXITMENULOOP, TRUE, 0);
        return FALSE;
    }
    UINT chosen = run(t);
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
    if (chosen && !(flags & TPM_NONOTIFY) && IsWindow(hWnd)) PostMessage(hWnd, WM_COMMAND, chosen, 0);
    return chosen ? TRUE : FALSE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND hWnd, const RECT*) {
    return TrackPopupMenuEx(menu, flags, x, y, hWnd, nullptr);
}

BOOL EndMenu() {
    if (!t_tracker) return FALSE;
    t_tracker->done = true;
    return TRUE;
}
