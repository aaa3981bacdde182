// Combo boxes: a table of messages with their answers and the notifications that follow, the list
// dropped below the field and chosen from by click or keys, the edit field of CBS_DROPDOWN, and a
// box destroyed by its parent while its list closes, and an owner-drawn box whose parent measures
// and draws its field and items.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/commctrl.h>
#include <win32/dialog.h>
#include <win32/input.h>
#include <win32/ownerdraw.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace ui = rz::test::ui;

namespace {

// Drives combo boxes with messages, clicks and keys, then checks their answers and what their
// parent is told. parentProc is the shared witness: it appends notification codes to g_codes and
// owner-draw requests to g_owner, and the tests compare those vectors with the expected sequences.
// Both vectors and g_destroyOnCloseUp are globals that outlive a test, so SetUp resets them before
// it creates the parent. Creating, opening and focusing a box also leave entries, so tests clear a
// vector just before the action they examine. A box must have control id 7 for its notification
// codes to be recorded.
std::vector<WORD> g_codes;
// While set, parentProc destroys the box from inside its CBN_CLOSEUP notification, so the box's
// own key handling is still on the call stack when its window goes away.
bool g_destroyOnCloseUp = false;

// What an owner-drawn box asked of its parent: the message, its control type, id and item, the
// window named and the drawing state.
struct OwnerRequest {
    UINT message;
    UINT type;
    UINT id;
    int item;
    HWND window;
    UINT state;
    ULONG_PTR data;
    // Compares the window and the item data as well, so a request naming the list instead of the
    // box fails even when its other fields match.
    bool operator==(const OwnerRequest& o) const {
        return message == o.message && type == o.type && id == o.id && item == o.item && window == o.window &&
               state == o.state && data == o.data;
    }
};
std::vector<OwnerRequest> g_owner;

// GoogleTest finds this by its name and argument type when a comparison fails, and prints readable
// fields instead of raw bytes. The window takes part in the comparison but is not printed.
void PrintTo(const OwnerRequest& r, std::ostream* os) {
    *os << "{" << std::hex << r.message << std::dec << " type " << r.type << " id " << r.id << " item " << r.item
        << " state " << std::hex << r.state << std::dec << " data " << r.data << "}";
}

// Records before it answers. The owner-draw messages return TRUE as handled, while WM_COMMAND is
// noted and still goes on to DefWindowProc.
LRESULT parentProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MEASUREITEM) {
        auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        // MEASUREITEMSTRUCT names no window, so the request is stored with a null one, and with
        // zero state and data. Expected measure requests must be written the same way.
        g_owner.push_back({message, mis->CtlType, mis->CtlID, static_cast<int>(mis->itemID), nullptr, 0, 0});
        // An item of -1 asks for the field's height, other values for a list item's. The two
        // answers differ so that a test can tell which was used: 20 shows up in a field 26 high,
        // 18 in the list's rows.
        mis->itemHeight = static_cast<int>(mis->itemID) == -1 ? 20 : 18;
        return TRUE;
    }
    if (message == WM_DRAWITEM) {
        auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        // The state is masked down to the three flags the tests compare, so further flags in
        // itemState cannot make an expected request differ.
        g_owner.push_back({message, dis->CtlType, dis->CtlID, static_cast<int>(dis->itemID), dis->hwndItem,
                           dis->itemState & (ODS_COMBOBOXEDIT | ODS_SELECTED | ODS_FOCUS), dis->itemData});
        return TRUE;
    }
    if (message == WM_DELETEITEM) {
        auto* dis = reinterpret_cast<DELETEITEMSTRUCT*>(lParam);
        g_owner.push_back({message, dis->CtlType, dis->CtlID, static_cast<int>(dis->itemID), dis->hwndItem, 0, dis->itemData});
        return TRUE;
    }
    // A non-null lParam means a control sent this, not a menu. The id check keeps out other
    // children, such as the edit control that takes the focus in one test and has no id of 7.
    if (message == WM_COMMAND && lParam && LOWORD(wParam) == 7) {
        g_codes.push_back(HIWORD(wParam));
        if (g_destroyOnCloseUp && HIWORD(wParam) == CBN_CLOSEUP) DestroyWindow(reinterpret_cast<HWND>(lParam));
    }
    return DefWindowProc(h, message, wParam, lParam);
}

class ComboBox : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASS wc{};
        wc.lpfnWndProc = parentProc;
        wc.lpszClassName = "RzComboParent";
        RegisterClass(&wc);
    }
    void SetUp() override {
        g_codes.clear();
        g_owner.clear();
        g_destroyOnCloseUp = false;
        parent = CreateWindowEx(0, "RzComboParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                                nullptr, nullptr);
        SetForegroundWindow(parent);
    }
    // Destroying the parent destroys its child boxes too, so tests need not clean up the boxes
    // they make.
    void TearDown() override { DestroyWindow(parent); }
    // Makes a box with id 7 and three strings. The height of 120 covers field and dropped list
    // together; the window itself ends up only as high as the field. Without CBS_SORT the strings
    // keep this order, so "写真" is 0, "Drawing" 1 and "index" 2.
    HWND make(DWORD style) {
        HWND box = CreateWindowEx(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10, 10, 150, 120,
                                  parent, reinterpret_cast<HMENU>(7), nullptr, nullptr);
        for (const char* t : {"写真", "Drawing", "index"}) SendMessage(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
        return box;
    }
    static std::string text(HWND box) {
        char buffer[64] = {};
        GetWindowText(box, buffer, sizeof buffer);
        return buffer;
    }
    HWND parent = nullptr;
};

// The steps form one continuous session, so their order matters: a step starts from the selection
// and dropped state the previous one left. Sorted, the items are "Drawing" 0, "index" 1 and "写真"
// 2. "IND" selects 1, the arrow moves to 2 and stays there at the end, and the typed d goes back
// to 0. Escape drops the list's move to 1, Enter later accepts it, and deleting item 0 then leaves
// "index" as item 0, hence a text length of 5.
TEST_F(ComboBox, MessagesAnswerAndNotify) {
    HWND box = make(CBS_DROPDOWNLIST | CBS_SORT);
    SetFocus(box);
    struct Step {
        const char* name;
        std::function<LRESULT()> send;
        LRESULT result;
        std::vector<WORD> codes;
    };
    const Step steps[] = {
        {"count", [&] { return SendMessage(box, CB_GETCOUNT, 0, 0); }, 3, {}},
        {"sorted", [&] { return SendMessage(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("写真")); }, 2, {}},
        {"nothing selected", [&] { return SendMessage(box, CB_GETCURSEL, 0, 0); }, CB_ERR, {}},
        {"select by code: no notification", [&] { return SendMessage(box, CB_SETCURSEL, 1, 0); }, 1, {}},
        {"select out of range", [&] { return SendMessage(box, CB_SETCURSEL, 9, 0); }, CB_ERR, {}},
        {"select a prefix", [&] { return SendMessage(box, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("IND")); }, 1, {}},
        {"arrow down", [&] { return SendMessage(box, WM_KEYDOWN, VK_DOWN, 0); }, 0, {CBN_SELCHANGE}},
        {"arrow down at the end", [&] { return SendMessage(box, WM_KEYDOWN, VK_DOWN, 0); }, 0, {}},
        {"typed letter", [&] { return SendMessage(box, WM_CHAR, 'd', 0); }, 0, {CBN_SELCHANGE}},
        {"open", [&] { return SendMessage(box, CB_SHOWDROPDOWN, TRUE, 0); }, TRUE, {CBN_DROPDOWN}},
        {"dropped", [&] { return SendMessage(box, CB_GETDROPPEDSTATE, 0, 0); }, TRUE, {}},
        {"dialog keys while dropped", [&] { return SendMessage(box, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS; }, DLGC_WANTALLKEYS, {}},
        {"arrow in the list", [&] { return SendMessage(box, WM_KEYDOWN, VK_DOWN, 0); }, 0, {}},
        {"escape cancels", [&] { return SendMessage(box, WM_KEYDOWN, VK_ESCAPE, 0); }, 0, {CBN_SELENDCANCEL, CBN_CLOSEUP}},
        {"kept the old choice", [&] { return SendMessage(box, CB_GETCURSEL, 0, 0); }, 0, {}},
        {"open by F4", [&] { return SendMessage(box, WM_KEYDOWN, VK_F4, 0); }, 0, {CBN_DROPDOWN}},
        {"arrow in the list again", [&] { return SendMessage(box, WM_KEYDOWN, VK_DOWN, 0); }, 0, {}},
        {"enter chooses", [&] { return SendMessage(box, WM_KEYDOWN, VK_RETURN, 0); }, 0, {CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}},
        {"delete", [&] { return SendMessage(box, CB_DELETESTRING, 0, 0); }, 2, {}},
        {"text length", [&] { return SendMessage(box, CB_GETLBTEXTLEN, 0, 0); }, 5, {}},
        {"out of range", [&] { return SendMessage(box, CB_GETLBTEXTLEN, 5, 0); }, CB_ERR, {}},
    };
    for (const Step& s : steps) {
        // Cleared for each step, so a stray notification is reported under the name of the step
        // that caused it.
        g_codes.clear();
        EXPECT_EQ(s.send(), s.result) << s.name;
        EXPECT_EQ(g_codes, s.codes) << s.name;
    }
    EXPECT_EQ(text(box), "index");
    char small[4];
    SendMessage(box, CB_SETCURSEL, 1, 0);
    // The buffer has room for three bytes and the terminator. "写真" takes two bytes a character, so
    // a third byte would be the first half of the second character, and the copy ends after two.
    EXPECT_EQ(SendMessage(box, WM_GETTEXT, sizeof small, reinterpret_cast<LPARAM>(small)), 2);  // never half of 写
    EXPECT_EQ(std::string(small), "写");
}

TEST_F(ComboBox, DropsBelowTheFieldAndChoosesByClick) {
    HWND box = make(CBS_DROPDOWNLIST | WS_VSCROLL);
    RECT field{}, dropped{};
    GetWindowRect(box, &field);
    EXPECT_LT(field.bottom - field.top, 120);  // the window keeps the field's height
    // the scroll bar is the list's: the field is client area to its edge
    EXPECT_EQ(SendMessage(box, WM_NCHITTEST, 0, MAKELPARAM(field.right - 3, field.top + 5)), HTCLIENT);
    SendMessage(box, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_EQ(dropped.bottom - dropped.top, 120);
    ui::click(box, POINT{20, 5});
    ui::pumpUntilIdle();
    ASSERT_TRUE(SendMessage(box, CB_GETDROPPEDSTATE, 0, 0));
    HWND list = ui::findWindow("ListBox", nullptr);
    ASSERT_NE(list, nullptr);
    RECT shown{};
    GetWindowRect(list, &shown);
    EXPECT_EQ(shown.top, field.bottom);
    EXPECT_EQ(shown.left, field.left);
    RECT second{};
    // The row's place is asked for rather than computed, since it depends on the font's height.
    // Two pixels below its top is inside item 1 whatever that height is.
    SendMessage(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    // Opening the list has already recorded codes. Clearing here leaves just the ones the choice
    // causes, in the order end of selection, close, change.
    g_codes.clear();
    ui::click(list, POINT{5, second.top + 2});
    ui::pumpUntilIdle();
    EXPECT_EQ(g_codes, (std::vector<WORD>{CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(SendMessage(box, CB_GETCURSEL, 0, 0), 1);
    // After a choice the list is hidden, and the focus is on the box rather than on the list that
    // was clicked.
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(GetFocus(), box);
    EXPECT_TRUE(ui::paintedText(box, "Drawing"));
}

// Losing the focus must cancel the open list before the parent hears CBN_KILLFOCUS. The last part
// sets a text that is not among the items, which the edit field of CBS_DROPDOWN accepts.
TEST_F(ComboBox, EditFieldAndLosingTheFocus) {
    HWND box = make(CBS_DROPDOWN);
    HWND other = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE, 200, 10, 50, 20, parent, nullptr, nullptr, nullptr);
    SendMessage(box, CB_SETCURSEL, 0, 0);
    EXPECT_EQ(text(box), "写真");
    SetFocus(box);
    SendMessage(box, CB_SHOWDROPDOWN, TRUE, 0);
    g_codes.clear();
    SetFocus(other);  // the list closes as cancelled
    EXPECT_EQ(g_codes, (std::vector<WORD>{CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_KILLFOCUS}));
    SetWindowText(box, "自由入力");
    EXPECT_EQ(text(box), "自由入力");
}

TEST_F(ComboBox, DestroyedWhileItsListCloses) {
    HWND box = make(CBS_DROPDOWNLIST);
    SetFocus(box);
    SendMessage(box, CB_SHOWDROPDOWN, TRUE, 0);
    g_destroyOnCloseUp = true;
    // Enter closes the list, parentProc destroys the box on CBN_CLOSEUP, and this call still has
    // to return normally. The box may not touch its window or send further messages to itself once
    // that notification comes back.
    SendMessage(box, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_FALSE(IsWindow(box));
    EXPECT_EQ(ui::findWindow("ListBox", nullptr), nullptr);
}

TEST_F(ComboBox, OwnerDrawnFieldAndItemsAreTheParents) {
    HWND box = CreateWindowEx(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 10, 10, 150,
                              120, parent, reinterpret_cast<HMENU>(7), nullptr, nullptr);
    ASSERT_NE(box, nullptr);
    // the field's height is measured once the box exists: the item height and the frame
    ASSERT_FALSE(g_owner.empty());
    // This request arrives while CreateWindowEx is still running, which is why g_owner is read
    // without sending anything first.
    EXPECT_EQ(g_owner[0], (OwnerRequest{WM_MEASUREITEM, ODT_COMBOBOX, 7, -1, nullptr, 0, 0}));
    RECT field{};
    GetWindowRect(box, &field);
    // The 20 that parentProc answered for item -1, plus 6 for the frame.
    EXPECT_EQ(field.bottom - field.top, 26);
    g_owner.clear();
    // Without CBS_HASSTRINGS, lParam is stored as the item's data and not read as a text pointer,
    // so plain numbers can be passed.
    for (ULONG_PTR value : {11u, 22u, 33u}) SendMessage(box, CB_ADDSTRING, 0, static_cast<LPARAM>(value));
    // the items' height: measured once, as the box's
    EXPECT_EQ(g_owner, (std::vector<OwnerRequest>{{WM_MEASUREITEM, ODT_COMBOBOX, 7, 0, nullptr, 0, 0}}));
    // without CBS_HASSTRINGS an item is its value
    EXPECT_EQ(SendMessage(box, CB_GETITEMDATA, 1, 0), 22);
    SendMessage(box, CB_SETCURSEL, 1, 0);
    SetFocus(box);
    g_owner.clear();
    ui::repaint(box);
    EXPECT_EQ(g_owner, (std::vector<OwnerRequest>{
                           {WM_DRAWITEM, ODT_COMBOBOX, 7, 1, box, ODS_COMBOBOXEDIT | ODS_SELECTED | ODS_FOCUS, 22}}));

    g_owner.clear();
    SendMessage(box, CB_SHOWDROPDOWN, TRUE, 0);
    HWND list = ui::findWindow("ListBox", nullptr);
    ASSERT_NE(list, nullptr);
    g_owner.erase(std::remove_if(g_owner.begin(), g_owner.end(), [&](const OwnerRequest& r) { return r.item == -1; }),
                  g_owner.end());  // the field's redraw as the list opens
    // Repainting the list must ask for three items, 0 to 2. Item 1 is the selected one, and the
    // request names the box and its id, not the list window the drawing is for.
    ui::repaint(list);
    // the items are drawn as the box's own
    ASSERT_EQ(g_owner.size(), 3u) << ::testing::PrintToString(g_owner);
    EXPECT_EQ(g_owner[1], (OwnerRequest{WM_DRAWITEM, ODT_COMBOBOX, 7, 1, box, ODS_SELECTED, 22}));
    RECT second{};
    SendMessage(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    EXPECT_EQ(second.bottom - second.top, 18);
    SendMessage(box, WM_KEYDOWN, VK_ESCAPE, 0);

    g_owner.clear();
    DestroyWindow(box);
    ASSERT_EQ(g_owner.size(), 3u);
    // Items are given up from the last one, so the first request carries item 2 and its value 33.
    EXPECT_EQ(g_owner[0], (OwnerRequest{WM_DELETEITEM, ODT_COMBOBOX, 7, 2, box, 0, 33}));
}

TEST_F(ComboBox, OwnerDrawnFieldHeightSetByTheOwner) {
    HWND box = CreateWindowEx(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                              10, 10, 150, 120, parent, reinterpret_cast<HMENU>(7), nullptr, nullptr);
    SendMessage(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("写真"));
    EXPECT_EQ(SendMessage(box, CB_GETLBTEXTLEN, 0, 0), 4);  // with strings the text is kept
    EXPECT_EQ(SendMessage(box, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 30), CB_OKAY);
    RECT field{};
    GetWindowRect(box, &field);
    // The 30 just set plus the same 6 for the frame. The plain box refuses the message and reports
    // CB_ERR.
    EXPECT_EQ(field.bottom - field.top, 36);
    HWND plain = make(CBS_DROPDOWNLIST);
    EXPECT_EQ(SendMessage(plain, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 30), CB_ERR);  // follows its font
}

}  // namespace
