// Image lists: images cut from a strip with a mask colour or a mask bitmap, icons, drawing
// transparent and blended, and a strip narrower than one image.
#include <testkit/testkit.h>

#include <win32/imagelist.h>
#include <win32/recording.h>
#include <win32/wingdi.h>

namespace {

const COLORREF kKey = RGB(255, 0, 255);

// A strip of `count` 4×4 images: image i is grey 40·(i+1) with its top-left pixel in the key colour.
HBITMAP strip(int count) {
    HDC mem = CreateCompatibleDC(nullptr);
    HBITMAP b = CreateBitmap(4 * count, 4, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(mem, b);
    for (int i = 0; i < count; ++i) {
        int g = 40 * (i + 1);
        RECT r{4 * i, 0, 4 * i + 4, 4};
        HBRUSH brush = CreateSolidBrush(RGB(g, g, g));
        FillRect(mem, &r, brush);
        DeleteObject(brush);
        SetPixel(mem, 4 * i, 0, kKey);
    }
    SelectObject(mem, old);
    DeleteDC(mem);
    return b;
}

struct Target {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    explicit Target(COLORREF fill) {
        RECT r{0, 0, 8, 8};
        HBRUSH brush = CreateSolidBrush(fill);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    }
    ~Target() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
};

TEST(ImageList, MaskColourMakesPixelsTransparent) {
    HIMAGELIST list = ImageList_Create(4, 4, ILC_COLOR24 | ILC_MASK, 0, 4);
    HBITMAP b = strip(3);
    EXPECT_EQ(ImageList_AddMasked(list, b, kKey), 0);
    EXPECT_EQ(ImageList_AddMasked(list, b, kKey), 3);
    EXPECT_EQ(ImageList_GetImageCount(list), 6);
    Target t(RGB(0, 0, 255));
    ASSERT_TRUE(ImageList_Draw(list, 1, t.dc, 0, 0, ILD_TRANSPARENT));
    EXPECT_EQ(GetPixel(t.dc, 0, 0), RGB(0, 0, 255));   // the key colour let the target through
    EXPECT_EQ(GetPixel(t.dc, 1, 1), RGB(80, 80, 80));  // image 1's own grey
    EXPECT_FALSE(ImageList_Draw(list, 6, t.dc, 0, 0, ILD_NORMAL));
    DeleteObject(b);
    ImageList_Destroy(list);
}

TEST(ImageList, MaskBitmapAndBackgroundColour) {
    HIMAGELIST list = ImageList_Create(4, 4, ILC_COLOR24 | ILC_MASK, 0, 4);
    HBITMAP b = strip(1);
    HBITMAP mask = CreateBitmap(4, 4, 1, 1, nullptr);
    HDC m = CreateCompatibleDC(nullptr);
    HGDIOBJ was = SelectObject(m, mask);
    PatBlt(m, 0, 0, 4, 4, WHITENESS);  // white: all transparent
    SelectObject(m, was);
    DeleteDC(m);
    EXPECT_EQ(ImageList_Add(list, b, mask), 0);
    ImageList_SetBkColor(list, RGB(0, 255, 0));
    Target t(RGB(0, 0, 255));
    ImageList_Draw(list, 0, t.dc, 0, 0, ILD_NORMAL);
    EXPECT_EQ(GetPixel(t.dc, 2, 2), RGB(0, 255, 0));  // drawn normal: over the list's background
    ImageList_Draw(list, 0, t.dc, 4, 4, ILD_TRANSPARENT);
    EXPECT_EQ(GetPixel(t.dc, 6, 6), RGB(0, 0, 255));
    DeleteObject(mask);
    DeleteObject(b);
    ImageList_Destroy(list);
}

TEST(ImageList, BlendedDrawingMixesTheHighlight) {
    HIMAGELIST list = ImageList_Create(4, 4, ILC_COLOR24, 0, 4);
    HBITMAP b = strip(1);
    ImageList_Add(list, b, nullptr);
    Target t(RGB(0, 0, 0));
    ImageList_DrawEx(list, 0, t.dc, 0, 0, 0, 0, CLR_NONE, RGB(255, 255, 255), ILD_BLEND50);
    COLORREF p = GetPixel(t.dc, 2, 2);
    EXPECT_NEAR(GetRValue(p), (40 + 255) / 2, 2);
    DeleteObject(b);
    ImageList_Destroy(list);
}

TEST(ImageList, IconsAndNarrowStrips) {
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4);
    HBITMAP narrow = strip(3);  // 12 pixels wide: less than one image
    EXPECT_EQ(ImageList_Add(list, narrow, nullptr), -1);
    EXPECT_EQ(ImageList_AddMasked(list, narrow, kKey), -1);
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
    HICON icon = LoadIcon(nullptr, IDI_APPLICATION);
    ASSERT_TRUE(icon);
    EXPECT_EQ(ImageList_AddIcon(list, icon), 0);
    EXPECT_EQ(ImageList_GetImageCount(list), 1);
    HICON back = ImageList_GetIcon(list, 0, ILD_NORMAL);
    EXPECT_TRUE(back);
    DestroyIcon(back);
    EXPECT_TRUE(ImageList_Remove(list, -1));
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
    EXPECT_EQ(ImageList_Create(0, 16, ILC_COLOR24, 0, 0), nullptr);
    EXPECT_EQ(ImageList_GetImageCount(nullptr), 0);
    DeleteObject(narrow);
    ImageList_Destroy(list);
}

}  // namespace
