// Fuzz target: the metafile reader and player. Whatever the bytes, the metafile is refused or
// played (into a small bitmap, at its size and stretched) to its end or to a damaged record that
// the play names; the DC's state is as before.
#include <win32/metafile.h>
#include <win32/wingdi.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HENHMETAFILE metafile = SetEnhMetaFileBits(static_cast<UINT>(size), data);
    if (!metafile) return 0;
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = 64;
    bi.bmiHeader.biHeight = -64;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    HBITMAP bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, nullptr, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN);
    for (const RECT& into : {RECT{0, 0, 64, 64}, RECT{-100, -50, 300, 500}}) {
        const rz::gdi::MetafilePlay play = rz::gdi::playEnhMetaFile(dc, metafile, into);
        if (play.ok != play.error.empty()) std::abort();
        if (GetCurrentObject(dc, OBJ_PEN) != pen || GetTextColor(dc) != RGB(0, 0, 0)) std::abort();
    }
    (void)rz::gdi::metafilePixels(metafile);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DeleteEnhMetaFile(metafile);
    return 0;
}
