// Status bars (see commctrl.h): parts with their texts, drawn sunk, and the size grip.
#include <win32/input.h>
#include <win32/wingdi.h>

#include "commctrl/common.h"

#include <algorithm>
#include <vector>

namespace rz::controls {

namespace {

struct Part {
    std::string text;
    UINT type = 0;
};

struct StatusBar {
    std::vector<int> edges{-1};
    std::vector<Part> parts{Part{}};
    bool simple = false;
    Part simplePart;
    WPARAM font = 0;
    int minHeight = 0;
};

// The rectangles of the parts within the client area.
std::vector<RECT> partRects(const StatusBar& sb, const RECT& client) {
    std::vector<RECT> out;
    int left = 0;
    for (int edge : sb.edges) {
        int right = edge < 0 ? client.right : std::min<int>(edge, client.right);
        out.push_back(RECT{left, client.top + 2, std::max(left, right), client.bottom});
        left = right + 2;
    }
    return out;
}

void paint(HWND h, HDC dc) {
    StatusBar sb = stateOf<StatusBar>(h);
    RECT client{};
    GetClientRect(h, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ oldFont = SelectObject(dc, sb.font ? reinterpret_cast<HGDIOBJ>(sb.font) : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    bool grip = (GetWindowLong(h, GWL_STYLE) & SBARS_SIZEGRIP) != 0 && !IsZoomed(GetAncestor(h, GA_ROOT));
    int gripWidth = grip ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    auto drawPart = [&](RECT r, const Part& p) {
        if (!(p.type & SBT_NOBORDERS)) DrawEdge(dc, &r, (p.type & SBT_POPOUT) ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
        RECT t{r.left + 3, r.top + 1, r.right - 3, r.bottom - 1};
        // a tab before the text centres it, two put it at the right
        std::string text = p.text;
        UINT align = DT_LEFT;
        if (text.compare(0, 2, "\t\t") == 0) {
            align = DT_RIGHT;
            text.erase(0, 2);
        } else if (!text.empty() && text[0] == '\t') {
            align = DT_CENTER;
            text.erase(0, 1);
        }
        DrawText(dc, text.c_str(), static_cast<int>(text.size()), &t, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    };
    if (sb.simple) {
        RECT r{0, client.top + 2, client.right - gripWidth, client.bottom};
        drawPart(r, sb.simplePart);
    } else {
        std::vector<RECT> rects = partRects(sb, client);
        for (size_t i = 0; i < rects.size() && i < sb.parts.size(); ++i) {
            RECT r = rects[i];
            if (i + 1 == rects.size() && r.right > client.right - gripWidth) r.right = client.right - gripWidth;
            drawPart(r, sb.parts[i]);
        }
    }
    if (grip) {
        RECT g{client.right - gripWidth, client.bottom - gripWidth, client.right, client.bottom};
        DrawFrameControl(dc, &g, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
    }
    SelectObject(dc, oldFont);
}

}  // namespace

LRESULT statusBarProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCDESTROY: forget<StatusBar>(h); return DefWindowProc(h, message, wParam, lParam);
    case WM_PAINT: return paintWhole(h, paint);
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: InvalidateRect(h, nullptr, TRUE); return 0;
    case WM_NCHITTEST: {
        // the grip sizes the frame
        LRESULT hit = DefWindowProc(h, message, wParam, lParam);
        if (hit == HTCLIENT && (GetWindowLong(h, GWL_STYLE) & SBARS_SIZEGRIP)) {
            RECT r{};
            GetWindowRect(h, &r);
            int g = GetSystemMetrics(SM_CXVSCROLL);
            if (GET_X_LPARAM(lParam) >= r.right - g && GET_Y_LPARAM(lParam) >= r.bottom - g && !IsZoomed(GetAncestor(h, GA_ROOT)))
                return HTBOTTOMRIGHT;
        }
        return hit;
    }
    case WM_SETFONT:
        change<StatusBar>(h, [&](StatusBar& sb) { sb.font = wParam; return 0; });
        if (lParam) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return static_cast<LRESULT>(stateOf<StatusBar>(h).font);
    case SB_SETTEXT: {
        size_t part = wParam & 0xFF;
        std::string text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
        bool ok = change<StatusBar>(h, [&](StatusBar& sb) {
            Part p{text, static_cast<UINT>(wParam & 0xFF00)};
            if (part == 0xFF) {
                sb.simplePart = p;  // the simple mode's one part
                return true;
            }
            if (part >= sb.parts.size()) return false;
            sb.parts[part] = p;
            return true;
        });
        if (ok) InvalidateRect(h, nullptr, TRUE);
        return ok ? TRUE : FALSE;
    }
    case SB_GETTEXT:
    case SB_GETTEXTLENGTH: {
        StatusBar sb = stateOf<StatusBar>(h);
        size_t part = wParam & 0xFF;
        const Part* p = part == 0xFF ? &sb.simplePart : part < sb.parts.size() ? &sb.parts[part] : nullptr;
        if (!p) return 0;
        // without a buffer size, the caller's buffer is taken to hold the whole text
        if (message == SB_GETTEXT && lParam) std::memcpy(reinterpret_cast<LPSTR>(lParam), p->text.c_str(), p->text.size() + 1);
        return MAKELONG(p->text.size(), p->type);
    }
    case SB_SETPARTS: {
        auto* edges = reinterpret_cast<const int*>(lParam);
        size_t n = static_cast<size_t>(wParam);
        if (!edges || n == 0 || n > 256) return FALSE;
        change<StatusBar>(h, [&](StatusBar& sb) {
            sb.edges.assign(edges, edges + n);
            sb.parts.resize(n);
            return 0;
        });
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    }
    case SB_GETPARTS: {
        StatusBar sb = stateOf<StatusBar>(h);
        auto* out = reinterpret_cast<int*>(lParam);
        size_t n = std::min(static_cast<size_t>(wParam), sb.edges.size());
        if (out) std::copy(sb.edges.begin(), sb.edges.begin() + static_cast<std::ptrdiff_t>(n), out);
        return static_cast<LRESULT>(sb.edges.size());
    }
    case SB_GETRECT: {
        StatusBar sb = stateOf<StatusBar>(h);
        auto* out = reinterpret_cast<RECT*>(lParam);
        RECT client{};
        GetClientRect(h, &client);
        std::vector<RECT> rects = partRects(sb, client);
        if (!out || wParam >= rects.size()) return FALSE;
        *out = rects[wParam];
        return TRUE;
    }
    case SB_SIMPLE:
        change<StatusBar>(h, [&](StatusBar& sb) { sb.simple = wParam != 0; return 0; });
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case SB_ISSIMPLE: return stateOf<StatusBar>(h).simple ? TRUE : FALSE;
    case SB_SETMINHEIGHT:
        change<StatusBar>(h, [&](StatusBar& sb) { sb.minHeight = static_cast<int>(wParam); return 0; });
        return 0;
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace rz::controls
