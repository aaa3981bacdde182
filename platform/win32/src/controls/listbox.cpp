// List boxes (see win32/listbox.h). The items live in an object of the control; notifications
// and owner requests are sent with no lock held.
#include <win32/dialog.h>
#include <win32/input.h>
#include <win32/listbox.h>
#include <win32/mbstring.h>
#include <win32/ownerdraw.h>
#include <win32/wingdi.h>

#include "commctrl/common.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace rz::controls {

namespace {

struct Entry {
    std::string text;
    // The caller's value for the item. In an owner-drawn list without strings it is the lParam the
    // item was added with.
    ULONG_PTR data = 0;
    bool selected = false;
};

struct Box {
    std::vector<Entry> items;
    // Item with the focus rectangle, -1 for none; it can differ from the selected items.
    int caret = -1;
    // Fixed end of a Shift selection in an extended list, -1 for none.
    int anchor = -1;
    // Index of the first row shown; updateScroll keeps it in range.
    int top = 0;
    // 0 until LB_SETITEMHEIGHT or the owner gives a height; itemHeight falls back to the font
    // until then.
    int itemHeight = 0;
    int extent = 0;
    int scrollX = 0;
    std::vector<int> tabs;
    HFONT font = nullptr;
    bool measured = false;
    HWND owner = nullptr;  // where owner requests go, when not the parent
};

using BoxPtr = std::shared_ptr<Box>;

BoxPtr boxOf(HWND h) {
    return objectOf<Box>(h);
}

DWORD styleOf(HWND h) {
    return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
}

// The window that measures, draws, compares and deletes the items.
HWND requestsTo(HWND h, const Box& b) {
    return b.owner ? b.owner : GetParent(h);
}

bool ownerDrawn(HWND h) {
    return (styleOf(h) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

// Owner-drawn lists hold bare values unless LBS_HASSTRINGS is set; other lists always hold text.
bool hasStrings(HWND h) {
    return !ownerDrawn(h) || (styleOf(h) & LBS_HASSTRINGS);
}

bool multi(HWND h) {
    return (styleOf(h) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

// Notices go to the parent even if setListBoxOwner named another window for owner requests. The
// parent runs before this returns and may destroy the list, so callers check IsWindow before they
// use the window again.
void tell(HWND h, int code) {
    if (!(styleOf(h) & LBS_NOTIFY)) return;
    if (HWND parent = GetParent(h)) {
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(h), static_cast<WORD>(code)), reinterpret_cast<LPARAM>(h));
    }
}

int count(const Box& b) {
    return static_cast<int>(b.items.size());
}

// An explicit height wins, then the owner's answer, then the font's height plus one. One height
// serves the whole list, which lets rows be found by plain division.
int itemHeight(HWND h, Box& b) {
    if (b.itemHeight > 0) return b.itemHeight;
    if (ownerDrawn(h) && !b.measured) {
        // Set before the request goes out, so that a call back into the list meanwhile does not
        // ask again.
        b.measured = true;
        MEASUREITEMSTRUCT mis{ODT_LISTBOX, static_cast<UINT>(GetDlgCtrlID(h)), 0, 0, 0, 0};
        mis.itemHeight = static_cast<UINT>(fontHeight(h, b.font));
        if (HWND owner = requestsTo(h, b)) SendMessage(owner, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
        if (mis.itemHeight > 0) {
            b.itemHeight = static_cast<int>(mis.itemHeight);
            return b.itemHeight;
        }
    }
    return fontHeight(h, b.font) + 1;
}

int perPage(HWND h, Box& b) {
    RECT r;
    GetClientRect(h, &r);
    // Counts whole rows, but at least 1, so that paging always moves and a tiny window still has a
    // page.
    return std::max(1, static_cast<int>(r.bottom - r.top) / itemHeight(h, b));
}

void updateScroll(HWND h, Box& b) {
    int page = perPage(h, b);
    // With 20 items and 8 per page, top can be at most 12, which fills the last page. Every change
    // of the items, size or row height comes through here to restore that limit.
    b.top = std::clamp(b.top, 0, std::max(0, count(b) - page));
    // The range ends at the last index, not the count: 0 to 19 with page 8 lets the thumb reach
    // 12, the same limit as top.
    SCROLLINFO v{sizeof v, SIF_ALL, 0, std::max(0, count(b) - 1), static_cast<UINT>(page), b.top, 0};
    SetScrollInfo(h, SB_VERT, &v, TRUE);
    RECT r;
    GetClientRect(h, &r);
    b.scrollX = std::clamp(b.scrollX, 0, std::max(0, b.extent - static_cast<int>(r.right)));
    SCROLLINFO x{sizeof x, SIF_ALL, 0, std::max(0, b.extent - 1), static_cast<UINT>(std::max(1, static_cast<int>(r.right))),
                 b.scrollX, 0};
    SetScrollInfo(h, SB_HORZ, &x, TRUE);
}

RECT itemRect(HWND h, Box& b, int i) {
    RECT r;
    GetClientRect(h, &r);
    int height = itemHeight(h, b);
    // Rows above the first one shown get negative positions. With top 3 and height 16, item 5
    // spans 32 to 48. The width covers the scrollable extent, so highlights reach its end.
    int y = (i - b.top) * height;
    return RECT{-b.scrollX, y, std::max(static_cast<int>(r.right), b.extent) - b.scrollX, y + height};
}

// Where a new item goes: sorted lists by their text (or the owner's comparison).
int sortedPlace(HWND h, const Box& b, const Entry& e) {
    if (hasStrings(h)) {
        // Equal texts go after those already there, so they keep the order they were added in. The
        // search halves the range and so relies on the items being sorted already.
        auto at = std::upper_bound(b.items.begin(), b.items.end(), e, [](const Entry& x, const Entry& y) {
            return rz::mbCompareNoCase(x.text, y.text) < 0;
        });
        return static_cast<int>(at - b.items.begin());
    }
    HWND parent = requestsTo(h, b);
    int i = 0;
    // The count is read again on each round because the owner's code runs in between.
    for (; i < count(b) && parent; ++i) {
        COMPAREITEMSTRUCT cis{ODT_LISTBOX, static_cast<UINT>(GetDlgCtrlID(h)), h, static_cast<UINT>(i),
                              b.items[static_cast<size_t>(i)].data, static_cast<UINT>(-1), e.data, 0};
        // The first item the owner ranks after the new one marks the place: answers -1, 0, 1 put
        // it at index 2. The new item has no index yet and is passed as -1.
        if (static_cast<int>(SendMessage(parent, WM_COMPAREITEM, cis.CtlID, reinterpret_cast<LPARAM>(&cis))) > 0) break;
    }
    return i;
}

// An index outside the list, such as -1, just clears the selection.
void setSingle(HWND h, Box& b, int i) {
    for (Entry& e : b.items) e.selected = false;
    if (i >= 0 && i < count(b)) b.items[static_cast<size_t>(i)].selected = true;
    b.caret = i;
    b.anchor = i;
    InvalidateRect(h, nullptr, TRUE);
}

void ensureVisible(HWND h, Box& b, int i) {
    int page = perPage(h, b);
    if (i < b.top) b.top = i;
    else if (i >= b.top + page) b.top = i - page + 1;
    updateScroll(h, b);
}

void paint(HWND h, HDC dc) {
    BoxPtr box = boxOf(h);
    Box& b = *box;
    RECT client;
    GetClientRect(h, &client);
    HWND parent = GetParent(h);
    // Default colours go in first so that the parent can change them while it answers
    // WM_CTLCOLORLISTBOX.
    SetTextColor(dc, GetSysColor(IsWindowEnabled(h) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    auto brush = parent ? reinterpret_cast<HBRUSH>(SendMessage(parent, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc),
                                                               reinterpret_cast<LPARAM>(h)))
                        : nullptr;
    // The parent's code has just run and may have destroyed the list; the shared pointer keeps the
    // items valid, but not the window.
    if (!IsWindow(h)) return;
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_WINDOW));
    HGDIOBJ old = SelectObject(dc, b.font ? b.font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    // Read after the parent's answer to keep its text colour, which is put back after each
    // selected row.
    COLORREF ink = GetTextColor(dc);
    bool focused = GetFocus() == h;
    // One row more than fits, for the partly visible one at the bottom.
    int page = perPage(h, b) + 1;
    for (int i = b.top; i < std::min(count(b), b.top + page); ++i) {
        RECT r = itemRect(h, b, i);
        // A copy, since the owner's drawing code may change the items while it runs.
        const Entry e = b.items[static_cast<size_t>(i)];
        if (ownerDrawn(h)) {
            DRAWITEMSTRUCT dis{ODT_LISTBOX, static_cast<UINT>(GetDlgCtrlID(h)), static_cast<UINT>(i), ODA_DRAWENTIRE,
                               (e.selected ? ODS_SELECTED : 0u) | (focused && i == b.caret ? ODS_FOCUS : 0u), h, dc, r,
                               e.data};
            if (HWND owner = requestsTo(h, b)) SendMessage(owner, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
            if (!IsWindow(h)) return;
            continue;
        }
        if (e.selected) {
            FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        }
        SetBkMode(dc, TRANSPARENT);
        RECT t{r.left + 2, r.top, r.right, r.bottom};
        UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
        if ((styleOf(h) & LBS_USETABSTOPS)) format |= DT_EXPANDTABS;
        DrawText(dc, e.text.c_str(), static_cast<int>(e.text.size()), &t, format);
        SetTextColor(dc, ink);
        if (focused && i == b.caret) DrawFocusRect(dc, &r);
    }
    SelectObject(dc, old);
}

int itemAt(HWND h, Box& b, POINT p) {
    // Tested first because division rounds toward zero and would put a point just above the list
    // in the top row.
    if (p.y < 0) return -1;
    int i = b.top + p.y / itemHeight(h, b);
    return i < count(b) ? i : -1;
}

// Applies a click, or a key acting as one, by the list's selection style. `keys` holds MK_SHIFT
// and MK_CONTROL as mouse messages do.
void clickAt(HWND h, const BoxPtr& box, int i, WPARAM keys) {
    Box& b = *box;
    if (i < 0 || (styleOf(h) & LBS_NOSEL)) return;
    DWORD style = styleOf(h);
    if (style & LBS_MULTIPLESEL) {
        b.items[static_cast<size_t>(i)].selected = !b.items[static_cast<size_t>(i)].selected;
        b.caret = i;
    } else if ((style & LBS_EXTENDEDSEL) && (keys & MK_SHIFT) && b.anchor >= 0) {
        int a = std::min(b.anchor, i), z = std::max(b.anchor, i);
        for (int k = 0; k < count(b); ++k) b.items[static_cast<size_t>(k)].selected = (k >= a && k <= z) || ((keys & MK_CONTROL) && b.items[static_cast<size_t>(k)].selected);
        b.caret = i;
    } else if ((style & LBS_EXTENDEDSEL) && (keys & MK_CONTROL)) {
        b.items[static_cast<size_t>(i)].selected = !b.items[static_cast<size_t>(i)].selected;
        // A Control click moves the anchor too, so the next Shift range starts here.
        b.caret = b.anchor = i;
    } else {
        setSingle(h, b, i);
    }
    InvalidateRect(h, nullptr, TRUE);
    // Sent last, once the list is consistent, because the parent may query, change or destroy it.
    tell(h, LBN_SELCHANGE);
}

}  // namespace

void setListBoxOwner(HWND list, HWND owner) {
    if (BoxPtr box = boxOf(list)) box->owner = owner;
}

LRESULT listBoxProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    // This reference keeps the box alive until the call returns, even if a message sent from here
    // destroys the window.
    BoxPtr box = boxOf(h);
    Box& b = *box;
    switch (message) {
    case WM_NCDESTROY: forget<BoxPtr>(h); return DefWindowProc(h, message, wParam, lParam);
    case WM_DESTROY:
        // The owner is told about each item while the window still exists, so that it can free
        // what the item's data refers to.
        if (ownerDrawn(h) && requestsTo(h, b)) {
            for (int i = count(b) - 1; i >= 0; --i) {
                DELETEITEMSTRUCT dis{ODT_LISTBOX, static_cast<UINT>(GetDlgCtrlID(h)), static_cast<UINT>(i), h,
                                     b.items[static_cast<size_t>(i)].data};
                SendMessage(requestsTo(h, b), WM_DELETEITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
            }
        }
        return 0;
    case WM_PAINT: return paintWhole(h, paint, wParam);
    // Reports the background as done because paint fills the whole client area itself, which
    // avoids flicker.
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: updateScroll(h, b); return 0;
    case WM_SETFONT:
        b.font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam)) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(b.font);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(h, nullptr, TRUE);
        tell(h, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
        // Moving the focus runs other windows' code, hence the window check that follows.
        if (GetFocus() != h) SetFocus(h);
        if (!IsWindow(h)) return 0;
        clickAt(h, box, itemAt(h, b, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}), wParam);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (itemAt(h, b, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) >= 0) tell(h, LBN_DBLCLK);
        return 0;
    case WM_KEYDOWN: {
        if (count(b) == 0) return 0;
        int page = perPage(h, b);
        // With no caret the value is -1, so Down leads to 0 and the lower bounds bring the other
        // moves into the list.
        int to = b.caret;
        switch (wParam) {
        case VK_UP: to = std::max(0, b.caret - 1); break;
        case VK_DOWN: to = std::min(count(b) - 1, b.caret + 1); break;
        case VK_HOME: to = 0; break;
        case VK_END: to = count(b) - 1; break;
        // One row of the old page stays in view: with 8 per page, Page Up from 10 goes to 3 and
        // Page Down to 17.
        case VK_PRIOR: to = std::max(0, b.caret - page + 1); break;
        case VK_NEXT: to = std::min(count(b) - 1, b.caret + page - 1); break;
        case VK_SPACE:
            if ((styleOf(h) & LBS_MULTIPLESEL) && b.caret >= 0) clickAt(h, box, b.caret, 0);
            return 0;
        default: return 0;
        }
        if (to < 0) to = 0;
        // In a multiple-selection list the arrows move only the caret; Space toggles the item
        // there. In the other styles a move acts as a click and notifies the parent.
        if (styleOf(h) & LBS_MULTIPLESEL) {
            b.caret = to;
            InvalidateRect(h, nullptr, TRUE);
        } else {
            bool shift = GetKeyState(VK_SHIFT) < 0 && (styleOf(h) & LBS_EXTENDEDSEL);
            clickAt(h, box, to, shift ? MK_SHIFT : 0);
        }
        if (IsWindow(h)) ensureVisible(h, b, to);
        return 0;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_MOUSEWHEEL: {
        bool vertical = message != WM_HSCROLL;
        // Rows are the unit vertically, pixels horizontally. updateScroll clamps the new position,
        // so it need not be in range here.
        int pos = scrollRequest(message, wParam, vertical ? b.top : b.scrollX, vertical ? 1 : 8, vertical ? perPage(h, b) : 64);
        (vertical ? b.top : b.scrollX) = pos;
        updateScroll(h, b);
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    }
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        Entry e;
        // Without strings the lParam is the item's value itself and must not be read as a pointer
        // to text.
        if (hasStrings(h)) e.text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        else e.data = static_cast<ULONG_PTR>(lParam);
        int at;
        if (message == LB_ADDSTRING) at = (styleOf(h) & LBS_SORT) ? sortedPlace(h, b, e) : count(b);
        else at = static_cast<int>(wParam) < 0 ? count(b) : static_cast<int>(wParam);
        // Finding the sorted place may have run the owner's code, so the window and the index are
        // checked again before the insertion.
        if (!IsWindow(h) || at > count(b)) return LB_ERR;
        b.items.insert(b.items.begin() + at, e);
        // Keeps caret and anchor on the same items: inserting at 2 moves a caret on 4 to 5, while
        // a caret on 1 stays.
        if (b.caret >= at) ++b.caret;
        if (b.anchor >= at) ++b.anchor;
        updateScroll(h, b);
        InvalidateRect(h, nullptr, TRUE);
        return at;
    }
    case LB_DELETESTRING: {
        int i = static_cast<int>(wParam);
        if (i < 0 || i >= count(b)) return LB_ERR;
        if (ownerDrawn(h) && requestsTo(h, b)) {
            DELETEITEMSTRUCT dis{ODT_LISTBOX, static_cast<UINT>(GetDlgCtrlID(h)), static_cast<UINT>(i), h,
                                 b.items[static_cast<size_t>(i)].data};
            SendMessage(requestsTo(h, b), WM_DELETEITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
            // The owner has just run and may have destroyed the window or removed items.
            if (!IsWindow(h) || i >= count(b)) return LB_ERR;
        }
        b.items.erase(b.items.begin() + i);
        // The caret is lost with its item, while an anchor there steps back by one, to -1 from the
        // first item.
        if (b.caret == i) b.caret = -1;
        else if (b.caret > i) --b.caret;
        if (b.anchor >= i) --b.anchor;
        updateScroll(h, b);
        InvalidateRect(h, nullptr, TRUE);
        return count(b);
    }
    case LB_RESETCONTENT:
        b.items.clear();
        b.caret = b.anchor = -1;
        b.top = 0;
        updateScroll(h, b);
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case LB_GETCOUNT: return count(b);
    case LB_GETTEXT: {
        int i = static_cast<int>(wParam);
        if (i < 0 || i >= count(b)) return LB_ERR;
        if (!hasStrings(h)) {
            // Without strings the buffer receives the item's value, and the length reported is
            // that value's size.
            if (lParam) *reinterpret_cast<ULONG_PTR*>(lParam) = b.items[static_cast<size_t>(i)].data;
            return sizeof(ULONG_PTR);
        }
        const std::string& t = b.items[static_cast<size_t>(i)].text;
        // the caller's buffer holds LB_GETTEXTLEN + 1 bytes
        if (lParam) std::memcpy(reinterpret_cast<char*>(lParam), t.c_str(), t.size() + 1);
        // The length leaves out the terminating null that was copied with the text.
        return static_cast<LRESULT>(t.size());
    }
    case LB_GETTEXTLEN: {
        int i = static_cast<int>(wParam);
        if (i < 0 || i >= count(b)) return LB_ERR;
        return hasStrings(h) ? static_cast<LRESULT>(b.items[static_cast<size_t>(i)].text.size()) : sizeof(ULONG_PTR);
    }
    case LB_GETITEMDATA: {
        int i = static_cast<int>(wParam);
        return i < 0 || i >= count(b) ? LB_ERR : static_cast<LRESULT>(b.items[static_cast<size_t>(i)].data);
    }
    case LB_SETITEMDATA: {
        int i = static_cast<int>(wParam);
        if (i < 0 || i >= count(b)) return LB_ERR;
        b.items[static_cast<size_t>(i)].data = static_cast<ULONG_PTR>(lParam);
        return 0;
    }
    case LB_SETCURSEL: {
        if (multi(h)) return LB_ERR;
        int i = static_cast<int>(wParam);
        if (i >= count(b)) return LB_ERR;
        setSingle(h, b, i);
        if (i >= 0) ensureVisible(h, b, i);
        // Passing -1 clears the selection and still returns LB_ERR, as Win32 defines it.
        return i < 0 ? LB_ERR : i;
    }
    case LB_GETCURSEL:
        // Several items may be selected here, so the answer is the caret, whether or not it is
        // selected.
        if (multi(h)) return b.caret;
        for (int i = 0; i < count(b); ++i) {
            if (b.items[static_cast<size_t>(i)].selected) return i;
        }
        return LB_ERR;
    case LB_SETSEL: {
        if (!multi(h)) return LB_ERR;
        int i = static_cast<int>(lParam);
        if (i >= count(b)) return LB_ERR;
        for (int k = 0; k < count(b); ++k) {
            // An index of -1 applies the state to every item; in that case the caret stays put.
            if (i < 0 || k == i) b.items[static_cast<size_t>(k)].selected = wParam != 0;
        }
        if (i >= 0) b.caret = i;
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    }
    case LB_SELITEMRANGE: {
        if (!multi(h)) return LB_ERR;
        // The end is cut to the last item: 3 to 9 in a list of 5 changes items 3 and 4. A start
        // beyond the end changes nothing.
        int a = LOWORD(lParam), z = std::min(static_cast<int>(HIWORD(lParam)), count(b) - 1);
        for (int k = a; k <= z; ++k) b.items[static_cast<size_t>(k)].selected = wParam != 0;
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    }
    case LB_GETSEL: {
        int i = static_cast<int>(wParam);
        return i < 0 || i >= count(b) ? LB_ERR : (b.items[static_cast<size_t>(i)].selected ? 1 : 0);
    }
    case LB_GETSELCOUNT: {
        if (!multi(h)) return LB_ERR;
        return static_cast<LRESULT>(std::count_if(b.items.begin(), b.items.end(), [](const Entry& e) { return e.selected; }));
    }
    case LB_GETSELITEMS: {
        if (!multi(h)) return LB_ERR;
        auto* out = reinterpret_cast<int*>(lParam);
        int n = 0;
        for (int i = 0; i < count(b) && n < static_cast<int>(wParam); ++i) {
            if (b.items[static_cast<size_t>(i)].selected) {
                // With no buffer the items are only counted, still up to the limit in wParam.
                if (out) out[n] = i;
                ++n;
            }
        }
        return n;
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING: {
        std::string want = lParam ? reinterpret_cast<const char*>(lParam) : "";
        int n = count(b);
        int start = static_cast<int>(wParam);
        for (int k = 1; k <= n; ++k) {
            // The search begins after `start`, wraps round and tries `start` last: with 5 items
            // and start 3 the order is 4, 0, 1, 2, 3.
            int i = (start + k) % std::max(1, n);
            // A start of -1 searches from the first item to the last.
            if (start < 0) i = k - 1;
            const std::string& t = b.items[static_cast<size_t>(i)].text;
            bool match = message == LB_FINDSTRINGEXACT ? rz::mbEqualsNoCase(t, want)
                                                       : t.size() >= want.size() && rz::mbEqualsNoCase(t.substr(0, want.size()), want);
            if (!match) continue;
            // In a multiple-selection list the item is only found, not selected. No LBN_SELCHANGE
            // is sent for a selection made by message.
            if (message == LB_SELECTSTRING && !multi(h)) {
                setSingle(h, b, i);
                ensureVisible(h, b, i);
            }
            return i;
        }
        return LB_ERR;
    }
    case LB_GETTOPINDEX: return b.top;
    case LB_SETTOPINDEX:
        b.top = static_cast<int>(wParam);
        // Corrects an index out of range: asking for 15 with 20 items and 8 per page gives 12.
        updateScroll(h, b);
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case LB_SETTABSTOPS: {
        b.tabs.clear();
        const int* stops = reinterpret_cast<const int*>(lParam);
        for (WPARAM i = 0; stops && i < wParam; ++i) b.tabs.push_back(stops[i]);
        return TRUE;
    }
    case LB_GETHORIZONTALEXTENT: return b.extent;
    case LB_SETHORIZONTALEXTENT:
        b.extent = static_cast<int>(wParam);
        // A smaller extent may leave the list scrolled too far right; this pulls scrollX back.
        updateScroll(h, b);
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case LB_GETITEMRECT: {
        int i = static_cast<int>(wParam);
        if (i < 0 || i >= count(b) || !lParam) return LB_ERR;
        *reinterpret_cast<RECT*>(lParam) = itemRect(h, b, i);
        return 0;
    }
    case LB_SETCARETINDEX:
        if (static_cast<int>(wParam) < 0 || static_cast<int>(wParam) >= count(b)) return LB_ERR;
        // Moves the caret and scrolls to it without changing the selection.
        b.caret = static_cast<int>(wParam);
        ensureVisible(h, b, b.caret);
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case LB_GETCARETINDEX: return b.caret;
    case LB_SETITEMHEIGHT:
        // At least 1, because row positions are found by dividing by the height. From here on it
        // takes the place of the owner's measured height.
        b.itemHeight = std::max(1, static_cast<int>(LOWORD(lParam)));
        updateScroll(h, b);
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case LB_GETITEMHEIGHT: return itemHeight(h, b);
    case LB_ITEMFROMPOINT: {
        int i = itemAt(h, b, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        // The high word is 1 if no item lies at the point, and the low word then names the last
        // item: 4 in a list of 5, or 0 in an empty one.
        return i < 0 ? MAKELONG(std::max(0, count(b) - 1), 1) : MAKELONG(i, 0);
    }
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace rz::controls
