// Private to the platform: what the common controls and the dialog controls share: their state
// kept in a table by window handle, their painting, and CP932 text copied into a caller's buffer.
#pragma once

#include <win32/commctrl.h>
#include <win32/path.h>
#include <win32/window.h>

#include <cstring>
#include <functional>
#include <memory>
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

// The control's object of class T (made on first use) for controls whose state is larger than a
// table row: the caller holds it across calls out, so a control destroyed meanwhile is not freed
// under it.
template <class T>
std::shared_ptr<T> objectOf(HWND h) {
    return change<std::shared_ptr<T>>(h, [](std::shared_ptr<T>& p) {
        if (!p) p = std::make_shared<T>();
        return p;
    });
}

// WM_NOTIFY to the parent with the control as sender; the parent's answer.
inline LRESULT notifyParent(HWND h, NMHDR& hdr, UINT code) {
    hdr.hwndFrom = h;
    hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(h));
    hdr.code = code;
    HWND parent = GetParent(h);
    return parent ? SendMessage(parent, WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr)) : 0;
}

// An edit control over a label of `owner` while it is renamed: Return keeps the text, Escape drops
// it, losing the focus keeps it. `ended` runs once, after the edit is gone, with no lock held.
using LabelEditEnd = std::function<void(bool keep, const std::string& text)>;
HWND beginLabelEdit(HWND owner, const RECT& at, const std::string& text, HFONT font, LabelEditEnd ended);
// Ends the edit now; nothing when it has ended already.
void endLabelEdit(HWND edit, bool keep);

// The height of a line of text in the font (null: the default GUI font).
int fontHeight(HWND h, HFONT font);
// The width of a line of text in the font (null: the default GUI font).
int textWidth(HWND h, HFONT font, const std::string& text);

// The scroll position that WM_VSCROLL, WM_HSCROLL or WM_MOUSEWHEEL asks for, from `pos`, in steps
// of `line` and `page` (three lines a notch); the caller clamps it.
int scrollRequest(UINT message, WPARAM wParam, int pos, int line, int page);

LRESULT toolBarProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT reBarProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT statusBarProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT toolTipProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT editProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT treeViewProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT headerProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT listViewProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT progressProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT animateProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT trackBarProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT listBoxProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
// The window that a list box's owner requests (measure, draw, compare, delete) go to instead of
// its parent: a combo box's pop-up list asks the box.
void setListBoxOwner(HWND list, HWND owner);
LRESULT comboBoxProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT tabProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT scrollBarProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace rz::controls
