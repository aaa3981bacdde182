// Fuzz target: metafiles recoloured as they are drawn. Whatever the bytes, a metafile drawn with
// remap tables (bitmap, brush, pen, text and the default one) onto a small bitmap, whole and in
// part, reports its outcome; an enumeration whose callback hands on changed copies (sizes cut,
// grown, or words rewritten from the input) never reads outside a copy; the DC is as before.
#include <win32/gdiplus.h>
#include <win32/metafile.h>
#include <win32/wingdi.h>

#include "MetafileCanvas.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Mangle {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t next() { return size ? data[at++ % size] : 0; }
};

int mangle(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int objects, LPARAM param) {
    auto* m = reinterpret_cast<Mangle*>(param);
    std::vector<DWORD> copy(record->nSize / 4 + 2, 0);
    std::memcpy(copy.data(), record, record->nSize);
    auto* mine = reinterpret_cast<ENHMETARECORD*>(copy.data());
    switch (m->next() % 4) {
    case 0: break;
    case 1: mine->nSize = mine->nSize > 8 ? mine->nSize - 4 : mine->nSize; break;
    case 2: mine->nSize += 8; break;  // claims more than the record: refused
    default:
        if (copy.size() > 3) copy[2 + m->next() % (copy.size() - 2)] = 0x00FF00FFu * m->next();
        break;
    }
    PlayEnhMetaFileRecord(dc, table, mine, UINT(objects));
    return 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HENHMETAFILE metafile = SetEnhMetaFileBits(static_cast<UINT>(size), data);
    if (!metafile) return 0;
    {
        MetafileCanvas canvas;
        HDC dc = canvas.dc;
        {
            Gdiplus::Metafile image(metafile, FALSE);
            Gdiplus::Graphics g(dc);
            Gdiplus::ImageAttributes attributes;
            const Gdiplus::ColorMap maps[] = {{Gdiplus::Color(255, 255, 255), Gdiplus::Color(0, 0, 0)},
                                              {Gdiplus::Color(0, 0, 0), Gdiplus::Color(255, 255, 255)}};
            for (int type = Gdiplus::ColorAdjustTypeDefault; type < Gdiplus::ColorAdjustTypeCount; ++type)
                attributes.SetRemapTable(2, maps, Gdiplus::ColorAdjustType(type));
            const INT w = INT(image.GetWidth()), h = INT(image.GetHeight());
            if (image.GetLastStatus() == Gdiplus::Ok && w > 0 && h > 0) {
                g.DrawImage(&image, Gdiplus::Rect(0, 0, 64, 64), 0, 0, w, h, Gdiplus::UnitPixel, &attributes);
                g.DrawImage(&image, Gdiplus::Rect(-10, 5, 80, 40), w / 2, 0, w - w / 2, h, Gdiplus::UnitPixel,
                            &attributes);
            }
        }
        Mangle m{data, size};
        RECT into{0, 0, 64, 64};
        EnumEnhMetaFile(dc, metafile, &mangle, &m, &into);
        if (!canvas.untouched()) std::abort();
    }
    DeleteEnhMetaFile(metafile);
    return 0;
}
