// Header controls (see win32/header.h).
#include <win32/header.h>
#include <win32/input.h>
#include <win32/ownerdraw.h>
#include <win32/wingdi.h>

#include "commctrl/common.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace rz::controls {

namespace {

// One item, stored by index. Its place on screen is not kept here but in Header::order.
struct Column {
    std::string text;
    int width = 50;
    int fmt = HDF_LEFT | HDF_STRING;
    LPARAM lParam = 0;
    int image = -1;
};

// The state of one header. order holds each index of items exactly once, and painting and hit
// testing index items with it unchecked, so whatever adds, removes or moves an item must keep the
// two in step.
struct Header {
    std::vector<Column> items;
    std::vector<int> order;  // the index shown at each position, left to right
    HFONT font = nullptr;
    HIMAGELIST images = nullptr;
    // The item held down by the mouse, by index, or -1. tracking works the same way, and one press
    // of the button sets at most one of the two.
    int pressed = -1;
    int tracking = -1;  // the item whose divider is dragged
    // Pointer x and item width when the drag began; each move computes the new width from these
    // two.
    int trackStart = 0;
    int widthAtStart = 0;
};

using HeaderPtr = std::shared_ptr<Header>;

HeaderPtr headerOf(HWND h) {
    return objectOf<Header>(h);
}

// How many pixels to either side of an item's right edge still count as its divider.
const int kDivider = 4;

// index is an item index, not a position, and must be valid. Adds up the widths of the items shown
// before it: with widths 50, 60, 70 and order {2, 0, 1}, item 0 runs from 70 to 120.
RECT itemRect(HWND h, const Header& hd, int index) {
    RECT client;
    GetClientRect(h, &client);
    int x = 0;
    for (int shown : hd.order) {
        if (shown == index) break;
        x += hd.items[static_cast<size_t>(shown)].width;
    }
    return RECT{x, 0, x + hd.items[static_cast<size_t>(index)].width, client.bottom};
}

// The reverse lookup of order, which HDM_GETITEM needs because a Column does not know its own
// position.
int positionOf(const Header& hd, int index) {
    auto found = std::find(hd.order.begin(), hd.order.end(), index);
    return found == hd.order.end() ? -1 : static_cast<int>(found - hd.order.begin());
}

// Shows the item at the position, the others keeping their order around it.
void moveTo(Header& hd, int index, int position) {
    auto found = std::find(hd.order.begin(), hd.order.end(), index);
    if (found == hd.order.end()) return;
    // Taken out first, so position counts among the remaining items: moving item 0 to position 2
    // in {0, 1, 2, 3} leaves {1, 2, 3} and then gives {1, 2, 0, 3}. A position out of range is
    // pulled to the nearer end.
    hd.order.erase(found);
    const size_t at = std::min(static_cast<size_t>(std::max(0, position)), hd.order.size());
    hd.order.insert(hd.order.begin() + static_cast<long>(at), index);
}

// Writes just the fields the caller's mask names. Text goes into the caller's own buffer and needs
// both a pointer and a positive size. HDI_ORDER is left to the caller, which has the order at
// hand.
void fill(const Column& c, HDITEMA& out) {
    if (out.mask & HDI_WIDTH) out.cxy = c.width;
    if (out.mask & HDI_FORMAT) out.fmt = c.fmt;
    if (out.mask & HDI_LPARAM) out.lParam = c.lParam;
    if (out.mask & HDI_IMAGE) out.iImage = c.image;
    if ((out.mask & HDI_TEXT) && out.pszText && out.cchTextMax > 0) {
        copyText(c.text, out.pszText, static_cast<size_t>(out.cchTextMax));
    }
}

// The counterpart of fill for incoming data; fields outside the mask keep their values. A negative
// width becomes 0, so the running sums over widths do not go backwards. The text is copied, so the
// sender may free its buffer.
void take(Column& c, const HDITEMA& in) {
    if (in.mask & HDI_WIDTH) c.width = std::max(0, in.cxy);
    if (in.mask & HDI_FORMAT) c.fmt = in.fmt;
    if (in.mask & HDI_LPARAM) c.lParam = in.lParam;
    if (in.mask & HDI_IMAGE) c.image = in.iImage;
    if ((in.mask & HDI_TEXT) && in.pszText) c.text = in.pszText;
}

// Returns the parent's answer, which the callers treat as a refusal when it is not zero; without a
// parent the answer is 0 and the action goes ahead. The parent may destroy the control while
// handling this, so callers that go on to change state check IsWindow first.
LRESULT tell(HWND h, UINT code, int item, HDITEMA* data) {
    NMHEADERA nm{};
    nm.hdr.hwndFrom = h;
    nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(h));
    nm.hdr.code = code;
    nm.iItem = item;
    nm.pitem = data;
    HWND parent = GetParent(h);
    return parent ? SendMessage(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm)) : 0;
}

void hitTest(HWND h, const Header& hd, HDHITTESTINFO& hit) {
    hit.iItem = -1;
    hit.flags = HHT_NOWHERE;
    int x = 0;
    for (int i : hd.order) {
        int right = x + hd.items[static_cast<size_t>(i)].width;
        // The divider is tested before the item body and belongs to the item on its left, reaching
        // into the next one: with two items of 50 pixels, an x of 52 is the first item's divider.
        // Only x is looked at.
        if (std::abs(hit.pt.x - right) <= kDivider) {
            hit.iItem = i;
            hit.flags = HHT_ONDIVIDER;
            return;
        }
        if (hit.pt.x >= x && hit.pt.x < right) {
            hit.iItem = i;
            hit.flags = HHT_ONHEADER;
        }
        x = right;
    }
    (void)h;
}

void paint(HWND h, HDC dc) {
    HeaderPtr p = headerOf(h);
    Header& hd = *p;
    RECT client;
    GetClientRect(h, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ old = SelectObject(dc, hd.font ? hd.font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    for (int shown : hd.order) {
        const auto i = static_cast<size_t>(shown);
        RECT r = itemRect(h, hd, shown);
        // Items are visited from left to right, so the first one that starts past the client area
        // ends the drawing.
        if (r.left >= client.right) break;
        const Column& c = hd.items[i];
        // The parent draws such an item entirely, edge included, and gets the item's lParam as its
        // data.
        if (c.fmt & HDF_OWNERDRAW) {
            DRAWITEMSTRUCT dis{ODT_HEADER, static_cast<UINT>(GetDlgCtrlID(h)), static_cast<UINT>(i), ODA_DRAWENTIRE,
                               static_cast<int>(i) == hd.pressed ? ODS_SELECTED : 0u, h, dc, r,
                               static_cast<ULONG_PTR>(c.lParam)};
            SendMessage(GetParent(h), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
            continue;
        }
        RECT edge = r;
        DrawEdge(dc, &edge, static_cast<int>(i) == hd.pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT);
        RECT text{r.left + 6, r.top, r.right - 6, r.bottom};
        if (hd.images && (c.fmt & HDF_IMAGE) && c.image >= 0) {
            int cx = 0, cy = 0;
            ImageList_GetIconSize(hd.images, &cx, &cy);
            if (c.fmt & HDF_BITMAP_ON_RIGHT) {
                // right after the text, kept inside the item
                SIZE size{0, 0};
                GetTextExtentPoint32(dc, c.text.c_str(), static_cast<int>(c.text.size()), &size);
                // With text from 6 to 94, a 16-pixel image and text 40 wide, the image goes to 50
                // and the text keeps the space up to 48. Text 100 wide would push it to 110, so it
                // is held at 78 and the text is shortened with an ellipsis.
                int x = std::min(text.left + static_cast<int>(size.cx) + 4, static_cast<int>(text.right) - cx);
                ImageList_Draw(hd.images, c.image, dc, std::max(static_cast<int>(text.left), x), text.top + 2, ILD_TRANSPARENT);
                text.right = std::max(text.left, static_cast<LONG>(x - 2));
            } else {
                ImageList_Draw(hd.images, c.image, dc, text.left, text.top + 2, ILD_TRANSPARENT);
                text.left += cx + 2;
            }
        }
        UINT align = (c.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT ? DT_RIGHT : (c.fmt & HDF_JUSTIFYMASK) == HDF_CENTER ? DT_CENTER : DT_LEFT;
        // DT_NOPREFIX makes an ampersand in the text show as itself instead of underlining the
        // next letter.
        DrawText(dc, c.text.c_str(), static_cast<int>(c.text.size()), &text,
                 align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    SelectObject(dc, old);
}

}  // namespace

int headerHeight(HWND h) {
    return fontHeight(h, headerOf(h)->font) + 8;
}

LRESULT headerProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    // This shared pointer keeps the Header alive until the procedure returns. A notification may
    // lead the parent to destroy the window, and WM_NCDESTROY then drops the stored pointer while
    // hd is still in use further up the stack.
    HeaderPtr p = headerOf(h);
    Header& hd = *p;
    switch (message) {
    case WM_NCDESTROY: forget<HeaderPtr>(h); return DefWindowProc(h, message, wParam, lParam);
    case WM_PAINT: return paintWhole(h, paint, wParam);
    case WM_ERASEBKGND: return 1;
    case WM_SETFONT:
        hd.font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam)) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(hd.font);
    case WM_LBUTTONDOWN: {
        HDHITTESTINFO hit{POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, 0, -1};
        hitTest(h, hd, hit);
        if (hit.flags == HHT_ONDIVIDER) {
            HDITEMA data{HDI_WIDTH, hd.items[static_cast<size_t>(hit.iItem)].width, nullptr, nullptr, 0, 0, 0, 0, 0};
            // The drag starts only if the parent allows it and the window still exists; nothing
            // has been recorded before that point.
            if (tell(h, HDN_BEGINTRACK, hit.iItem, &data) || !IsWindow(h)) return 0;
            hd.tracking = hit.iItem;
            hd.trackStart = hit.pt.x;
            hd.widthAtStart = hd.items[static_cast<size_t>(hit.iItem)].width;
            SetCapture(h);
        } else if (hit.flags == HHT_ONHEADER && (GetWindowLong(h, GWL_STYLE) & HDS_BUTTONS)) {
            hd.pressed = hit.iItem;
            SetCapture(h);
            InvalidateRect(h, nullptr, TRUE);
        }
        return 0;
    }
    case WM_MOUSEMOVE:
        // The item may have been deleted during the drag, so the index is checked against the
        // present count at each move.
        if (hd.tracking >= 0 && hd.tracking < static_cast<int>(hd.items.size())) {
            // Computed from the start of the drag, not from the last move, so a refused step
            // leaves no error behind. With a width of 80 grabbed at 100, the pointer at 130 gives
            // 110, and at 10 it gives 0 instead of -10.
            int width = std::max(0, hd.widthAtStart + GET_X_LPARAM(lParam) - hd.trackStart);
            HDITEMA data{HDI_WIDTH, width, nullptr, nullptr, 0, 0, 0, 0, 0};
            int item = hd.tracking;
            if (tell(h, HDN_ITEMCHANGING, item, &data) || !IsWindow(h)) return 0;
            hd.items[static_cast<size_t>(item)].width = width;
            InvalidateRect(h, nullptr, TRUE);
            tell(h, HDN_ITEMCHANGED, item, &data);
        }
        return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED: {
        // ReleaseCapture sends WM_CAPTURECHANGED straight back into this case. Copying and
        // clearing both fields first makes that inner call find nothing to end, so HDN_ENDTRACK
        // goes out once.
        int tracked = hd.tracking, pressed = hd.pressed;
        hd.tracking = -1;
        hd.pressed = -1;
        if (message == WM_LBUTTONUP && GetCapture() == h) ReleaseCapture();
        if (tracked >= 0 && tracked < static_cast<int>(hd.items.size())) {
            HDITEMA data{HDI_WIDTH, hd.items[static_cast<size_t>(tracked)].width, nullptr, nullptr, 0, 0, 0, 0, 0};
            tell(h, HDN_ENDTRACK, tracked, &data);
        } else if (pressed >= 0 && message == WM_LBUTTONUP) {
            InvalidateRect(h, nullptr, TRUE);
            HDHITTESTINFO hit{POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, 0, -1};
            hitTest(h, hd, hit);
            // A click needs press and release on the body of the same item; letting go elsewhere
            // or on a divider cancels it.
            if (hit.iItem == pressed && hit.flags == HHT_ONHEADER) tell(h, HDN_ITEMCLICK, pressed, nullptr);
        }
        return 0;
    }
    case HDM_GETITEMCOUNT: return static_cast<LRESULT>(hd.items.size());
    case HDM_INSERTITEM: {
        auto* in = reinterpret_cast<HDITEMA*>(lParam);
        if (!in) return -1;
        Column c;
        take(c, *in);
        size_t at = std::min(static_cast<size_t>(std::max(0, static_cast<int>(wParam))), hd.items.size());
        hd.items.insert(hd.items.begin() + static_cast<long>(at), c);
        // Indices from the new one upward move up by one before the new index joins them. With
        // order {1, 0}, an insertion at 1 first gives {2, 0} and then, at position 1, {2, 1, 0}.
        for (int& index : hd.order) index += index >= static_cast<int>(at) ? 1 : 0;
        // shown where its index puts it unless it asks for a position of its own
        const int position = (in->mask & HDI_ORDER) && in->iOrder >= 0 ? in->iOrder : static_cast<int>(at);
        hd.order.insert(hd.order.begin() + std::min(position, static_cast<int>(hd.order.size())), static_cast<int>(at));
        InvalidateRect(h, nullptr, TRUE);
        return static_cast<LRESULT>(at);
    }
    case HDM_DELETEITEM: {
        if (wParam >= hd.items.size()) return FALSE;
        const int gone = static_cast<int>(wParam);
        hd.items.erase(hd.items.begin() + static_cast<long>(wParam));
        const auto shown = std::find(hd.order.begin(), hd.order.end(), gone);
        // Must come before the renumbering, which would otherwise give the following item the same
        // number as the deleted one. Deleting 0 from {2, 0, 1} leaves {2, 1}, renumbered to {1,
        // 0}.
        if (shown != hd.order.end()) hd.order.erase(shown);
        for (int& index : hd.order) index -= index > gone ? 1 : 0;
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    }
    case HDM_GETITEM: {
        auto* out = reinterpret_cast<HDITEMA*>(lParam);
        if (!out || wParam >= hd.items.size()) return FALSE;
        fill(hd.items[wParam], *out);
        if (out->mask & HDI_ORDER) out->iOrder = positionOf(hd, static_cast<int>(wParam));
        return TRUE;
    }
    case HDM_ORDERTOINDEX:
        // A position that does not exist is returned unchanged.
        return wParam < hd.order.size() ? hd.order[wParam] : static_cast<LRESULT>(wParam);
    case HDM_GETORDERARRAY: {
        auto* out = reinterpret_cast<int*>(lParam);
        if (!out || wParam != hd.order.size()) return FALSE;
        std::copy(hd.order.begin(), hd.order.end(), out);
        return TRUE;
    }
    case HDM_SETORDERARRAY: {
        const auto* in = reinterpret_cast<const int*>(lParam);
        if (!in || wParam != hd.items.size()) return FALSE;
        std::vector<int> order(in, in + wParam);
        std::vector<int> sorted = order;
        // Once sorted, a valid array reads 0, 1, 2 and so on. {0, 2, 2} fails at the second place
        // and the old order stays, since a repeated or missing index would break the lookups into
        // items.
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 0; i < sorted.size(); ++i) {
            if (sorted[i] != static_cast<int>(i)) return FALSE;  // not each index once
        }
        hd.order = std::move(order);
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    }
    case HDM_SETITEM: {
        auto* in = reinterpret_cast<HDITEMA*>(lParam);
        if (!in || wParam >= hd.items.size()) return FALSE;
        // The parent is shown a copy, so what it writes there does not reach the item; the
        // caller's original is what gets applied.
        HDITEMA copy = *in;
        if (tell(h, HDN_ITEMCHANGING, static_cast<int>(wParam), &copy) || !IsWindow(h)) return FALSE;
        take(hd.items[wParam], *in);
        if (in->mask & HDI_ORDER) moveTo(hd, static_cast<int>(wParam), in->iOrder);
        InvalidateRect(h, nullptr, TRUE);
        tell(h, HDN_ITEMCHANGED, static_cast<int>(wParam), &copy);
        return TRUE;
    }
    case HDM_LAYOUT: {
        auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
        if (!layout || !layout->prc) return FALSE;
        RECT& r = *layout->prc;
        int height = (GetWindowLong(h, GWL_STYLE) & HDS_HIDDEN) ? 0 : headerHeight(h);
        // Filled in before the rectangle is changed, because the header's own place starts at the
        // old top. What is left in prc afterwards is the room below the header; a hidden header
        // takes no height and leaves it as it was.
        if (layout->pwpos) {
            *layout->pwpos = WINDOWPOS{h, nullptr, r.left, r.top, r.right - r.left, height, 0};
        }
        r.top += height;
        return TRUE;
    }
    case HDM_HITTEST: {
        auto* hit = reinterpret_cast<HDHITTESTINFO*>(lParam);
        if (!hit) return -1;
        hitTest(h, hd, *hit);
        return hit->iItem;
    }
    case HDM_GETITEMRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r || wParam >= hd.items.size()) return FALSE;
        *r = itemRect(h, hd, static_cast<int>(wParam));
        return TRUE;
    }
    case HDM_GETIMAGELIST: return reinterpret_cast<LRESULT>(hd.images);
    case HDM_SETIMAGELIST: {
        // The earlier list is handed back and not destroyed, so it remains the caller's to deal
        // with.
        HIMAGELIST old = hd.images;
        hd.images = reinterpret_cast<HIMAGELIST>(lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace rz::controls
