// Accelerator tables (see input.h).
#include <win32/input.h>
#include <win32/menu.h>
#include <win32/resource.h>

#include "window/internal.h"

#include <cstring>
#include <map>
#include <mutex>
#include <set>

struct HACCEL__ {
    std::vector<ACCEL> entries;
};

namespace {

struct Tables {
    std::mutex mu;
    std::set<HACCEL> live;
    std::map<std::pair<HMODULE, UINT>, HACCEL> loaded;
};

Tables& tables() {
    static Tables* t = new Tables;
    return *t;
}

HACCEL__* liveTable(HACCEL h) {
    Tables& t = tables();
    std::lock_guard<std::mutex> lock(t.mu);
    return t.live.count(h) ? h : nullptr;
}

HACCEL make(std::vector<ACCEL> entries) {
    auto* table = new HACCEL__{std::move(entries)};
    Tables& t = tables();
    std::lock_guard<std::mutex> lock(t.mu);
    t.live.insert(table);
    return table;
}

bool down(int vk) {
    return (GetKeyState(vk) & 0x8000) != 0;
}

// The pop-up of a menu that holds the command, and the pop-up's position in its parent.
bool popupHolding(HMENU menu, UINT cmd, HMENU& popup, int& position) {
    int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; ++i) {
        HMENU sub = GetSubMenu(menu, i);
        if (!sub) continue;
        int m = GetMenuItemCount(sub);
        for (int k = 0; k < m; ++k) {
            if (GetMenuItemID(sub, k) == cmd) {
                popup = sub;
                position = i;
                return true;
            }
        }
        if (popupHolding(sub, cmd, popup, position)) return true;
    }
    return false;
}

}  // namespace

HACCEL CreateAcceleratorTable(LPACCEL entries, int count) {
    if (!entries || count <= 0) return nullptr;
    return make(std::vector<ACCEL>(entries, entries + count));
}

BOOL DestroyAcceleratorTable(HACCEL table) {
    Tables& t = tables();
    std::lock_guard<std::mutex> lock(t.mu);
    for (auto& [key, h] : t.loaded) {
        if (h == table) return TRUE;  // a resource's table lives with the process
    }
    if (!t.live.erase(table)) return FALSE;
    delete table;
    return TRUE;
}

int CopyAcceleratorTable(HACCEL table, LPACCEL entries, int count) {
    HACCEL__* t = liveTable(table);
    if (!t) return 0;
    if (!entries) return static_cast<int>(t->entries.size());
    int n = std::min<int>(count, static_cast<int>(t->entries.size()));
    for (int i = 0; i < n; ++i) entries[i] = t->entries[static_cast<size_t>(i)];
    return n;
}

HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name) {
    if (!IS_INTRESOURCE(name)) return nullptr;
    UINT id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name));
    HMODULE module = instance ? instance : GetModuleHandle(nullptr);
    {
        Tables& t = tables();
        std::lock_guard<std::mutex> lock(t.mu);
        auto it = t.loaded.find({module, id});
        if (it != t.loaded.end()) return it->second;
    }
    const unsigned char* data = nullptr;
    size_t size = 0;
    if (!rz::findResourceData(module, 9, id, data, size)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    std::vector<ACCEL> entries;
    for (size_t at = 0; at + 8 <= size; at += 8) {
        WORD flags, key, cmd;
        std::memcpy(&flags, data + at, 2);
        std::memcpy(&key, data + at + 2, 2);
        std::memcpy(&cmd, data + at + 4, 2);
        entries.push_back(ACCEL{static_cast<BYTE>(flags & 0x7F), key, cmd});
        if (flags & 0x80) break;
    }
    if (entries.empty()) return nullptr;
    HACCEL h = make(entries);
    Tables& t = tables();
    std::lock_guard<std::mutex> lock(t.mu);
    auto inserted = t.loaded.emplace(std::make_pair(module, id), h);
    return inserted.first->second;
}

int TranslateAccelerator(HWND hWnd, HACCEL table, LPMSG msg) {
    HACCEL__* t = liveTable(table);
    if (!t || !msg || !IsWindow(hWnd)) return 0;
    bool key = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
    bool character = msg->message == WM_CHAR || msg->message == WM_SYSCHAR;
    if (!key && !character) return 0;
    bool shift = down(VK_SHIFT), control = down(VK_CONTROL), alt = down(VK_MENU);
    for (const ACCEL& a : t->entries) {
        if (a.fVirt & FVIRTKEY) {
            if (!key || a.key != (msg->wParam & 0xFFFF)) continue;
            if (((a.fVirt & FSHIFT) != 0) != shift || ((a.fVirt & FCONTROL) != 0) != control || ((a.fVirt & FALT) != 0) != alt)
                continue;
        } else {
            if (!character || a.key != (msg->wParam & 0xFFFF)) continue;
            if (((a.fVirt & FALT) != 0) != (msg->message == WM_SYSCHAR)) continue;
        }
        // the menu item of the command has its say first
        HMENU menu = GetMenu(hWnd);
        if (menu && !IsIconic(hWnd)) {
            HMENU popup = nullptr;
            int position = 0;
            if (popupHolding(menu, a.cmd, popup, position)) {
                SendMessage(hWnd, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
                SendMessage(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(position, FALSE));
                if (GetMenuState(popup, a.cmd, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) return 1;
            }
        }
        SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
        return 1;
    }
    return 0;
}
