// The paint cycle: what is invalid is painted once, when nothing else waits, parents before their
// children; scrolling invalidates only what it uncovers; a window that dies in its own paint
// takes nothing down.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/window.h>
#include <win32/wingdi.h>

#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

struct PaintRecord {
    HWND h;
    RECT paint;  // rcPaint
    RECT clip;   // the clip box of the paint DC
};

std::vector<PaintRecord> g_paints;
std::vector<std::string> g_order;
bool g_destroyInPaint = false;

LRESULT recordingProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT clip{};
        GetClipBox(dc, &clip);
        g_paints.push_back(PaintRecord{h, ps.rcPaint, clip});
        char name[64] = {0};
        GetWindowText(h, name, sizeof name);
        g_order.push_back(name);
        EndPaint(h, &ps);
        if (g_destroyInPaint) DestroyWindow(h);
        return 0;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

class Paint : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASS wc{};
        wc.lpfnWndProc = recordingProc;
        wc.lpszClassName = "RzPaintRecorder";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        RegisterClass(&wc);
    }
    void SetUp() override {
        top = CreateWindowEx(0, "RzPaintRecorder", "top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                             nullptr, nullptr);
        ASSERT_TRUE(top);
        ui::pumpUntilIdle();
        g_paints.clear();
        g_order.clear();
    }
    void TearDown() override {
        if (IsWindow(top)) DestroyWindow(top);
        g_destroyInPaint = false;
    }
    HWND top = nullptr;
};

bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(Paint, WhatRemainsInvalidIsPaintedOnce) {
    RECT a{0, 0, 50, 50}, b{100, 0, 150, 50};
    InvalidateRect(top, &a, TRUE);
    InvalidateRect(top, &b, TRUE);
    ValidateRect(top, &b);
    // posted messages go first; the paint waits until nothing else does
    PostMessage(top, WM_USER, 0, 0);
    MSG m;
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_USER));
    ui::pumpUntilIdle();
    ASSERT_EQ(g_paints.size(), 1u);
    EXPECT_TRUE(g_paints[0].clip == a);
    EXPECT_TRUE(g_paints[0].paint == a);
    RECT none{};
    EXPECT_FALSE(GetUpdateRect(top, &none, FALSE));
}

TEST_F(Paint, ParentsPaintBeforeTheirChildrenUnlessTheyClipThem) {
    HWND child = CreateWindowEx(0, "RzPaintRecorder", "child", WS_CHILD | WS_VISIBLE, 10, 10, 50, 30, top, nullptr,
                                nullptr, nullptr);
    ui::pumpUntilIdle();
    g_paints.clear();
    g_order.clear();
    InvalidateRect(top, nullptr, TRUE);
    ui::pumpUntilIdle();
    EXPECT_EQ(g_order, (std::vector<std::string>{"top", "child"}));

    // a parent that clips its children leaves them valid
    SetWindowLongPtr(top, GWL_STYLE, GetWindowLongPtr(top, GWL_STYLE) | WS_CLIPCHILDREN);
    g_order.clear();
    InvalidateRect(top, nullptr, TRUE);
    ui::pumpUntilIdle();
    EXPECT_EQ(g_order, (std::vector<std::string>{"top"}));
    DestroyWindow(child);
}

TEST_F(Paint, ScrollingInvalidatesWhatItUncovers) {
    RECT update{};
    ScrollWindowEx(top, 0, -20, nullptr, nullptr, nullptr, &update, SW_INVALIDATE);
    EXPECT_TRUE(update == (RECT{0, 80, 200, 100}));
    ui::pumpUntilIdle();
    ASSERT_EQ(g_paints.size(), 1u);
    EXPECT_TRUE(g_paints[0].clip == (RECT{0, 80, 200, 100}));
}

TEST_F(Paint, AWindowDestroyedInItsOwnPaintIsNotPaintedAgain) {
    g_destroyInPaint = true;
    InvalidateRect(top, nullptr, TRUE);
    ui::pumpUntilIdle();
    EXPECT_FALSE(IsWindow(top));
    EXPECT_EQ(g_paints.size(), 1u);
    // nothing of it is left to paint
    InvalidateRect(top, nullptr, TRUE);
    ui::pumpUntilIdle();
    EXPECT_EQ(g_paints.size(), 1u);
}

TEST_F(Paint, AHugeWindowKeepsItsSizeInTheTree) {
    HWND huge = CreateWindowEx(0, "RzPaintRecorder", "huge", WS_POPUP | WS_VISIBLE, 0, 0, 100000, 50, nullptr,
                               nullptr, nullptr, nullptr);
    ASSERT_TRUE(huge);
    RECT r{};
    GetWindowRect(huge, &r);
    EXPECT_EQ(r.right - r.left, 100000);
    ui::pumpUntilIdle();
    DestroyWindow(huge);
}

}  // namespace
