// Writes enhanced metafiles: a page of device pixels at a given resolution (its frame in 0.01 mm),
// an optional description, pens, polylines, arcs, fonts and UTF-16 texts (EMR_EXTTEXTOUTW), JPEG
// bitmaps (EMR_STRETCHDIBITS with BI_JPEG) and the end record. The records go into memory; `save`
// writes the whole file aside and renames it into place. The reader and the player are in
// wingdi.h.
#pragma once

#include <win32/metafile.h>

#include <cstdint>
#include <string>
#include <vector>

namespace rz {

class EmfWriter {
public:
    // A page of `width` x `height` pixels at `dpi` pixels per inch, both at least 1.
    EmfWriter(int32_t width, int32_t height, double dpi, const std::u16string& description = std::u16string());

    // Selects a solid pen of that colour and width (pixels); an equal pen is not made again.
    void pen(COLORREF colour, int32_t width);
    // Selects a font: cell height in pixels (negative: character height), escapement in tenths
    // of a degree counterclockwise, weight (400 normal), face name (at most 31 characters).
    void font(int32_t height, int32_t escapement, int32_t weight, const std::u16string& face);
    void textColour(COLORREF colour);
    void transparentText();
    void textAlign(UINT align);

    void polyline(const std::vector<POINTL>& points);
    // The arc of the ellipse in `box` from the ray through `start` to the ray through `end`,
    // counterclockwise as seen on the page (y grows downwards).
    void arc(const RECTL& box, const POINTL& start, const POINTL& end);
    // A text at its reference point. With `clip` the text is clipped to that rectangle
    // (ETO_CLIPPED); an empty one keeps it from being drawn while it stays in the file.
    void text(int32_t x, int32_t y, const std::u16string& text, const RECTL* clip = nullptr);
    // A JPEG of `width` x `height` pixels stretched onto `destination`.
    void jpeg(const RECTL& destination, int32_t width, int32_t height, const std::string& data);

    // The whole metafile, its end record included. Nothing may be added afterwards.
    const std::string& finish();
    // finish(), written to a file beside `path` and renamed onto it; false (last error set) when
    // it cannot be written.
    bool save(const std::string& path);

    size_t records() const { return records_; }

private:
    void begin(uint32_t type, uint32_t size);
    void put32(uint32_t value);
    void put16(uint16_t value);
    void putRect(const RECTL& r);
    void pad();
    void object(uint32_t slot);

    std::string bytes_;
    size_t records_ = 0;
    bool finished_ = false;
    int32_t width_;
    int32_t height_;
    bool havePen_ = false;
    COLORREF penColour_ = 0;
    int32_t penWidth_ = 0;
    bool haveFont_ = false;
};

}  // namespace rz
