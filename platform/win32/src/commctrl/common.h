// Private to the platform: what the common controls and the dialog controls share: their state
// kept in a table by window handle, their painting, and CP932 text copied into a caller's buffer.
#pragma once

#include <win32/commctrl.h>
#include <win32/path.h>
#include <win32/window.h>

#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

namespace rz::controls {

template <class T>
struct Table {
    std::mutex mu;
    std::unordered_map<HWND, T> byHandle;
};

// Never destroyed: controls may be destroyed while other globals are torn down at exit.
template <class T>
Table<T>& table() {
    static auto* t = new Table<T>;
    return *t;
}

// A copy of the control's state (default state for a window not seen yet).
template <class T>
T stateOf(HWND h) {
    Table<T>& t = table<T>();
    std::lock_guard<std::mutex> lock(t.mu);
    return t.byHandle[h];
}

// Changes the control's state under the table's lock; `f` must not call out.
template <class T, class F>
auto change(HWND h, F f) {
    Table<T>& t = table<T>();
    std::lock_guard<std::mutex> lock(t.mu);
    return f(t.byHandle[h]);
}

template <class T>
void forget(HWND h) {
    Table<T>& t = table<T>();
    std::lock_guard<std::mutex> lock(t.mu);
    t.byHandle.erase(h);
}

// WM_PAINT of a control that paints the whole of its update region itself; a DC in wParam (a
// subclass painting the control first) is painted into as it is.
template <class Paint>
LRESULT paintWhole(HWND h, Paint paint, WPARAM given = 0) {
    if (given) {
        paint(h, reinterpret_cast<HDC>(given));
        return 0;
    }
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    if (dc) paint(h, dc);
    EndPaint(h, &ps);
    return 0;
}

// At most size - 1 bytes, never half a double-byte character, and a terminating zero.
inline size_t copyText(const std::string& text, LPSTR out, size_t size) {
    if (!out || size == 0) return 0;
    size_t n = 0;
    while (n < text.size()) {
        size_t len = rz::isLeadByte(static_cast<unsigned char>(text[n])) && n + 1 < text.size() ? 2 : 1;
        if (n + len > size - 1) break;
        n += len;
    }
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return n;
}

LRESULT toolBarProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT reBarProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT statusBarProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT toolTipProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT editProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT treeViewProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT headerProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT listViewProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT progressProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT listBoxProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace rz::controls
