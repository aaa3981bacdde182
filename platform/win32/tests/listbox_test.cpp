// List boxes: a table of messages with the answers and notifications that follow, sorting,
// multiple selection by clicks, and owner drawing.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/commctrl.h>
#include <win32/input.h>

#include <functional>
#include <vector>

namespace ui = rz::test::ui;

namespace {

std::vector<WORD> g_codes;
std::vector<UINT> g_drawn;

LRESULT parentProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && lParam) g_codes.push_back(HIWORD(wParam));
    if (message == WM_MEASUREITEM) {
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 20;
        return TRUE;
    }
    if (message == WM_DRAWITEM) {
        g_drawn.push_back(reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->itemID);
        return TRUE;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

class ListBox : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASS wc{};
        wc.lpfnWndProc = parentProc;
        wc.lpszClassName = "RzListBoxParent";
        RegisterClass(&wc);
    }
    void SetUp() override {
        g_codes.clear();
        g_drawn.clear();
        parent = CreateWindowEx(0, "RzListBoxParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                                nullptr, nullptr);
    }
    void TearDown() override { DestroyWindow(parent); }
    HWND make(DWORD style) {
        return CreateWindowEx(0, "ListBox", "", WS_CHILD | WS_VISIBLE | style, 0, 0, 150, 100, parent,
                              reinterpret_cast<HMENU>(5), nullptr, nullptr);
    }
    std::string text(HWND box, int i) {
        char buffer[64] = {};
        SendMessage(box, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    HWND parent = nullptr;
};

TEST_F(ListBox, MessagesAnswerAndNotify) {
    HWND box = make(LBS_NOTIFY | LBS_SORT);
    struct Step {
        const char* name;
        std::function<LRESULT()> send;
        LRESULT result;
        std::vector<WORD> codes;
    };
    const Step steps[] = {
        {"add sorted", [&] { return SendMessage(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("写真")); }, 0, {}},
        {"add before", [&] { return SendMessage(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Drawing")); }, 0, {}},
        {"add between", [&] { return SendMessage(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("index")); }, 1, {}},
        {"count", [&] { return SendMessage(box, LB_GETCOUNT, 0, 0); }, 3, {}},
        {"select by code: no notification", [&] { return SendMessage(box, LB_SETCURSEL, 2, 0); }, 2, {}},
        {"current", [&] { return SendMessage(box, LB_GETCURSEL, 0, 0); }, 2, {}},
        {"find a prefix, any case", [&] { return SendMessage(box, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("IND")); }, 1, {}},
        {"exact only", [&] { return SendMessage(box, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("ind")); }, LB_ERR, {}},
        {"key down at the end", [&] { return SendMessage(box, WM_KEYDOWN, VK_DOWN, 0); }, 0, {LBN_SELCHANGE}},
        {"key up", [&] { return SendMessage(box, WM_KEYDOWN, VK_UP, 0); }, 0, {LBN_SELCHANGE}},
        {"delete", [&] { return SendMessage(box, LB_DELETESTRING, 0, 0); }, 2, {}},
        {"text length", [&] { return SendMessage(box, LB_GETTEXTLEN, 1, 0); }, 4, {}},
        {"out of range", [&] { return SendMessage(box, LB_GETTEXTLEN, 5, 0); }, LB_ERR, {}},
    };
    for (const Step& s : steps) {
        g_codes.clear();
        EXPECT_EQ(s.send(), s.result) << s.name;
        EXPECT_EQ(g_codes, s.codes) << s.name;
    }
    EXPECT_EQ(text(box, 1), "写真");
}

TEST_F(ListBox, MultipleSelectionByClicks) {
    HWND box = make(LBS_NOTIFY | LBS_MULTIPLESEL);
    for (const char* t : {"一", "二", "三"}) SendMessage(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    RECT r{};
    SendMessage(box, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r));
    ui::click(box, POINT{5, r.top + 2});
    ui::pumpUntilIdle();
    SendMessage(box, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
    ui::click(box, POINT{5, r.top + 2});
    ui::pumpUntilIdle();
    EXPECT_EQ(SendMessage(box, LB_GETSELCOUNT, 0, 0), 2);
    int items[4] = {};
    EXPECT_EQ(SendMessage(box, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(items)), 2);
    EXPECT_EQ(items[0], 0);
    EXPECT_EQ(items[1], 2);
    EXPECT_EQ(SendMessage(box, LB_SETCURSEL, 0, 0), LB_ERR);  // not for lists of many
    SendMessage(box, LB_SETSEL, FALSE, -1);
    EXPECT_EQ(SendMessage(box, LB_GETSELCOUNT, 0, 0), 0);
}

TEST_F(ListBox, OwnerDrawnRowsOfTheMeasuredHeight) {
    HWND box = make(LBS_OWNERDRAWFIXED);
    for (LPARAM v : {10, 20, 30}) SendMessage(box, LB_ADDSTRING, 0, v);
    EXPECT_EQ(SendMessage(box, LB_GETITEMHEIGHT, 0, 0), 20);
    EXPECT_EQ(SendMessage(box, LB_GETITEMDATA, 1, 0), 20);
    ui::repaint(box);
    EXPECT_EQ(g_drawn, (std::vector<UINT>{0, 1, 2}));
}

}  // namespace
