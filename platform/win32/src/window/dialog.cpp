// Dialogs from templates (see dialog.h): their creation in dialog units, the dialog procedure's
// calling convention, the modal loop and the dialog keyboard.
#include <win32/debug.h>
#include <win32/dialog.h>
#include <win32/input.h>
#include <win32/menu.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/resource.h>
#include <win32/text.h>
#include <win32/wingdi.h>

#include "window/internal.h"

#include <algorithm>
#include <cstring>

namespace rz::win {

// Builds windows from binary dialog templates, routes their messages through the program's dialog
// procedure and runs them modeless or modal. parseTemplate turns the packed bytes into a
// DialogSpec; createDialog scales it by the dialog font's base units, creates the frame and then
// the controls, and sends WM_INITDIALOG before the dialog is shown. A DialogState, shared between
// the window record and the code running the dialog, carries the font, base units, default button
// and ended flag. modalDialog loops until EndDialog sets that flag, then destroys the window
// itself. Its loop is given IsDialogMessage as a filter, which turns Tab, arrows, Enter, Escape
// and mnemonics into focus moves and commands.
struct DialogState {
    bool ended = false;
    INT_PTR result = 0;
    bool modal = false;
    HFONT font = nullptr;
    bool ownsFont = false;
    int baseX = 6;
    int baseY = 12;
    UINT defId = 0;
    HWND lastFocus = nullptr;
    ~DialogState() {
        if (ownsFont && font) DeleteObject(font);
    }
};

HFONT defaultGuiFont() {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

namespace {

struct ItemSpec {
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    UINT id = 0;
    std::string cls;      // CP932
    std::string text;     // CP932
    UINT textOrdinal = 0;  // a resource number instead of a text (an icon)
};

// The parsed template, still in dialog units. Nothing here points back into the template's memory,
// because strings are converted and copied while reading.
struct DialogSpec {
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    UINT menu = 0;
    std::string cls;
    std::string title;
    int pointSize = 0;
    std::string face;
    std::vector<ItemSpec> items;
    bool extended = false;
    size_t bytes = 0;
};

// Reads the template's little-endian fields one after the other.
struct Reader {
    // Moves forward with every read and has no end to compare against, so the template has to be
    // complete and well formed. The fields are copied with memcpy because they need not lie on
    // their natural boundary.
    const unsigned char* p;
    WORD word() {
        WORD v;
        std::memcpy(&v, p, 2);
        p += 2;
        return v;
    }
    DWORD dword() {
        DWORD v;
        std::memcpy(&v, p, 4);
        p += 4;
        return v;
    }
    short s16() { return static_cast<short>(word()); }
    // Consumes UTF-16 units up to and including the terminating zero, so an empty string still
    // takes two bytes and leaves the reader on the next field.
    std::string text() {
        std::u16string u;
        for (WORD c = word(); c; c = word()) u += static_cast<char16_t>(c);
        return rz::fromUtf16(u);
    }
    // A string or, after 0xFFFF, an ordinal.
    void nameOrOrdinal(std::string& name, UINT& ordinal) {
        WORD first;
        // Peeks without moving: the word is either the ordinal marker or already the first
        // character of the string, which text() has to read again. The words FFFF 0080 give
        // ordinal 0x80, while a single 0000 gives an empty name and leaves the ordinal as it was.
        std::memcpy(&first, p, 2);
        if (first == 0xFFFF) {
            p += 2;
            ordinal = word();
            return;
        }
        name = text();
    }
    void align(size_t n) {
        auto v = reinterpret_cast<uintptr_t>(p);
        // Adds nothing when the address is already aligned. With n = 4, an address ending in 2
        // moves by (4 - 2) % 4 = 2 and one ending in 4 by (4 - 0) % 4 = 0. The address is aligned,
        // not the offset into the template, so the template itself has to start on such a
        // boundary.
        p += (n - v % n) % n;
    }
};

std::string predefinedClass(UINT atom) {
    switch (atom) {
    case 0x80: return "Button";
    case 0x81: return "Edit";
    case 0x82: return "Static";
    case 0x83: return "ListBox";
    case 0x84: return "ScrollBar";
    case 0x85: return "ComboBox";
    default: return "Static";
    }
}

// Handles both template layouts in one pass. The fields have variable length, so each read depends
// on all those before it; a field that is skipped or read at the wrong width shifts everything
// after it.
DialogSpec parseTemplate(LPCDLGTEMPLATE tmpl) {
    DialogSpec d;
    Reader r{reinterpret_cast<const unsigned char*>(tmpl)};
    WORD version = r.word();
    WORD signature = r.word();
    // An extended template starts with version 1 and the signature 0xFFFF. In the plain layout the
    // same four bytes are the style, which is why the other branch steps back four bytes and reads
    // them again as one DWORD.
    bool extended = version == 1 && signature == 0xFFFF;
    d.extended = extended;
    WORD count = 0;
    if (extended) {
        r.dword();  // help id
        d.exStyle = r.dword();
        d.style = r.dword();
    } else {
        r.p -= 4;
        d.style = r.dword();
        d.exStyle = r.dword();
    }
    count = r.word();
    d.x = r.s16();
    d.y = r.s16();
    d.cx = r.s16();
    d.cy = r.s16();
    std::string menuName, clsName;
    UINT menuOrdinal = 0, clsOrdinal = 0;
    r.nameOrOrdinal(menuName, menuOrdinal);
    d.menu = menuOrdinal;
    r.nameOrOrdinal(clsName, clsOrdinal);
    d.cls = clsOrdinal ? predefinedClass(clsOrdinal) : clsName;
    d.title = r.text();
    // The point size and face are present in the data only with this style bit. Reading them
    // without it would swallow the start of the first item.
    if (d.style & DS_SETFONT) {
        d.pointSize = r.word();
        if (extended) {
            r.word();  // weight
            r.word();  // italic, character set
        }
        d.face = r.text();
    }
    for (WORD i = 0; i < count; ++i) {
        // Items start on a DWORD boundary, but the strings and extra data before them can end on
        // any even or odd address, so the gap is skipped ahead of each item.
        r.align(4);
        ItemSpec item;
        if (extended) {
            r.dword();  // help id
            item.exStyle = r.dword();
            item.style = r.dword();
        } else {
            item.style = r.dword();
            item.exStyle = r.dword();
        }
        item.x = r.s16();
        item.y = r.s16();
        item.cx = r.s16();
        item.cy = r.s16();
        // The id is four bytes wide in the extended layout and two in the plain one. createDialog
        // later keeps just the low word in either case.
        item.id = extended ? r.dword() : r.word();
        std::string cls;
        UINT clsAtom = 0;
        r.nameOrOrdinal(cls, clsAtom);
        item.cls = clsAtom ? predefinedClass(clsAtom) : cls;
        r.nameOrOrdinal(item.text, item.textOrdinal);
        // Creation data is skipped, not kept: its length word is read and the reader jumps that
        // many bytes to reach the end of the item.
        WORD extra = r.word();
        r.p += extra;
        d.items.push_back(item);
    }
    d.bytes = static_cast<size_t>(r.p - reinterpret_cast<const unsigned char*>(tmpl));
    return d;
}

// Hands the state to dialogClassProc while CreateWindowEx is still running, when the caller has no
// window handle yet. It is per thread, so dialogs created on different threads at the same time do
// not see each other's state.
thread_local std::shared_ptr<DialogState> t_creating;

// Returns a shared reference taken under the lock, so the state stays alive for the caller even if
// the window is destroyed in the meantime. Null means an unknown window or one that is not a
// dialog.
std::shared_ptr<DialogState> stateOf(HWND h) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(h);
    return w ? w->dialog : nullptr;
}

// The base units of a font: the average width of the Latin letters and the height.
void baseUnits(HFONT font, int& x, int& y) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SIZE size{};
    const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    GetTextExtentPoint32(dc, letters, 52, &size);
    // Averages the 52 letters and rounds to the nearest pixel in integers: a width of 312 gives
    // 312 / 26 = 12, then (12 + 1) / 2 = 6. The lower bound of 1 keeps later scaling from
    // collapsing every size to zero.
    x = std::max(1, static_cast<int>((size.cx / 26 + 1) / 2));
    y = std::max(1, static_cast<int>(tm.tmHeight));
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
}

// Creates the frame hidden, attaches the state and procedure, adds the controls, and then lets the
// procedure initialise. Program code can run during many of these steps and may destroy the
// dialog, hence the repeated IsWindow checks. Returns null when there is no template, when
// creation fails or when the dialog is gone by the end.
HWND createDialog(HINSTANCE instance, LPCDLGTEMPLATE tmpl, HWND owner, DLGPROC proc, LPARAM param, bool modal) {
    if (!tmpl) return nullptr;
    DialogSpec spec = parseTemplate(tmpl);
    auto ds = std::make_shared<DialogState>();
    ds->modal = modal;
    if (spec.style & DS_SETFONT) {
        HDC dc = GetDC(nullptr);
        // A negative height asks CreateFont for a character height instead of a cell height. Nine
        // points at 96 dots per inch give -(9 * 96 / 72) = -12.
        int height = -MulDiv(spec.pointSize, GetDeviceCaps(dc, LOGPIXELSY), 72);
        ReleaseDC(nullptr, dc);
        ds->font = CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, spec.face.c_str());
        // Marks the font for deletion with the state. The stock font taken below as a fallback
        // leaves this false, since it was not created here.
        ds->ownsFont = ds->font != nullptr;
    }
    if (!ds->font) ds->font = defaultGuiFont();
    baseUnits(ds->font, ds->baseX, ds->baseY);
    // Dialog units are quarters of the base width and eighths of the base height. With base units
    // 6 and 12, a width of 50 becomes 50 * 6 / 4 = 75 pixels and a height of 14 becomes 14 * 12 /
    // 8 = 21.
    auto px = [&](int v, bool horizontal) { return MulDiv(v, horizontal ? ds->baseX : ds->baseY, horizontal ? 4 : 8); };
    RECT client{0, 0, px(spec.cx, true), px(spec.cy, false)};
    HMENU menu = spec.menu ? LoadMenu(instance, MAKEINTRESOURCE(spec.menu)) : nullptr;
    // WS_VISIBLE is held back so that the frame does not appear before its controls exist and
    // WM_INITDIALOG has run. The original bit in spec.style is looked at again at the end.
    DWORD style = spec.style & ~(WS_VISIBLE | DS_SETFONT);
    RECT frame = client;
    // The template's size is that of the client area, so the frame, caption and menu are added
    // around it to get the window size.
    AdjustWindowRectEx(&frame, style, menu != nullptr, spec.exStyle);
    int w = frame.right - frame.left, h = frame.bottom - frame.top;
    int x = px(spec.x, true), y = px(spec.y, false);
    HWND top = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    if (!(style & WS_CHILD)) {
        RECT area{};
        if (top && !(spec.style & DS_ABSALIGN)) {
            // relative to the owner's client area, as Windows places them
            POINT o{0, 0};
            ClientToScreen(top, &o);
            x += o.x;
            y += o.y;
        }
        RECT screen{};
        SystemParametersInfo(SPI_GETWORKAREA, 0, &screen, 0);
        if (spec.style & (DS_CENTER | DS_CENTERMOUSE)) {
            // over the owner while it is on the screen; an owner moved away or minimised would
            // take the dialog out of reach, so then over the work area
            area = screen;
            RECT ownerRect{}, shown{};
            if (top && IsWindowVisible(top) && !IsIconic(top) && GetWindowRect(top, &ownerRect) &&
                IntersectRect(&shown, &ownerRect, &screen))
                area = ownerRect;
            x = area.left + (area.right - area.left - w) / 2;
            y = area.top + (area.bottom - area.top - h) / 2;
        }
        // a dialog stays on the work area, its title bar first when it is larger than the screen
        x = std::max<int>(screen.left, std::min<int>(x, screen.right - w));
        // The upper limit is applied first and the lower one last, so the top edge wins when both
        // cannot hold. In a work area from 0 to 600 a height of 700 gives at most -100, which the
        // max raises to 0.
        y = std::max<int>(screen.top, std::min<int>(y, screen.bottom - h));
    }
    std::string cls = spec.cls.empty() ? "#32770" : spec.cls;
    // Set before CreateWindowEx because the window procedure already receives messages during that
    // call and DefDlgProc looks up the state for them. It is cleared straight afterwards so that
    // windows created later on this thread do not pick it up.
    t_creating = ds;
    HWND dlg = CreateWindowEx(spec.exStyle, cls.c_str(), spec.title.c_str(), style, x, y, w, h,
                              (style & WS_CHILD) ? owner : top, menu, instance, nullptr);
    t_creating.reset();
    if (!dlg) {
        if (menu) DestroyMenu(menu);
        return nullptr;
    }
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        // Stores the state again for templates that name their own window class, whose procedure
        // need not pass through dialogClassProc.
        if (Window* wd = find(dlg)) wd->dialog = ds;
    }
    // The procedure is set after the frame exists, so it does not see the frame's creation
    // messages. WM_SETFONT below is sent with it already in place, ahead of WM_INITDIALOG.
    SetWindowLongPtr(dlg, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    SendMessage(dlg, WM_SETFONT, reinterpret_cast<WPARAM>(ds->font), FALSE);
    HWND firstTab = nullptr;
    for (const ItemSpec& item : spec.items) {
        std::string itemClass = item.cls.empty() ? "Static" : item.cls;
        // Controls are created in template order, and the tab and group searches below later walk
        // these children. WS_CHILD is forced on whatever the template says, and the id travels in
        // the menu parameter as CreateWindowEx expects for a child.
        HWND c = CreateWindowEx(item.exStyle | WS_EX_NOPARENTNOTIFY, itemClass.c_str(),
                                item.textOrdinal ? "" : item.text.c_str(), item.style | WS_CHILD, px(item.x, true),
                                px(item.y, false), px(item.cx, true), px(item.cy, false), dlg,
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(static_cast<WORD>(item.id))), instance, nullptr);
        if (!c) {
            // One control that cannot be created takes the whole dialog down, unless the template
            // carries DS_NOFAILCREATE, in which case that control is left out.
            if (!(spec.style & DS_NOFAILCREATE)) {
                DestroyWindow(dlg);
                return nullptr;
            }
            continue;
        }
        SendMessage(c, WM_SETFONT, reinterpret_cast<WPARAM>(ds->font), FALSE);
        if (item.textOrdinal) {
            if (HICON icon = LoadIcon(instance, MAKEINTRESOURCE(item.textOrdinal))) SendMessage(c, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
        }
        if (!firstTab && (item.style & WS_TABSTOP) && !(item.style & WS_DISABLED)) firstTab = c;
        // The class is checked too, because the low style bits mean something else for other
        // control classes. If several buttons carry the default style, the last one sets the id.
        if ((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && upper(itemClass) == "BUTTON") ds->defId = static_cast<WORD>(item.id);
    }
    if (!IsWindow(dlg)) return nullptr;
    // A nonzero answer to WM_INITDIALOG asks for the focus to go to the first tab stop; zero means
    // the procedure has placed the focus itself. The control is checked again since the procedure
    // may have destroyed it.
    if (SendMessage(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTab), param) && firstTab && IsWindow(firstTab))
        SetFocus(firstTab);
    // If the procedure called EndDialog during WM_INITDIALOG, the dialog stays hidden instead of
    // flashing up.
    if (IsWindow(dlg) && (spec.style & WS_VISIBLE) && !ds->ended) ShowWindow(dlg, SW_SHOWNORMAL);
    return IsWindow(dlg) ? dlg : nullptr;
}

const DLGTEMPLATE* templateOf(HINSTANCE instance, LPCSTR name) {
    HRSRC found = FindResource(instance, name, RT_DIALOG);
    return found ? static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(instance, found))) : nullptr;
}

bool tabStop(HWND c) {
    DWORD style = static_cast<DWORD>(GetWindowLong(c, GWL_STYLE));
    return (style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// Returns the character after the first single ampersand, in upper case for Latin letters, or 0 if
// there is none. In "Cut && &Paste" the doubled ampersand is stepped over as a literal one and the
// result is 'P'. An ampersand at the very end has nothing after it and does not count.
UINT mnemonicOf(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (rz::isLeadByte(c)) {
            ++i;
            continue;
        }
        if (c != '&') continue;
        unsigned char n = static_cast<unsigned char>(text[i + 1]);
        if (n == '&') {
            ++i;
            continue;
        }
        return n >= 'a' && n <= 'z' ? n - 'a' + 'A' : n;
    }
    return 0;
}

// The control that answers a mnemonic: a button with it, or the tab stop after a static with it.
bool dialogMnemonic(HWND dlg, UINT key) {
    key = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
    std::vector<HWND> controls;
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) controls.push_back(c);
    for (size_t i = 0; i < controls.size(); ++i) {
        HWND c = controls[i];
        DWORD style = static_cast<DWORD>(GetWindowLong(c, GWL_STYLE));
        if (!(style & WS_VISIBLE) || (style & WS_DISABLED)) continue;
        char text[256] = {0};
        GetWindowText(c, text, sizeof text);
        // Hidden and disabled controls were passed over above, so a mnemonic they share with a
        // usable control still reaches the usable one. The first match in child order decides.
        if (mnemonicOf(text) != key) continue;
        UINT code = static_cast<UINT>(SendMessage(c, WM_GETDLGCODE, 0, 0));
        // A label cannot take the focus, so it passes the mnemonic on to the next tab stop after
        // it. Without one the key counts as unhandled.
        if (code & DLGC_STATIC) {
            for (size_t k = i + 1; k < controls.size(); ++k) {
                if (tabStop(controls[k])) {
                    SetFocus(controls[k]);
                    return true;
                }
            }
            return false;
        }
        if (code & DLGC_BUTTON) {
            SetFocus(c);
            SendMessage(c, BM_CLICK, 0, 0);
            return true;
        }
        SetFocus(c);
        return true;
    }
    return false;
}

}  // namespace

// Asks the program's dialog procedure first and falls back to DefDlgProc when it returns zero. A
// nonzero return means handled, and the real result is then usually read from DWLP_MSGRESULT.
LRESULT dialogClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE && t_creating) {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        if (Window* w = find(h)) w->dialog = t_creating;
    }
    auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtr(h, DWLP_DLGPROC));
    if (proc) {
        // Cleared before each call so that a procedure that returns TRUE without setting a result
        // yields 0 and not the result of an earlier message.
        SetWindowLongPtr(h, DWLP_MSGRESULT, 0);
        INT_PTR r = proc(h, message, wParam, lParam);
        if (r) {
            switch (message) {
            // For these messages the return value is itself the answer, such as a brush for the
            // colour messages, so it bypasses DWLP_MSGRESULT.
            case WM_INITDIALOG:
            case WM_CTLCOLORMSGBOX:
            case WM_CTLCOLOREDIT:
            case WM_CTLCOLORLISTBOX:
            case WM_CTLCOLORBTN:
            case WM_CTLCOLORDLG:
            case WM_CTLCOLORSCROLLBAR:
            case WM_CTLCOLORSTATIC: return r;
            default: return IsWindow(h) ? GetWindowLongPtr(h, DWLP_MSGRESULT) : 0;
            }
        }
        if (!IsWindow(h)) return 0;
    }
    return DefDlgProc(h, message, wParam, lParam);
}

}  // namespace rz::win

using namespace rz::win;

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<DialogState> ds = stateOf(dialog);
    switch (message) {
    case WM_SETFONT:
        if (ds) ds->font = reinterpret_cast<HFONT>(wParam);
        return 0;
    case WM_GETFONT: return ds ? reinterpret_cast<LRESULT>(ds->font) : 0;
    case WM_CLOSE: {
        HWND cancel = GetDlgItem(dialog, IDCANCEL);
        // Closing is turned into a Cancel command and destroys nothing here. The dialog procedure
        // has to react to IDCANCEL by ending or destroying the dialog.
        PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        return 0;
    }
    // The high word tells an existing default id from none. IsDialogMessage falls back to IDOK
    // when it gets 0.
    case DM_GETDEFID: return ds && ds->defId ? MAKELONG(ds->defId, DC_HASDEFID) : 0;
    case DM_SETDEFID:
        if (ds) ds->defId = static_cast<UINT>(wParam);
        return TRUE;
    case WM_NEXTDLGCTL: {
        // With a nonzero lParam, wParam is the handle of the control to focus; otherwise wParam is
        // a direction, nonzero meaning backwards from the current focus.
        HWND next = lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
        if (next) SetFocus(next);
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            // Remembers the focused control on deactivation so that the branch below can return to
            // it. On activation it must still exist and belong to this dialog; if not, the first
            // tab stop is used, or the dialog itself when there is none.
            if (ds) ds->lastFocus = GetFocus();
        } else {
            HWND f = ds && IsWindow(ds->lastFocus) && IsChild(dialog, ds->lastFocus) ? ds->lastFocus : GetNextDlgTabItem(dialog, nullptr, FALSE);
            SetFocus(f ? f : dialog);
        }
        return 0;
    case WM_COMMAND: return 0;
    default: return DefWindowProc(dialog, message, wParam, lParam);
    }
}

bool rz::readDialogTemplate(LPCDLGTEMPLATE dialogTemplate, DialogTemplateInfo& info) {
    if (!dialogTemplate) return false;
    DialogSpec spec = parseTemplate(dialogTemplate);
    info.style = spec.style;
    info.exStyle = spec.exStyle;
    info.x = spec.x;
    info.y = spec.y;
    info.cx = spec.cx;
    info.cy = spec.cy;
    info.title = spec.title;
    info.pointSize = spec.pointSize;
    info.face = spec.face;
    info.itemCount = static_cast<WORD>(spec.items.size());
    info.extended = spec.extended;
    info.bytes = spec.bytes;
    info.itemClasses.clear();
    for (const ItemSpec& item : spec.items) info.itemClasses.push_back(item.cls);
    return true;
}

HWND CreateDialogIndirectParam(HINSTANCE instance, LPCDLGTEMPLATE dialogTemplate, HWND owner, DLGPROC proc, LPARAM initParam) {
    return createDialog(instance, dialogTemplate, owner, proc, initParam, false);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM initParam) {
    const DLGTEMPLATE* t = templateOf(instance, templateName);
    if (!t) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return createDialog(instance, t, owner, proc, initParam, false);
}

namespace rz::win {
// Returns the value given to EndDialog, IDCANCEL if the loop stops without one, or -1 if the
// dialog could not be created. The state is held here by a shared pointer, so the ended flag and
// result remain readable after the window is gone.
INT_PTR modalDialog(HINSTANCE instance, LPCDLGTEMPLATE dialogTemplate, HWND owner, DLGPROC proc, LPARAM initParam,
                    rz::ModalKind kind) {
    HWND dlg = createDialog(instance, dialogTemplate, owner, proc, initParam, true);
    if (!dlg) return -1;
    std::shared_ptr<DialogState> ds = stateOf(dlg);
    HWND top = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    // The owner is enabled again at the end only if this call disabled it. With nested dialogs, an
    // owner already disabled by an outer one stays disabled.
    bool ownerWasEnabled = top && IsWindowEnabled(top);
    if (ownerWasEnabled) EnableWindow(top, FALSE);
    if (!ds->ended && IsWindow(dlg)) ShowWindow(dlg, SW_SHOWNORMAL);
    bool ran = rz::runModalLoop(kind, dlg, [&] { return ds->ended; },
                                [&](MSG& m) { return IsDialogMessage(dlg, &m) != FALSE; });
    INT_PTR result = ds->ended ? ds->result : IDCANCEL;
    if (!ran && !ds->ended) {
        char title[256] = {0};
        GetWindowText(dlg, title, sizeof title);
        OutputDebugString((std::string("Dialog [") + title + "] -> 2 (nobody to answer)\n").c_str());
    }
    if (ownerWasEnabled && IsWindow(top)) {
        // The owner is enabled and activated before the dialog is destroyed. In the opposite order
        // the system would look for a window to activate while the owner could not be chosen, and
        // another program's window could come to the front.
        EnableWindow(top, TRUE);
        SetActiveWindow(top);
    }
    if (IsWindow(dlg)) DestroyWindow(dlg);
    return result;
}
}  // namespace rz::win

INT_PTR DialogBoxIndirectParam(HINSTANCE instance, LPCDLGTEMPLATE dialogTemplate, HWND owner, DLGPROC proc, LPARAM initParam) {
    return modalDialog(instance, dialogTemplate, owner, proc, initParam, rz::ModalKind::Dialog);
}

INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM initParam) {
    const DLGTEMPLATE* t = templateOf(instance, templateName);
    if (!t) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return -1;
    }
    return DialogBoxIndirectParam(instance, t, owner, proc, initParam);
}

// Records the result and hides the dialog but does not destroy it, so a dialog procedure can keep
// using its handle after the call. modalDialog destroys the window once its loop has seen the
// flag.
BOOL EndDialog(HWND dialog, INT_PTR result) {
    std::shared_ptr<DialogState> ds = stateOf(dialog);
    if (!ds) return FALSE;
    ds->ended = true;
    ds->result = result;
    ShowWindow(dialog, SW_HIDE);
    // the loop looks again
    PostMessage(dialog, WM_NULL, 0, 0);
    return TRUE;
}

namespace {
// The tab stops in z-order; a visible, enabled child with WS_EX_CONTROLPARENT (a property page)
// lends its own controls to the order in its place.
void collectTabStops(HWND parent, HWND control, std::vector<HWND>& stops) {
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        DWORD style = static_cast<DWORD>(GetWindowLong(c, GWL_STYLE));
        bool container = (GetWindowLong(c, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) && (style & WS_VISIBLE) &&
                         !(style & WS_DISABLED);
        if (container)
            collectTabStops(c, control, stops);
        else if (tabStop(c) || c == control)
            stops.push_back(c);
    }
}
}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> stops;
    collectTabStops(dialog, control, stops);
    if (stops.empty()) return nullptr;
    auto it = std::find(stops.begin(), stops.end(), control);
    size_t n = stops.size();
    // A control that is not in the list starts just outside it: going forward, n - 1 makes the
    // first candidate index 0, and going backwards, 0 makes it n - 1.
    size_t at = it == stops.end() ? (previous ? 0 : n - 1) : static_cast<size_t>(it - stops.begin());
    for (size_t k = 1; k <= n; ++k) {
        size_t i = previous ? (at + n - k) % n : (at + k) % n;
        // Checked again because the list can contain the starting control without it being a tab
        // stop. The search wraps: from index 2 of 3, the next is (2 + 1) % 3 = 0. After n steps it
        // is back at the start.
        if (tabStop(stops[i])) return stops[i];
    }
    return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> all;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) all.push_back(c);
    auto it = std::find(all.begin(), all.end(), control);
    if (it == all.end()) return control;
    // the group: from the last WS_GROUP at or before the control to the next WS_GROUP
    size_t at = static_cast<size_t>(it - all.begin()), first = at;
    while (first > 0 && !(GetWindowLong(all[first], GWL_STYLE) & WS_GROUP)) --first;
    size_t last = at + 1;
    while (last < all.size() && !(GetWindowLong(all[last], GWL_STYLE) & WS_GROUP)) ++last;
    size_t n = last - first;
    for (size_t k = 1; k <= n; ++k) {
        // Moves within the group and wraps at its ends. For a group at indexes 4 to 6 with the
        // control at 4, going backwards gives 4 + (0 + 3 - 1) % 3 = 6.
        size_t i = first + (previous ? (at - first + n - k) % n : (at - first + k) % n);
        DWORD style = static_cast<DWORD>(GetWindowLong(all[i], GWL_STYLE));
        if ((style & WS_VISIBLE) && !(style & WS_DISABLED)) return all[i];
    }
    return control;
}

// TRUE means the message is finished, including the case where it was translated and dispatched
// here, so the caller must not dispatch it again. FALSE is returned for messages that belong to
// neither the dialog nor its children.
BOOL IsDialogMessage(HWND dialog, LPMSG msg) {
    if (!msg || !IsWindow(dialog) || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) return FALSE;
    HWND focus = GetFocus();
    // Asks the receiving control which keys it wants for itself, passing the message along so that
    // the answer can depend on the key. Keys it claims fall through to normal dispatch.
    UINT code = focus ? static_cast<UINT>(SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg))) : 0;
    if (msg->message == WM_KEYDOWN && !(code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))) {
        switch (msg->wParam) {
        case VK_TAB:
            if (!(code & DLGC_WANTTAB)) {
                HWND next = GetNextDlgTabItem(dialog, focus, (GetKeyState(VK_SHIFT) & 0x8000) != 0);
                if (next) SetFocus(next);
                return TRUE;
            }
            break;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (!(code & DLGC_WANTARROWS) && focus) {
                HWND next = GetNextDlgGroupItem(dialog, focus, msg->wParam == VK_LEFT || msg->wParam == VK_UP);
                if (next && next != focus) SetFocus(next);
                return TRUE;
            }
            break;
        case VK_RETURN: {
            LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
            UINT id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
            // A focused push button takes Enter for itself, ahead of the dialog's default button.
            if (code & DLGC_DEFPUSHBUTTON || code & DLGC_UNDEFPUSHBUTTON) id = static_cast<UINT>(GetDlgCtrlID(focus));
            HWND button = GetDlgItem(dialog, static_cast<int>(id));
            // A disabled button swallows Enter without a command. If no control has the id, the
            // command is sent all the same with a null handle, so a dialog without an OK button
            // still hears of it.
            if (!button || IsWindowEnabled(button))
                SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
            return TRUE;
        }
        case VK_ESCAPE:
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
            return TRUE;
        default: break;
        }
    }
    if (msg->message == WM_SYSCHAR && dialogMnemonic(dialog, static_cast<UINT>(msg->wParam))) return TRUE;
    // Without Alt, a plain character works as a mnemonic as long as the focused control does not
    // take characters, as an edit field does. Space and control characters are left out.
    if (msg->message == WM_CHAR && !(code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) && msg->wParam > ' ' &&
        dialogMnemonic(dialog, static_cast<UINT>(msg->wParam)))
        return TRUE;
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}

// Uses the base units measured when this dialog was created, so the result matches the scaling of
// its own controls. A rectangle right edge of 100 with base width 6 becomes 150.
BOOL MapDialogRect(HWND dialog, LPRECT rect) {
    std::shared_ptr<DialogState> ds = stateOf(dialog);
    if (!ds || !rect) return FALSE;
    rect->left = MulDiv(rect->left, ds->baseX, 4);
    rect->right = MulDiv(rect->right, ds->baseX, 4);
    rect->top = MulDiv(rect->top, ds->baseY, 8);
    rect->bottom = MulDiv(rect->bottom, ds->baseY, 8);
    return TRUE;
}

// Measures the default GUI font, not the font of a particular dialog; MapDialogRect is the one to
// use for a dialog with its own font. The width is in the low word and the height in the high
// word.
LONG GetDialogBaseUnits() {
    int x = 6, y = 12;
    baseUnits(defaultGuiFont(), x, y);
    return MAKELONG(x, y);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND b = GetDlgItem(dialog, id);
    if (!b) return FALSE;
    SendMessage(b, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    HWND b = GetDlgItem(dialog, id);
    return b ? static_cast<UINT>(SendMessage(b, BM_GETCHECK, 0, 0)) : 0;
}
