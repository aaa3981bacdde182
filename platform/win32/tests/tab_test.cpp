// Tab controls: a table of messages with their answers and the notifications that follow, a click
// on a tab that the parent may refuse, and the page area below the tabs.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/commctrl.h>
#include <win32/input.h>

#include <functional>
#include <vector>

namespace ui = rz::test::ui;

namespace {

std::vector<UINT> g_codes;
bool g_refuse = false;

LRESULT parentProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        UINT code = reinterpret_cast<NMHDR*>(lParam)->code;
        g_codes.push_back(code);
        return code == TCN_SELCHANGING && g_refuse;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

class TabControl : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASS wc{};
        wc.lpfnWndProc = parentProc;
        wc.lpszClassName = "RzTabParent";
        RegisterClass(&wc);
    }
    void SetUp() override {
        g_codes.clear();
        g_refuse = false;
        parent = CreateWindowEx(0, "RzTabParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                                nullptr, nullptr);
        tab = CreateWindowEx(0, WC_TABCONTROL, "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, parent,
                             reinterpret_cast<HMENU>(4), nullptr, nullptr);
    }
    void TearDown() override { DestroyWindow(parent); }
    LRESULT insert(int at, const char* text, LPARAM param) {
        TCITEMA item{};
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.pszText = const_cast<LPSTR>(text);
        item.lParam = param;
        return SendMessage(tab, TCM_INSERTITEM, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&item));
    }
    HWND parent = nullptr;
    HWND tab = nullptr;
};

TEST_F(TabControl, MessagesAnswerAndNotify) {
    struct Step {
        const char* name;
        std::function<LRESULT()> send;
        LRESULT result;
        std::vector<UINT> codes;
    };
    const Step steps[] = {
        {"none chosen yet", [&] { return SendMessage(tab, TCM_GETCURSEL, 0, 0); }, -1, {}},
        {"first tab", [&] { return insert(0, "基本", 10); }, 0, {}},
        {"chosen with it", [&] { return SendMessage(tab, TCM_GETCURSEL, 0, 0); }, 0, {}},
        {"appended past the end", [&] { return insert(9, "詳細", 20); }, 1, {}},
        {"inserted before the chosen", [&] { return insert(0, "表紙", 30); }, 0, {}},
        {"the chosen moved along", [&] { return SendMessage(tab, TCM_GETCURSEL, 0, 0); }, 1, {}},
        {"count", [&] { return SendMessage(tab, TCM_GETITEMCOUNT, 0, 0); }, 3, {}},
        {"choose by code: no notification", [&] { return SendMessage(tab, TCM_SETCURSEL, 2, 0); }, 1, {}},
        {"choose out of range", [&] { return SendMessage(tab, TCM_SETCURSEL, 7, 0); }, -1, {}},
        {"arrow left", [&] { return SendMessage(tab, WM_KEYDOWN, VK_LEFT, 0); }, 0, {TCN_KEYDOWN, TCN_SELCHANGING, TCN_SELCHANGE}},
        {"arrow left again", [&] { return SendMessage(tab, WM_KEYDOWN, VK_LEFT, 0); }, 0, {TCN_KEYDOWN, TCN_SELCHANGING, TCN_SELCHANGE}},
        {"arrow left at the first", [&] { return SendMessage(tab, WM_KEYDOWN, VK_LEFT, 0); }, 0, {TCN_KEYDOWN}},
        {"delete the chosen", [&] { return SendMessage(tab, TCM_DELETEITEM, 0, 0); }, TRUE, {}},
        {"nothing chosen", [&] { return SendMessage(tab, TCM_GETCURSEL, 0, 0); }, -1, {}},
        {"delete out of range", [&] { return SendMessage(tab, TCM_DELETEITEM, 5, 0); }, FALSE, {}},
    };
    for (const Step& s : steps) {
        g_codes.clear();
        EXPECT_EQ(s.send(), s.result) << s.name;
        EXPECT_EQ(g_codes, s.codes) << s.name;
    }
    char small[5];
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = small;
    item.cchTextMax = sizeof small;
    ASSERT_TRUE(SendMessage(tab, TCM_GETITEM, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(std::string(small), "詳細");
    EXPECT_EQ(item.lParam, 20);
    item.cchTextMax = 4;
    SendMessage(tab, TCM_GETITEM, 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(std::string(small), "詳");  // never half a character
}

TEST_F(TabControl, ClickThatTheParentMayRefuse) {
    insert(0, "基本", 0);
    insert(1, "詳細", 0);
    RECT second{};
    ASSERT_TRUE(SendMessage(tab, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second)));
    g_refuse = true;
    ui::click(tab, POINT{second.left + 3, second.top + 3});
    ui::pumpUntilIdle();
    EXPECT_EQ(SendMessage(tab, TCM_GETCURSEL, 0, 0), 0);
    g_refuse = false;
    g_codes.clear();
    ui::click(tab, POINT{second.left + 3, second.top + 3});
    ui::pumpUntilIdle();
    EXPECT_EQ(SendMessage(tab, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(g_codes, (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));
    EXPECT_TRUE(ui::paintedText(tab, "詳細"));

    RECT page{0, 0, 300, 200};
    SendMessage(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
    EXPECT_GT(page.top, second.bottom - 1);
    SendMessage(tab, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&page));
    EXPECT_EQ(page.top, 0);
    EXPECT_EQ(page.right, 300);
}

}  // namespace
