// GDI palettes, selected into the DCs of wingdi.h. Every device here is true colour (BITSPIXEL
// 32): a palette keeps its entries and can be selected into a DC, but realising it maps nothing.
// The stock DEFAULT_PALETTE holds the 20 static colours, which a DC has selected until it is
// given another.
#pragma once

#include <win32/types.h>
#include <win32/wingdi.h>

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};
struct LOGPALETTE {
    WORD palVersion;  // 0x300
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];  // palNumEntries of them
};
typedef PALETTEENTRY* LPPALETTEENTRY;
typedef LOGPALETTE* LPLOGPALETTE;
// Null for no entries (a LOGPALETTE counts them in a WORD).
HPALETTE CreatePalette(const LOGPALETTE* palette);
// With null `entries`: the palette's size. Else copies at most `count` from `start`; answers how many.
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
// Answers the palette selected before; null for a handle that is no palette.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
// The colours mapped into the system palette: always 0 on a true-colour device.
UINT RealizePalette(HDC dc);
