// The owner-drawn buttons and the hyperlink static: status answers of the setters, colour
// offsets, what each state draws, icons greyed on demand, and the link opening through the one
// shell handler.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/shellapi.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "CBitMapButtons.h"
#include "CFlatBtn.h"
#include "CURLStatic.h"

namespace ui = rz::test::ui;

namespace {

class Buttons : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    }
    void TearDown() override { parent.DestroyWindow(); }
    CWnd parent;
};

TEST_F(Buttons, BitmapButtonSettersAnswerTheirStatus) {
    CBitMapButtons button;
    ASSERT_TRUE(button.Create("開く", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 80, 30), &parent, 1));
    EXPECT_EQ(button.SetColor(6, RGB(1, 2, 3)), 3u);
    EXPECT_EQ(button.OffsetColor(0, 300), 5u);
    EXPECT_EQ(button.SetColor(2, RGB(0, 0, 200)), 0u);
    EXPECT_EQ(button.OffsetColor(2, 100), 0u);
    COLORREF c = 0;
    EXPECT_EQ(button.GetColor(2, &c), 0u);
    EXPECT_EQ(c, RGB(55, 55, 255));
    EXPECT_EQ(button.OffsetColor(2, -100), 0u);
    button.GetColor(2, &c);
    EXPECT_EQ(c, RGB(0, 0, 200));  // cut at the smallest component
    EXPECT_EQ(button.SetAlign(5), 4u);
    EXPECT_EQ(button.SetAlign(2), 0u);
    EXPECT_EQ(button.SetPressedStyle(2), 6u);
    EXPECT_EQ(button.SetBtnCursor(9999), 1u);
    EXPECT_EQ(button.SetIcon(1, 9999), 1u);  // an out icon that does not load
    EXPECT_TRUE(button.GetStyle() & BS_OWNERDRAW);
    button.DestroyWindow();
}

TEST_F(Buttons, BitmapButtonDrawsOutImageAndColours) {
    CBitMapButtons button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 60, 60), &parent, 1));
    HICON icon = LoadIcon(nullptr, IDI_APPLICATION);
    ASSERT_EQ(button.SetIcon(CopyIcon(icon), reinterpret_cast<HICON>(static_cast<intptr_t>(CBitMapButtons::kGrayOut))), 0u);
    button.SetColor(CBitMapButtons::BTNST_COLOR_BK_OUT, RGB(1, 2, 3));
    ui::repaint(button.GetSafeHwnd());
    std::vector<rz::rec::Entry> icons = ui::paintedOfKind(button.GetSafeHwnd(), "DrawState");
    ASSERT_EQ(icons.size(), 1u);
    HANDLE out = icons[0].image;
    EXPECT_NE(out, static_cast<HANDLE>(icon));
    std::vector<rz::rec::Entry> fills = ui::paintedOfKind(button.GetSafeHwnd(), "FillSolidRect");
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].color, RGB(1, 2, 3));
    button.SetState(TRUE);  // pressed: the in icon
    ui::repaint(button.GetSafeHwnd());
    EXPECT_NE(ui::paintedOfKind(button.GetSafeHwnd(), "DrawState")[0].image, out);
    button.DestroyWindow();
}

// A disabled bitmap button embosses its image's shape: what it hands to DrawState is white where the
// image is transparent and black where it draws (the image itself has its transparent part made
// black for the masked blit, so embossing it gave a solid square).
TEST_F(Buttons, ADisabledBitmapButtonEmbossesTheImagesShape) {
    CBitMapButtons button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 40, 40), &parent, 1));
    const COLORREF grey = RGB(192, 192, 192);
    HDC screen = GetDC(nullptr);
    HBITMAP image = CreateCompatibleBitmap(screen, 16, 16);
    ReleaseDC(nullptr, screen);
    HDC paint = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(paint, image);
    RECT all{0, 0, 16, 16}, middle{4, 4, 12, 12};
    HBRUSH back = CreateSolidBrush(grey), ink = CreateSolidBrush(RGB(0, 0, 128));
    FillRect(paint, &all, back);
    FillRect(paint, &middle, ink);
    SelectObject(paint, old);
    DeleteObject(back);
    DeleteObject(ink);
    ASSERT_EQ(button.SetBitmaps(image, grey), 0u);
    button.EnableWindow(FALSE);
    ui::repaint(button.GetSafeHwnd());
    std::vector<rz::rec::Entry> drawn = ui::paintedOfKind(button.GetSafeHwnd(), "DrawState");
    ASSERT_EQ(drawn.size(), 1u);
    old = SelectObject(paint, drawn[0].image);
    EXPECT_EQ(GetPixel(paint, 1, 1) & 0xFFFFFF, RGB(255, 255, 255)) << "transparent";
    EXPECT_EQ(GetPixel(paint, 8, 8) & 0xFFFFFF, RGB(0, 0, 0)) << "the image";
    SelectObject(paint, old);
    DeleteDC(paint);
    button.DestroyWindow();
}

// The icon of a titled button keeps its own size wherever the alignment puts it (it was
// stretched over the whole button, under its text).
TEST_F(Buttons, ATitledButtonsIconKeepsItsSize) {
    for (BYTE align : {BYTE(CBitMapButtons::ST_ALIGN_HORIZ), BYTE(CBitMapButtons::ST_ALIGN_VERT),
                       BYTE(CBitMapButtons::ST_ALIGN_VERT_TOP), BYTE(CBitMapButtons::ST_ALIGN_HORIZ_RIGHT)}) {
        SCOPED_TRACE(static_cast<int>(align));
        CBitMapButtons button;
        ASSERT_TRUE(button.Create("詳細設定(&D)", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 96, 64), &parent, 1));
        ASSERT_EQ(button.SetIcon(CopyIcon(LoadIcon(nullptr, IDI_APPLICATION))), 0u);
        button.SetAlign(align);
        ui::repaint(button.GetSafeHwnd());
        std::vector<rz::rec::Entry> icons = ui::paintedOfKind(button.GetSafeHwnd(), "DrawState");
        ASSERT_EQ(icons.size(), 1u);
        const RECT& drawn = icons[0].rect;
        EXPECT_EQ(drawn.right - drawn.left, GetSystemMetrics(SM_CXICON));
        EXPECT_EQ(drawn.bottom - drawn.top, GetSystemMetrics(SM_CYICON));
        button.DestroyWindow();
    }
}

// A picture above its caption keeps that layout wherever both show in full; where the button is too
// short for the pair (a 32-pixel picture put from y 19 and the caption below it left a 23-pixel
// button unreadable) the picture, shrunk to the inner height if need be, stands beside the caption,
// both inside the button and apart.
TEST_F(Buttons, APictureAboveItsCaptionMovesBesideItOnlyWhereThePairCannotShow) {
    struct Case {
        int width, height;
        bool unchanged;
    };
    const int side = GetSystemMetrics(SM_CYICON);
    for (const Case& c : {Case{96, 90, true}, Case{120, 64, true}, Case{75, 23, false}, Case{120, 40, false},
                          Case{80, 20, false}, Case{140, 30, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        CBitMapButtons button;
        ASSERT_TRUE(button.Create("検索(&F)", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, c.width, c.height),
                                  &parent, 1));
        ASSERT_EQ(button.SetIcon(CopyIcon(LoadIcon(nullptr, IDI_APPLICATION))), 0u);
        button.SetFlat(FALSE);
        button.SetAlign(CBitMapButtons::ST_ALIGN_VERT);
        ui::repaint(button.GetSafeHwnd());
        std::vector<rz::rec::Entry> icons = ui::paintedOfKind(button.GetSafeHwnd(), "DrawState");
        std::vector<rz::rec::Entry> texts = ui::paintedOfKind(button.GetSafeHwnd(), "DrawText");
        ASSERT_EQ(icons.size(), 1u);
        ASSERT_FALSE(texts.empty());
        const RECT& picture = icons[0].rect;
        const RECT& caption = texts.back().rect;
        if (c.unchanged) {
            EXPECT_EQ(picture.left, (c.width - side) / 2);
            EXPECT_EQ(picture.top, 3 + side / 2);
            EXPECT_EQ(picture.right - picture.left, side);
            EXPECT_EQ(picture.bottom - picture.top, side);
            EXPECT_GE(caption.top, side);
            button.DestroyWindow();
            continue;
        }
        EXPECT_GE(picture.left, 0);
        EXPECT_GE(picture.top, 0);
        EXPECT_LE(picture.right, c.width);
        EXPECT_LE(picture.bottom, c.height);
        EXPECT_EQ(picture.bottom - picture.top, std::min(side, c.height - 6));
        EXPECT_EQ(picture.right - picture.left, picture.bottom - picture.top);  // square as the icon
        EXPECT_GE(caption.left, picture.right) << "the caption stands beside the picture";
        EXPECT_GE(caption.top, 0);
        EXPECT_LE(caption.right, c.width);
        EXPECT_LE(caption.bottom, c.height);
        // the pair is centred: the space left of the picture and right of the caption differ by a pixel at most
        EXPECT_LE(std::abs(picture.left - (c.width - caption.right)), 1);
        button.DestroyWindow();
    }
}

TEST_F(Buttons, GreyIconHasGreyPixels) {
    HICON grey = CBitMapButtons::CreateGrayscaleIcon(LoadIcon(nullptr, IDI_APPLICATION));
    ASSERT_TRUE(grey);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(grey, &info));
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, info.hbmColor);
    for (int y = 0; y < 32; y += 3) {
        for (int x = 0; x < 32; x += 3) {
            COLORREF p = GetPixel(dc, x, y);
            EXPECT_EQ(GetRValue(p), GetGValue(p));
            EXPECT_EQ(GetGValue(p), GetBValue(p));
        }
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(grey);
    EXPECT_EQ(CBitMapButtons::CreateGrayscaleIcon(nullptr), nullptr);
}

TEST_F(Buttons, FlatButtonStateTwoIsRedWithNavyText) {
    CFlatBtn button;
    ASSERT_TRUE(button.Create("検査", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 30), &parent, 2));
    button.SubclassWindow(button.UnsubclassWindow());  // as a dialog's control is taken over
    button.m_nState = 2;
    ui::repaint(button.GetSafeHwnd());
    std::vector<rz::rec::Entry> fills = ui::paintedOfKind(button.GetSafeHwnd(), "FillSolidRect");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].color, RGB(255, 0, 0));
    std::vector<rz::rec::Entry> texts = ui::paintedOfKind(button.GetSafeHwnd(), "DrawText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].textColor, RGB(0, 0, 128));
    EXPECT_EQ(texts[0].fontWeight, FW_BOLD);
    button.DestroyWindow();
}

TEST_F(Buttons, LinkWithoutAddressOpensItsTextAndKeepsColourOnFailure) {
    CStatic placeholder;
    ASSERT_TRUE(placeholder.Create("https://example.org/", WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 30), &parent, 3));
    CURLStatic link;
    ASSERT_TRUE(link.createFromStatic(&placeholder, 4, nullptr, "案内", WS_CHILD | WS_VISIBLE));
    EXPECT_FALSE(placeholder.IsWindowVisible());
    std::vector<std::string> opened;
    int answer = 42;
    rz::shell::setOpenHandler([&](const rz::shell::OpenRequest& r) {
        opened.push_back(r.target);
        return answer;
    });
    answer = 2;
    link.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_FALSE(link.m_bVisited);
    answer = 42;
    link.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    rz::shell::setOpenHandler(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/", "https://example.org/"}));
    EXPECT_TRUE(link.m_bVisited);
    ui::repaint(link.GetSafeHwnd());
    std::vector<rz::rec::Entry> texts = ui::paintedOfKind(link.GetSafeHwnd(), "DrawText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].textColor, RGB(128, 0, 128));
    link.DestroyWindow();
    placeholder.DestroyWindow();
}

}  // namespace
