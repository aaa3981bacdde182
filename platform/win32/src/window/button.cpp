// The two control classes of dialogs (see dialog.h): push buttons and statics. Their state
// lives in a table by handle and goes with WM_NCDESTROY.
#include <win32/dialog.h>
#include <win32/input.h>
#include <win32/ownerdraw.h>
#include <win32/wingdi.h>

#include "commctrl/common.h"
#include "window/internal.h"

namespace rz::win {

namespace {

struct ButtonState {
    HFONT font = nullptr;
    bool pushed = false;  // drawn down: the mouse holds it, or Space
    bool tracking = false;
    UINT check = BST_UNCHECKED;
    HANDLE image = nullptr;
};

struct StaticState {
    HFONT font = nullptr;
    HANDLE image = nullptr;
};

using rz::controls::change;
using rz::controls::forget;
using rz::controls::paintWhole;
using rz::controls::stateOf;

DWORD styleOf(HWND h) {
    return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
}

void notifyParent(HWND h, WORD code) {
    HWND parent = GetParent(h);
    if (parent) SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(h), code), reinterpret_cast<LPARAM>(h));
}

HBRUSH colours(HWND h, HDC dc, UINT message) {
    HWND parent = GetParent(h);
    auto brush = parent ? reinterpret_cast<HBRUSH>(SendMessage(parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(h)))
                        : nullptr;
    if (!brush) brush = reinterpret_cast<HBRUSH>(DefWindowProc(h, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(h)));
    return brush;
}

// Owner draw: the parent draws the whole control.
void drawByParent(HWND h, HDC dc, UINT type, UINT state) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = type;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(h));
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = state | (IsWindowEnabled(h) ? 0 : ODS_DISABLED) | (GetFocus() == h ? ODS_FOCUS : 0);
    dis.hwndItem = h;
    dis.hDC = dc;
    GetClientRect(h, &dis.rcItem);
    if (HWND parent = GetParent(h)) SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

void paintButton(HWND h, HDC dc) {
    ButtonState st = stateOf<ButtonState>(h);
    DWORD style = styleOf(h);
    UINT kind = style & BS_TYPEMASK;
    if (kind == BS_OWNERDRAW) {
        drawByParent(h, dc, ODT_BUTTON, st.pushed ? ODS_SELECTED : 0);
        return;
    }
    RECT r{};
    GetClientRect(h, &r);
    HBRUSH back = colours(h, dc, WM_CTLCOLORBTN);
    HGDIOBJ oldFont = SelectObject(dc, st.font ? st.font : defaultGuiFont());
    SetBkMode(dc, TRANSPARENT);
    char text[512];
    int len = GetWindowText(h, text, sizeof text);
    bool enabled = IsWindowEnabled(h) != FALSE;
    bool focused = GetFocus() == h;
    UINT textFormat = DT_SINGLELINE | DT_VCENTER;
    if (kind == BS_GROUPBOX) {
        // a group box draws its frame and label only: the controls inside it show through
        RECT frame = r;
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        frame.top += tm.tmHeight / 2;
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        RECT label{r.left + 8, r.top, r.right - 8, r.top + tm.tmHeight};
        DrawText(dc, text, len, &label, DT_CALCRECT | DT_SINGLELINE);
        RECT gap{label.left - 2, label.top, label.right + 2, label.bottom};
        FillRect(dc, &gap, back);
        SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        DrawText(dc, text, len, &label, DT_SINGLELINE);
    } else if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE ||
               kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON) {
        FillRect(dc, &r, back);
        bool radio = kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
        int box = GetSystemMetrics(SM_CXMENUCHECK);
        RECT mark{r.left, r.top + (r.bottom - r.top - box) / 2, r.left + box, 0};
        mark.bottom = mark.top + box;
        UINT state = (radio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK) | (st.check == BST_CHECKED ? DFCS_CHECKED : 0) |
                     (st.check == BST_INDETERMINATE ? DFCS_BUTTON3STATE | DFCS_CHECKED : 0) | (enabled ? 0 : DFCS_INACTIVE) |
                     (st.pushed ? DFCS_PUSHED : 0);
        DrawFrameControl(dc, &mark, DFC_BUTTON, state);
        RECT label{mark.right + 4, r.top, r.right, r.bottom};
        if (enabled) {
            SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
            DrawText(dc, text, len, &label, textFormat);
        } else {
            DrawState(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(text), static_cast<WPARAM>(len), label.left,
                      label.top + (label.bottom - label.top - 12) / 2, 0, 0, DST_PREFIXTEXT | DSS_DISABLED);
        }
        if (focused) {
            RECT focus = label;
            DrawText(dc, text, len, &focus, DT_CALCRECT | DT_SINGLELINE);
            int height = focus.bottom - focus.top;
            focus.top = label.top + (label.bottom - label.top - height) / 2 - 1;
            focus.bottom = focus.top + height + 2;
            focus.left -= 1;
            focus.right += 1;
            DrawFocusRect(dc, &focus);
        }
    } else {
        // a push button; the default one has a dark frame around it
        bool isDefault = kind == BS_DEFPUSHBUTTON;
        RECT face = r;
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        if (isDefault) {
            FrameRect(dc, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
            InflateRect(&face, -1, -1);
        }
        if (st.pushed) {
            FrameRect(dc, &face, GetSysColorBrush(COLOR_BTNSHADOW));
        } else {
            DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | ((style & BS_FLAT) ? DFCS_FLAT : 0));
        }
        RECT label = face;
        InflateRect(&label, -2, -2);
        if (st.pushed) OffsetRect(&label, 1, 1);
        UINT format = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
        if ((style & BS_CENTER) == BS_LEFT) format = (format & ~DT_CENTER) | DT_LEFT;
        if ((style & BS_CENTER) == BS_RIGHT) format = (format & ~DT_CENTER) | DT_RIGHT;
        if (style & BS_MULTILINE) format = DT_WORDBREAK | DT_CENTER;
        if (st.image && (style & BS_ICON)) {
            DrawIconEx(dc, label.left + (label.right - label.left - 16) / 2, label.top + (label.bottom - label.top - 16) / 2,
                       static_cast<HICON>(st.image), 16, 16, 0, nullptr, DI_NORMAL);
        } else if (enabled) {
            SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
            DrawText(dc, text, len, &label, format);
        } else {
            RECT measure{0, 0, 0, 0};
            DrawText(dc, text, len, &measure, DT_CALCRECT | DT_SINGLELINE);
            DrawState(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(text), static_cast<WPARAM>(len),
                      label.left + (label.right - label.left - measure.right) / 2,
                      label.top + (label.bottom - label.top - measure.bottom) / 2, measure.right, measure.bottom,
                      DST_PREFIXTEXT | DSS_DISABLED);
        }
        if (focused) {
            RECT focus = face;
            InflateRect(&focus, -3, -3);
            DrawFocusRect(dc, &focus);
        }
    }
    SelectObject(dc, oldFont);
}

void click(HWND h) {
    DWORD style = styleOf(h);
    UINT kind = style & BS_TYPEMASK;
    if (kind == BS_AUTOCHECKBOX || kind == BS_AUTO3STATE) {
        change<ButtonState>(h, [&](ButtonState& s) {
            s.check = kind == BS_AUTO3STATE ? (s.check + 1) % 3 : (s.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        });
    } else if (kind == BS_AUTORADIOBUTTON) {
        // the other radio buttons of the group go off
        HWND parent = GetParent(h);
        for (HWND c = GetNextDlgGroupItem(parent, h, FALSE); c && c != h; c = GetNextDlgGroupItem(parent, c, FALSE)) {
            if ((styleOf(c) & BS_TYPEMASK) == BS_AUTORADIOBUTTON) SendMessage(c, BM_SETCHECK, BST_UNCHECKED, 0);
        }
        change<ButtonState>(h, [](ButtonState& s) { s.check = BST_CHECKED; });
    }
    InvalidateRect(h, nullptr, TRUE);
    notifyParent(h, BN_CLICKED);
}

bool inside(HWND h, LPARAM lParam) {
    RECT r{};
    GetClientRect(h, &r);
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return PtInRect(&r, p) != FALSE;
}

void paintStatic(HWND h, HDC dc) {
    StaticState st = stateOf<StaticState>(h);
    DWORD style = styleOf(h);
    UINT kind = style & SS_TYPEMASK;
    if (kind == SS_OWNERDRAW) {
        drawByParent(h, dc, ODT_STATIC, 0);
        return;
    }
    RECT r{};
    GetClientRect(h, &r);
    HBRUSH back = colours(h, dc, WM_CTLCOLORSTATIC);
    switch (kind) {
    case SS_BLACKRECT: FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME)); return;
    case SS_GRAYRECT: FillRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW)); return;
    case SS_WHITERECT: FillRect(dc, &r, GetSysColorBrush(COLOR_BTNHIGHLIGHT)); return;
    case SS_BLACKFRAME: FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME)); return;
    case SS_GRAYFRAME: FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW)); return;
    case SS_WHITEFRAME: FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNHIGHLIGHT)); return;
    case SS_ETCHEDHORZ: DrawEdge(dc, &r, EDGE_ETCHED, BF_TOP); return;
    case SS_ETCHEDVERT: DrawEdge(dc, &r, EDGE_ETCHED, BF_LEFT); return;
    case SS_ETCHEDFRAME: DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT); return;
    default: break;
    }
    if (back) FillRect(dc, &r, back);
    if (style & SS_SUNKEN) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    if (kind == SS_ICON || kind == SS_BITMAP) {
        if (!st.image) return;
        if (kind == SS_ICON) {
            int size = GetSystemMetrics(SM_CXICON);
            int x = (style & SS_CENTERIMAGE) ? (r.right - r.left - size) / 2 : r.left;
            int y = (style & SS_CENTERIMAGE) ? (r.bottom - r.top - size) / 2 : r.top;
            DrawIconEx(dc, x, y, static_cast<HICON>(st.image), size, size, 0, nullptr, DI_NORMAL);
        } else {
            DrawState(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(st.image), 0, r.left, r.top, 0, 0, DST_BITMAP);
        }
        return;
    }
    char text[2048];
    int len = GetWindowText(h, text, sizeof text);
    HGDIOBJ oldFont = SelectObject(dc, st.font ? st.font : defaultGuiFont());
    SetBkMode(dc, TRANSPARENT);
    UINT format = 0;
    // a tab moves the text on to the next stop of eight average characters, except in a simple
    // static, which draws its text as it is
    switch (kind) {
    case SS_CENTER: format = DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS; break;
    case SS_RIGHT: format = DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS; break;
    case SS_LEFTNOWORDWRAP: format = DT_LEFT | DT_SINGLELINE | DT_EXPANDTABS; break;
    case SS_SIMPLE: format = DT_LEFT | DT_SINGLELINE; break;
    default: format = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS; break;
    }
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    if (style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    if (style & SS_ENDELLIPSIS) format |= DT_END_ELLIPSIS;
    if (IsWindowEnabled(h)) {
        DrawText(dc, text, len, &r, format);
    } else {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        DrawText(dc, text, len, &r, format);
    }
    SelectObject(dc, oldFont);
}

}  // namespace

LRESULT buttonProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCDESTROY: forget<ButtonState>(h); return DefWindowProc(h, message, wParam, lParam);
    case WM_NCHITTEST:
        // the mouse goes through a group box to the controls it frames
        if ((styleOf(h) & BS_TYPEMASK) == BS_GROUPBOX) return HTTRANSPARENT;
        return DefWindowProc(h, message, wParam, lParam);
    case WM_PAINT: return paintWhole(h, paintButton, wParam);
    case WM_ERASEBKGND: return 1;
    case WM_SETFONT:
        change<ButtonState>(h, [&](ButtonState& s) { s.font = reinterpret_cast<HFONT>(wParam); });
        if (lParam) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(stateOf<ButtonState>(h).font);
    case WM_GETDLGCODE: {
        UINT kind = styleOf(h) & BS_TYPEMASK;
        if (kind == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (kind == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        if (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON) return DLGC_BUTTON | DLGC_RADIOBUTTON;
        if (kind == BS_GROUPBOX) return DLGC_STATIC;
        return DLGC_BUTTON;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetCapture(h);
        SetFocus(h);
        change<ButtonState>(h, [](ButtonState& s) {
            s.pushed = true;
            s.tracking = true;
        });
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_MOUSEMOVE:
        if (stateOf<ButtonState>(h).tracking) {
            bool in = inside(h, lParam);
            if (stateOf<ButtonState>(h).pushed != in) {
                change<ButtonState>(h, [&](ButtonState& s) { s.pushed = in; });
                InvalidateRect(h, nullptr, TRUE);
            }
        }
        return 0;
    case WM_LBUTTONUP: {
        ButtonState st = stateOf<ButtonState>(h);
        if (!st.tracking) return 0;
        change<ButtonState>(h, [](ButtonState& s) {
            s.pushed = false;
            s.tracking = false;
        });
        ReleaseCapture();
        InvalidateRect(h, nullptr, TRUE);
        if (inside(h, lParam)) click(h);
        return 0;
    }
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != h && stateOf<ButtonState>(h).tracking) {
            change<ButtonState>(h, [](ButtonState& s) {
                s.pushed = false;
                s.tracking = false;
            });
            InvalidateRect(h, nullptr, TRUE);
        }
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) {
            change<ButtonState>(h, [](ButtonState& s) { s.pushed = true; });
            InvalidateRect(h, nullptr, TRUE);
        }
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && stateOf<ButtonState>(h).pushed) {
            change<ButtonState>(h, [](ButtonState& s) { s.pushed = false; });
            click(h);
        }
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(h, nullptr, TRUE);
        if (styleOf(h) & BS_NOTIFY) notifyParent(h, message == WM_SETFOCUS ? BN_SETFOCUS : BN_KILLFOCUS);
        return 0;
    case WM_ENABLE: InvalidateRect(h, nullptr, TRUE); return 0;
    case WM_SETTEXT: {
        LRESULT r = DefWindowProc(h, message, wParam, lParam);
        InvalidateRect(h, nullptr, TRUE);
        return r;
    }
    case BM_CLICK:
        if (IsWindowEnabled(h)) click(h);
        return 0;
    case BM_GETCHECK: return stateOf<ButtonState>(h).check;
    case BM_SETCHECK:
        change<ButtonState>(h, [&](ButtonState& s) { s.check = static_cast<UINT>(wParam); });
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case BM_GETSTATE: {
        ButtonState st = stateOf<ButtonState>(h);
        return st.check | (st.pushed ? BST_PUSHED : 0u) | (GetFocus() == h ? BST_FOCUS : 0u);
    }
    case BM_SETSTATE:
        change<ButtonState>(h, [&](ButtonState& s) { s.pushed = wParam != 0; });
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case BM_SETSTYLE:
        SetWindowLong(h, GWL_STYLE, static_cast<LONG>((styleOf(h) & ~0xFFFFu) | (wParam & 0xFFFF)));
        if (lParam) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case BM_SETIMAGE: {
        HANDLE old = stateOf<ButtonState>(h).image;
        change<ButtonState>(h, [&](ButtonState& s) { s.image = reinterpret_cast<HANDLE>(lParam); });
        InvalidateRect(h, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE: return reinterpret_cast<LRESULT>(stateOf<ButtonState>(h).image);
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

LRESULT staticProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCDESTROY: forget<StaticState>(h); return DefWindowProc(h, message, wParam, lParam);
    case WM_PAINT: return paintWhole(h, paintStatic, wParam);
    case WM_ERASEBKGND: return 1;
    case WM_NCHITTEST: return (styleOf(h) & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_LBUTTONUP:
        if (styleOf(h) & SS_NOTIFY) notifyParent(h, STN_CLICKED);
        return 0;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_SETFONT:
        change<StaticState>(h, [&](StaticState& s) { s.font = reinterpret_cast<HFONT>(wParam); });
        if (lParam) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(stateOf<StaticState>(h).font);
    case WM_SETTEXT: {
        LRESULT r = DefWindowProc(h, message, wParam, lParam);
        InvalidateRect(h, nullptr, TRUE);
        return r;
    }
    case WM_ENABLE: InvalidateRect(h, nullptr, TRUE); return 0;
    case STM_SETICON:
    case STM_SETIMAGE: {
        HANDLE image = message == STM_SETICON ? reinterpret_cast<HANDLE>(wParam) : reinterpret_cast<HANDLE>(lParam);
        HANDLE old = stateOf<StaticState>(h).image;
        change<StaticState>(h, [&](StaticState& s) { s.image = image; });
        InvalidateRect(h, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETICON:
    case STM_GETIMAGE: return reinterpret_cast<LRESULT>(stateOf<StaticState>(h).image);
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace rz::win
