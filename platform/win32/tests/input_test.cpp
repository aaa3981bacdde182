// Input as the desktop gives it, through to the messages a window sees: clicks and double
// clicks, the wheel, keys and their characters, capture, the input method and dropped files.
// The same cases run headless here and on screen in the display tests (ROROZ_DISPLAY=gtk), where
// the input goes through GTK's event queue.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/display.h>
#include <win32/imm.h>
#include <win32/input.h>
#include <win32/shellapi.h>
#include <win32/window.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

struct Seen {
    HWND h;
    UINT message;
    WPARAM wParam;
    int x, y;  // for mouse messages
    bool operator==(const Seen& o) const { return message == o.message && wParam == o.wParam; }
};

std::vector<Seen> g_seen;
std::string g_composition;  // CP932, as read during WM_IME_COMPOSITION
std::vector<std::string> g_dropped;

bool recorded(UINT m) {
    switch (m) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_MOUSEMOVE:
    case WM_IME_COMPOSITION: return true;
    default: return false;
    }
}

LRESULT recordingProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (recorded(message)) {
        g_seen.push_back(Seen{h, message, wParam, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    }
    switch (message) {
    case WM_LBUTTONDOWN:
        if (GetWindowLongPtr(h, GWLP_USERDATA)) SetCapture(h);
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == h) ReleaseCapture();
        return 0;
    case WM_IME_COMPOSITION:
        if (lParam & GCS_COMPSTR) {
            HIMC context = ImmGetContext(h);
            char buffer[64] = {0};
            LONG n = ImmGetCompositionString(context, GCS_COMPSTR, buffer, sizeof buffer);
            g_composition.assign(buffer, n > 0 ? static_cast<size_t>(n) : 0);
            ImmReleaseContext(h, context);
        }
        break;
    case WM_DROPFILES: {
        auto drop = reinterpret_cast<HDROP>(wParam);
        UINT count = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            char path[1024] = {0};
            DragQueryFile(drop, i, path, sizeof path);
            g_dropped.push_back(path);
        }
        DragFinish(drop);
        return 0;
    }
    default: break;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

bool wantScreen() {
    const char* asked = std::getenv("ROROZ_DISPLAY");
    return asked && std::strcmp(asked, "gtk") == 0;
}

class Input : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASS wc{};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = recordingProc;
        wc.lpszClassName = "RzInputRecorder";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        RegisterClass(&wc);
    }
    void SetUp() override {
        if (wantScreen()) {
            ASSERT_TRUE(ui::startScreen());
        }
        top = CreateWindowEx(0, "RzInputRecorder", "input", WS_OVERLAPPEDWINDOW, 40, 40, 240, 160, nullptr, nullptr,
                             nullptr, nullptr);
        ASSERT_TRUE(top);
        ShowWindow(top, SW_SHOW);
        SetForegroundWindow(top);
        SetFocus(top);
        if (wantScreen()) {
            ASSERT_TRUE(ui::pumpUntil([&] { return rz::display::presentedFrames(top) > 0; }));
        }
        ui::pumpUntilIdle();
        g_seen.clear();
        g_composition.clear();
        g_dropped.clear();
    }
    void TearDown() override {
        if (IsWindow(top)) DestroyWindow(top);
        ui::pumpUntilIdle();
    }

    // What the window saw of the given messages, in order.
    std::vector<Seen> seen(std::initializer_list<UINT> messages) const {
        std::vector<Seen> out;
        for (const Seen& s : g_seen) {
            for (UINT m : messages) {
                if (s.message == m) out.push_back(s);
            }
        }
        return out;
    }

    HWND top = nullptr;
};

TEST_F(Input, ADoubleClickIsDownUpDoubleClickUp) {
    ui::doubleClick(top, POINT{50, 40});
    ui::pumpUntilIdle();
    auto got = seen({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK});
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(got[0].wParam, static_cast<WPARAM>(MK_LBUTTON));
    EXPECT_EQ(got[0].x, 50);
    EXPECT_EQ(got[0].y, 40);
    EXPECT_EQ(got[1].message, static_cast<UINT>(WM_LBUTTONUP));
    EXPECT_EQ(got[2].message, static_cast<UINT>(WM_LBUTTONDBLCLK));
    EXPECT_EQ(got[3].message, static_cast<UINT>(WM_LBUTTONUP));
}

TEST_F(Input, OneWheelNotchReachesTheFocusOnce) {
    HWND other = CreateWindowEx(0, "RzInputRecorder", "child", WS_CHILD | WS_VISIBLE, 120, 10, 80, 60, top, nullptr,
                                nullptr, nullptr);
    SetFocus(top);
    ui::pumpUntilIdle();
    g_seen.clear();
    ui::wheel(other, POINT{10, 10}, 1);
    ui::pumpUntilIdle();
    auto got = seen({WM_MOUSEWHEEL});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].h, top);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(got[0].wParam), 120);
    DestroyWindow(other);
}

TEST_F(Input, ShiftAIsTwoKeysDownAndOneCharacter) {
    ui::withKeys({VK_SHIFT}, [] { ui::key('A', 'A'); });
    ui::pumpUntilIdle();
    auto got = seen({WM_KEYDOWN, WM_CHAR});
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], (Seen{top, WM_KEYDOWN, VK_SHIFT, 0, 0}));
    EXPECT_EQ(got[1], (Seen{top, WM_KEYDOWN, 'A', 0, 0}));
    EXPECT_EQ(got[2], (Seen{top, WM_CHAR, 'A', 0, 0}));
    EXPECT_EQ(seen({WM_KEYUP}).size(), 2u);
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
}

TEST_F(Input, MovesOutsideReachTheWindowThatCaptured) {
    SetWindowLongPtr(top, GWLP_USERDATA, 1);  // it captures on the button
    RECT client{};
    GetClientRect(top, &client);
    POINT outside{client.right + 30, client.bottom + 20};
    ui::drag(top, POINT{20, 20}, outside);
    ui::pumpUntilIdle();
    auto moves = seen({WM_MOUSEMOVE});
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().h, top);
    EXPECT_EQ(moves.back().x, outside.x);
    EXPECT_EQ(moves.back().y, outside.y);
    EXPECT_EQ(moves.back().wParam & MK_LBUTTON, static_cast<WPARAM>(MK_LBUTTON));
    EXPECT_EQ(seen({WM_LBUTTONUP}).size(), 1u);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Input, TheInputMethodComposesAndCommitsInCp932) {
    rz::display::synthetic::preedit(top, u8"けんさ");
    ui::pumpUntilIdle();
    EXPECT_EQ(g_composition, "\x82\xAF\x82\xF1\x82\xB3");
    rz::display::synthetic::commit(top, u8"検査");
    ui::pumpUntilIdle();
    std::string chars;
    for (const Seen& s : seen({WM_CHAR})) chars += static_cast<char>(s.wParam);
    EXPECT_EQ(chars, "\x8C\x9F\x8D\xB8");
}

TEST_F(Input, OnlyLocalFilesAreDropped) {
    std::string file = rz::test::makeTempDir("drop") + "/a.txt";
    rz::test::writeFile(file, "x");
    DragAcceptFiles(top, TRUE);
    rz::display::synthetic::drop(top, 30, 30, {"file://" + file, "http://127.0.0.1/b.txt"});
    ui::pumpUntilIdle();
    EXPECT_EQ(g_dropped, std::vector<std::string>{file});
}

}  // namespace
