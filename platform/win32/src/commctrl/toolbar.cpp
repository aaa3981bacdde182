// Tool bars (see commctrl.h): buttons, image strips, layout, painting and clicks.
#include <win32/input.h>
#include <win32/wingdi.h>

#include "commctrl/common.h"

#include <algorithm>
#include <vector>

namespace rz::controls {

namespace {

struct Button {
    TBBUTTON tb{};
    std::string text;
};

struct Strip {
    HBITMAP bitmap = nullptr;
    bool owned = false;
    int first = 0;
    int count = 0;
};

struct ToolBar {
    std::vector<Button> buttons;
    SIZE button{24, 22};
    SIZE bitmap{16, 15};
    int minWidth = 0;
    int maxWidth = 0;
    std::vector<Strip> strips;
    int images = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    WPARAM font = 0;
    int hot = -1;
    int pressed = -1;
    bool pressedInside = false;
    bool tracking = false;
};

int indexOfCommand(const ToolBar& tb, int id) {
    for (size_t i = 0; i < tb.buttons.size(); ++i) {
        if (tb.buttons[i].tb.idCommand == id && !(tb.buttons[i].tb.fsStyle & TBSTYLE_SEP)) return static_cast<int>(i);
    }
    return -1;
}

bool separator(const Button& b) {
    return (b.tb.fsStyle & TBSTYLE_SEP) != 0;
}

bool hidden(const Button& b) {
    return (b.tb.fsState & TBSTATE_HIDDEN) != 0;
}

// The buttons' rectangles: as wide as their text or the button size within the width bounds,
// as high as the image with the text below it.
std::vector<RECT> layout(HWND h, const ToolBar& tb) {
    bool texts = false;
    for (const Button& b : tb.buttons) texts = texts || (!separator(b) && !hidden(b) && !b.text.empty());
    HDC dc = GetDC(h);
    HGDIOBJ old = SelectObject(dc, tb.font ? reinterpret_cast<HGDIOBJ>(tb.font) : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    int height = tb.button.cy;
    if (texts) height = std::max<int>(height, tb.bitmap.cy + tm.tmHeight + 9);
    std::vector<RECT> out;
    int x = 0;
    for (const Button& b : tb.buttons) {
        if (hidden(b)) {
            out.push_back(RECT{x, 0, x, 0});
            continue;
        }
        int w = 0;
        if (separator(b)) {
            w = b.tb.iBitmap > 0 ? b.tb.iBitmap : ((tb.style & TBSTYLE_FLAT) ? 6 : 8);
        } else {
            w = tb.button.cx;
            if (!b.text.empty()) {
                SIZE s{};
                GetTextExtentPoint32(dc, b.text.c_str(), static_cast<int>(b.text.size()), &s);
                w = std::max<int>(w, s.cx + 8);
            }
            if (tb.minWidth > 0) w = std::max(w, tb.minWidth);
            if (tb.maxWidth > 0) w = std::min(w, tb.maxWidth);
        }
        out.push_back(RECT{x, 0, x + w, height});
        x += w;
    }
    SelectObject(dc, old);
    ReleaseDC(h, dc);
    return out;
}

int hitTest(HWND h, const ToolBar& tb, POINT p) {
    std::vector<RECT> rects = layout(h, tb);
    for (size_t i = 0; i < rects.size(); ++i) {
        if (PtInRect(&rects[i], p)) return static_cast<int>(i);
    }
    return -1;
}

LRESULT changeState(ToolBar& tb, WPARAM id, BYTE flag, bool on) {
    int i = indexOfCommand(tb, static_cast<int>(id));
    if (i < 0) return FALSE;
    BYTE& s = tb.buttons[static_cast<size_t>(i)].tb.fsState;
    s = on ? static_cast<BYTE>(s | flag) : static_cast<BYTE>(s & ~flag);
    return TRUE;
}

// The strip and offset of an image.
bool imageOf(const ToolBar& tb, int image, HBITMAP& bitmap, int& x) {
    for (const Strip& s : tb.strips) {
        if (image >= s.first && image < s.first + s.count) {
            bitmap = s.bitmap;
            x = (image - s.first) * tb.bitmap.cx;
            return true;
        }
    }
    return false;
}

void paint(HWND h, HDC dc) {
    ToolBar tb = stateOf<ToolBar>(h);
    std::vector<RECT> rects = layout(h, tb);
    RECT client{};
    GetClientRect(h, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    bool flat = (tb.style & TBSTYLE_FLAT) != 0;
    HGDIOBJ oldFont = SelectObject(dc, tb.font ? reinterpret_cast<HGDIOBJ>(tb.font) : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    HDC mem = CreateCompatibleDC(dc);
    for (size_t i = 0; i < tb.buttons.size(); ++i) {
        const Button& b = tb.buttons[i];
        RECT r = rects[i];
        if (hidden(b)) continue;
        if (separator(b)) {
            if (flat) {
                RECT line{r.left + (r.right - r.left) / 2 - 1, r.top + 2, r.left + (r.right - r.left) / 2 + 1, r.bottom - 2};
                DrawEdge(dc, &line, EDGE_ETCHED, BF_LEFT);
            }
            continue;
        }
        bool enabled = (b.tb.fsState & TBSTATE_ENABLED) != 0;
        bool checked = (b.tb.fsState & TBSTATE_CHECKED) != 0;
        bool down = (b.tb.fsState & TBSTATE_PRESSED) || (tb.pressed == static_cast<int>(i) && tb.pressedInside);
        bool hot = tb.hot == static_cast<int>(i) && enabled;
        if (checked && !down) FillRect(dc, &r, GetSysColorBrush(COLOR_3DLIGHT));
        if (down || checked) {
            DrawEdge(dc, &r, flat ? BDR_SUNKENOUTER : EDGE_SUNKEN, BF_RECT);
        } else if (hot && flat) {
            DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
        } else if (!flat) {
            DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
        }
        int shift = down ? 1 : 0;
        int ix = r.left + (r.right - r.left - tb.bitmap.cx) / 2 + shift;
        int iy = r.top + 3 + shift;
        HBITMAP strip = nullptr;
        int sx = 0;
        if (imageOf(tb, b.tb.iBitmap, strip, sx)) {
            HGDIOBJ oldBitmap = SelectObject(mem, strip);
            if (enabled) {
                // the button face of the strip lets the button show through
                TransparentBlt(dc, ix, iy, tb.bitmap.cx, tb.bitmap.cy, mem, sx, 0, tb.bitmap.cx, tb.bitmap.cy,
                               GetSysColor(COLOR_BTNFACE));
            } else {
                // greyed: the image's shape, its face and highlight pixels left out, embossed
                HBITMAP one = CreateBitmap(tb.bitmap.cx, tb.bitmap.cy, 1, 1, nullptr);
                HDC cell = CreateCompatibleDC(dc);
                HGDIOBJ oldCell = SelectObject(cell, one);
                COLORREF oldBk = SetBkColor(mem, GetSysColor(COLOR_BTNFACE));
                BitBlt(cell, 0, 0, tb.bitmap.cx, tb.bitmap.cy, mem, sx, 0, SRCCOPY);
                SetBkColor(mem, GetSysColor(COLOR_BTNHIGHLIGHT));
                BitBlt(cell, 0, 0, tb.bitmap.cx, tb.bitmap.cy, mem, sx, 0, SRCPAINT);
                SetBkColor(mem, oldBk);
                SelectObject(cell, oldCell);
                DeleteDC(cell);
                DrawState(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(one), 0, ix, iy, tb.bitmap.cx, tb.bitmap.cy,
                          DST_BITMAP | DSS_DISABLED);
                DeleteObject(one);
            }
            SelectObject(mem, oldBitmap);
        }
        if (!b.text.empty()) {
            RECT t{r.left + 1 + shift, iy + tb.bitmap.cy + 2, r.right - 1 + shift, r.bottom - 2 + shift};
            UINT format = DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS | ((tb.style & TBSTYLE_NOPREFIX) ? DT_NOPREFIX : 0);
            if (!enabled) {
                SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
                RECT lit = t;
                OffsetRect(&lit, 1, 1);
                DrawText(dc, b.text.c_str(), static_cast<int>(b.text.size()), &lit, format);
            }
            SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
            DrawText(dc, b.text.c_str(), static_cast<int>(b.text.size()), &t, format);
        }
    }
    DeleteDC(mem);
    SelectObject(dc, oldFont);
}

void invalidateButton(HWND h, int index) {
    if (index < 0) return;
    ToolBar tb = stateOf<ToolBar>(h);
    std::vector<RECT> rects = layout(h, tb);
    if (static_cast<size_t>(index) < rects.size()) InvalidateRect(h, &rects[static_cast<size_t>(index)], TRUE);
}

LRESULT message(HWND h, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    auto index = [&](WPARAM w) { return static_cast<size_t>(static_cast<int>(w)); };
    switch (message) {
    case TB_BUTTONSTRUCTSIZE:
    case TB_SETMAXTEXTROWS: return TRUE;
    case TB_AUTOSIZE: return TRUE;
    case TB_ENABLEBUTTON:
    case TB_CHECKBUTTON:
    case TB_PRESSBUTTON:
    case TB_HIDEBUTTON: {
        BYTE flag = message == TB_ENABLEBUTTON ? TBSTATE_ENABLED : message == TB_CHECKBUTTON ? TBSTATE_CHECKED
                    : message == TB_PRESSBUTTON ? TBSTATE_PRESSED : TBSTATE_HIDDEN;
        LRESULT r = change<ToolBar>(h, [&](ToolBar& tb) { return changeState(tb, wParam, flag, LOWORD(lParam) != 0); });
        if (r) InvalidateRect(h, nullptr, TRUE);
        return r;
    }
    case TB_ISBUTTONENABLED:
    case TB_ISBUTTONCHECKED:
    case TB_ISBUTTONHIDDEN:
    case TB_GETSTATE: {
        ToolBar tb = stateOf<ToolBar>(h);
        int i = indexOfCommand(tb, static_cast<int>(wParam));
        if (i < 0) return -1;
        BYTE s = tb.buttons[static_cast<size_t>(i)].tb.fsState;
        if (message == TB_GETSTATE) return s;
        BYTE flag = message == TB_ISBUTTONENABLED ? TBSTATE_ENABLED : message == TB_ISBUTTONCHECKED ? TBSTATE_CHECKED : TBSTATE_HIDDEN;
        return (s & flag) ? TRUE : FALSE;
    }
    case TB_SETSTATE: {
        LRESULT r = change<ToolBar>(h, [&](ToolBar& tb) -> LRESULT {
            int i = indexOfCommand(tb, static_cast<int>(wParam));
            if (i < 0) return FALSE;
            tb.buttons[static_cast<size_t>(i)].tb.fsState = static_cast<BYTE>(LOWORD(lParam));
            return TRUE;
        });
        if (r) InvalidateRect(h, nullptr, TRUE);
        return r;
    }
    case TB_ADDBITMAP: {
        auto* add = reinterpret_cast<const TBADDBITMAP*>(lParam);
        if (!add) return -1;
        HBITMAP bitmap = nullptr;
        bool owned = false;
        if (!add->hInst) {
            bitmap = reinterpret_cast<HBITMAP>(add->nID);
        } else {
            // the strip's greys become the 3-D colours, as tool bars show them
            bitmap = static_cast<HBITMAP>(LoadImage(add->hInst, MAKEINTRESOURCE(add->nID), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
            owned = bitmap != nullptr;
        }
        return change<ToolBar>(h, [&](ToolBar& tb) {
            int first = tb.images;
            tb.images += static_cast<int>(wParam);
            if (bitmap) tb.strips.push_back(Strip{bitmap, owned, first, static_cast<int>(wParam)});
            return static_cast<LRESULT>(first);
        });
    }
    case TB_ADDBUTTONS:
    case TB_INSERTBUTTON: {
        auto* src = reinterpret_cast<LPCTBBUTTON>(lParam);
        if (!src) return FALSE;
        change<ToolBar>(h, [&](ToolBar& tb) {
            size_t count = message == TB_ADDBUTTONS ? static_cast<size_t>(wParam) : 1;
            size_t at = message == TB_ADDBUTTONS ? tb.buttons.size() : std::min(index(wParam), tb.buttons.size());
            std::vector<Button> added;
            for (size_t i = 0; i < count; ++i) {
                Button b;
                b.tb = src[i];
                // iString is either an index into a string list (not kept) or a text
                if (b.tb.iString && (static_cast<ULONG_PTR>(b.tb.iString) >> 16) != 0) b.text = reinterpret_cast<LPCSTR>(b.tb.iString);
                added.push_back(std::move(b));
            }
            tb.buttons.insert(tb.buttons.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
            tb.hot = tb.pressed = -1;
            return 0;
        });
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    }
    case TB_DELETEBUTTON: {
        LRESULT r = change<ToolBar>(h, [&](ToolBar& tb) -> LRESULT {
            if (index(wParam) >= tb.buttons.size()) return FALSE;
            tb.buttons.erase(tb.buttons.begin() + static_cast<std::ptrdiff_t>(index(wParam)));
            tb.hot = tb.pressed = -1;
            return TRUE;
        });
        if (r) InvalidateRect(h, nullptr, TRUE);
        return r;
    }
    case TB_GETBUTTON: {
        auto* out = reinterpret_cast<LPTBBUTTON>(lParam);
        ToolBar tb = stateOf<ToolBar>(h);
        if (!out || index(wParam) >= tb.buttons.size()) return FALSE;
        *out = tb.buttons[index(wParam)].tb;
        return TRUE;
    }
    case TB_BUTTONCOUNT: return static_cast<LRESULT>(stateOf<ToolBar>(h).buttons.size());
    case TB_COMMANDTOINDEX: return indexOfCommand(stateOf<ToolBar>(h), static_cast<int>(wParam));
    case TB_GETITEMRECT: {
        auto* out = reinterpret_cast<LPRECT>(lParam);
        ToolBar tb = stateOf<ToolBar>(h);
        if (!out || index(wParam) >= tb.buttons.size() || hidden(tb.buttons[index(wParam)])) return FALSE;
        *out = layout(h, tb)[index(wParam)];
        return TRUE;
    }
    case TB_HITTEST: {
        auto* p = reinterpret_cast<POINT*>(lParam);
        return p ? hitTest(h, stateOf<ToolBar>(h), *p) : -1;
    }
    case TB_GETHOTITEM: return stateOf<ToolBar>(h).hot;
    case TB_SETHOTITEM: {
        int old = change<ToolBar>(h, [&](ToolBar& tb) {
            int o = tb.hot;
            tb.hot = static_cast<int>(wParam);
            return o;
        });
        InvalidateRect(h, nullptr, TRUE);
        return old;
    }
    case TB_SETBUTTONSIZE:
        change<ToolBar>(h, [&](ToolBar& tb) { tb.button = SIZE{LOWORD(lParam), HIWORD(lParam)}; return 0; });
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    case TB_GETBUTTONSIZE: {
        ToolBar tb = stateOf<ToolBar>(h);
        std::vector<RECT> rects = layout(h, tb);
        for (size_t i = 0; i < rects.size(); ++i) {
            if (!separator(tb.buttons[i]) && !hidden(tb.buttons[i]))
                return MAKELONG(rects[i].right - rects[i].left, rects[i].bottom - rects[i].top);
        }
        return MAKELONG(tb.button.cx, tb.button.cy);
    }
    case TB_SETBITMAPSIZE:
        change<ToolBar>(h, [&](ToolBar& tb) { tb.bitmap = SIZE{LOWORD(lParam), HIWORD(lParam)}; return 0; });
        return TRUE;
    case TB_SETBUTTONWIDTH:
        change<ToolBar>(h, [&](ToolBar& tb) {
            tb.minWidth = LOWORD(lParam);
            tb.maxWidth = HIWORD(lParam);
            return 0;
        });
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    case TB_SETSTYLE: change<ToolBar>(h, [&](ToolBar& tb) { tb.style = static_cast<DWORD>(lParam); return 0; }); return 0;
    case TB_GETSTYLE: return stateOf<ToolBar>(h).style;
    case TB_SETEXTENDEDSTYLE:
        return change<ToolBar>(h, [&](ToolBar& tb) {
            DWORD old = tb.exStyle;
            tb.exStyle = static_cast<DWORD>(lParam);
            return static_cast<LRESULT>(old);
        });
    case TB_GETEXTENDEDSTYLE: return stateOf<ToolBar>(h).exStyle;
    case TB_GETBUTTONINFO:
    case TB_SETBUTTONINFO: {
        auto* info = reinterpret_cast<TBBUTTONINFO*>(lParam);
        if (!info) return -1;
        if (message == TB_GETBUTTONINFO) {
            ToolBar tb = stateOf<ToolBar>(h);
            int i = (info->dwMask & TBIF_BYINDEX) ? static_cast<int>(wParam) : indexOfCommand(tb, static_cast<int>(wParam));
            if (i < 0 || static_cast<size_t>(i) >= tb.buttons.size()) return -1;
            const Button& b = tb.buttons[static_cast<size_t>(i)];
            if (info->dwMask & TBIF_COMMAND) info->idCommand = b.tb.idCommand;
            if (info->dwMask & TBIF_IMAGE) info->iImage = b.tb.iBitmap;
            if (info->dwMask & TBIF_STATE) info->fsState = b.tb.fsState;
            if (info->dwMask & TBIF_STYLE) info->fsStyle = b.tb.fsStyle;
            if (info->dwMask & TBIF_LPARAM) info->lParam = b.tb.dwData;
            if (info->dwMask & TBIF_SIZE) {
                RECT r = layout(h, tb)[static_cast<size_t>(i)];
                info->cx = static_cast<WORD>(r.right - r.left);
            }
            if ((info->dwMask & TBIF_TEXT) && info->pszText && info->cchText > 0)
                copyText(b.text, info->pszText, static_cast<size_t>(info->cchText));
            return i;
        }
        std::string text = (info->dwMask & TBIF_TEXT) && info->pszText ? info->pszText : "";
        LRESULT r = change<ToolBar>(h, [&](ToolBar& tb) -> LRESULT {
            int i = (info->dwMask & TBIF_BYINDEX) ? static_cast<int>(wParam) : indexOfCommand(tb, static_cast<int>(wParam));
            if (i < 0 || static_cast<size_t>(i) >= tb.buttons.size()) return -1;
            Button& b = tb.buttons[static_cast<size_t>(i)];
            if (info->dwMask & TBIF_COMMAND) b.tb.idCommand = info->idCommand;
            if (info->dwMask & TBIF_IMAGE) b.tb.iBitmap = info->iImage;
            if (info->dwMask & TBIF_STATE) b.tb.fsState = info->fsState;
            if (info->dwMask & TBIF_STYLE) b.tb.fsStyle = info->fsStyle;
            if (info->dwMask & TBIF_LPARAM) b.tb.dwData = info->lParam;
            if (info->dwMask & TBIF_TEXT) b.text = text;
            return TRUE;
        });
        if (r == TRUE) InvalidateRect(h, nullptr, TRUE);
        return r;
    }
    case WM_SETFONT:
        change<ToolBar>(h, [&](ToolBar& tb) { tb.font = wParam; return 0; });
        if (lParam) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return static_cast<LRESULT>(stateOf<ToolBar>(h).font);
    case WM_PAINT: return paintWhole(h, paint);
    case WM_ERASEBKGND: return 1;
    case WM_MOUSEMOVE: {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ToolBar tb = stateOf<ToolBar>(h);
        int i = hitTest(h, tb, p);
        if (i >= 0 && separator(tb.buttons[static_cast<size_t>(i)])) i = -1;
        if (i != tb.hot) {
            change<ToolBar>(h, [&](ToolBar& t) { t.hot = i; return 0; });
            invalidateButton(h, tb.hot);
            invalidateButton(h, i);
        }
        if (!tb.tracking) {
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, h, 0};
            TrackMouseEvent(&track);
            change<ToolBar>(h, [&](ToolBar& t) { t.tracking = true; return 0; });
        }
        if (tb.pressed >= 0 && (tb.pressed == i) != tb.pressedInside) {
            change<ToolBar>(h, [&](ToolBar& t) { t.pressedInside = t.pressed == i; return 0; });
            invalidateButton(h, tb.pressed);
        }
        return 0;
    }
    case WM_MOUSELEAVE: {
        int old = change<ToolBar>(h, [&](ToolBar& t) {
            int o = t.hot;
            t.hot = -1;
            t.tracking = false;
            return o;
        });
        invalidateButton(h, old);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ToolBar tb = stateOf<ToolBar>(h);
        int i = hitTest(h, tb, p);
        if (i < 0 || separator(tb.buttons[static_cast<size_t>(i)]) || !(tb.buttons[static_cast<size_t>(i)].tb.fsState & TBSTATE_ENABLED))
            return 0;
        change<ToolBar>(h, [&](ToolBar& t) {
            t.pressed = i;
            t.pressedInside = true;
            return 0;
        });
        SetCapture(h);
        invalidateButton(h, i);
        return 0;
    }
    case WM_LBUTTONUP: {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ToolBar tb = stateOf<ToolBar>(h);
        if (tb.pressed < 0) return 0;
        int i = hitTest(h, tb, p);
        int id = -1;
        change<ToolBar>(h, [&](ToolBar& t) {
            if (i == t.pressed && static_cast<size_t>(i) < t.buttons.size()) {
                Button& b = t.buttons[static_cast<size_t>(i)];
                if (b.tb.fsStyle & TBSTYLE_CHECK) {
                    bool group = (b.tb.fsStyle & TBSTYLE_GROUP) != 0;
                    if (group) {
                        // one of a group is checked at a time
                        for (Button& o : t.buttons) {
                            if ((o.tb.fsStyle & TBSTYLE_GROUP) && (o.tb.fsStyle & TBSTYLE_CHECK)) o.tb.fsState &= static_cast<BYTE>(~TBSTATE_CHECKED);
                        }
                        b.tb.fsState |= TBSTATE_CHECKED;
                    } else {
                        b.tb.fsState ^= TBSTATE_CHECKED;
                    }
                }
                id = b.tb.idCommand;
            }
            t.pressed = -1;
            t.pressedInside = false;
            return 0;
        });
        if (GetCapture() == h) ReleaseCapture();
        InvalidateRect(h, nullptr, TRUE);
        HWND parent = GetParent(h);
        if (id >= 0 && parent)
            SendMessage(parent, WM_COMMAND, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(h));
        return 0;
    }
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != h) {
            int was = change<ToolBar>(h, [&](ToolBar& t) {
                int o = t.pressed;
                t.pressed = -1;
                return o;
            });
            invalidateButton(h, was);
        }
        return 0;
    default: handled = false; return 0;
    }
}

}  // namespace

LRESULT toolBarProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCDESTROY) {
        ToolBar tb = stateOf<ToolBar>(h);
        for (const Strip& s : tb.strips) {
            if (s.owned) DeleteObject(s.bitmap);
        }
        forget<ToolBar>(h);
        return DefWindowProc(h, msg, wParam, lParam);
    }
    if (msg != WM_NCCREATE) {
        bool handled = false;
        LRESULT r = message(h, msg, wParam, lParam, handled);
        if (handled) return r;
    }
    return DefWindowProc(h, msg, wParam, lParam);
}

}  // namespace rz::controls
