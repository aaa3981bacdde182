// What the common controls share: text heights and widths, and scroll requests (see commctrl/common.h).
#include <win32/input.h>
#include <win32/wingdi.h>

#include <win32/commctrl.h>

#include "commctrl/common.h"

#include <vector>

namespace rz::controls {

int fontHeight(HWND h, HFONT font) {
    HDC dc = GetDC(h);
    HGDIOBJ old = SelectObject(dc, font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(h, dc);
    return tm.tmHeight;
}

int textWidth(HWND h, HFONT font, const std::string& text) {
    HDC dc = GetDC(h);
    HGDIOBJ old = SelectObject(dc, font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    SIZE size{0, 0};
    GetTextExtentPoint32(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(h, dc);
    return size.cx;
}

int scrollRequest(UINT message, WPARAM wParam, int pos, int line, int page) {
    if (message == WM_MOUSEWHEEL) return pos - 3 * line * static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: return pos - line;
    case SB_LINEDOWN: return pos + line;
    case SB_PAGEUP: return pos - page;
    case SB_PAGEDOWN: return pos + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return static_cast<short>(HIWORD(wParam));
    case SB_TOP: return 0;
    case SB_BOTTOM: return 1 << 30;
    default: return pos;
    }
}

}  // namespace rz::controls

HBITMAP CreateMappedBitmap(HINSTANCE instance, INT_PTR idBitmap, UINT, LPCOLORMAP colorMap, int mapCount) {
    HBITMAP source = LoadBitmap(instance, MAKEINTRESOURCE(idBitmap));
    if (source == nullptr) return nullptr;
    BITMAP size{};
    GetObject(source, sizeof size, &size);
    if (size.bmWidth <= 0 || size.bmHeight <= 0) {
        DeleteObject(source);
        return nullptr;
    }
    COLORMAP standard[] = {{RGB(0, 0, 0), GetSysColor(COLOR_BTNTEXT)},
                           {RGB(128, 128, 128), GetSysColor(COLOR_BTNSHADOW)},
                           {RGB(192, 192, 192), GetSysColor(COLOR_BTNFACE)},
                           {RGB(255, 255, 255), GetSysColor(COLOR_BTNHIGHLIGHT)}};
    if (colorMap == nullptr || mapCount <= 0) {
        colorMap = standard;
        mapCount = 4;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.bmWidth;
    info.bmiHeader.biHeight = -size.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<uint8_t> pixels(static_cast<size_t>(size.bmWidth) * static_cast<size_t>(size.bmHeight) * 4);
    HDC dc = GetDC(nullptr);
    const int lines = GetDIBits(dc, source, 0, static_cast<UINT>(size.bmHeight), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(source);
    if (lines <= 0) {
        ReleaseDC(nullptr, dc);
        return nullptr;
    }
    for (size_t at = 0; at + 3 < pixels.size(); at += 4) {
        const COLORREF pixel = RGB(pixels[at + 2], pixels[at + 1], pixels[at]);
        for (int k = 0; k < mapCount; ++k) {
            if (colorMap[k].from != pixel) continue;
            pixels[at] = GetBValue(colorMap[k].to);
            pixels[at + 1] = GetGValue(colorMap[k].to);
            pixels[at + 2] = GetRValue(colorMap[k].to);
            break;
        }
    }
    HBITMAP mapped = CreateBitmap(size.bmWidth, size.bmHeight, 1, 32, nullptr);
    if (mapped != nullptr) SetDIBits(dc, mapped, 0, static_cast<UINT>(size.bmHeight), pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    return mapped;
}
