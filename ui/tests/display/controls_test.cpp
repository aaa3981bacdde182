// The controls on screen: a dialog of every control whose picture is the reference one, and a
// check box clicked through the X server.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "CEnterString.h"
#include "CProgressCtrls.h"

#include <win32/input.h>

#include <win32/commctrl.h>

#include <vector>

namespace ui = rz::test::ui;

namespace {

// Fills a dialog with many kinds of control and tests it three ways: against a reference picture,
// with a click on the check box, and with input-method text in a field of limited length. SetUp
// builds the whole dialog anew for each test and waits until a frame has been presented, so
// captures and clicks meet a drawn window. A click on the check box reaches the dialog's message
// map as a notification, and the handler appends to this vector. The vector outlives the fixture,
// so the click test empties it first.
std::vector<WORD> g_clicks;

class Dialog : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    afx_msg void OnCheck() { g_clicks.push_back(BN_CLICKED); }
};
// The 3 in the map must stay equal to the id SetUp gives the check box; otherwise the click test
// would wait on an empty g_clicks.
BEGIN_MESSAGE_MAP(Dialog, CWnd)
    ON_BN_CLICKED(3, &Dialog::OnCheck)
END_MESSAGE_MAP()

class ControlsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        ASSERT_TRUE(dialog.CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                                    "コントロール", WS_POPUP | WS_VISIBLE, 10, 10, 420, 300, nullptr, nullptr));
        HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
        // Takes the corners of the control and turns them into a size, so RECT{10, 10, 90, 34}
        // makes an 80 by 24 button. For a child window the menu argument carries the control id.
        auto make = [&](const char* cls, const char* text, DWORD style, RECT r, int id) {
            HWND h = CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                                    r.bottom - r.top, dialog.GetSafeHwnd(), reinterpret_cast<HMENU>(static_cast<intptr_t>(id)),
                                    nullptr, nullptr);
            SendMessage(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
            return h;
        };
        make("Button", "実行", BS_PUSHBUTTON, RECT{10, 10, 90, 34}, 1);
        make("Button", "グループ", BS_GROUPBOX, RECT{100, 4, 260, 70}, 2);
        check = make("Button", "確認する", BS_AUTOCHECKBOX, RECT{110, 22, 250, 42}, 3);
        make("Button", "選ぶ", BS_AUTORADIOBUTTON, RECT{110, 44, 250, 64}, 4);
        make("Static", "名前:", SS_LEFT, RECT{270, 14, 320, 30}, 5);
        make("Edit", "検査結果", WS_BORDER, RECT{320, 10, 410, 32}, 6);
        HWND list = make(WC_LISTVIEW, "", LVS_REPORT | WS_BORDER, RECT{10, 80, 250, 200}, 7);
        const char* titles[] = {"ファイル名", "結果"};
        for (int c = 0; c < 2; ++c) {
            LVCOLUMN col{LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM, 0, c ? 80 : 140, const_cast<LPSTR>(titles[c]), 0, c, 0, 0};
            SendMessage(list, LVM_INSERTCOLUMN, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&col));
        }
        const char* rows[][2] = {{"INDEX_D.XML", "適合"}, {"DRAWING.XML", "不適合"}, {"PHOTO.XML", "適合"}};
        for (int r = 0; r < 3; ++r) {
            LVITEM item{};
            item.mask = LVIF_TEXT;
            item.iItem = r;
            item.pszText = const_cast<LPSTR>(rows[r][0]);
            SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
            // The row has to exist before its second column can get text, so the same item is
            // reused only after the insert, now with subitem 1.
            item.iSubItem = 1;
            item.pszText = const_cast<LPSTR>(rows[r][1]);
            SendMessage(list, LVM_SETITEMTEXT, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(&item));
        }
        LVITEM sel{};
        sel.state = sel.stateMask = LVIS_SELECTED;
        SendMessage(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&sel));
        HWND tree = make(WC_TREEVIEW, "", TVS_HASBUTTONS | TVS_LINESATROOT | TVS_CHECKBOXES | WS_BORDER,
                         RECT{260, 80, 410, 200}, 8);
        TVINSERTSTRUCT in{};
        in.hParent = TVI_ROOT;
        in.hInsertAfter = TVI_LAST;
        in.item.mask = TVIF_TEXT;
        in.item.pszText = const_cast<LPSTR>("電子納品");
        auto root = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&in)));
        in.hParent = root;
        for (const char* name : {"図面", "写真"}) {
            in.item.pszText = const_cast<LPSTR>(name);
            SendMessage(tree, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&in));
        }
        // The root is expanded after its children are in, since an item without children has
        // nothing to expand.
        SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
        HWND plain = make(PROGRESS_CLASS, "", 0, RECT{10, 210, 200, 226}, 9);
        SendMessage(plain, PBM_SETPOS, 60, 0);
        ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(210, 210, 410, 230), &dialog, 10));
        bar.setPos(40);
        HWND combo = make("ComboBox", "", CBS_DROPDOWNLIST, RECT{210, 240, 320, 340}, 12);
        for (const char* entry : {"適合", "不適合"}) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
        SendMessage(combo, CB_SETCURSEL, 1, 0);
        HWND scroll = make("ScrollBar", "", SBS_HORZ, RECT{330, 242, 410, 258}, 13);
        // With the range 0 to 99 and a page of 20, the highest position the thumb can reach is 99
        // - 20 + 1 = 80, so position 40 draws it in the middle.
        SCROLLINFO range{sizeof range, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 20, 40, 0};
        SendMessage(scroll, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&range));
        HWND tabs = make(WC_TABCONTROL, "", 0, RECT{210, 264, 410, 296}, 14);
        for (const char* label : {"基本", "詳細"}) {
            TCITEMA tab{};
            tab.mask = TCIF_TEXT;
            tab.pszText = const_cast<LPSTR>(label);
            SendMessage(tabs, TCM_INSERTITEM, 9, reinterpret_cast<LPARAM>(&tab));
        }
        ASSERT_TRUE(ui::pumpUntil([&] { return rz::display::presentedFrames(dialog.GetSafeHwnd()) > 0; }));
        ui::pumpUntilIdle();
    }
    void TearDown() override {
        bar.DestroyWindow();
        dialog.DestroyWindow();
    }
    Dialog dialog;
    CProgressCtrls bar;
    HWND check = nullptr;
};

TEST_F(ControlsOnScreen, ADialogOfEveryControlLooksAsItShould) {
    EXPECT_TRUE(ui::matchesReference(ui::capture(dialog.GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/controls.png"));
}

TEST_F(ControlsOnScreen, CheckBoxClickedThroughTheServer) {
    g_clicks.clear();
    ui::click(check, POINT{8, 10});
    // the box lies inside a group box, which lets the click through
    ASSERT_TRUE(ui::pumpUntil([&] { return !g_clicks.empty(); }));
    EXPECT_EQ(g_clicks, std::vector<WORD>{BN_CLICKED});
    // BS_AUTOCHECKBOX flips its own state when clicked, so one click on the fresh, unchecked box
    // gives BST_CHECKED without any code in OnCheck.
    EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(ControlsOnScreen, InputMethodTextIntoALimitedField) {
    CEnterString field;
    ASSERT_TRUE(field.Create(WS_CHILD | WS_VISIBLE, CRect(10, 240, 200, 262), &dialog, 11));
    field.setMaxLength(3);
    field.SetFocus();
    // The text is committed to the dialog's window, not to the field, so the field must have the
    // focus by now to receive it.
    rz::input::imeCommit(dialog.GetSafeHwnd(), u8"検査");
    ASSERT_TRUE(ui::pumpUntil([&] { return field.GetWindowTextLength() > 0; }));
    // The wait ends at the first character; pumping on lets the rest of the committed text arrive,
    // so that one character too many would be seen.
    ui::pumpUntilIdle();
    CString text;
    field.GetWindowText(text);
    // The two characters take two bytes each in Shift_JIS, four in all. A limit of 3 bytes falls
    // inside the second character, so only the first, 8C 9F, may remain, with no half character
    // after it.
    EXPECT_EQ(std::string(static_cast<LPCTSTR>(text)), "\x8C\x9F");
    field.DestroyWindow();
}

}  // namespace
