// The image drawing that the printers share: fitting an image into a box, enhanced metafiles
// played recoloured for paper (white on black becomes black on white), the conversion library's
// marked metafiles drawn over their raster companion, and the axis test of a DC's mapping.
#pragma once

#include <mfc/geometry.h>

#include <win32/metafile.h>
#include <win32/types.h>

#include <string>

class CDC;

namespace inkra {
// The description that marks the conversion library's own page metafiles.
extern const char16_t kConvertedMark[];

// An enhanced metafile opened from a file, deleted with its owner; null when it cannot be read.
class EnhMetafile {
public:
    explicit EnhMetafile(const std::string& path);
    ~EnhMetafile();
    EnhMetafile(const EnhMetafile&) = delete;
    EnhMetafile& operator=(const EnhMetafile&) = delete;
    HENHMETAFILE handle() const { return m_handle; }

private:
    HENHMETAFILE m_handle;
};
}  // namespace inkra

// The source size fitted into the box keeping its proportions, centred on the axis that is left
// over. A source without width or height gives the box itself.
CRect fitRect(int sourceWidth, int sourceHeight, const CRect& box);

// A marked metafile (`metafile` when given, which stays the caller's, else the file) drawn into
// `box`: its raster companion (`rasterPath`, else the path with ".JPG") in negative greys, or a
// blank where there is none, then the vectors with black and white swapped. False when nothing
// could be drawn.
bool drawConvertedMetafile(CDC* dc, const char* metafilePath, const char* rasterPath, const CRect& box,
                           HENHMETAFILE metafile);

// The path with its extension replaced by ".JPG"; empty for an empty path.
std::string getRasterPath(const std::string& path);

// The EnumEnhMetaFile callback that plays each record with its colours changed for paper: white
// pixels, texts and pens become black, black brushes white, flood fills other than white black;
// background colours are not played. A damaged record is skipped (the player logs it); the
// enumeration always goes on.
int enumEnhMetaRecordProc(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int objects, LPARAM data);

// Negates the corners' coordinates on each axis whose viewport and window extents differ in sign;
// true when one was negated.
bool flipRectForMapping(CDC* dc, CRect& rect);

// Whether the metafile's description is exactly the conversion library's mark.
bool isConvertedMetafile(HENHMETAFILE metafile);
// The metafile's frame rectangle (0.01 mm) as a width and height; 0 × 0 without a header.
CSize metafileFrameSize(HENHMETAFILE metafile);
// Plays the metafile recoloured (enumEnhMetaRecordProc) into `rect`.
bool playRecoloured(CDC* dc, HENHMETAFILE metafile, const CRect& rect);
// Draws the icon into the square of 300/600 inch around the box's centre; answers the square.
CRect drawIconSquare(CDC* dc, HICON icon, const CRect& box);
// A raster image (JPEG, PNG, BMP) drawn fitted into the box; false when it cannot be read.
bool drawRasterFile(CDC* dc, const std::string& path, const CRect& box, CRect* drawn = nullptr);
// The red-pen metafile at `path`, when it exists, fitted into the box and played over what is
// there. False only when it exists and cannot be opened.
bool overlayRedPen(CDC* dc, const std::string& path, const CRect& box);
