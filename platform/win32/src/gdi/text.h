// Private to the platform: fonts and text. A Face is what a LOGFONT resolves to in the present
// display mode: its metrics, the advances of CP932 characters, and the drawing of glyphs at
// given positions (Pango shapes the text; the positions are ours, so that headless pixels follow
// the fixed metrics).
#pragma once

#include <win32/wingdi.h>

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

namespace rz::gdi {

struct FontMetrics {
    int height = 12;
    int ascent = 10;
    int descent = 2;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveWidth = 6;
    int maxWidth = 12;
};

// CP932 text cut into characters: the byte offset and the advance of each.
struct Run {
    std::vector<int> offsets;
    std::vector<int> advances;
    int width() const;
};

class Face {
public:
    virtual ~Face();
    virtual const FontMetrics& metrics() const = 0;
    // The natural advances of the text's characters.
    virtual Run measure(const char* text, size_t length) const = 0;
    // Draws the characters with their left edges at x + starts[i] and the baseline at y.
    virtual void draw(cairo_t* cr, const char* text, size_t length, const std::vector<int>& starts, double x, double y,
                      bool smooth) const = 0;
    const LOGFONTA& font() const { return font_; }

protected:
    explicit Face(const LOGFONTA& font) : font_(font) {}
    LOGFONTA font_;
};

// The face of a font in the present mode (cached).
std::shared_ptr<const Face> faceOf(const LOGFONTA& font);
// The face by the fixed rule (`fixed`) or by the screen's fonts.
std::shared_ptr<const Face> faceOf(const LOGFONTA& font, bool fixed);
// The face of the font selected into a DC.
std::shared_ptr<const Face> faceOf(HDC dc);

// The length in bytes of the CP932 character at text[i].
size_t characterLength(const char* text, size_t length, size_t i);

// Draws a run of text on a DC as ExtTextOut does (logical coordinates of the reference point).
BOOL textOut(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, size_t length, const INT* dx,
             const std::vector<int>* underlineChars = nullptr);

}  // namespace rz::gdi
