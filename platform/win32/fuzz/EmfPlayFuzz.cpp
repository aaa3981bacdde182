// Fuzz target: the metafile reader and player. Whatever the bytes, the metafile is refused or
// played (into a small bitmap, at its size and stretched) to its end or to a damaged record that
// the play names; the DC's state is as before.
#include <win32/metafile.h>
#include <win32/wingdi.h>

#include "MetafileCanvas.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HENHMETAFILE metafile = SetEnhMetaFileBits(static_cast<UINT>(size), data);
    if (!metafile) return 0;
    {
        MetafileCanvas canvas;
        HDC dc = canvas.dc;
        for (const RECT& into : {RECT{0, 0, 64, 64}, RECT{-100, -50, 300, 500}}) {
            const rz::gdi::MetafilePlay play = rz::gdi::playEnhMetaFile(dc, metafile, into);
            if (play.ok != play.error.empty()) std::abort();
            if (!canvas.untouched()) std::abort();
        }
        (void)rz::gdi::metafilePixels(metafile);
    }
    DeleteEnhMetaFile(metafile);
    return 0;
}
