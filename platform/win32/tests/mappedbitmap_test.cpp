// A bitmap resource with its colours mapped: the standard map to the button colours, a map of
// the caller's, and a missing resource.
#include <win32/commctrl.h>
#include <win32/module.h>
#include <win32/wingdi.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

const int IDB_MAPPED = 500;

std::vector<COLORREF> pixelsOf(HBITMAP bitmap) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biHeight = -1;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    uint8_t bytes[16] = {};
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, bitmap, 0, 1, bytes, &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    std::vector<COLORREF> out;
    for (int i = 0; i < 4; ++i) out.push_back(RGB(bytes[i * 4 + 2], bytes[i * 4 + 1], bytes[i * 4]));
    return out;
}

TEST(MappedBitmap, StandardColoursBecomeTheButtonColours) {
    HBITMAP mapped = CreateMappedBitmap(GetModuleHandle(nullptr), IDB_MAPPED, 0, nullptr, 0);
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(pixelsOf(mapped), (std::vector<COLORREF>{GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNSHADOW),
                                                        GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNHIGHLIGHT)}));
    DeleteObject(mapped);
}

TEST(MappedBitmap, TheCallersMapReplacesOnlyItsColours) {
    COLORMAP map[] = {{RGB(255, 255, 255), RGB(1, 2, 3)}, {RGB(192, 192, 192), RGB(200, 0, 0)}};
    HBITMAP mapped = CreateMappedBitmap(GetModuleHandle(nullptr), IDB_MAPPED, 0, map, 2);
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(pixelsOf(mapped), (std::vector<COLORREF>{RGB(0, 0, 0), RGB(128, 128, 128), RGB(200, 0, 0), RGB(1, 2, 3)}));
    DeleteObject(mapped);
    EXPECT_EQ(CreateMappedBitmap(GetModuleHandle(nullptr), 9999, 0, nullptr, 0), nullptr);
}

}  // namespace
