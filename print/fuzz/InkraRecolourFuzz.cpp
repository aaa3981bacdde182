// Fuzz target: the printers' paper recolouring. Whatever the bytes, a metafile played record by
// record through the recolouring callback (which copies and changes only the colour records it
// knows, and only when the record holds the colour word) reports its outcome, and a marked one is
// measured and fitted without reading outside its header.
#include <inkra/PrintDrawing.h>

#include <mfc/gdi.h>

#include <win32/metafile.h>
#include <win32/wingdi.h>

#include "../../platform/win32/fuzz/MetafileCanvas.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HENHMETAFILE metafile = SetEnhMetaFileBits(static_cast<UINT>(size), data);
    if (!metafile) return 0;
    {
        MetafileCanvas canvas;
        CDC dc;
        dc.Attach(canvas.dc);
        const CSize frame = metafileFrameSize(metafile);
        playRecoloured(&dc, metafile, fitRect(frame.cx, frame.cy, CRect(0, 0, 64, 64)));
        playRecoloured(&dc, metafile, CRect(8, 8, 40, 24));
        (void)isConvertedMetafile(metafile);
        dc.Detach();
    }
    DeleteEnhMetaFile(metafile);
    return 0;
}
