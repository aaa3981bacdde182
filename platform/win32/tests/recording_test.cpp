// The recording device: one entry per drawing call in client coordinates, texts in CP932, a paint
// through an off-screen bitmap reading like a direct one, and the count of paints.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/recording.h>
#include <win32/window.h>
#include <win32/wingdi.h>

namespace ui = rz::test::ui;

namespace {

bool g_offScreen = false;

void drawScene(HDC dc) {
    RECT r{10, 5, 110, 25};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &r, red);
    DeleteObject(red);
    SetTextColor(dc, RGB(0, 0, 128));
    DrawText(dc, "検査結果", -1, &r, DT_CENTER | DT_SINGLELINE);
    RECT box{0, 30, 15, 45};
    DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
}

LRESULT sceneProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        if (g_offScreen) {
            // as an off-screen paint does: the bitmap's origin is the paint box's corner
            RECT clip;
            GetClipBox(dc, &clip);
            HDC mem = CreateCompatibleDC(dc);
            HBITMAP bitmap = CreateCompatibleBitmap(dc, clip.right - clip.left, clip.bottom - clip.top);
            HGDIOBJ old = SelectObject(mem, bitmap);
            SetWindowOrgEx(mem, clip.left, clip.top, nullptr);
            drawScene(mem);
            BitBlt(dc, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top, mem, clip.left, clip.top,
                   SRCCOPY);
            SelectObject(mem, old);
            DeleteObject(bitmap);
            DeleteDC(mem);
        } else {
            drawScene(dc);
        }
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

class Recording : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASS wc{};
        wc.lpfnWndProc = sceneProc;
        wc.lpszClassName = "RzRecordingScene";
        RegisterClass(&wc);
    }
    void SetUp() override {
        top = CreateWindowEx(0, "RzRecordingScene", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                             nullptr, nullptr);
        ASSERT_TRUE(top);
        ui::pumpUntilIdle();
    }
    void TearDown() override {
        DestroyWindow(top);
        g_offScreen = false;
    }
    HWND top = nullptr;
};

TEST_F(Recording, OneEntryPerCallInClientCoordinates) {
    std::vector<rz::rec::Entry> paint = ui::repaint(top);
    ASSERT_EQ(paint.size(), 3u) << rz::rec::dump(paint);
    EXPECT_EQ(paint[0].kind, "FillRect");
    EXPECT_EQ(paint[0].color, RGB(255, 0, 0));
    EXPECT_EQ(paint[1].kind, "DrawText");
    EXPECT_EQ(paint[1].text, "検査結果");
    EXPECT_EQ(paint[1].textColor, RGB(0, 0, 128));
    EXPECT_EQ(paint[1].flags, static_cast<UINT>(DT_CENTER | DT_SINGLELINE));
    EXPECT_EQ(paint[1].rect.left, 10);
    EXPECT_EQ(paint[2].kind, "DrawFrameControl");
    EXPECT_EQ(paint[2].state, static_cast<UINT>(DFCS_BUTTONCHECK | DFCS_CHECKED));
    EXPECT_TRUE(ui::paintedText(top, "検査結果"));
}

TEST_F(Recording, OffScreenPaintReadsLikeDirect) {
    std::vector<rz::rec::Entry> direct = ui::repaint(top);
    g_offScreen = true;
    std::vector<rz::rec::Entry> through = ui::repaint(top);
    ASSERT_EQ(through.size(), direct.size()) << rz::rec::dump(through);
    for (size_t i = 0; i < direct.size(); ++i) {
        EXPECT_EQ(through[i].kind, direct[i].kind);
        EXPECT_EQ(through[i].rect.left, direct[i].rect.left) << i;
        EXPECT_EQ(through[i].rect.top, direct[i].rect.top) << i;
        EXPECT_EQ(through[i].text, direct[i].text);
    }
}

TEST_F(Recording, CountsPaintsAndOnlyPaints) {
    rz::rec::resetPaintCount(top);
    InvalidateRect(top, nullptr, TRUE);
    UpdateWindow(top);
    UpdateWindow(top);  // nothing invalid: no paint
    EXPECT_EQ(rz::rec::paintCount(top), 1u);
    HDC dc = GetDC(top);
    TextOut(dc, 0, 0, "x", 1);
    ReleaseDC(top, dc);
    EXPECT_EQ(rz::rec::paintCount(top), 1u);
}

TEST_F(Recording, ScopeMakesOneEntryOfSeveralCalls) {
    HDC mem = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(mem, 20, 20);
    HGDIOBJ old = SelectObject(mem, bitmap);
    {
        rz::rec::Scope scope(mem, "Draw3dRect");
        ASSERT_TRUE(scope.entry());
        scope.entry()->rect = scope.toClient(RECT{0, 0, 10, 10});
        RECT r{0, 0, 10, 1};
        FillRect(mem, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    // the scope records; the calls inside still draw
    EXPECT_EQ(GetPixel(mem, 5, 0), RGB(0, 0, 0));
    SelectObject(mem, old);
    DeleteObject(bitmap);
    DeleteDC(mem);
}

}  // namespace
