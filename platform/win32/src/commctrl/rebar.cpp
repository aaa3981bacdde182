// Rebars (see commctrl.h): bands in rows with grippers, their children placed in them.
#include <win32/wingdi.h>

#include "commctrl/common.h"

#include <algorithm>
#include <vector>

namespace rz::controls {

namespace {

struct Band {
    UINT style = 0;
    COLORREF fore = 0;
    COLORREF back = 0;
    std::string text;
    int image = -1;
    HWND child = nullptr;
    UINT cxMinChild = 0, cyMinChild = 0, cx = 0;
    HBITMAP background = nullptr;
    UINT id = 0;
    UINT cyChild = 0, cyMaxChild = 0, cyIntegral = 0, cxIdeal = 0, cxHeader = 0;
    LPARAM lParam = 0;
    bool maximized = false;
    RECT rect{0, 0, 0, 0};
};

struct ReBar {
    std::vector<Band> bands;
    int height = 0;
};

const int kBorder = 2;

int gripperWidth(const ReBar& rb, const Band& b) {
    if (b.style & RBBS_NOGRIPPER) return 0;
    return (b.style & RBBS_GRIPPERALWAYS) || rb.bands.size() > 1 ? 10 : 0;
}

// Lays the bands out in rows across the width; the maximised band, else the last of a row,
// takes what is left. Answers the children's new rectangles.
std::vector<std::pair<HWND, RECT>> layout(ReBar& rb, int width, bool borders) {
    std::vector<std::pair<HWND, RECT>> children;
    int y = 0;
    size_t i = 0;
    while (i < rb.bands.size()) {
        size_t end = i + 1;
        while (end < rb.bands.size() && !(rb.bands[end].style & RBBS_BREAK)) ++end;
        int rowHeight = 0, natural = 0;
        std::vector<int> widths;
        for (size_t k = i; k < end; ++k) {
            Band& b = rb.bands[k];
            if (b.style & RBBS_HIDDEN) {
                widths.push_back(0);
                continue;
            }
            int w = gripperWidth(rb, b) + static_cast<int>(std::max(b.cxMinChild, b.cx)) + 2 * kBorder;
            widths.push_back(w);
            natural += w;
            rowHeight = std::max(rowHeight, static_cast<int>(std::max(b.cyMinChild, b.cyChild)) + 2 * kBorder);
        }
        // the rest of the row goes to the maximised band, or to the last one
        size_t grow = end - 1;
        for (size_t k = i; k < end; ++k) {
            if (rb.bands[k].maximized && !(rb.bands[k].style & RBBS_HIDDEN)) grow = k;
        }
        if (natural < width) widths[grow - i] += width - natural;
        int x = 0;
        for (size_t k = i; k < end; ++k) {
            Band& b = rb.bands[k];
            b.rect = RECT{x, y, x + widths[k - i], y + rowHeight};
            x += widths[k - i];
            if (b.child && !(b.style & RBBS_HIDDEN)) {
                int left = b.rect.left + gripperWidth(rb, b) + kBorder;
                int h = static_cast<int>(b.cyMinChild ? b.cyMinChild : rowHeight - 2 * kBorder);
                children.emplace_back(b.child, RECT{left, b.rect.top + kBorder, b.rect.right - kBorder, b.rect.top + kBorder + h});
            }
        }
        y += rowHeight + (borders && end < rb.bands.size() ? 2 : 0);
        i = end;
    }
    rb.height = y;
    return children;
}

// Places the children and tells the parent when the rebar's height changed.
void relayout(HWND h) {
    RECT client{};
    GetClientRect(h, &client);
    bool borders = (GetWindowLong(h, GWL_STYLE) & RBS_BANDBORDERS) != 0;
    int before = 0;
    std::vector<std::pair<HWND, RECT>> children = change<ReBar>(h, [&](ReBar& rb) {
        before = rb.height;
        return layout(rb, client.right, borders);
    });
    for (const auto& [child, r] : children) {
        if (IsWindow(child))
            SetWindowPos(child, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    int after = stateOf<ReBar>(h).height;
    InvalidateRect(h, nullptr, TRUE);
    if (after != before) {
        HWND parent = GetParent(h);
        NMHDR n{h, static_cast<UINT_PTR>(GetDlgCtrlID(h)), RBN_HEIGHTCHANGE};
        if (parent) SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID(h)), reinterpret_cast<LPARAM>(&n));
    }
}

void readBand(const Band& b, REBARBANDINFO& info) {
    UINT m = info.fMask;
    if (m & RBBIM_STYLE) info.fStyle = b.style;
    if (m & RBBIM_COLORS) {
        info.clrFore = b.fore;
        info.clrBack = b.back;
    }
    if ((m & RBBIM_TEXT) && info.lpText && info.cch > 0) copyText(b.text, info.lpText, info.cch);
    if (m & RBBIM_IMAGE) info.iImage = b.image;
    if (m & RBBIM_CHILD) info.hwndChild = b.child;
    if (m & RBBIM_CHILDSIZE) {
        info.cxMinChild = b.cxMinChild;
        info.cyMinChild = b.cyMinChild;
        info.cyChild = b.cyChild;
        info.cyMaxChild = b.cyMaxChild;
        info.cyIntegral = b.cyIntegral;
    }
    if (m & RBBIM_SIZE) info.cx = b.cx;
    if (m & RBBIM_BACKGROUND) info.hbmBack = b.background;
    if (m & RBBIM_ID) info.wID = b.id;
    if (m & RBBIM_IDEALSIZE) info.cxIdeal = b.cxIdeal;
    if (m & RBBIM_LPARAM) info.lParam = b.lParam;
    if (m & RBBIM_HEADERSIZE) info.cxHeader = b.cxHeader;
}

void writeBand(Band& b, const REBARBANDINFO& info) {
    UINT m = info.fMask;
    if (m & RBBIM_STYLE) b.style = info.fStyle;
    if (m & RBBIM_COLORS) {
        b.fore = info.clrFore;
        b.back = info.clrBack;
    }
    if (m & RBBIM_TEXT) b.text = info.lpText ? info.lpText : "";
    if (m & RBBIM_IMAGE) b.image = info.iImage;
    if (m & RBBIM_CHILD) b.child = info.hwndChild;
    if (m & RBBIM_CHILDSIZE) {
        b.cxMinChild = info.cxMinChild;
        b.cyMinChild = info.cyMinChild;
        b.cyChild = info.cyChild;
        b.cyMaxChild = info.cyMaxChild;
        b.cyIntegral = info.cyIntegral;
    }
    if (m & RBBIM_SIZE) b.cx = info.cx;
    if (m & RBBIM_BACKGROUND) b.background = info.hbmBack;
    if (m & RBBIM_ID) b.id = info.wID;
    if (m & RBBIM_IDEALSIZE) b.cxIdeal = info.cxIdeal;
    if (m & RBBIM_LPARAM) b.lParam = info.lParam;
    if (m & RBBIM_HEADERSIZE) b.cxHeader = info.cxHeader;
}

void paint(HWND h, HDC dc) {
    ReBar rb = stateOf<ReBar>(h);
    RECT client{};
    GetClientRect(h, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    bool borders = (GetWindowLong(h, GWL_STYLE) & RBS_BANDBORDERS) != 0;
    for (size_t i = 0; i < rb.bands.size(); ++i) {
        const Band& b = rb.bands[i];
        if (b.style & RBBS_HIDDEN) continue;
        int grip = gripperWidth(rb, b);
        if (grip) {
            // two raised lines
            for (int k = 0; k < 2; ++k) {
                RECT line{b.rect.left + kBorder + 1 + k * 3, b.rect.top + kBorder + 1, b.rect.left + kBorder + 4 + k * 3,
                          b.rect.bottom - kBorder - 1};
                DrawEdge(dc, &line, BDR_RAISEDINNER, BF_RECT);
            }
        }
        if (borders && i + 1 < rb.bands.size() && !(rb.bands[i + 1].style & RBBS_BREAK)) {
            RECT edge{b.rect.right - 2, b.rect.top, b.rect.right, b.rect.bottom};
            DrawEdge(dc, &edge, EDGE_ETCHED, BF_LEFT);
        }
        if (borders && i + 1 < rb.bands.size() && (rb.bands[i + 1].style & RBBS_BREAK)) {
            RECT edge{client.left, b.rect.bottom, client.right, b.rect.bottom + 2};
            DrawEdge(dc, &edge, EDGE_ETCHED, BF_TOP);
        }
    }
}

}  // namespace

LRESULT reBarProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCDESTROY: forget<ReBar>(h); return DefWindowProc(h, message, wParam, lParam);
    case WM_COMMAND:
    case WM_NOTIFY: {
        // the bands' notifications are the parent's business
        HWND parent = GetParent(h);
        return parent ? SendMessage(parent, message, wParam, lParam) : 0;
    }
    case WM_PAINT: return paintWhole(h, paint);
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: relayout(h); return 0;
    default: break;
    }
    auto* info = reinterpret_cast<REBARBANDINFO*>(lParam);
    int i = static_cast<int>(wParam);
    auto valid = [&](const ReBar& rb) { return i >= 0 && static_cast<size_t>(i) < rb.bands.size(); };
    switch (message) {
    case RB_INSERTBAND: {
        if (!info) return FALSE;
        Band b;
        writeBand(b, *info);
        change<ReBar>(h, [&](ReBar& rb) {
            size_t at = i < 0 ? rb.bands.size() : std::min(static_cast<size_t>(i), rb.bands.size());
            rb.bands.insert(rb.bands.begin() + static_cast<std::ptrdiff_t>(at), b);
            return 0;
        });
        // a band's child window becomes the rebar's child
        if (b.child && IsWindow(b.child) && GetParent(b.child) != h) SetParent(b.child, h);
        relayout(h);
        return TRUE;
    }
    case RB_DELETEBAND: {
        bool ok = change<ReBar>(h, [&](ReBar& rb) {
            if (!valid(rb)) return false;
            rb.bands.erase(rb.bands.begin() + i);
            return true;
        });
        if (ok) relayout(h);
        return ok ? TRUE : FALSE;
    }
    case RB_SETBANDINFO: {
        if (!info) return FALSE;
        bool ok = change<ReBar>(h, [&](ReBar& rb) {
            if (!valid(rb)) return false;
            writeBand(rb.bands[static_cast<size_t>(i)], *info);
            return true;
        });
        if (!ok) return FALSE;
        if ((info->fMask & RBBIM_CHILD) && IsWindow(info->hwndChild) && GetParent(info->hwndChild) != h)
            SetParent(info->hwndChild, h);
        relayout(h);
        return TRUE;
    }
    case RB_GETBANDINFO: {
        ReBar rb = stateOf<ReBar>(h);
        if (!valid(rb) || !info) return FALSE;
        readBand(rb.bands[static_cast<size_t>(i)], *info);
        return TRUE;
    }
    case RB_GETBANDCOUNT: return static_cast<LRESULT>(stateOf<ReBar>(h).bands.size());
    case RB_GETROWCOUNT: {
        ReBar rb = stateOf<ReBar>(h);
        LRESULT rows = 0;
        for (size_t k = 0; k < rb.bands.size(); ++k) {
            if (k == 0 || (rb.bands[k].style & RBBS_BREAK)) ++rows;
        }
        return rows;
    }
    case RB_IDTOINDEX: {
        ReBar rb = stateOf<ReBar>(h);
        for (size_t k = 0; k < rb.bands.size(); ++k) {
            if (rb.bands[k].id == static_cast<UINT>(wParam)) return static_cast<LRESULT>(k);
        }
        return -1;
    }
    case RB_GETRECT: {
        ReBar rb = stateOf<ReBar>(h);
        auto* out = reinterpret_cast<RECT*>(lParam);
        if (!valid(rb) || !out) return FALSE;
        *out = rb.bands[static_cast<size_t>(i)].rect;
        return TRUE;
    }
    case RB_GETBARHEIGHT: return stateOf<ReBar>(h).height;
    case RB_MAXIMIZEBAND:
    case RB_MINIMIZEBAND: {
        bool ok = change<ReBar>(h, [&](ReBar& rb) {
            if (!valid(rb)) return false;
            for (Band& b : rb.bands) {
                if (message == RB_MAXIMIZEBAND) b.maximized = false;
            }
            rb.bands[static_cast<size_t>(i)].maximized = message == RB_MAXIMIZEBAND;
            return true;
        });
        if (ok) relayout(h);
        return 0;
    }
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace rz::controls
