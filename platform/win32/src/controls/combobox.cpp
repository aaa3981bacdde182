// Combo boxes (see win32/combobox.h): the items live in a pop-up list box of the box's own that
// is shown below the field while dropped; its clicks and the box's keys choose. An owner-drawn
// box's list is owner-drawn too: what it asks of the box goes on to the box's parent as the
// box's own request, and the field is drawn by the parent as item ODS_COMBOBOXEDIT.
#include <win32/combobox.h>
#include <win32/dialog.h>
#include <win32/edit.h>
#include <win32/input.h>
#include <win32/listbox.h>
#include <win32/ownerdraw.h>
#include <win32/wingdi.h>

#include "commctrl/common.h"

#include <algorithm>
#include <type_traits>

namespace rz::controls {

namespace {

// What the box keeps beside its list. Items and the current selection are not copied here: they
// are asked of the list each time, so the two cannot disagree.
struct ComboState {
    HWND list = nullptr;  // the pop-up list with the items
    HWND edit = nullptr;  // CBS_DROPDOWN's edit field
    // The procedure the list had before listPopupProc replaced it; messages not handled there go
    // on to it.
    WNDPROC listProc = nullptr;
    // Null until WM_SETFONT; paint then uses the default GUI font. The box does not delete it.
    HFONT font = nullptr;
    int dropHeight = 0;  // the height the box was given: field and list together
    // Works as a minimum: 0, or anything narrower than the field, gives a list as wide as the
    // field.
    int droppedWidth = 0;
    bool dropped = false;
    int before = -1;  // the selection when the list opened
    bool settingEdit = false;  // the box itself puts text into its edit field
    int fieldItemHeight = 0;   // owner-drawn: the field's item height as the parent measured it
};

// Text the box puts into its edit field: no CBN_EDITCHANGE, which is for the user's typing.
void setEditText(HWND h, HWND edit, const char* text) {
    // The flag has to span the SetWindowText call, because an EN_CHANGE sent during it arrives in
    // WM_COMMAND before the call returns and is held back there.
    change<ComboState>(h, [](ComboState& st) { st.settingEdit = true; return 0; });
    SetWindowText(edit, text);
    change<ComboState>(h, [](ComboState& st) { st.settingEdit = false; return 0; });
}

bool ownerDrawn(HWND h) {
    return (static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
}

// A measured item height of 20 gives a field of 26. Zero means the parent has not measured one,
// and then a font 16 high gives 24.
int fieldHeight(HWND h, HFONT font) {
    int measured = stateOf<ComboState>(h).fieldItemHeight;
    return measured > 0 ? measured + 6 : fontHeight(h, font) + 8;
}

// The owner-drawn field's height: the parent measures item -1.
void measureField(HWND h, HFONT font) {
    HWND parent = GetParent(h);
    if (!parent || !ownerDrawn(h)) return;
    MEASUREITEMSTRUCT mis{ODT_COMBOBOX, static_cast<UINT>(GetDlgCtrlID(h)), static_cast<UINT>(-1), 0, 0, 0};
    // The font's height is filled in beforehand, so a parent that leaves the structure alone still
    // gets a usable field.
    mis.itemHeight = static_cast<UINT>(fontHeight(h, font) + 2);
    SendMessage(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    // At least 1, because fieldHeight reads 0 as not measured.
    int height = std::max(1, static_cast<int>(mis.itemHeight));
    change<ComboState>(h, [&](ComboState& st) { st.fieldItemHeight = height; return 0; });
}

// A request of the list made the box's own: the box's control type, id and window.
template <class Request>
void asTheBoxs(LPARAM lParam, UINT id, HWND box) {
    // The structure is changed in place, so whatever the parent writes into it, such as an item
    // height, is there for the list when the message returns.
    auto* request = reinterpret_cast<Request*>(lParam);
    request->CtlType = ODT_COMBOBOX;
    request->CtlID = id;
    // MEASUREITEMSTRUCT has no hwndItem member, hence the compile-time test.
    if constexpr (!std::is_same_v<Request, MEASUREITEMSTRUCT>) request->hwndItem = box;
}

// What the owner-drawn list asks of the box goes to the box's parent, as the box's request.
LRESULT relayOwnerRequest(HWND h, UINT message, LPARAM lParam) {
    HWND parent = GetParent(h);
    if (!parent || !lParam) return 0;
    auto id = static_cast<UINT>(GetDlgCtrlID(h));
    switch (message) {
    case WM_MEASUREITEM: asTheBoxs<MEASUREITEMSTRUCT>(lParam, id, h); break;
    case WM_DRAWITEM: asTheBoxs<DRAWITEMSTRUCT>(lParam, id, h); break;
    case WM_DELETEITEM: asTheBoxs<DELETEITEMSTRUCT>(lParam, id, h); break;
    case WM_COMPAREITEM: asTheBoxs<COMPAREITEMSTRUCT>(lParam, id, h); break;
    default: return 0;
    }
    // The parent's result goes back to the list, which needs it for WM_COMPAREITEM to order its
    // items.
    return SendMessage(parent, message, id, lParam);
}

// SendMessage returns after the parent has handled the code, and the handler may destroy the box.
// Callers that go on using the window check IsWindow first.
void notify(HWND h, int code) {
    HWND parent = GetParent(h);
    if (parent)
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(h), code), reinterpret_cast<LPARAM>(h));
}

// No list and no selection look the same to callers, as CB_ERR and LB_ERR are both -1.
int currentSelection(HWND h) {
    ComboState s = stateOf<ComboState>(h);
    return s.list ? static_cast<int>(SendMessage(s.list, LB_GETCURSEL, 0, 0)) : CB_ERR;
}

// Gives an empty string for a missing list, a negative index or a length the list reports as an
// error, so callers can pass currentSelection straight in.
std::string itemText(HWND list, int index) {
    if (!list || index < 0) return std::string();
    LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length <= 0) return std::string();
    // One more byte for the terminator LB_GETTEXT writes; the resize below drops it again. "Red"
    // takes 4 bytes and ends as 3.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(std::strlen(text.c_str()));
    return text;
}

// The field shows the selection: drawn by the box, or put into its edit field.
void showSelection(HWND h) {
    ComboState s = stateOf<ComboState>(h);
    if (s.edit) {
        int sel = currentSelection(h);
        // Without a selection the edit field keeps its text, so what the user typed survives.
        // Callers that want it empty clear it themselves.
        if (sel >= 0) setEditText(h, s.edit, itemText(s.list, sel).c_str());
    }
    InvalidateRect(h, nullptr, TRUE);
}

// Ends the dropped state, keeping the list's selection if chosen and putting the earlier one back
// if not. On a closed box it does nothing, so callers need not test first.
void closeUp(HWND h, bool chosen) {
    // The flag is cleared before anything is hidden or sent. A nested call, say from a focus
    // change in the parent's handler, then finds the list closed and returns.
    ComboState s = change<ComboState>(h, [](ComboState& st) {
        ComboState copy = st;
        st.dropped = false;
        return copy;
    });
    if (!s.dropped) return;
    ShowWindow(s.list, SW_HIDE);
    // Arrow keys and mouse movement have been moving the list's real selection meanwhile, so
    // cancelling must restore it before the field is redrawn.
    if (!chosen) SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(s.before), 0);
    showSelection(h);
    // each notification may end the box
    notify(h, chosen ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (!IsWindow(h)) return;
    notify(h, CBN_CLOSEUP);
    if (!IsWindow(h)) return;
    // Reopening and accepting the same item is no change: with before 2, only a selection other
    // than 2 is reported.
    if (chosen && currentSelection(h) != s.before) notify(h, CBN_SELCHANGE);
}

void dropDown(HWND h) {
    ComboState s = stateOf<ComboState>(h);
    if (s.dropped || !s.list || !IsWindowEnabled(h)) return;
    // Sent before the list is measured and shown, so a parent that fills the list on CBN_DROPDOWN
    // has its items in place.
    notify(h, CBN_DROPDOWN);
    if (!IsWindow(h)) return;
    RECT field{};
    GetWindowRect(h, &field);
    // dropHeight covers field and list together: 200 with a field of 24 leaves 176 for the list.
    // The floor keeps room for one item when the box was created no taller than its field.
    int height = std::max(s.dropHeight - (field.bottom - field.top),
                          static_cast<int>(SendMessage(s.list, LB_GETITEMHEIGHT, 0, 0)) + 2);
    int width = std::max<int>(s.droppedWidth, field.right - field.left);
    // Read after CBN_DROPDOWN, so a selection the parent makes in its handler counts as the one to
    // return to on cancel.
    int before = static_cast<int>(SendMessage(s.list, LB_GETCURSEL, 0, 0));
    change<ComboState>(h, [&](ComboState& st) {
        st.dropped = true;
        st.before = before;
        return 0;
    });
    // The list is a pop-up placed in screen coordinates, which is what GetWindowRect gave.
    // SWP_NOACTIVATE leaves activation where it is.
    SetWindowPos(s.list, HWND_TOP, field.left, field.bottom, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The focus must be in the box or its edit field, since losing it is what closes the list when
    // the user turns elsewhere.
    if (GetFocus() != h && !(s.edit && GetFocus() == s.edit)) SetFocus(s.edit ? s.edit : h);
}

// A closed field's arrow or letter: the selection moves and the parent hears of it.
void moveSelection(HWND h, int to) {
    ComboState s = stateOf<ComboState>(h);
    int count = static_cast<int>(SendMessage(s.list, LB_GETCOUNT, 0, 0));
    if (count <= 0) return;
    // Callers may step past either end. With 5 items, Down on the last asks for 5, becomes 4,
    // equals the present selection and returns without a notification.
    to = std::clamp(to, 0, count - 1);
    int was = static_cast<int>(SendMessage(s.list, LB_GETCURSEL, 0, 0));
    if (to == was) return;
    SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(to), 0);
    if (s.dropped) return;  // the choice is made when the list closes
    showSelection(h);
    notify(h, CBN_SELCHANGE);
}

// Stands in front of the list's own procedure and turns mouse input into a choice for the box,
// whose handle is in the list's user data.
LRESULT listPopupProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    auto combo = reinterpret_cast<HWND>(GetWindowLongPtr(list, GWLP_USERDATA));
    WNDPROC base = combo ? stateOf<ComboState>(combo).listProc : nullptr;
    // Needed while create is still running: the list is already subclassed before listProc is
    // stored in the state.
    if (!base) base = listBoxProc;
    switch (message) {
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;  // the box keeps the focus
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN: {
        // The result holds the item in its low word and a nonzero high word when the point is
        // outside the list. Such points neither move the selection nor close the list.
        LRESULT at = CallWindowProc(base, list, LB_ITEMFROMPOINT, 0, lParam);
        if (HIWORD(at) == 0) CallWindowProc(base, list, LB_SETCURSEL, LOWORD(at), 0);
        // The selection was already moved above, so closeUp accepts the item under the pointer.
        // Its notifications may destroy the box and this list with it, so nothing touches either
        // afterwards.
        if (message == WM_LBUTTONDOWN && HIWORD(at) == 0 && combo) closeUp(combo, true);
        return 0;
    }
    case WM_LBUTTONUP:
    // The press already made the choice, so the rest of the click is kept from the list's own
    // procedure.
    case WM_LBUTTONDBLCLK: return 0;
    default: return CallWindowProc(base, list, message, wParam, lParam);
    }
}

void paint(HWND h, HDC dc) {
    RECT r;
    GetClientRect(h, &r);
    // BF_ADJUST shrinks r to the area inside the edge; the arrow and face below are laid out in
    // what remains.
    DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    ComboState s = stateOf<ComboState>(h);
    bool enabled = IsWindowEnabled(h) != FALSE;
    int button = GetSystemMetrics(SM_CXVSCROLL);
    RECT arrow{std::max(r.left, r.right - button), r.top, r.right, r.bottom};
    DrawFrameControl(dc, &arrow, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (enabled ? 0u : DFCS_INACTIVE) |
                                                  (s.dropped ? DFCS_PUSHED : 0u));
    if (s.edit) return;  // the edit field draws its text
    RECT face{r.left, r.top, arrow.left, r.bottom};
    HWND parent = GetParent(h);
    // The parent may supply the background, asked with the box's own handle. That brush stays the
    // parent's and the fallback is a system brush, so neither is deleted here.
    HBRUSH brush = parent ? reinterpret_cast<HBRUSH>(
                                SendMessage(parent, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(h)))
                          : nullptr;
    FillRect(dc, &face, brush ? brush : GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    // While the list is open it shows the highlight itself, so the field is drawn plain.
    bool focused = GetFocus() == h && !s.dropped;
    RECT text = face;
    InflateRect(&text, -1, -1);
    if (ownerDrawn(h)) {
        int sel = currentSelection(h);
        UINT state = ODS_COMBOBOXEDIT | (focused ? ODS_SELECTED | ODS_FOCUS : 0u) | (enabled ? 0u : ODS_DISABLED);
        // With nothing selected the parent gets item -1 with data 0, and has to draw an empty
        // field for it.
        ULONG_PTR data = sel >= 0 ? static_cast<ULONG_PTR>(SendMessage(s.list, LB_GETITEMDATA, static_cast<WPARAM>(sel), 0)) : 0;
        DRAWITEMSTRUCT dis{ODT_COMBOBOX, static_cast<UINT>(GetDlgCtrlID(h)), static_cast<UINT>(sel), ODA_DRAWENTIRE,
                           state, h, dc, text, data};
        if (parent) SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        return;
    }
    if (focused) FillRect(dc, &text, GetSysColorBrush(COLOR_HIGHLIGHT));
    std::string shown = itemText(s.list, currentSelection(h));
    HGDIOBJ old = SelectObject(dc, s.font ? s.font : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(!enabled ? COLOR_GRAYTEXT : focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT inner = text;
    inner.left += 2;
    DrawText(dc, shown.c_str(), static_cast<int>(shown.size()), &inner, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, old);
    if (focused) DrawFocusRect(dc, &text);
}

// Keeps the window at the field's height; a taller size becomes the dropped height.
void keepFieldHeight(HWND h) {
    RECT w{};
    GetWindowRect(h, &w);
    ComboState s = stateOf<ComboState>(h);
    int field = fieldHeight(h, s.font);
    // This also ends the recursion: the SetWindowPos below brings another WM_SIZE, which finds the
    // height right and stops here.
    if (w.bottom - w.top == field) return;
    change<ComboState>(h, [&](ComboState& st) {
        st.dropHeight = std::max<int>(field, w.bottom - w.top);
        return 0;
    });
    SetWindowPos(h, nullptr, 0, 0, w.right - w.left, field, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void placeEdit(HWND h) {
    ComboState s = stateOf<ComboState>(h);
    if (!s.edit) return;
    RECT r;
    GetClientRect(h, &r);
    InflateRect(&r, -2, -2);
    // Leaves the arrow button uncovered. In a client area 100 by 24 with a button 17 wide, the
    // edit field starts at 2, 2 and is 79 by 20.
    r.right = std::max(r.left, r.right - GetSystemMetrics(SM_CXVSCROLL));
    MoveWindow(s.edit, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

// Builds the list and, where the style has one, the edit field. Returning -1 makes creation of the
// whole box fail.
int create(HWND h, const CREATESTRUCT* cs) {
    DWORD style = cs->style;
    DWORD owner = style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE);
    // An owner-drawn box without CBS_HASSTRINGS stores bare item data, so its list must not be
    // told to keep strings.
    bool strings = !owner || (style & CBS_HASSTRINGS);
    // LBS_NOINTEGRALHEIGHT keeps the list at exactly the height dropDown sets. WS_VISIBLE is left
    // out, so it stays hidden until then.
    DWORD listStyle = WS_POPUP | WS_BORDER | (strings ? LBS_HASSTRINGS : 0u) | LBS_NOINTEGRALHEIGHT |
                      (style & (WS_VSCROLL | WS_HSCROLL)) | ((style & CBS_SORT) ? LBS_SORT : 0u) |
                      ((style & CBS_DISABLENOSCROLL) ? LBS_DISABLENOSCROLL : 0u);
    HWND list = CreateWindowEx(WS_EX_TOOLWINDOW, "ListBox", "", listStyle, 0, 0, 10, 10, h, nullptr, nullptr, nullptr);
    if (!list) return -1;
    // Comes before the subclassing, because listPopupProc finds its box through this value.
    SetWindowLongPtr(list, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(h));
    if (owner) {
        // owner-drawn once its requests come to the box (the combo and list bits are alike)
        setListBoxOwner(list, h);
        SetWindowLong(list, GWL_STYLE, GetWindowLong(list, GWL_STYLE) | static_cast<LONG>(owner));
    }
    auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&listPopupProc)));
    HWND edit = nullptr;
    // The low two style bits are one number, not separate flags: simple is 1, drop-down 2 and
    // drop-down list 3. Testing a single bit would also match 3, which has no edit field.
    if ((style & 0x3u) == CBS_DROPDOWN || (style & 0x3u) == CBS_SIMPLE) {
        edit = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 10, 10, h,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(1001)), nullptr, nullptr);
    }
    change<ComboState>(h, [&](ComboState& s) {
        s.list = list;
        s.listProc = previous;
        s.edit = edit;
        s.dropHeight = cs->cy;
        return 0;
    });
    // the scroll bars asked for are the list's: the field shows none
    if (style & (WS_VSCROLL | WS_HSCROLL)) ShowScrollBar(h, SB_BOTH, FALSE);
    // No font has been set yet, so the parent is offered the default font's height. The result is
    // stored for keepFieldHeight to use when the box is sized.
    measureField(h, nullptr);
    return 0;
}

}  // namespace

// Routes each message to whichever window holds the answer: item messages to the list, text to the
// edit field if there is one, and mouse and keys to dropDown, closeUp and moveSelection.
LRESULT comboBoxProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return create(h, reinterpret_cast<CREATESTRUCT*>(lParam));
    case WM_DESTROY: {
        ComboState s = stateOf<ComboState>(h);
        // The list is an owned pop-up, not a child, so it is destroyed here. The state must still
        // exist, since the list's last messages look up listProc in it and may relay
        // WM_DELETEITEM; it is dropped in WM_NCDESTROY.
        if (s.list) DestroyWindow(s.list);
        return 0;
    }
    case WM_NCDESTROY: forget<ComboState>(h); return DefWindowProc(h, message, wParam, lParam);
    case WM_SIZE:
        // The height is settled first, so the edit field is laid out in the final client area.
        keepFieldHeight(h);
        placeEdit(h);
        return 0;
    case WM_PAINT: return paintWhole(h, paint, wParam);
    case WM_ERASEBKGND: return 1;
    case WM_SETFONT: {
        ComboState s = change<ComboState>(h, [&](ComboState& st) {
            st.font = reinterpret_cast<HFONT>(wParam);
            return st;
        });
        SendMessage(s.list, WM_SETFONT, wParam, 0);
        if (s.edit) SendMessage(s.edit, WM_SETFONT, wParam, 0);
        // Without a measured item height, the field's height comes from the font, so a new font
        // can resize the box and move the edit field.
        keepFieldHeight(h);
        placeEdit(h);
        if (LOWORD(lParam)) InvalidateRect(h, nullptr, TRUE);
        return 0;
    }
    case WM_GETFONT: return reinterpret_cast<LRESULT>(stateOf<ComboState>(h).font);
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM: return relayOwnerRequest(h, message, lParam);
    case WM_SETFOCUS: {
        ComboState s = stateOf<ComboState>(h);
        // The box itself then gets WM_KILLFOCUS naming the edit field, which is ignored below.
        if (s.edit) SetFocus(s.edit);
        InvalidateRect(h, nullptr, TRUE);
        notify(h, CBN_SETFOCUS);
        return 0;
    }
    case WM_KILLFOCUS: {
        auto to = reinterpret_cast<HWND>(wParam);
        ComboState s = stateOf<ComboState>(h);
        // Focus moving between the box's own windows is not a loss; treating it as one would close
        // the list just as it opens.
        if (to && (to == s.edit || to == s.list)) return 0;
        closeUp(h, false);
        if (!IsWindow(h)) return 0;
        InvalidateRect(h, nullptr, TRUE);
        notify(h, CBN_KILLFOCUS);
        return 0;
    }
    case WM_ENABLE: InvalidateRect(h, nullptr, TRUE); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // With an edit field the focus goes to the box and straight on to the edit through
        // WM_SETFOCUS.
        if (GetFocus() != h) SetFocus(h);
        if (stateOf<ComboState>(h).dropped)
            closeUp(h, true);
        else
            dropDown(h);
        return 0;
    case WM_GETDLGCODE:
        // while dropped, Enter and Escape close the list rather than the dialog
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (stateOf<ComboState>(h).dropped ? DLGC_WANTALLKEYS : 0u);
    case WM_KEYDOWN: {
        ComboState s = stateOf<ComboState>(h);
        // Bit 29 of lParam says Alt was down with the key; the key state covers messages that come
        // without it.
        bool alt = (lParam & (1 << 29)) != 0 || (GetKeyState(VK_MENU) & 0x8000);
        switch (wParam) {
        case VK_F4: s.dropped ? closeUp(h, true) : dropDown(h); return 0;
        case VK_DOWN:
            if (alt && !s.dropped) {
                dropDown(h);
                return 0;
            }
            // With nothing selected, -1 + 1 picks the first item.
            moveSelection(h, currentSelection(h) + 1);
            return 0;
        case VK_UP:
            if (alt && s.dropped) {
                closeUp(h, true);
                return 0;
            }
            // Up with nothing selected would give -2; it picks the first item instead.
            moveSelection(h, std::max(0, currentSelection(h) - 1));
            return 0;
        case VK_HOME: moveSelection(h, 0); return 0;
        case VK_END: moveSelection(h, static_cast<int>(SendMessage(s.list, LB_GETCOUNT, 0, 0)) - 1); return 0;
        case VK_RETURN:
            if (s.dropped) closeUp(h, true);
            return 0;
        case VK_ESCAPE:
            if (s.dropped) closeUp(h, false);
            return 0;
        default: return 0;
        }
    }
    case WM_SYSKEYDOWN:
        // Arrows pressed with Alt arrive as system keys. Bit 29 is set so the key handler opens or
        // closes the list; other system keys, such as Alt+F4, keep their default meaning.
        if (wParam == VK_DOWN || wParam == VK_UP) return comboBoxProc(h, WM_KEYDOWN, wParam, lParam | (1 << 29));
        return DefWindowProc(h, message, wParam, lParam);
    case WM_CHAR: {
        ComboState s = stateOf<ComboState>(h);
        if (wParam < 0x20 || s.edit) return 0;
        char prefix[2] = {static_cast<char>(wParam), 0};
        // The search starts after the current item and wraps round, so repeating a letter cycles.
        // With Alpha, Beta, Bravo and Beta selected, "b" goes to Bravo, then back to Beta.
        LRESULT at = SendMessage(s.list, LB_FINDSTRING, static_cast<WPARAM>(currentSelection(h)),
                                 reinterpret_cast<LPARAM>(prefix));
        if (at >= 0) moveSelection(h, static_cast<int>(at));
        return 0;
    }
    case WM_COMMAND: {
        ComboState s = stateOf<ComboState>(h);
        // The edit field is recognised by its handle; commands from any other window are dropped.
        if (!s.edit || reinterpret_cast<HWND>(lParam) != s.edit) return 0;
        if (HIWORD(wParam) == EN_CHANGE && !s.settingEdit) notify(h, CBN_EDITCHANGE);
        // the edit field's focus is the box's
        if (HIWORD(wParam) == EN_KILLFOCUS && GetFocus() != h) comboBoxProc(h, WM_KILLFOCUS, reinterpret_cast<WPARAM>(GetFocus()), 0);
        return 0;
    }
    case WM_SETTEXT: {
        ComboState s = stateOf<ComboState>(h);
        if (s.edit) return SendMessage(s.edit, WM_SETTEXT, wParam, lParam);
        // A box without an edit field can show only its items, so setting text means selecting the
        // exact match, searched from the top. Null or unmatched text changes nothing and gives
        // CB_ERR.
        LRESULT at = lParam ? SendMessage(s.list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), lParam) : LB_ERR;
        if (at < 0) return CB_ERR;
        SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(at), 0);
        showSelection(h);
        return TRUE;
    }
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
        ComboState s = stateOf<ComboState>(h);
        if (s.edit) return SendMessage(s.edit, message, wParam, lParam);
        std::string text = itemText(s.list, currentSelection(h));
        if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(text.size());
        return static_cast<LRESULT>(copyText(text, reinterpret_cast<LPSTR>(lParam), static_cast<size_t>(wParam)));
    }
    // the items: the list's own messages
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    case CB_DELETESTRING:
    case CB_GETCOUNT:
    case CB_GETLBTEXT:
    case CB_GETLBTEXTLEN:
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
    case CB_GETITEMDATA:
    case CB_SETITEMDATA:
    case CB_GETHORIZONTALEXTENT:
    case CB_SETHORIZONTALEXTENT: {
        // Indexed by distance from CB_ADDSTRING: CB_GETLBTEXT lies 5 after it and finds
        // LB_GETTEXT. Zeros mark messages that are not forwarded through this table, so a new case
        // label here needs an entry too.
        static const UINT kList[] = {LB_ADDSTRING, LB_DELETESTRING, 0, LB_GETCOUNT, 0, LB_GETTEXT, LB_GETTEXTLEN,
                                     LB_INSERTSTRING, 0, LB_FINDSTRING, 0, 0, 0, LB_GETITEMDATA, LB_SETITEMDATA};
        ComboState s = stateOf<ComboState>(h);
        // These three lie beyond the end of the table and are picked by name.
        UINT to = message == CB_FINDSTRINGEXACT       ? LB_FINDSTRINGEXACT
                  : message == CB_GETHORIZONTALEXTENT ? LB_GETHORIZONTALEXTENT
                  : message == CB_SETHORIZONTALEXTENT ? LB_SETHORIZONTALEXTENT
                                                      : kList[message - CB_ADDSTRING];
        LRESULT r = SendMessage(s.list, to, wParam, lParam);
        // The deleted item may have been the one shown in the field.
        if (message == CB_DELETESTRING) showSelection(h);
        return r;
    }
    case CB_RESETCONTENT: {
        ComboState s = stateOf<ComboState>(h);
        SendMessage(s.list, LB_RESETCONTENT, 0, 0);
        if (s.edit) setEditText(h, s.edit, "");
        InvalidateRect(h, nullptr, TRUE);
        return CB_OKAY;
    }
    case CB_GETCURSEL: return currentSelection(h);
    case CB_SETCURSEL: {
        ComboState s = stateOf<ComboState>(h);
        int count = static_cast<int>(SendMessage(s.list, LB_GETCOUNT, 0, 0));
        // The cast to 32 bits makes -1 come out as -1 whether the caller widened it with or
        // without sign.
        int to = static_cast<int>(static_cast<int32_t>(wParam));
        // Out of range clears the selection: with 3 items, 3 becomes -1 and the call returns
        // CB_ERR. No CBN_SELCHANGE is sent from here.
        SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(to >= 0 && to < count ? to : -1), 0);
        // showSelection leaves the edit text alone when nothing is selected, so it is emptied
        // here.
        if (to < 0 && s.edit) setEditText(h, s.edit, "");
        showSelection(h);
        return to >= 0 && to < count ? to : CB_ERR;
    }
    case CB_SELECTSTRING: {
        ComboState s = stateOf<ComboState>(h);
        LRESULT at = SendMessage(s.list, LB_FINDSTRING, wParam, lParam);
        if (at < 0) return CB_ERR;
        SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(at), 0);
        showSelection(h);
        return at;
    }
    case CB_SHOWDROPDOWN:
        if (wParam)
            dropDown(h);
        else
            closeUp(h, true);
        return TRUE;
    case CB_GETDROPPEDSTATE: return stateOf<ComboState>(h).dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
        auto* out = reinterpret_cast<RECT*>(lParam);
        if (!out) return CB_ERR;
        GetWindowRect(h, out);
        ComboState s = stateOf<ComboState>(h);
        // Describes field and list as one rectangle, whether or not the list is open: a field 24
        // high with a dropped height of 200 reports a bottom 200 below its top.
        out->right = out->left + std::max<LONG>(s.droppedWidth, out->right - out->left);
        out->bottom = out->top + std::max<LONG>(s.dropHeight, out->bottom - out->top);
        return CB_OKAY;
    }
    case CB_GETDROPPEDWIDTH: {
        RECT w{};
        GetWindowRect(h, &w);
        return std::max<LRESULT>(stateOf<ComboState>(h).droppedWidth, w.right - w.left);
    }
    case CB_SETDROPPEDWIDTH:
        // Takes effect the next time the list drops; an open list is not resized.
        change<ComboState>(h, [&](ComboState& s) { s.droppedWidth = static_cast<int>(wParam); return 0; });
        return static_cast<LRESULT>(wParam);
    case CB_GETITEMHEIGHT: {
        ComboState s = stateOf<ComboState>(h);
        // Index -1 means the field, and the answer is the whole window's height, edges included.
        if (static_cast<int32_t>(wParam) == -1) {
            RECT w{};
            GetWindowRect(h, &w);
            return w.bottom - w.top;
        }
        return SendMessage(s.list, LB_GETITEMHEIGHT, wParam, 0);
    }
    case CB_SETITEMHEIGHT:
        if (static_cast<int32_t>(wParam) == -1) {
            // the field follows the font, unless its owner draws it
            if (!ownerDrawn(h) || static_cast<int>(LOWORD(lParam)) <= 0) return CB_ERR;
            change<ComboState>(h, [&](ComboState& s) { s.fieldItemHeight = LOWORD(lParam); return 0; });
            keepFieldHeight(h);
            placeEdit(h);
            InvalidateRect(h, nullptr, TRUE);
            return CB_OKAY;
        }
        return SendMessage(stateOf<ComboState>(h).list, LB_SETITEMHEIGHT, 0, lParam);
    case CB_LIMITTEXT: {
        ComboState s = stateOf<ComboState>(h);
        if (s.edit) SendMessage(s.edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    }
    case CB_GETEDITSEL:
    case CB_SETEDITSEL: {
        ComboState s = stateOf<ComboState>(h);
        if (!s.edit) return CB_ERR;
        if (message == CB_GETEDITSEL) return SendMessage(s.edit, EM_GETSEL, wParam, lParam);
        // CB_SETEDITSEL packs both ends into lParam while EM_SETSEL takes them apart. The casts
        // through short keep an end of -1 negative, so 0 and -1 still select everything.
        return SendMessage(s.edit, EM_SETSEL, static_cast<WPARAM>(static_cast<short>(LOWORD(lParam))),
                           static_cast<LPARAM>(static_cast<short>(HIWORD(lParam))));
    }
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace rz::controls
