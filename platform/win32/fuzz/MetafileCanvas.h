// The small 32-bit canvas the metafile targets play into: a memory DC with a 64 x 64 bitmap
// selected, put back and freed when it goes.
#pragma once

#include <win32/wingdi.h>

struct MetafileCanvas {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    // the DC's own pen, which a play must leave selected
    HGDIOBJ pen = nullptr;

    MetafileCanvas() {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = 64;
        bi.bmiHeader.biHeight = -64;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, nullptr, nullptr, 0);
        old = SelectObject(dc, bitmap);
        pen = GetCurrentObject(dc, OBJ_PEN);
    }
    ~MetafileCanvas() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    MetafileCanvas(const MetafileCanvas&) = delete;
    MetafileCanvas& operator=(const MetafileCanvas&) = delete;

    // Whether the DC's pen and text colour are as they were before anything was played.
    bool untouched() const { return GetCurrentObject(dc, OBJ_PEN) == pen && GetTextColor(dc) == RGB(0, 0, 0); }
};
