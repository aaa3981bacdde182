// Buttons, statics and progress bars as tables: a message, its answer, the state it leaves and the
// notifications the parent hears, in order.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/commctrl.h>
#include <win32/dialog.h>
#include <win32/progress.h>
#include <win32/trackbar.h>
#include <win32/input.h>
#include <win32/recording.h>
#include <win32/wingdi.h>

#include <functional>
#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

// What the parent heard: "command <id>:<code>" or "draw <id>:<type>".
std::vector<std::string> g_heard;

LRESULT parentProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        g_heard.push_back("command " + std::to_string(LOWORD(wParam)) + ":" + std::to_string(HIWORD(wParam)));
        return 0;
    }
    if (message == WM_HSCROLL) {
        g_heard.push_back("scroll " + std::to_string(LOWORD(wParam)) + ":" +
                          std::to_string(static_cast<short>(HIWORD(wParam))));
        return 0;
    }
    if (message == WM_DRAWITEM) {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        g_heard.push_back("draw " + std::to_string(item->CtlID) + ":" + std::to_string(item->CtlType));
        return TRUE;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

struct Step {
    const char* name;
    std::function<LRESULT()> send;
    LRESULT result;
    std::vector<std::string> heard;
};

class DialogControls : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASS wc{};
        wc.lpfnWndProc = parentProc;
        wc.lpszClassName = "RzButtonParent";
        RegisterClass(&wc);
    }
    void SetUp() override {
        g_heard.clear();
        parent = CreateWindowEx(0, "RzButtonParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr,
                                nullptr, nullptr);
    }
    void TearDown() override { DestroyWindow(parent); }
    HWND make(const char* cls, const char* text, DWORD style, int id, int y) {
        return CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, 10, y, 120, 20, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    void run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            g_heard.clear();
            EXPECT_EQ(s.send(), s.result) << s.name;
            EXPECT_EQ(g_heard, s.heard) << s.name;
        }
    }
    static std::string clicked(int id) { return "command " + std::to_string(id) + ":" + std::to_string(BN_CLICKED); }
    HWND parent = nullptr;
};

LRESULT send(HWND h, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessage(h, message, wParam, lParam);
}

TEST_F(DialogControls, ButtonsCheckCycleGroupAndClick) {
    HWND check = make("Button", "確認", BS_AUTOCHECKBOX | WS_GROUP, 2, 0);
    HWND three = make("Button", "三状態", BS_AUTO3STATE | WS_GROUP, 3, 25);
    HWND first = make("Button", "一", BS_AUTORADIOBUTTON | WS_GROUP, 4, 50);
    HWND second = make("Button", "二", BS_AUTORADIOBUTTON, 5, 75);
    HWND push = make("Button", "実行", BS_PUSHBUTTON | WS_GROUP, 6, 100);
    HWND plain = make("Button", "手動", BS_CHECKBOX | WS_GROUP, 7, 125);
    run({
        {"unchecked at first", [&] { return send(check, BM_GETCHECK); }, BST_UNCHECKED, {}},
        {"a click checks", [&] { return send(check, BM_CLICK); }, 0, {clicked(2)}},
        {"checked", [&] { return send(check, BM_GETCHECK); }, BST_CHECKED, {}},
        {"set by code: no notification", [&] { return send(check, BM_SETCHECK, BST_UNCHECKED); }, 0, {}},
        {"unchecked again", [&] { return send(check, BM_GETCHECK); }, BST_UNCHECKED, {}},
        {"three states: on", [&] { return send(three, BM_CLICK); }, 0, {clicked(3)}},
        {"then indeterminate",
         [&] {
             send(three, BM_CLICK);
             return send(three, BM_GETCHECK);
         },
         BST_INDETERMINATE,
         {clicked(3)}},
        {"then off",
         [&] {
             send(three, BM_CLICK);
             return send(three, BM_GETCHECK);
         },
         BST_UNCHECKED,
         {clicked(3)}},
        {"first radio",
         [&] {
             send(first, BM_CLICK);
             return send(first, BM_GETCHECK);
         },
         BST_CHECKED,
         {clicked(4)}},
        {"second radio",
         [&] {
             send(second, BM_CLICK);
             return send(second, BM_GETCHECK);
         },
         BST_CHECKED,
         {clicked(5)}},
        {"the first went off", [&] { return send(first, BM_GETCHECK); }, BST_UNCHECKED, {}},
        {"a plain check box leaves its state to the parent",
         [&] {
             send(plain, BM_CLICK);
             return send(plain, BM_GETCHECK);
         },
         BST_UNCHECKED,
         {clicked(7)}},
        {"press", [&] { return send(push, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3)); }, 0, {}},
        {"drawn pushed", [&] { return send(push, BM_GETSTATE) & BST_PUSHED; }, BST_PUSHED, {}},
        {"released outside: no click", [&] { return send(push, WM_LBUTTONUP, 0, MAKELPARAM(500, 3)); }, 0, {}},
        {"not pushed", [&] { return send(push, BM_GETSTATE) & BST_PUSHED; }, 0, {}},
        {"press and release inside",
         [&] {
             send(push, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
             return send(push, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
         },
         0,
         {clicked(6)}},
        {"space down, then up",
         [&] {
             send(push, WM_KEYDOWN, VK_SPACE);
             return send(push, WM_KEYUP, VK_SPACE);
         },
         0,
         {clicked(6)}},
        {"a disabled button does not click",
         [&] {
             EnableWindow(push, FALSE);
             return send(push, BM_CLICK);
         },
         0,
         {}},
    });
}

TEST_F(DialogControls, OwnerDrawnButtonIsDrawnByItsParent) {
    HWND drawn = make("Button", "", BS_OWNERDRAW, 8, 0);
    ui::pumpUntilIdle();
    g_heard.clear();
    InvalidateRect(drawn, nullptr, TRUE);
    UpdateWindow(drawn);
    EXPECT_EQ(g_heard, std::vector<std::string>{"draw 8:" + std::to_string(ODT_BUTTON)});
}

TEST_F(DialogControls, StaticsNotifyOnlyWhenAskedAndKeepTheirImage) {
    HWND notify = make("Static", "押せる", SS_NOTIFY, 9, 0);
    HWND quiet = make("Static", "押せない", SS_LEFT, 10, 25);
    HWND icon = make("Static", "", SS_ICON, 11, 50);
    HICON shown = LoadIcon(nullptr, IDI_INFORMATION);
    ASSERT_NE(shown, nullptr);
    run({
        {"a notifying static takes the mouse",
         [&] { return send(notify, WM_NCHITTEST, 0, MAKELPARAM(12, 12)); },
         HTCLIENT,
         {}},
        {"and tells its parent",
         [&] { return send(notify, WM_LBUTTONUP, 0, MAKELPARAM(3, 3)); },
         0,
         {"command 9:" + std::to_string(STN_CLICKED)}},
        {"another lets the mouse through",
         [&] { return send(quiet, WM_NCHITTEST, 0, MAKELPARAM(12, 37)); },
         HTTRANSPARENT,
         {}},
        {"and says nothing", [&] { return send(quiet, WM_LBUTTONUP, 0, MAKELPARAM(3, 3)); }, 0, {}},
        {"no icon yet", [&] { return send(icon, STM_GETICON); }, 0, {}},
        {"set: the old one back", [&] { return send(icon, STM_SETICON, reinterpret_cast<WPARAM>(shown)); }, 0, {}},
        {"the new one kept", [&] { return send(icon, STM_GETICON); }, reinterpret_cast<LRESULT>(shown), {}},
        {"the text is the window's",
         [&] {
             send(quiet, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("変更"));
             char text[16] = {};
             GetWindowText(quiet, text, sizeof text);
             return static_cast<LRESULT>(std::string(text) == "変更");
         },
         1,
         {}},
    });
    ui::pumpUntilIdle();
    EXPECT_FALSE(rz::rec::lastPaint(icon).empty());
}

TEST_F(DialogControls, ProgressBarKeepsItsPositionInTheRange) {
    HWND bar = make(PROGRESS_CLASS, "", 0, 12, 0);
    run({
        {"range 0 to 100 by default", [&] { return send(bar, PBM_SETRANGE32, 10, 20); }, MAKELONG(0, 100), {}},
        {"position clamped to the low end", [&] { return send(bar, PBM_GETPOS); }, 10, {}},
        {"set: the old position back", [&] { return send(bar, PBM_SETPOS, 15); }, 10, {}},
        {"past the end stops at the end",
         [&] {
             send(bar, PBM_SETPOS, 99);
             return send(bar, PBM_GETPOS);
         },
         20,
         {}},
        {"step size: the old one back", [&] { return send(bar, PBM_SETSTEP, 4); }, 10, {}},
        {"a step past the end wraps",
         [&] {
             send(bar, PBM_STEPIT);
             return send(bar, PBM_GETPOS);
         },
         14,
         {}},
        {"delta",
         [&] {
             send(bar, PBM_DELTAPOS, 3);
             return send(bar, PBM_GETPOS);
         },
         17,
         {}},
        {"low end asked", [&] { return send(bar, PBM_GETRANGE, TRUE); }, 10, {}},
        {"high end asked", [&] { return send(bar, PBM_GETRANGE, FALSE); }, 20, {}},
        {"an empty range sits at its low end",
         [&] {
             send(bar, PBM_SETRANGE32, 5, 5);
             return send(bar, PBM_GETPOS);
         },
         5,
         {}},
    });
}

TEST_F(DialogControls, TrackBarMovesInItsRangeAndTellsItsParent) {
    HWND bar = make(TRACKBAR_CLASS, "", 0, 13, 0);
    const std::string down = "scroll " + std::to_string(TB_LINEDOWN);
    run({
        {"range", [&] { return send(bar, TBM_SETRANGE, TRUE, MAKELONG(0, 10)); }, 0, {}},
        {"set: kept in the range, nobody told",
         [&] {
             send(bar, TBM_SETPOS, TRUE, 12);
             return send(bar, TBM_GETPOS);
         },
         10,
         {}},
        {"Home", [&] { return send(bar, WM_KEYDOWN, VK_HOME); }, 0, {"scroll " + std::to_string(TB_TOP) + ":0"}},
        {"Right: a line",
         [&] {
             send(bar, WM_KEYDOWN, VK_RIGHT);
             return send(bar, TBM_GETPOS);
         },
         1,
         {down + ":1"}},
        {"Page Down",
         [&] {
             send(bar, TBM_SETPAGESIZE, 0, 4);
             send(bar, WM_KEYDOWN, VK_NEXT);
             return send(bar, TBM_GETPOS);
         },
         5,
         {"scroll " + std::to_string(TB_PAGEDOWN) + ":5"}},
        {"a click at the channel's end",
         [&] {
             send(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(119, 10));
             send(bar, WM_LBUTTONUP, 0, MAKELPARAM(119, 10));
             return send(bar, TBM_GETPOS);
         },
         10,
         {"scroll " + std::to_string(TB_THUMBTRACK) + ":10", "scroll " + std::to_string(TB_THUMBPOSITION) + ":10",
          "scroll " + std::to_string(TB_ENDTRACK) + ":10"}},
    });
}

}  // namespace

// A tab in a static's text moves what follows to the next stop of eight average characters, as a
// label such as " 要領\t：" needs; nothing is drawn for the tab itself.
TEST_F(DialogControls, StaticsExpandTabsToTheNextStop) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 120, 20);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // the first column with ink: a pixel unlike the background of the far corner
    auto firstInk = [&](HWND label) {
        SendMessage(label, WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
        const COLORREF background = GetPixel(dc, 119, 0);
        for (int x = 0; x < 120; ++x) {
            for (int y = 0; y < 20; ++y) {
                if (GetPixel(dc, x, y) != background) return x;
            }
        }
        return -1;
    };
    HWND probe = make("Static", "x", SS_LEFT, 20, 0);
    TEXTMETRIC metrics{};
    HGDIOBJ font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessage(probe, WM_GETFONT, 0, 0)));
    GetTextMetrics(dc, &metrics);
    SelectObject(dc, font);
    const int stop = 8 * metrics.tmAveCharWidth;
    struct Case {
        DWORD style;
        bool expands;
    } cases[] = {{SS_LEFT, true}, {SS_LEFTNOWORDWRAP, true}, {SS_SIMPLE, false}};
    for (const Case& c : cases) {
        HWND label = make("Static", "\tB", c.style, 21, 30);
        const int ink = firstInk(label);
        if (c.expands) {
            EXPECT_GE(ink, stop) << c.style;
        } else {
            EXPECT_LT(ink, stop) << c.style;
        }
        DestroyWindow(label);
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}
