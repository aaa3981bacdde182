// The common controls' state and messages (see commctrl.h). Each control's state lives in a
// table keyed by its handle and goes with WM_NCDESTROY.
#include <win32/commctrl.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include "controls.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct Button {
    TBBUTTON tb{};
    std::string text;
};

struct ToolBar {
    std::vector<Button> buttons;
    SIZE button{24, 22};
    SIZE bitmap{16, 15};
    int minWidth = 0;
    int maxWidth = 0;
    int images = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    WPARAM font = 0;
};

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
};

struct ReBar {
    std::vector<Band> bands;
};

struct Part {
    std::string text;
    UINT type = 0;
};

struct StatusBar {
    std::vector<int> edges{-1};
    std::vector<Part> parts{Part{}};
    bool simple = false;
};

template <class T>
struct Controls {
    std::mutex mu;
    std::unordered_map<HWND, T> byHandle;
};

// Never destroyed: controls may be destroyed while other globals are torn down at exit.
template <class T>
Controls<T>& controls() {
    static auto* c = new Controls<T>;
    return *c;
}

size_t copyText(const std::string& text, LPSTR out, size_t size) {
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

// Tool bars.

int indexOfCommand(const ToolBar& tb, int id) {
    for (size_t i = 0; i < tb.buttons.size(); ++i) {
        if (tb.buttons[i].tb.idCommand == id && !(tb.buttons[i].tb.fsStyle & TBSTYLE_SEP)) return static_cast<int>(i);
    }
    return -1;
}

int buttonWidth(const ToolBar& tb, const Button& b) {
    if (b.tb.fsStyle & TBSTYLE_SEP) return b.tb.iBitmap > 0 ? b.tb.iBitmap : 8;
    int cx = tb.button.cx;
    if (tb.minWidth > 0) cx = std::max(cx, tb.minWidth);
    if (tb.maxWidth > 0) cx = std::min(cx, tb.maxWidth);
    return cx;
}

bool itemRect(const ToolBar& tb, size_t index, RECT& r) {
    if (index >= tb.buttons.size() || (tb.buttons[index].tb.fsState & TBSTATE_HIDDEN)) return false;
    LONG x = 0;
    for (size_t i = 0; i < index; ++i) {
        if (!(tb.buttons[i].tb.fsState & TBSTATE_HIDDEN)) x += buttonWidth(tb, tb.buttons[i]);
    }
    r = RECT{x, 0, x + buttonWidth(tb, tb.buttons[index]), tb.button.cy};
    return true;
}

// Applies a state change to a command's button; -1 when the tool bar has no such command.
LRESULT changeState(ToolBar& tb, WPARAM id, BYTE flag, bool on) {
    int i = indexOfCommand(tb, static_cast<int>(id));
    if (i < 0) return FALSE;
    BYTE& s = tb.buttons[static_cast<size_t>(i)].tb.fsState;
    s = on ? static_cast<BYTE>(s | flag) : static_cast<BYTE>(s & ~flag);
    return TRUE;
}

LRESULT toolBarMessage(ToolBar& tb, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    auto index = [&](WPARAM w) { return static_cast<size_t>(static_cast<int>(w)); };
    switch (message) {
    case TB_BUTTONSTRUCTSIZE:
    case TB_AUTOSIZE:
    case TB_SETMAXTEXTROWS:
        return TRUE;
    case TB_ENABLEBUTTON: return changeState(tb, wParam, TBSTATE_ENABLED, LOWORD(lParam) != 0);
    case TB_CHECKBUTTON: return changeState(tb, wParam, TBSTATE_CHECKED, LOWORD(lParam) != 0);
    case TB_PRESSBUTTON: return changeState(tb, wParam, TBSTATE_PRESSED, LOWORD(lParam) != 0);
    case TB_HIDEBUTTON: return changeState(tb, wParam, TBSTATE_HIDDEN, LOWORD(lParam) != 0);
    case TB_ISBUTTONENABLED:
    case TB_ISBUTTONCHECKED:
    case TB_ISBUTTONHIDDEN:
    case TB_GETSTATE: {
        int i = indexOfCommand(tb, static_cast<int>(wParam));
        if (i < 0) return -1;
        BYTE s = tb.buttons[static_cast<size_t>(i)].tb.fsState;
        if (message == TB_GETSTATE) return s;
        BYTE flag = message == TB_ISBUTTONENABLED ? TBSTATE_ENABLED
                    : message == TB_ISBUTTONCHECKED ? TBSTATE_CHECKED : TBSTATE_HIDDEN;
        return (s & flag) ? TRUE : FALSE;
    }
    case TB_SETSTATE: {
        int i = indexOfCommand(tb, static_cast<int>(wParam));
        if (i < 0) return FALSE;
        tb.buttons[static_cast<size_t>(i)].tb.fsState = static_cast<BYTE>(LOWORD(lParam));
        return TRUE;
    }
    case TB_ADDBITMAP: {
        // nothing is drawn: the images are only counted
        int first = tb.images;
        tb.images += static_cast<int>(wParam);
        return first;
    }
    case TB_ADDBUTTONS:
    case TB_INSERTBUTTON: {
        auto* src = reinterpret_cast<LPCTBBUTTON>(lParam);
        if (!src) return FALSE;
        size_t count = message == TB_ADDBUTTONS ? static_cast<size_t>(wParam) : 1;
        size_t at = message == TB_ADDBUTTONS ? tb.buttons.size()
                                             : std::min(index(wParam), tb.buttons.size());
        std::vector<Button> added;
        for (size_t i = 0; i < count; ++i) {
            Button b;
            b.tb = src[i];
            // iString is either an index into a string list (not kept) or a text
            if (b.tb.iString && (static_cast<ULONG_PTR>(b.tb.iString) >> 16) != 0)
                b.text = reinterpret_cast<LPCSTR>(b.tb.iString);
            added.push_back(std::move(b));
        }
        tb.buttons.insert(tb.buttons.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
        return TRUE;
    }
    case TB_DELETEBUTTON:
        if (index(wParam) >= tb.buttons.size()) return FALSE;
        tb.buttons.erase(tb.buttons.begin() + static_cast<std::ptrdiff_t>(index(wParam)));
        return TRUE;
    case TB_GETBUTTON: {
        auto* out = reinterpret_cast<LPTBBUTTON>(lParam);
        if (!out || index(wParam) >= tb.buttons.size()) return FALSE;
        *out = tb.buttons[index(wParam)].tb;
        return TRUE;
    }
    case TB_BUTTONCOUNT: return static_cast<LRESULT>(tb.buttons.size());
    case TB_COMMANDTOINDEX: return indexOfCommand(tb, static_cast<int>(wParam));
    case TB_GETITEMRECT: {
        auto* out = reinterpret_cast<LPRECT>(lParam);
        return out && itemRect(tb, index(wParam), *out) ? TRUE : FALSE;
    }
    case TB_SETBUTTONSIZE:
        tb.button = SIZE{LOWORD(lParam), HIWORD(lParam)};
        return TRUE;
    case TB_GETBUTTONSIZE: return MAKELONG(tb.button.cx, tb.button.cy);
    case TB_SETBITMAPSIZE:
        tb.bitmap = SIZE{LOWORD(lParam), HIWORD(lParam)};
        return TRUE;
    case TB_SETBUTTONWIDTH:
        tb.minWidth = LOWORD(lParam);
        tb.maxWidth = HIWORD(lParam);
        return TRUE;
    case TB_SETSTYLE: tb.style = static_cast<DWORD>(lParam); return 0;
    case TB_GETSTYLE: return tb.style;
    case TB_SETEXTENDEDSTYLE: {
        DWORD old = tb.exStyle;
        tb.exStyle = static_cast<DWORD>(lParam);
        return old;
    }
    case TB_GETEXTENDEDSTYLE: return tb.exStyle;
    case TB_GETBUTTONINFO:
    case TB_SETBUTTONINFO: {
        auto* info = reinterpret_cast<TBBUTTONINFO*>(lParam);
        if (!info) return -1;
        int i = (info->dwMask & TBIF_BYINDEX) ? static_cast<int>(wParam) : indexOfCommand(tb, static_cast<int>(wParam));
        if (i < 0 || static_cast<size_t>(i) >= tb.buttons.size()) return -1;
        Button& b = tb.buttons[static_cast<size_t>(i)];
        if (message == TB_GETBUTTONINFO) {
            if (info->dwMask & TBIF_COMMAND) info->idCommand = b.tb.idCommand;
            if (info->dwMask & TBIF_IMAGE) info->iImage = b.tb.iBitmap;
            if (info->dwMask & TBIF_STATE) info->fsState = b.tb.fsState;
            if (info->dwMask & TBIF_STYLE) info->fsStyle = b.tb.fsStyle;
            if (info->dwMask & TBIF_LPARAM) info->lParam = b.tb.dwData;
            if (info->dwMask & TBIF_SIZE) info->cx = static_cast<WORD>(buttonWidth(tb, b));
            if ((info->dwMask & TBIF_TEXT) && info->pszText && info->cchText > 0)
                copyText(b.text, info->pszText, static_cast<size_t>(info->cchText));
            return i;
        }
        if (info->dwMask & TBIF_COMMAND) b.tb.idCommand = info->idCommand;
        if (info->dwMask & TBIF_IMAGE) b.tb.iBitmap = info->iImage;
        if (info->dwMask & TBIF_STATE) b.tb.fsState = info->fsState;
        if (info->dwMask & TBIF_STYLE) b.tb.fsStyle = info->fsStyle;
        if (info->dwMask & TBIF_LPARAM) b.tb.dwData = info->lParam;
        if (info->dwMask & TBIF_TEXT) b.text = info->pszText ? info->pszText : "";
        return TRUE;
    }
    case WM_SETFONT: tb.font = wParam; return 0;
    case WM_GETFONT: return static_cast<LRESULT>(tb.font);
    default: handled = false; return 0;
    }
}

// The window procedure of a control kept in a table by handle: the table entry answers what it
// handles, the rest goes to the default procedure.
template <class T, LRESULT (*Handle)(T&, UINT, WPARAM, LPARAM, bool&)>
LRESULT tableControlProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& c = controls<T>();
    if (message == WM_NCDESTROY) {
        std::lock_guard<std::mutex> lock(c.mu);
        c.byHandle.erase(h);
    } else if (message != WM_NCCREATE) {
        bool handled = false;
        LRESULT r = 0;
        {
            std::lock_guard<std::mutex> lock(c.mu);
            r = Handle(c.byHandle[h], message, wParam, lParam, handled);
        }
        if (handled) return r;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

LRESULT toolBarProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    return tableControlProc<ToolBar, toolBarMessage>(h, message, wParam, lParam);
}

// Rebars.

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

LRESULT reBarMessage(ReBar& rb, UINT message, WPARAM wParam, LPARAM lParam, bool& handled, HWND& adopt) {
    handled = true;
    auto* info = reinterpret_cast<REBARBANDINFO*>(lParam);
    int i = static_cast<int>(wParam);
    bool valid = i >= 0 && static_cast<size_t>(i) < rb.bands.size();
    switch (message) {
    case RB_INSERTBAND: {
        if (!info) return FALSE;
        Band b;
        writeBand(b, *info);
        size_t at = i < 0 ? rb.bands.size() : std::min(static_cast<size_t>(i), rb.bands.size());
        rb.bands.insert(rb.bands.begin() + static_cast<std::ptrdiff_t>(at), b);
        adopt = b.child;
        return TRUE;
    }
    case RB_DELETEBAND:
        if (!valid) return FALSE;
        rb.bands.erase(rb.bands.begin() + i);
        return TRUE;
    case RB_SETBANDINFO:
        if (!valid || !info) return FALSE;
        writeBand(rb.bands[static_cast<size_t>(i)], *info);
        if (info->fMask & RBBIM_CHILD) adopt = info->hwndChild;
        return TRUE;
    case RB_GETBANDINFO:
        if (!valid || !info) return FALSE;
        readBand(rb.bands[static_cast<size_t>(i)], *info);
        return TRUE;
    case RB_GETBANDCOUNT: return static_cast<LRESULT>(rb.bands.size());
    case RB_GETROWCOUNT: {
        LRESULT rows = 0;
        for (size_t k = 0; k < rb.bands.size(); ++k) {
            if (k == 0 || (rb.bands[k].style & RBBS_BREAK)) ++rows;
        }
        return rows;
    }
    case RB_IDTOINDEX:
        for (size_t k = 0; k < rb.bands.size(); ++k) {
            if (rb.bands[k].id == static_cast<UINT>(wParam)) return static_cast<LRESULT>(k);
        }
        return -1;
    case RB_MAXIMIZEBAND:
    case RB_MINIMIZEBAND:
        if (!valid) return 0;
        rb.bands[static_cast<size_t>(i)].maximized = message == RB_MAXIMIZEBAND;
        return 0;
    default: handled = false; return 0;
    }
}

LRESULT reBarProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& c = controls<ReBar>();
    if (message == WM_NCDESTROY) {
        std::lock_guard<std::mutex> lock(c.mu);
        c.byHandle.erase(h);
    } else if (message == WM_COMMAND || message == WM_NOTIFY) {
        // the bands' notifications are the parent's business
        HWND parent = GetParent(h);
        return parent ? SendMessage(parent, message, wParam, lParam) : 0;
    } else if (message != WM_NCCREATE) {
        bool handled = false;
        HWND adopt = nullptr;
        LRESULT r = 0;
        {
            std::lock_guard<std::mutex> lock(c.mu);
            r = reBarMessage(c.byHandle[h], message, wParam, lParam, handled, adopt);
        }
        // a band's child window becomes the rebar's child
        if (adopt && IsWindow(adopt) && GetParent(adopt) != h) SetParent(adopt, h);
        if (handled) return r;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

// Status bars.

LRESULT statusBarMessage(StatusBar& sb, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    switch (message) {
    case SB_SETTEXT: {
        size_t part = wParam & 0xFF;
        if (part == 0xFF) part = 0;  // the simple mode's one part
        if (part >= sb.parts.size()) return FALSE;
        sb.parts[part].text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
        sb.parts[part].type = static_cast<UINT>(wParam & 0xFF00);
        return TRUE;
    }
    case SB_GETTEXT:
    case SB_GETTEXTLENGTH: {
        size_t part = wParam & 0xFF;
        if (part >= sb.parts.size()) return 0;
        const Part& p = sb.parts[part];
        // without a buffer size, the caller's buffer is taken to hold the whole text
        if (message == SB_GETTEXT && lParam) {
            std::memcpy(reinterpret_cast<LPSTR>(lParam), p.text.c_str(), p.text.size() + 1);
        }
        return MAKELONG(p.text.size(), p.type);
    }
    case SB_SETPARTS: {
        auto* edges = reinterpret_cast<const int*>(lParam);
        size_t n = static_cast<size_t>(wParam);
        if (!edges || n == 0 || n > 256) return FALSE;
        sb.edges.assign(edges, edges + n);
        sb.parts.resize(n);
        return TRUE;
    }
    case SB_GETPARTS: {
        auto* out = reinterpret_cast<int*>(lParam);
        size_t n = std::min(static_cast<size_t>(wParam), sb.edges.size());
        if (out) std::copy(sb.edges.begin(), sb.edges.begin() + static_cast<std::ptrdiff_t>(n), out);
        return static_cast<LRESULT>(sb.edges.size());
    }
    case SB_SIMPLE: sb.simple = wParam != 0; return 0;
    case SB_ISSIMPLE: return sb.simple ? TRUE : FALSE;
    case SB_SETMINHEIGHT: return 0;
    default: handled = false; return 0;
    }
}

LRESULT statusBarProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    return tableControlProc<StatusBar, statusBarMessage>(h, message, wParam, lParam);
}

}  // namespace

WNDPROC rz::detail::controlProc(const char* className) {
    std::string n = className ? className : "";
    if (n == "ToolbarWindow32") return &toolBarProc;
    if (n == "ReBarWindow32") return &reBarProc;
    if (n == "msctls_statusbar32") return &statusBarProc;
    return &DefWindowProc;
}
