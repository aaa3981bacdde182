// Tab controls (see win32/tab.h).
#include <win32/dialog.h>
#include <win32/input.h>
#include <win32/tab.h>
#include <win32/wingdi.h>

#include "commctrl/common.h"

#include <algorithm>
#include <vector>

namespace rz::controls {

namespace {

// Keeps a list of tabs per window, draws them in a single row above a raised page frame, and tells
// the parent when the user picks another. Sizes come from tabRects and rowHeight, which painting,
// hit testing and the rectangle messages share, so what is drawn and what is clicked follow the
// same layout. Mouse and keys go through choose, which lets the parent refuse before the selection
// moves; selection by message skips those notifications. The selected index is -1 or a valid place
// in the list, and insertion and deletion adjust it to keep that true. State is read as a copy and
// written through change, so code that notifies the parent must expect the stored state to differ
// afterwards.
struct Tab {
    std::string text;
    int image = -1;
    LPARAM param = 0;
    DWORD state = 0;
};

struct TabState {
    std::vector<Tab> tabs;
    int selected = -1;
    // Neither the image list nor the font is destroyed by this code; both stay the caller's and
    // must outlive their use here.
    HIMAGELIST images = nullptr;
    HFONT font = nullptr;
    DWORD exStyle = 0;  // kept as given: the tabs draw the same whatever it holds
};

// The taller of text and image plus 8 pixels of room; without an image list only the font counts.
// A font of 13 and images of 16 give 24, and with the 2 pixels above the row the page frame starts
// at 26.
int rowHeight(HWND h, const TabState& s) {
    int image = 0, width = 0;
    if (s.images) ImageList_GetIconSize(s.images, &width, &image);
    return std::max(fontHeight(h, s.font), image) + 8;
}

// The tabs' rectangles in one row from the left, the selected one drawn raised over them.
std::vector<RECT> tabRects(HWND h, const TabState& s) {
    // One rectangle per tab in the same order, so an index into the result is also an index into
    // s.tabs. Callers check their index against the tab count before using it.
    std::vector<RECT> rects;
    HDC dc = GetDC(h);
    // Text has to be measured in the font that paint selects, or the labels would not fit their
    // tabs. The previous font is put back before the DC is released.
    HGDIOBJ old = SelectObject(dc, s.font ? s.font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    int imageWidth = 0, imageHeight = 0;
    if (s.images) ImageList_GetIconSize(s.images, &imageWidth, &imageHeight);
    int x = 2, height = rowHeight(h, s);
    for (const Tab& t : s.tabs) {
        SIZE extent{};
        GetTextExtentPoint32(dc, t.text.c_str(), static_cast<int>(t.text.size()), &extent);
        // 12 pixels of padding go with the text, and an image adds its own width and a gap of 4. A
        // text of 40 with a 16 pixel image gives 40 + 12 + 20 = 72, so a first tab spans x 2 to 74
        // and the next begins at 74.
        int width = extent.cx + 12 + (t.image >= 0 && s.images ? imageWidth + 4 : 0);
        rects.push_back(RECT{x, 2, x + width, 2 + height});
        x += width;
    }
    SelectObject(dc, old);
    ReleaseDC(h, dc);
    return rects;
}

LRESULT notify(HWND h, UINT code) {
    NMHDR hdr{};
    return notifyParent(h, hdr, code);
}

// A change of selection by the user: the parent may refuse it first.
void choose(HWND h, int index) {
    TabState s = stateOf<TabState>(h);
    // Taking any index here lets the arrow keys pass selected - 1 or selected + 1 unchecked.
    // Picking the current tab again sends no notification.
    if (index < 0 || index >= static_cast<int>(s.tabs.size()) || index == s.selected) return;
    // A nonzero answer to TCN_SELCHANGING keeps the old tab. The handler may also destroy the
    // control, so the handle is tested before anything else touches it.
    if (notify(h, TCN_SELCHANGING) || !IsWindow(h)) return;
    change<TabState>(h, [&](TabState& st) {
        // The parent may have deleted tabs while it was being asked, so the index is checked again
        // against the live list and not the earlier copy.
        if (index < static_cast<int>(st.tabs.size())) st.selected = index;
        return 0;
    });
    InvalidateRect(h, nullptr, TRUE);
    notify(h, TCN_SELCHANGE);
}

void paint(HWND h, HDC dc) {
    TabState s = stateOf<TabState>(h);
    RECT client;
    GetClientRect(h, &client);
    // a sibling over the display area (a property sheet's page) is not painted over; one that
    // holds the whole control (a group box around it) is a frame, not a cover
    HWND parent = GetParent(h);
    // The clip has to be cut before the first fill, or the background would wipe out siblings
    // lying over the page.
    for (HWND sibling = parent ? GetWindow(parent, GW_CHILD) : nullptr; sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (sibling == h || !IsWindowVisible(sibling)) continue;
        RECT r;
        GetWindowRect(sibling, &r);
        // A RECT is two points in a row, hence the count of 2; the null source window means screen
        // coordinates.
        MapWindowPoints(nullptr, h, reinterpret_cast<LPPOINT>(&r), 2);
        if (r.left <= client.left && r.top <= client.top && r.right >= client.right && r.bottom >= client.bottom) continue;
        ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    std::vector<RECT> rects = tabRects(h, s);
    int row = 2 + rowHeight(h, s);
    RECT page{client.left, row, client.right, client.bottom};
    // Drawn before the tabs so that the chosen one can paint over part of its top edge.
    DrawEdge(dc, &page, EDGE_RAISED, BF_RECT);
    HGDIOBJ old = SelectObject(dc, s.font ? s.font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    SetBkMode(dc, TRANSPARENT);
    int imageWidth = 0, imageHeight = 0;
    if (s.images) ImageList_GetIconSize(s.images, &imageWidth, &imageHeight);
    for (size_t i = 0; i < rects.size(); ++i) {
        RECT r = rects[i];
        bool chosen = static_cast<int>(i) == s.selected;
        // The chosen tab grows by 2 pixels on each side, which makes it stand out from its
        // neighbours.
        if (chosen) InflateRect(&r, 2, 2);
        // Tabs end where the page begins, but the chosen one reaches one pixel further and its
        // fill covers the first line of the page's edge, so the two look joined.
        r.bottom = row + (chosen ? 1 : 0);
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &r, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT);
        RECT text = r;
        text.left += 6;
        if (s.tabs[i].image >= 0 && s.images) {
            // Centred in the tab's height: a 16 pixel image in a tab 24 high starts 4 pixels below
            // its top.
            ImageList_Draw(s.images, s.tabs[i].image, dc, text.left, r.top + (r.bottom - r.top - imageHeight) / 2, ILD_TRANSPARENT);
            text.left += imageWidth + 4;
        }
        SetTextColor(dc, GetSysColor(IsWindowEnabled(h) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        DrawText(dc, s.tabs[i].text.c_str(), static_cast<int>(s.tabs[i].text.size()), &text,
                 DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        // The focus mark needs both the selection and the keyboard focus, which is why gaining or
        // losing the focus repaints the control.
        if (chosen && GetFocus() == h) {
            RECT focus = r;
            InflateRect(&focus, -3, -3);
            DrawFocusRect(dc, &focus);
        }
    }
    SelectObject(dc, old);
}

// Fills just the fields the caller's mask names. A negative cchTextMax counts as 0, as the cast to
// size_t would otherwise turn it into a huge buffer size.
bool readItem(const Tab& t, TCITEMA* out) {
    if (!out) return false;
    if (out->mask & TCIF_TEXT) copyText(t.text, out->pszText, static_cast<size_t>(std::max(0, out->cchTextMax)));
    if (out->mask & TCIF_IMAGE) out->iImage = t.image;
    if (out->mask & TCIF_PARAM) out->lParam = t.param;
    if (out->mask & TCIF_STATE) out->dwState = t.state & out->dwStateMask;
    return true;
}

// Fields outside the mask keep their values, so a fresh Tab keeps its defaults when inserted. The
// text is copied, and the caller's buffer is not needed afterwards; a null text pointer leaves the
// old text.
void writeItem(Tab& t, const TCITEMA& in) {
    if ((in.mask & TCIF_TEXT) && in.pszText) t.text = in.pszText;
    if (in.mask & TCIF_IMAGE) t.image = in.iImage;
    if (in.mask & TCIF_PARAM) t.param = in.lParam;
    // Only bits inside dwStateMask change: state 6 with mask 3 and value 1 becomes 4 | 1 = 5.
    if (in.mask & TCIF_STATE) t.state = (t.state & ~in.dwStateMask) | (in.dwState & in.dwStateMask);
}

}  // namespace

LRESULT tabProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCDESTROY: forget<TabState>(h); return DefWindowProc(h, message, wParam, lParam);
    case WM_PAINT: return paintWhole(h, paint, wParam);
    case WM_ERASEBKGND: return 1;
    case WM_NCHITTEST: {
        // away from the tabs the pointer reaches what lies below (a property sheet's page)
        TCHITTESTINFO hit{POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, 0};
        // The message carries screen coordinates, while TCM_HITTEST compares with rectangles in
        // client coordinates.
        ScreenToClient(h, &hit.pt);
        if (tabProc(h, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) < 0) return HTTRANSPARENT;
        return DefWindowProc(h, message, wParam, lParam);
    }
    case WM_SETFONT:
        change<TabState>(h, [&](TabState& s) { s.font = reinterpret_cast<HFONT>(wParam); return 0; });
        if (LOWORD(lParam)) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(stateOf<TabState>(h).font);
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(h, nullptr, TRUE); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        TCHITTESTINFO hit{POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, 0};
        int index = static_cast<int>(tabProc(h, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
        if (index < 0) return 0;
        // The focus moves before the selection. SetFocus runs other windows' handlers, so the
        // control may be gone when it returns.
        if (!(GetWindowLong(h, GWL_STYLE) & TCS_FOCUSNEVER) && GetFocus() != h) SetFocus(h);
        if (IsWindow(h)) choose(h, index);
        return 0;
    }
    case WM_KEYDOWN: {
        NMHDR hdr{};
        // The parent hears of the key first. The state is read only after that, so a selection it
        // changed in its handler is the one the arrows start from.
        notifyParent(h, hdr, TCN_KEYDOWN);
        if (!IsWindow(h)) return 0;
        TabState s = stateOf<TabState>(h);
        if (wParam == VK_LEFT) choose(h, s.selected - 1);
        // With nothing selected, -1 + 1 makes the right arrow pick the first tab. At the last tab
        // the index equals the count and choose drops it.
        if (wParam == VK_RIGHT) choose(h, s.selected + 1);
        return 0;
    }
    case TCM_GETITEMCOUNT: return static_cast<LRESULT>(stateOf<TabState>(h).tabs.size());
    case TCM_INSERTITEMA: {
        auto* in = reinterpret_cast<const TCITEMA*>(lParam);
        if (!in) return -1;
        LRESULT at = change<TabState>(h, [&](TabState& s) {
            Tab t;
            writeItem(t, *in);
            // A place past the end appends. As wParam is unsigned, a caller's -1 is a huge number
            // and appends too.
            size_t index = std::min(static_cast<size_t>(wParam), s.tabs.size());
            s.tabs.insert(s.tabs.begin() + static_cast<std::ptrdiff_t>(index), t);
            // the first tab is chosen; a tab before the chosen one moves it
            if (s.selected < 0) s.selected = 0;
            else if (static_cast<int>(index) <= s.selected && s.tabs.size() > 1) ++s.selected;
            return static_cast<LRESULT>(index);
        });
        InvalidateRect(h, nullptr, TRUE);
        return at;
    }
    case TCM_DELETEITEM: {
        BOOL done = change<TabState>(h, [&](TabState& s) {
            if (wParam >= s.tabs.size()) return FALSE;
            int index = static_cast<int>(wParam);
            s.tabs.erase(s.tabs.begin() + index);
            // Deleting the chosen tab leaves none chosen and notifies nobody. Deleting an earlier
            // one shifts the index: with 3 chosen, removing 1 makes it 2.
            if (s.selected == index) s.selected = -1;
            else if (s.selected > index) --s.selected;
            return TRUE;
        });
        InvalidateRect(h, nullptr, TRUE);
        return done;
    }
    case TCM_DELETEALLITEMS:
        change<TabState>(h, [](TabState& s) {
            s.tabs.clear();
            s.selected = -1;
            return 0;
        });
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    case TCM_GETITEMA: {
        TabState s = stateOf<TabState>(h);
        if (wParam >= s.tabs.size()) return FALSE;
        return readItem(s.tabs[wParam], reinterpret_cast<TCITEMA*>(lParam)) ? TRUE : FALSE;
    }
    case TCM_SETITEMA: {
        auto* in = reinterpret_cast<const TCITEMA*>(lParam);
        BOOL done = change<TabState>(h, [&](TabState& s) {
            if (!in || wParam >= s.tabs.size()) return FALSE;
            writeItem(s.tabs[wParam], *in);
            return TRUE;
        });
        InvalidateRect(h, nullptr, TRUE);
        return done;
    }
    case TCM_GETCURSEL:
    // Focus and selection are one value here, so both messages answer the same index.
    case TCM_GETCURFOCUS: return stateOf<TabState>(h).selected;
    case TCM_SETCURSEL:
    case TCM_SETCURFOCUS: {
        LRESULT before = change<TabState>(h, [&](TabState& s) {
            int was = s.selected;
            // An index out of range changes nothing and answers -1, the same answer as when no tab
            // was chosen before. The parent is not notified on this path.
            if (wParam >= s.tabs.size()) return static_cast<LRESULT>(-1);
            s.selected = static_cast<int>(wParam);
            return static_cast<LRESULT>(was);
        });
        InvalidateRect(h, nullptr, TRUE);
        return before;
    }
    case TCM_GETITEMRECT: {
        auto* out = reinterpret_cast<RECT*>(lParam);
        TabState s = stateOf<TabState>(h);
        // The check must come first, because the vector returned by tabRects is indexed without
        // one of its own.
        if (!out || wParam >= s.tabs.size()) return FALSE;
        *out = tabRects(h, s)[wParam];
        return TRUE;
    }
    case TCM_HITTEST: {
        auto* hit = reinterpret_cast<TCHITTESTINFO*>(lParam);
        if (!hit) return -1;
        // Tests client coordinates against a fresh layout. The rectangles do not overlap, so at
        // most one tab matches.
        std::vector<RECT> rects = tabRects(h, stateOf<TabState>(h));
        hit->flags = TCHT_NOWHERE;
        for (size_t i = 0; i < rects.size(); ++i) {
            if (PtInRect(&rects[i], hit->pt)) {
                hit->flags = TCHT_ONITEMLABEL;
                return static_cast<LRESULT>(i);
            }
        }
        return -1;
    }
    case TCM_ADJUSTRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r) return 0;
        int top = 2 + rowHeight(h, stateOf<TabState>(h));
        // The two directions undo each other. With a page top of 26, the window 0,0,200,100 gives
        // the page 4,30,196,96, and growing that by 4 and raising its top by 26 restores the
        // window.
        if (wParam) {  // the window around a page area
            InflateRect(r, 4, 4);
            r->top -= top;
        } else {  // the page area inside the window
            r->top += top;
            InflateRect(r, -4, -4);
        }
        return 0;
    }
    case TCM_GETROWCOUNT: return 1;
    case TCM_GETEXTENDEDSTYLE: return static_cast<LRESULT>(stateOf<TabState>(h).exStyle);
    case TCM_SETEXTENDEDSTYLE: {
        // A mask of 0 means all bits are replaced. Otherwise bits outside it survive: style 5 with
        // mask 1 and value 2 becomes 4.
        const DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
        return static_cast<LRESULT>(change<TabState>(h, [&](TabState& s) {
            const DWORD before = s.exStyle;
            s.exStyle = (before & ~mask) | (static_cast<DWORD>(lParam) & mask);
            return before;
        }));
    }
    case TCM_GETIMAGELIST: return reinterpret_cast<LRESULT>(stateOf<TabState>(h).images);
    case TCM_SETIMAGELIST: {
        // The previous list is handed back, so the caller can reuse or destroy it. The repaint is
        // needed because image size affects both tab widths and row height.
        HIMAGELIST old = change<TabState>(h, [&](TabState& s) {
            HIMAGELIST was = s.images;
            s.images = reinterpret_cast<HIMAGELIST>(lParam);
            return was;
        });
        InvalidateRect(h, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
    }
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace rz::controls
