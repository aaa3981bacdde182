// Enhanced metafiles beyond the reader of wingdi.h: the record types, a metafile from bytes in
// memory, and the player that draws one onto a DC.
#pragma once

#include <win32/types.h>
#include <win32/wingdi.h>

#include <string>
#include <vector>

// Record types.
#define EMR_POLYBEZIER 2
#define EMR_POLYGON 3
#define EMR_POLYLINE 4
#define EMR_POLYBEZIERTO 5
#define EMR_POLYLINETO 6
#define EMR_POLYPOLYLINE 7
#define EMR_POLYPOLYGON 8
#define EMR_SETWINDOWEXTEX 9
#define EMR_SETWINDOWORGEX 10
#define EMR_SETVIEWPORTEXTEX 11
#define EMR_SETVIEWPORTORGEX 12
#define EMR_SETBRUSHORGEX 13
#define EMR_SETMAPMODE 17
#define EMR_SETBKMODE 18
#define EMR_SETPOLYFILLMODE 19
#define EMR_SETROP2 20
#define EMR_SETSTRETCHBLTMODE 21
#define EMR_SETTEXTALIGN 22
#define EMR_SETTEXTCOLOR 24
#define EMR_SETBKCOLOR 25
#define EMR_MOVETOEX 27
#define EMR_EXCLUDECLIPRECT 29
#define EMR_INTERSECTCLIPRECT 30
#define EMR_SAVEDC 33
#define EMR_RESTOREDC 34
#define EMR_SETWORLDTRANSFORM 35
#define EMR_MODIFYWORLDTRANSFORM 36
#define EMR_SELECTOBJECT 37
#define EMR_CREATEPEN 38
#define EMR_CREATEBRUSHINDIRECT 39
#define EMR_DELETEOBJECT 40
#define EMR_ELLIPSE 42
#define EMR_RECTANGLE 43
#define EMR_ROUNDRECT 44
#define EMR_ARC 45
#define EMR_PIE 47
#define EMR_LINETO 54
#define EMR_GDICOMMENT 70
#define EMR_BITBLT 76
#define EMR_STRETCHBLT 77
#define EMR_STRETCHDIBITS 81
#define EMR_EXTCREATEFONTINDIRECTW 82
#define EMR_EXTTEXTOUTA 83
#define EMR_POLYBEZIER16 85
#define EMR_POLYGON16 86
#define EMR_POLYLINE16 87
#define EMR_POLYBEZIERTO16 88
#define EMR_POLYLINETO16 89
#define EMR_POLYPOLYLINE16 90
#define EMR_POLYPOLYGON16 91
#define EMR_EXTCREATEPEN 95

// Mapping modes of metafile records (the DCs themselves know MM_TEXT only).
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8

// A bitmap record's pixels as a JPEG or PNG file's bytes.
#define BI_JPEG 4
#define BI_PNG 5

// The same as GetEnhMetaFileA from bytes in memory (copied); null when they are no metafile.
HENHMETAFILE SetEnhMetaFileBits(UINT size, const BYTE* data);

// Plays the metafile into `bounds` (logical coordinates of the DC): its picture frame is
// stretched onto the rectangle and every record drawn through the DC's own calls, scaled there
// (pen widths and font heights with it; a pen of width 0, or one narrower than a pixel once
// scaled, draws one pixel wide). Played:
// the mapping (window and viewport origins and extents, the mapping modes), SaveDC/RestoreDC,
// pens, brushes, fonts (heights scaled, escapement kept) and the stock objects, colours, modes
// and text alignment, MoveToEx/LineTo, polylines and polygons (32-bit and 16-bit, single and
// many), rectangles, rounded rectangles, ellipses, arcs and pies, clip rectangles,
// EMR_EXTTEXTOUTW (a text clipped to an empty rectangle is not drawn) and EMR_STRETCHDIBITS
// (uncompressed DIBs, and JPEG data, decoded reduced to the size it is drawn at). Other records
// are skipped; which were skipped is logged (debug output) once per metafile handle.
//
// Coordinates are kept within 65,536 pixels of the DC's origin, font heights and pen widths within
// 4,000, and a JPEG is decoded to at most 16 million pixels (drawn stretched beyond), so a damaged
// record costs no more than a large page. The DC's state is as before afterwards. A recording DC records the whole play as one entry,
// "PlayEnhMetaFile", over `bounds`. FALSE (last error ERROR_INVALID_DATA) when a record is
// damaged: a size or offset outside the record or the file, an object index outside the table,
// a bitmap whose pixels are missing or cannot be decoded, or one that declares more than 10^9
// pixels. Records before the damaged one stay drawn.
BOOL PlayEnhMetaFile(HDC dc, HENHMETAFILE metafile, const RECT* bounds);

// Plays one record handed to an EnumEnhMetaFile callback (or the callback's own copy of it, changed)
// onto the DC of that enumeration, in its mapping; `table` is the one the callback was given.
// The copy is checked before it is read: its size at least 8 bytes, a multiple of 4 and no larger
// than the record it stands for, every field inside it. FALSE for a damaged or unknown copy (the
// record is skipped and logged, the enumeration goes on) or outside such an enumeration.
BOOL PlayEnhMetaFileRecord(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, UINT objects);

namespace rz::gdi {
struct MetafilePlay {
    bool ok = false;
    std::string error;             // why it stopped (English, for a log line); empty when ok
    std::vector<DWORD> skipped;    // types of the records not played, each once, in order seen
    unsigned records = 0;          // records read, the header and the end included
};
// PlayEnhMetaFile with its account.
MetafilePlay playEnhMetaFile(HDC dc, HENHMETAFILE metafile, const RECT& bounds);
// The metafile's picture frame in the pixels of its reference device (the page a converter
// drew): {0, 0} for a null metafile.
SIZE metafilePixels(HENHMETAFILE metafile);
}  // namespace rz::gdi
