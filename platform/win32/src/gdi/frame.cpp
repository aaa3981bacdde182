// The drawing of frame parts: DrawEdge, DrawFrameControl and DrawState (see wingdi.h), in the
// colours of the system colour table.
#include <win32/mbstring.h>

#include "gdi/canvas.h"
#include "gdi/recording.h"
#include "gdi/text.h"

#include <algorithm>
#include <cstring>

namespace {

void fill(HDC dc, int l, int t, int r, int b, int sysColor) {
    if (r <= l || b <= t || sysColor < 0) return;
    RECT rc{l, t, r, b};
    FillRect(dc, &rc, GetSysColorBrush(sysColor));
}

// One ring of an edge: left and top in one colour, right and bottom in another.
void ring(HDC dc, RECT& r, UINT flags, int lt, int rb) {
    if (flags & BF_TOP) fill(dc, r.left, r.top, r.right, r.top + 1, lt);
    if (flags & BF_LEFT) fill(dc, r.left, r.top, r.left + 1, r.bottom, lt);
    if (flags & BF_BOTTOM) fill(dc, r.left, r.bottom - 1, r.right, r.bottom, rb);
    if (flags & BF_RIGHT) fill(dc, r.right - 1, r.top, r.right, r.bottom, rb);
    if (flags & BF_LEFT) r.left++;
    if (flags & BF_TOP) r.top++;
    if (flags & BF_RIGHT) r.right--;
    if (flags & BF_BOTTOM) r.bottom--;
}

// A shape of pixels given as rows of a small picture ('#' drawn), centred in the rectangle.
void glyph(HDC dc, const RECT& r, const char* const* rows, int count, COLORREF color, int dx = 0, int dy = 0) {
    int w = static_cast<int>(std::strlen(rows[0]));
    int x0 = r.left + (r.right - r.left - w) / 2 + dx, y0 = r.top + (r.bottom - r.top - count) / 2 + dy;
    HBRUSH brush = CreateSolidBrush(color);
    for (int y = 0; y < count; ++y) {
        for (int x = 0; x < w; ++x) {
            if (rows[y][x] != '#') continue;
            RECT p{x0 + x, y0 + y, x0 + x + 1, y0 + y + 1};
            FillRect(dc, &p, brush);
        }
    }
    DeleteObject(brush);
}

const char* const kCheck[] = {"      #", "     ##", "#   ###", "## ### ", "#####  ", " ###   ", "  #    "};
const char* const kClose[] = {"##    ##", " ##  ## ", "  ####  ", "   ##   ", "  ####  ", " ##  ## ", "##    ##"};
const char* const kMinimize[] = {"      ", "      ", "      ", "      ", "      ", "######", "######"};
const char* const kMaximize[] = {"#########", "#########", "#       #", "#       #", "#       #", "#       #",
                                 "#       #", "#########"};
const char* const kRestore[] = {"  ######", "  ######", "  #    #", "######  #", "######  #", "#    ###", "#    #  ",
                                "######  "};
const char* const kUp[] = {"   #   ", "  ###  ", " ##### ", "#######"};
const char* const kDown[] = {"#######", " ##### ", "  ###  ", "   #   "};
const char* const kLeft[] = {"   #", "  ##", " ###", "####", " ###", "  ##", "   #"};
const char* const kRight[] = {"#   ", "##  ", "### ", "####", "### ", "##  ", "#   "};
const char* const kBullet[] = {" ## ", "####", "####", " ## "};
const char* const kHelp[] = {" #### ", "##  ##", "    ##", "   ## ", "  ##  ", "      ", "  ##  "};

void pushButton(HDC dc, RECT& r, UINT state) {
    if (state & DFCS_FLAT) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
        InflateRect(&r, -1, -1);
        fill(dc, r.left, r.top, r.right, r.bottom, COLOR_BTNFACE);
        return;
    }
    DrawEdge(dc, &r, (state & (DFCS_PUSHED | DFCS_CHECKED)) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
}

void caption(HDC dc, RECT r, UINT state) {
    RECT face = r;
    pushButton(dc, face, state);
    COLORREF ink = (state & DFCS_INACTIVE) ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_BTNTEXT);
    int shift = (state & DFCS_PUSHED) ? 1 : 0;
    switch (state & 0xFF) {
    case DFCS_CAPTIONCLOSE: glyph(dc, r, kClose, 7, ink, shift, shift); break;
    case DFCS_CAPTIONMIN: glyph(dc, r, kMinimize, 7, ink, shift, shift); break;
    case DFCS_CAPTIONMAX: glyph(dc, r, kMaximize, 8, ink, shift, shift); break;
    case DFCS_CAPTIONRESTORE: glyph(dc, r, kRestore, 8, ink, shift, shift); break;
    case DFCS_CAPTIONHELP: glyph(dc, r, kHelp, 7, ink, shift, shift); break;
    default: break;
    }
}

void scroll(HDC dc, RECT r, UINT state) {
    UINT kind = state & 0xFF;
    if (kind == DFCS_SCROLLSIZEGRIP) {
        // three diagonal strokes in the corner
        for (int i = 0; i < 3; ++i) {
            int off = 3 + i * 4;
            for (int k = 0; k < off; ++k) {
                int x = r.right - off + k, y = r.bottom - 1 - k;
                fill(dc, x, y, x + 1, y + 1, COLOR_BTNHIGHLIGHT);
                fill(dc, x + 1, y, x + 2, y + 1, COLOR_BTNSHADOW);
                fill(dc, x + 2, y, x + 3, y + 1, COLOR_BTNSHADOW);
            }
        }
        return;
    }
    RECT face = r;
    pushButton(dc, face, state);
    COLORREF ink = (state & DFCS_INACTIVE) ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_BTNTEXT);
    int shift = (state & DFCS_PUSHED) ? 1 : 0;
    switch (kind) {
    case DFCS_SCROLLUP: glyph(dc, r, kUp, 4, ink, shift, shift); break;
    case DFCS_SCROLLDOWN:
    case DFCS_SCROLLCOMBOBOX: glyph(dc, r, kDown, 4, ink, shift, shift); break;
    case DFCS_SCROLLLEFT: glyph(dc, r, kLeft, 7, ink, shift, shift); break;
    case DFCS_SCROLLRIGHT: glyph(dc, r, kRight, 7, ink, shift, shift); break;
    default: break;
    }
}

void checkBox(HDC dc, RECT r, UINT state) {
    int size = std::min(13, static_cast<int>(std::min(r.right - r.left, r.bottom - r.top)));
    RECT box{r.left + (r.right - r.left - size) / 2, r.top + (r.bottom - r.top - size) / 2, 0, 0};
    box.right = box.left + size;
    box.bottom = box.top + size;
    bool inactive = (state & (DFCS_INACTIVE | DFCS_PUSHED)) != 0;
    if (state & DFCS_BUTTONRADIO) {
        HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
        HBRUSH shadow = GetSysColorBrush(COLOR_BTNSHADOW);
        HGDIOBJ oldBrush = SelectObject(dc, shadow);
        Ellipse(dc, box.left, box.top, box.right + 1, box.bottom + 1);
        SelectObject(dc, GetSysColorBrush(inactive ? COLOR_BTNFACE : COLOR_WINDOW));
        Ellipse(dc, box.left + 1, box.top + 1, box.right, box.bottom);
        if (state & DFCS_CHECKED) {
            SelectObject(dc, GetSysColorBrush((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
            Ellipse(dc, box.left + 4, box.top + 4, box.right - 3, box.bottom - 3);
        }
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
        return;
    }
    if (state & DFCS_FLAT) {
        FrameRect(dc, &box, GetSysColorBrush(COLOR_BTNSHADOW));
    } else {
        DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT);
    }
    fill(dc, box.left + 2, box.top + 2, box.right - 2, box.bottom - 2, inactive ? COLOR_BTNFACE : COLOR_WINDOW);
    if (state & (DFCS_CHECKED | DFCS_BUTTON3STATE)) {
        COLORREF ink = (state & (DFCS_INACTIVE | DFCS_BUTTON3STATE)) ? GetSysColor(COLOR_GRAYTEXT)
                                                                     : GetSysColor(COLOR_WINDOWTEXT);
        glyph(dc, box, kCheck, 7, ink);
    }
}

}  // namespace

BOOL DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags) {
    if (!rect) return FALSE;
    rz::gdi::Record rec(rz::gdi::dcOf(dc).get(), "DrawEdge");
    if (rz::rec::Entry* e = rec.entry()) {
        e->rect = rec.device(*rect);
        e->flags = flags;
        e->state = edge;
    }
    RECT r = *rect;
    int ltOuter = -1, rbOuter = -1, ltInner = -1, rbInner = -1;
    if (flags & BF_MONO) {
        ltOuter = rbOuter = COLOR_WINDOWFRAME;
        if (edge & BDR_INNER) ltInner = rbInner = COLOR_WINDOW;
    } else if (flags & BF_FLAT) {
        ltOuter = rbOuter = COLOR_BTNSHADOW;
        if (edge & BDR_INNER) ltInner = rbInner = COLOR_BTNFACE;
    } else {
        if (edge & BDR_RAISEDOUTER) {
            ltOuter = (flags & BF_SOFT) ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT;
            rbOuter = COLOR_3DDKSHADOW;
        } else if (edge & BDR_SUNKENOUTER) {
            ltOuter = (flags & BF_SOFT) ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW;
            rbOuter = COLOR_BTNHIGHLIGHT;
        }
        if (edge & BDR_RAISEDINNER) {
            ltInner = (flags & BF_SOFT) ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT;
            rbInner = COLOR_BTNSHADOW;
        } else if (edge & BDR_SUNKENINNER) {
            ltInner = (flags & BF_SOFT) ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW;
            rbInner = COLOR_3DLIGHT;
        }
    }
    if (flags & BF_DIAGONAL) {
        // a diagonal line from corner to corner, as a separator draws it
        int lt = ltOuter >= 0 ? ltOuter : ltInner;
        HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(lt >= 0 ? lt : COLOR_BTNSHADOW));
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, r.left, r.bottom - 1, nullptr);
        LineTo(dc, r.right, r.top - 1);
        SelectObject(dc, old);
        DeleteObject(pen);
        return TRUE;
    }
    if (ltOuter >= 0 || rbOuter >= 0) ring(dc, r, flags, ltOuter, rbOuter);
    if (ltInner >= 0 || rbInner >= 0) ring(dc, r, flags, ltInner, rbInner);
    if (flags & BF_MIDDLE) fill(dc, r.left, r.top, r.right, r.bottom, (flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE);
    if (flags & BF_ADJUST) *rect = r;
    return TRUE;
}

BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state) {
    if (!rect) return FALSE;
    rz::gdi::Record rec(rz::gdi::dcOf(dc).get(), "DrawFrameControl");
    if (rz::rec::Entry* e = rec.entry()) {
        e->rect = rec.device(*rect);
        e->flags = type;
        e->state = state;
    }
    switch (type) {
    case DFC_BUTTON:
        if (state & DFCS_BUTTONPUSH) {
            RECT r = *rect;
            pushButton(dc, r, state);
            if (state & DFCS_ADJUSTRECT) *rect = r;
        } else {
            checkBox(dc, *rect, state);
        }
        return TRUE;
    case DFC_CAPTION: caption(dc, *rect, state); return TRUE;
    case DFC_SCROLL: scroll(dc, *rect, state); return TRUE;
    case DFC_MENU: {
        COLORREF ink = GetTextColor(dc);
        switch (state & 0xFF) {
        case DFCS_MENUCHECK: glyph(dc, *rect, kCheck, 7, ink); break;
        case DFCS_MENUBULLET: glyph(dc, *rect, kBullet, 4, ink); break;
        default: glyph(dc, *rect, kRight, 7, ink); break;
        }
        return TRUE;
    }
    default: return FALSE;
    }
}

BOOL DrawState(HDC dc, HBRUSH brush, DRAWSTATEPROC output, LPARAM data, WPARAM wData, int x, int y, int cx, int cy,
               UINT flags) {
    UINT kind = flags & 0x000F;
    rz::gdi::Record rec(rz::gdi::dcOf(dc).get(), "DrawState");
    if (rz::rec::Entry* e = rec.entry()) {
        e->rect = rec.device(x, y, x + cx, y + cy);
        e->flags = flags;
        if (kind == DST_TEXT || kind == DST_PREFIXTEXT) {
            if (data) e->text = wData ? std::string(reinterpret_cast<const char*>(data), wData)
                                      : std::string(reinterpret_cast<const char*>(data));
        } else if (kind == DST_ICON || kind == DST_BITMAP) {
            e->image = reinterpret_cast<HANDLE>(data);
        }
    }
    const char* text = nullptr;
    size_t length = 0;
    if (kind == DST_TEXT || kind == DST_PREFIXTEXT) {
        text = reinterpret_cast<const char*>(data);
        if (!text) return FALSE;
        length = wData ? static_cast<size_t>(wData) : std::strlen(text);
    }
    // the item's size when not given
    if (cx == 0 || cy == 0) {
        if (text) {
            RECT r{0, 0, 0, 0};
            DrawText(dc, text, static_cast<int>(length), &r,
                     DT_CALCRECT | DT_SINGLELINE | (kind == DST_TEXT ? DT_NOPREFIX : 0));
            if (cx == 0) cx = r.right;
            if (cy == 0) cy = r.bottom;
        } else if (kind == DST_BITMAP) {
            BITMAP bm{};
            if (GetObject(reinterpret_cast<HBITMAP>(data), sizeof bm, &bm)) {
                if (cx == 0) cx = bm.bmWidth;
                if (cy == 0) cy = bm.bmHeight;
            }
        } else if (kind == DST_ICON) {
            ICONINFO ii{};
            if (GetIconInfo(reinterpret_cast<HICON>(data), &ii)) {
                BITMAP bm{};
                GetObject(ii.hbmMask, sizeof bm, &bm);
                if (cx == 0) cx = bm.bmWidth;
                if (cy == 0) cy = ii.hbmColor ? bm.bmHeight : bm.bmHeight / 2;
                DeleteObject(ii.hbmMask);
                if (ii.hbmColor) DeleteObject(ii.hbmColor);
            }
        }
    }
    if (cx <= 0 || cy <= 0) return FALSE;
    // draws the item at (ox, oy) of a DC
    auto drawItem = [&](HDC target, int ox, int oy, bool asMask) {
        switch (kind) {
        case DST_TEXT:
        case DST_PREFIXTEXT: {
            RECT r{ox, oy, ox + cx, oy + cy};
            int mode = SetBkMode(target, TRANSPARENT);
            COLORREF old = asMask ? SetTextColor(target, RGB(0, 0, 0)) : GetTextColor(target);
            DrawText(target, text, static_cast<int>(length), &r,
                     DT_SINGLELINE | (kind == DST_TEXT ? DT_NOPREFIX : 0) | ((flags & DSS_HIDEPREFIX) ? DT_HIDEPREFIX : 0) |
                         ((flags & DSS_PREFIXONLY) ? DT_PREFIXONLY : 0));
            SetTextColor(target, old);
            SetBkMode(target, mode);
            break;
        }
        case DST_ICON: DrawIconEx(target, ox, oy, reinterpret_cast<HICON>(data), cx, cy, 0, nullptr, DI_NORMAL); break;
        case DST_BITMAP: {
            HDC mem = CreateCompatibleDC(target);
            HGDIOBJ old = SelectObject(mem, reinterpret_cast<HBITMAP>(data));
            BitBlt(target, ox, oy, cx, cy, mem, 0, 0, SRCCOPY);
            SelectObject(mem, old);
            DeleteDC(mem);
            break;
        }
        default:
            if (output) output(target, data, wData, cx, cy);
            break;
        }
    };
    if ((flags & (DSS_DISABLED | DSS_MONO | DSS_UNION)) == 0) {
        if (kind == DST_COMPLEX && output) {
            int saved = SaveDC(dc);
            OffsetViewportOrgEx(dc, x, y, nullptr);
            output(dc, data, wData, cx, cy);
            RestoreDC(dc, saved);
            return TRUE;
        }
        drawItem(dc, x, y, false);
        return TRUE;
    }
    // the item as a mask: its ink black on white
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP color = CreateBitmap(cx, cy, 1, 32, nullptr);
    HGDIOBJ oldBitmap = SelectObject(mem, color);
    SelectObject(mem, GetStockObject(WHITE_BRUSH));
    PatBlt(mem, 0, 0, cx, cy, PATCOPY);
    HFONT font = static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT));
    SelectObject(mem, font);
    drawItem(mem, 0, 0, true);
    HBITMAP mask = CreateBitmap(cx, cy, 1, 1, nullptr);
    HDC maskDC = CreateCompatibleDC(dc);
    HGDIOBJ oldMask = SelectObject(maskDC, mask);
    // light pixels are background, the rest ink
    SetBkColor(mem, RGB(255, 255, 255));
    BitBlt(maskDC, 0, 0, cx, cy, mem, 0, 0, SRCCOPY);
    COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
    COLORREF oldBk = SetBkColor(dc, RGB(255, 255, 255));
    auto stamp = [&](int ox, int oy, HBRUSH ink) {
        HGDIOBJ old = SelectObject(dc, ink);
        BitBlt(dc, ox, oy, cx, cy, maskDC, 0, 0, 0x00B8074Au);  // ink where the mask is black
        SelectObject(dc, old);
    };
    if (flags & DSS_DISABLED) {
        stamp(x + 1, y + 1, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
        stamp(x, y, GetSysColorBrush(COLOR_BTNSHADOW));
    } else {
        stamp(x, y, brush ? brush : GetSysColorBrush(COLOR_BTNTEXT));
    }
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBk);
    SelectObject(maskDC, oldMask);
    DeleteDC(maskDC);
    DeleteObject(mask);
    SelectObject(mem, oldBitmap);
    DeleteDC(mem);
    DeleteObject(color);
    return TRUE;
}
