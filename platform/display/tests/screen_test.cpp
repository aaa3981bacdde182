// Windows on screen: what the tree paints is what X shows; a doubled window scale doubles the
// back buffers and nothing else; windows larger than X allows are shown clamped.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/dialog.h>
#include <win32/display.h>
#include <win32/ownerdraw.h>
#include <win32/window.h>
#include <win32/process.h>
#include <win32/sync.h>
#include <win32/wingdi.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace ui = rz::test::ui;

namespace {

LRESULT redProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        RECT r{10, 10, 60, 40};
        FillRect(dc, &r, red);
        DeleteObject(red);
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

class Screen : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ui::startScreen()); }
};

TEST_F(Screen, ShowsWhatTheWindowPaints) {
    WNDCLASS wc{};
    wc.lpfnWndProc = redProc;
    wc.lpszClassName = "RzRed";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClass(&wc);
    HWND h = CreateWindowEx(0, "RzRed", "red", WS_POPUP, 100, 100, 200, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(h);
    ShowWindow(h, SW_SHOW);
    ASSERT_TRUE(ui::pumpUntil([&] { return rz::display::presentedFrames(h) > 0; }));
    ui::pumpUntilIdle();
    HBITMAP shown = rz::display::screenshot(h);
    HBITMAP drawn = rz::display::capture(h);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(drawn);
    EXPECT_LT(rz::gdi::difference(shown, drawn, 8), 0.001);
    // the screen read back where the window lies, as another program's window would be
    RECT placed{};
    GetWindowRect(h, &placed);
    HBITMAP screen = rz::display::screenshotOfScreen(placed);
    ASSERT_TRUE(screen);
    EXPECT_LT(rz::gdi::difference(screen, drawn, 8), 0.001);
    DeleteObject(screen);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, shown);
    EXPECT_EQ(GetPixel(dc, 30, 20), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 100, 80), GetSysColor(COLOR_WINDOW));
    DeleteDC(dc);
    DeleteObject(shown);
    DeleteObject(drawn);
    DestroyWindow(h);
}

// The window's rectangles and back buffer, one line.
std::string describe(HWND h) {
    RECT w{}, c{};
    GetWindowRect(h, &w);
    GetClientRect(h, &c);
    SIZE b = rz::display::backBufferSize(h);
    return "window " + std::to_string(w.left) + " " + std::to_string(w.top) + " " + std::to_string(w.right) + " " +
           std::to_string(w.bottom) + " client " + std::to_string(c.right) + " " + std::to_string(c.bottom) +
           " buffer " + std::to_string(b.cx) + " " + std::to_string(b.cy) + " scale " +
           std::to_string(rz::display::bufferScale());
}

HWND shownWindow(int width, int height) {
    WNDCLASS wc{};
    wc.lpfnWndProc = redProc;
    wc.lpszClassName = "RzRed";
    RegisterClass(&wc);
    HWND h = CreateWindowEx(0, "RzRed", "scaled", WS_OVERLAPPEDWINDOW, 30, 40, width, height, nullptr, nullptr,
                            nullptr, nullptr);
    ShowWindow(h, SW_SHOW);
    ui::pumpUntil([&] { return rz::display::presentedFrames(h) > 0; });
    return h;
}

TEST_F(Screen, ADoubledScaleDoublesTheBackBufferOnly) {
    HWND h = shownWindow(200, 100);
    std::string here = describe(h);
    DestroyWindow(h);
    EXPECT_NE(here.find("buffer 200 100 scale 1"), std::string::npos) << here;

    std::string out = rz::test::makeTempDir("scale") + "/out.txt";
    {
        rz::test::ScopedEnvironment doubled({{"GDK_SCALE", "2"}});
        ASSERT_EQ(rz::test::runProcess({rz::test::selfExe(), "--gtest_filter=ScaleChild.Describe", "--", out}), 0);
    }
    std::string there = rz::test::readFile(out);
    // the same rectangles in logical pixels, twice the pixels behind them
    EXPECT_EQ(there.substr(0, there.find(" buffer")), here.substr(0, here.find(" buffer")));
    EXPECT_NE(there.find("buffer 400 200 scale 2"), std::string::npos) << there;
}

TEST(ScaleChild, Describe) {
    ASSERT_TRUE(ui::startScreen());
    HWND h = shownWindow(200, 100);
    // the window's picture at the doubled scale, read back: red where it paints red
    HBITMAP shown = rz::display::screenshot(h);
    ASSERT_TRUE(shown);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, shown);
    EXPECT_EQ(GetPixel(dc, 30, 20), RGB(255, 0, 0));
    DeleteDC(dc);
    DeleteObject(shown);
    std::string path = ::testing::internal::GetArgvs().back();
    std::ofstream(path) << describe(h);
    DestroyWindow(h);
}

TEST_F(Screen, AHugeWindowIsShownClamped) {
    HWND h = shownWindow(100000, 60);
    RECT r{};
    GetWindowRect(h, &r);
    SIZE b = rz::display::backBufferSize(h);
    if (ui::windowManagerRunning()) {
        // a window manager fits the window to the screen, and the tree takes the size it gave
        EXPECT_LE(r.right - r.left, GetSystemMetrics(SM_CXSCREEN));
        EXPECT_EQ(b.cx, r.right - r.left);
    } else {
        EXPECT_EQ(r.right - r.left, 100000);  // the tree keeps what it was asked
        EXPECT_EQ(b.cx, 32767);
        EXPECT_EQ(b.cy, 60);
    }
    EXPECT_GT(rz::display::presentedFrames(h), 0u);
    DestroyWindow(h);
}

// On screen a cut text with its dots is drawn from the shaping of the whole text: the pixels are
// those of the same cut drawn as it is, the first time and when the cut's measure comes from
// the cache (another text with the same cut).
TEST_F(Screen, AnEllipsisDrawsThePixelsOfItsCutDrawnWhole) {
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = 80;
    bi.bmiHeader.biHeight = -20;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    LOGFONT lf{};
    lf.lfHeight = -12;
    std::string("ＭＳ Ｐゴシック").copy(lf.lfFaceName, sizeof lf.lfFaceName - 1);
    HFONT font = CreateFontIndirect(&lf);
    HGDIOBJ oldFont = SelectObject(dc, font);
    const auto draw = [&](const std::string& text, UINT flags, std::string* shown) {
        HBITMAP bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, nullptr, nullptr, 0);
        HGDIOBJ old = SelectObject(dc, bitmap);
        RECT all{0, 0, 80, 20};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        char buffer[64] = {};
        text.copy(buffer, sizeof buffer - 5);
        RECT box{2, 0, 59, 20};
        DrawTextEx(dc, buffer, -1, &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_MODIFYSTRING | flags, nullptr);
        if (shown) *shown = buffer;
        SelectObject(dc, old);
        return bitmap;
    };
    std::string cut;
    HBITMAP first = draw("検査項目 12345-3", DT_END_ELLIPSIS, &cut);
    ASSERT_LT(cut.size(), std::string("検査項目 12345-3").size()) << "the text is cut";
    ASSERT_EQ(cut.substr(cut.size() - 3), "...");
    HBITMAP again = draw("検査項目 67890-4", DT_END_ELLIPSIS, nullptr);
    HBITMAP whole = draw(cut, 0, nullptr);
    EXPECT_EQ(rz::gdi::difference(first, whole, 0), 0.0);
    EXPECT_EQ(rz::gdi::difference(again, whole, 0), 0.0);
    for (HBITMAP b : {first, again, whole}) DeleteObject(b);
    SelectObject(dc, oldFont);
    DeleteObject(font);
    DeleteDC(dc);
}

// An owner-drawn button whose picture is taller than the button (a 32-pixel red square from y 19
// of a 23-pixel button): the screen shows what the tree drew, the face, the raised edge, the
// caption and the top rows of the picture, and nothing of the picture below the button.
LRESULT pictureButtonParent(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DRAWITEM) {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        RECT r = item->rcItem;
        FillRect(item->hDC, &r, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(item->hDC, &r, EDGE_RAISED, BF_RECT);
        HICON icon = reinterpret_cast<HICON>(GetWindowLongPtr(h, GWLP_USERDATA));
        DrawState(item->hDC, nullptr, nullptr, reinterpret_cast<LPARAM>(icon), 0, 20, 19, 32, 32, DST_ICON);
        RECT caption{52, 0, r.right, r.bottom};
        SetBkMode(item->hDC, TRANSPARENT);
        SetTextColor(item->hDC, RGB(0, 0, 255));
        DrawText(item->hDC, "OK", -1, &caption, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        return TRUE;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

HICON redSquare(int size) {
    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateCompatibleBitmap(screen, size, size);
    ReleaseDC(nullptr, screen);
    HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);  // all 0: opaque everywhere
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, colour);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all{0, 0, size, size};
    FillRect(dc, &all, red);
    SelectObject(dc, mask);
    PatBlt(dc, 0, 0, size, size, BLACKNESS);
    SelectObject(dc, old);
    DeleteObject(red);
    DeleteDC(dc);
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(colour);
    return icon;
}

TEST_F(Screen, AButtonWithAPictureTallerThanItselfShowsWhatItDrew) {
    WNDCLASS wc{};
    wc.lpfnWndProc = pictureButtonParent;
    wc.lpszClassName = "RzPictureButtonParent";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClass(&wc);
    HWND parent = CreateWindowEx(0, "RzPictureButtonParent", "picture", WS_POPUP, 120, 120, 200, 80, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_TRUE(parent);
    HICON icon = redSquare(32);
    ASSERT_TRUE(icon);
    SetWindowLongPtr(parent, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(icon));
    HWND button = CreateWindowEx(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 40, 20, 100, 23, parent,
                                 reinterpret_cast<HMENU>(1), nullptr, nullptr);
    ASSERT_TRUE(button);
    ShowWindow(parent, SW_SHOW);
    ASSERT_TRUE(ui::pumpUntil([&] { return rz::display::presentedFrames(parent) > 0; }));
    ui::pumpUntilIdle();
    HBITMAP shown = rz::display::screenshot(parent);
    HBITMAP drawn = rz::display::capture(parent);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(drawn);
    EXPECT_LT(rz::gdi::difference(shown, drawn, 8), 0.001);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, shown);
    const int bx = 40, by = 20;
    struct Case {
        const char* what;
        int x, y;
        COLORREF expected;
    } cases[] = {
        {"face", bx + 95, by + 5, GetSysColor(COLOR_BTNFACE)},
        {"edge, light top", bx + 70, by, GetSysColor(COLOR_3DLIGHT)},
        {"edge, dark bottom", bx + 70, by + 22, GetSysColor(COLOR_3DDKSHADOW)},
        {"picture, top rows", bx + 30, by + 20, RGB(255, 0, 0)},
        {"below the button", bx + 30, by + 30, GetSysColor(COLOR_WINDOW)},
    };
    for (const Case& c : cases) EXPECT_EQ(GetPixel(dc, c.x, c.y), c.expected) << c.what;
    // the caption's ink, blue over the grey face (its edges blended)
    int blue = 0;
    for (int y = by + 2; y < by + 21; ++y) {
        for (int x = bx + 52; x < bx + 98; ++x) {
            COLORREF p = GetPixel(dc, x, y);
            blue += GetBValue(p) > GetRValue(p) + 60 && GetBValue(p) > GetGValue(p) + 60 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 10) << "the caption";
    DeleteDC(dc);
    DeleteObject(shown);
    DeleteObject(drawn);
    DestroyWindow(parent);
    DestroyIcon(icon);
}

}  // namespace
