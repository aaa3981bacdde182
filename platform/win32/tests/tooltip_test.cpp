// Tool tips: tools added, hit and found; relayed mouse messages show the tip after the delay and
// hide it on a press; callback texts are asked of the tool's window; texts copied into the
// caller's buffer are cut there.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/commctrl.h>
#include <win32/input.h>
#include <win32/recording.h>

#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

std::vector<UINT> g_notes;

LRESULT ownerProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        g_notes.push_back(hdr->code);
        if (hdr->code == TTN_GETDISPINFO) {
            auto* info = reinterpret_cast<NMTTDISPINFO*>(lParam);
            std::snprintf(info->szText, sizeof info->szText, "道具%u", static_cast<unsigned>(hdr->idFrom));
            info->lpszText = info->szText;
        }
        return 0;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

class ToolTip : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASS wc{};
        wc.lpfnWndProc = ownerProc;
        wc.lpszClassName = "RzTipOwner";
        RegisterClass(&wc);
    }
    void SetUp() override {
        g_notes.clear();
        owner = CreateWindowEx(0, "RzTipOwner", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr, nullptr,
                               nullptr);
        tip = CreateWindowEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, "", WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, owner, nullptr,
                             nullptr, nullptr);
        ASSERT_TRUE(tip);
        add(1, RECT{0, 0, 50, 50}, const_cast<LPSTR>("保存"));
        add(2, RECT{50, 0, 100, 50}, LPSTR_TEXTCALLBACK);
        SendMessage(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 10);
    }
    void TearDown() override { DestroyWindow(owner); }
    void add(UINT_PTR id, RECT r, LPSTR text) {
        TOOLINFO ti{sizeof(TOOLINFO), 0, owner, id, r, nullptr, text, 0, nullptr};
        ASSERT_TRUE(SendMessage(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)));
    }
    void relay(UINT message, int x, int y) {
        MSG m{owner, message, 0, MAKELPARAM(x, y), 0, POINT{x, y}};
        SendMessage(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&m));
    }
    HWND owner = nullptr;
    HWND tip = nullptr;
};

TEST_F(ToolTip, RestShowsAfterTheDelayAndPressHides) {
    ui::move(owner, POINT{10, 10});
    relay(WM_MOUSEMOVE, 10, 10);
    EXPECT_FALSE(IsWindowVisible(tip));
    ASSERT_TRUE(ui::pumpUntil([&] { return IsWindowVisible(tip) != FALSE; }, 2000));
    EXPECT_EQ(g_notes, std::vector<UINT>{TTN_SHOW});
    UpdateWindow(tip);
    EXPECT_TRUE(ui::paintedText(tip, "保存"));
    relay(WM_LBUTTONDOWN, 10, 10);
    EXPECT_FALSE(IsWindowVisible(tip));
    EXPECT_EQ(g_notes.back(), TTN_POP);
}

TEST_F(ToolTip, CallbackTextIsAskedOfTheOwner) {
    ui::move(owner, POINT{60, 10});
    ui::pumpUntilIdle();
    ASSERT_TRUE(SendMessage(tip, TTM_POPUP, 0, 0));
    ASSERT_TRUE(IsWindowVisible(tip));
    EXPECT_EQ(g_notes.front(), TTN_GETDISPINFO);
    UpdateWindow(tip);
    EXPECT_TRUE(ui::paintedText(tip, "道具2"));
    // moving off every tool takes the tip down
    relay(WM_MOUSEMOVE, 150, 80);
    EXPECT_FALSE(IsWindowVisible(tip));
}

TEST_F(ToolTip, ToolsAreFoundUpdatedAndDeleted) {
    EXPECT_EQ(SendMessage(tip, TTM_GETTOOLCOUNT, 0, 0), 2);
    TTHITTESTINFO hit{owner, POINT{70, 20}, {}};
    ASSERT_TRUE(SendMessage(tip, TTM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    EXPECT_EQ(hit.ti.uId, 2u);
    TOOLINFO ti{sizeof(TOOLINFO), 0, owner, 1, {}, nullptr, const_cast<LPSTR>("保存する"), 0, nullptr};
    SendMessage(tip, TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&ti));
    char buffer[6];
    ti.lpszText = buffer;
    SendMessage(tip, TTM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(&ti));
    EXPECT_EQ(std::string(buffer), "保存");  // cut at the buffer, never half a character
    SendMessage(tip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&ti));
    EXPECT_EQ(SendMessage(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    hit.pt = POINT{10, 10};
    EXPECT_FALSE(SendMessage(tip, TTM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

// A tip near the screen's corner, or with a text wider than the screen, is kept on the screen: a
// short one beside the pointer, a long one broken into lines at the screen's width.
TEST_F(ToolTip, StaysOnTheScreenNearItsCornerAndWithALongText) {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    ASSERT_GT(width, 200);
    SetWindowPos(owner, nullptr, width - 100, height - 60, 100, 60, SWP_NOZORDER | SWP_NOACTIVATE);
    std::string longText;
    while (static_cast<int>(longText.size()) < width) longText += "フォルダの参照を開きます。";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {{"short", "保存するファイルを選びます"}, {"long", longText}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TOOLINFO ti{sizeof(TOOLINFO), 0, owner, 1, {}, nullptr, const_cast<LPSTR>(c.text.c_str()), 0, nullptr};
        SendMessage(tip, TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&ti));
        ui::move(owner, POINT{20, 20});
        ui::pumpUntilIdle();
        ASSERT_TRUE(SendMessage(tip, TTM_POPUP, 0, 0));
        ASSERT_TRUE(IsWindowVisible(tip));
        RECT shown{};
        GetWindowRect(tip, &shown);
        EXPECT_GE(shown.left, 0);
        EXPECT_GE(shown.top, 0);
        EXPECT_LE(shown.right, width);
        EXPECT_LE(shown.bottom, height);
        UpdateWindow(tip);
        EXPECT_TRUE(ui::paintedText(tip, c.text));
        SendMessage(tip, TTM_POP, 0, 0);
    }
}

}  // namespace
