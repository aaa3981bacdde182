// Scroll bar controls: the range and position they keep, and the requests to the parent from the
// arrows, the trough, the dragged thumb and the keys, each ended by SB_ENDSCROLL.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/commctrl.h>
#include <win32/input.h>

#include <vector>

namespace ui = rz::test::ui;

namespace {

struct Request {
    UINT message;
    int code;
    int pos;
    bool operator==(const Request& o) const { return message == o.message && code == o.code && pos == o.pos; }
};
std::vector<Request> g_requests;

LRESULT parentProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if ((message == WM_VSCROLL || message == WM_HSCROLL) && lParam)
        g_requests.push_back(Request{message, LOWORD(wParam), static_cast<short>(HIWORD(wParam))});
    return DefWindowProc(h, message, wParam, lParam);
}

class ScrollBarControl : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASS wc{};
        wc.lpfnWndProc = parentProc;
        wc.lpszClassName = "RzScrollParent";
        RegisterClass(&wc);
    }
    void SetUp() override {
        g_requests.clear();
        parent = CreateWindowEx(0, "RzScrollParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr,
                                nullptr, nullptr);
        bar = CreateWindowEx(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, 20, 200, parent, nullptr,
                             nullptr, nullptr);
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 0, 0};
        SendMessage(bar, SBM_SETSCROLLINFO, FALSE, reinterpret_cast<LPARAM>(&info));
    }
    void TearDown() override { DestroyWindow(parent); }
    HWND parent = nullptr;
    HWND bar = nullptr;
};

TEST_F(ScrollBarControl, KeepsItsRangeAndPosition) {
    EXPECT_EQ(SendMessage(bar, SBM_SETPOS, 95, FALSE), 0);
    EXPECT_EQ(SendMessage(bar, SBM_GETPOS, 0, 0), 90);  // the last page starts at 90
    int low = -1, high = -1;
    SendMessage(bar, SBM_GETRANGE, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 99);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 90);
}

TEST_F(ScrollBarControl, ArrowsTroughThumbAndKeys) {
    const int V = WM_VSCROLL;
    ui::click(bar, POINT{10, 195});  // the lower arrow
    ui::pumpUntilIdle();
    ui::click(bar, POINT{10, 150});  // the trough below the thumb
    ui::pumpUntilIdle();
    EXPECT_EQ(g_requests, (std::vector<Request>{{V, SB_LINEDOWN, 0}, {V, SB_ENDSCROLL, 0},
                                                {V, SB_PAGEDOWN, 0}, {V, SB_ENDSCROLL, 0}}));
    g_requests.clear();
    // the thumb (at the top) dragged to the end of its travel
    ui::drag(bar, POINT{10, GetSystemMetrics(SM_CYVSCROLL) + 2}, POINT{10, 400});
    ui::pumpUntilIdle();
    ASSERT_GE(g_requests.size(), 3u);
    EXPECT_EQ(g_requests.back(), (Request{V, SB_ENDSCROLL, 0}));
    EXPECT_EQ(g_requests[g_requests.size() - 2], (Request{V, SB_THUMBPOSITION, 90}));
    EXPECT_EQ(g_requests[0].code, SB_THUMBTRACK);
    g_requests.clear();
    SendMessage(bar, WM_KEYDOWN, VK_HOME, 0);
    SendMessage(bar, WM_KEYDOWN, VK_LEFT, 0);  // not for a vertical bar
    EXPECT_EQ(g_requests, (std::vector<Request>{{V, SB_TOP, 0}, {V, SB_ENDSCROLL, 0}}));
}

}  // namespace
