// The recording device: headless, every paint DC keeps a display list, one entry per drawing
// call (a DrawText, a DrawFrameControl, a blit is one entry, whatever it draws inside), in the
// window's client coordinates. Memory DCs made from a recording DC record as well and still
// draw pixels; a blit from one copies its entries into the target, so a paint through an
// off-screen bitmap reads like a direct one. Tests read a window's last paint, its texts and
// how many paints it had.
#pragma once

#include <win32/types.h>
#include <win32/wingdi.h>

#include <string>
#include <vector>

namespace rz::rec {

struct Entry {
    std::string kind;          // the call: "DrawText", "FillRect", "BitBlt", "Draw3dRect" …
    RECT rect{0, 0, 0, 0};     // what the call covers (client coordinates)
    RECT source{0, 0, 0, 0};   // blits: the source rectangle
    std::string text;          // CP932
    COLORREF textColor = 0;
    COLORREF bkColor = 0;
    int bkMode = 0;
    COLORREF color = CLR_INVALID;   // the fill or frame colour of the call, when it has one
    COLORREF color2 = CLR_INVALID;  // a second colour (Draw3dRect's bottom right)
    std::string face;          // the selected font
    int fontHeight = 0;
    int fontWeight = 0;
    bool clipped = false;      // a clip region is selected
    RECT clip{0, 0, 0, 0};     // its box (client coordinates)
    HANDLE image = nullptr;    // the bitmap, icon or image list drawn
    UINT flags = 0;            // the call's format, type or raster operation
    UINT state = 0;            // the call's state (DrawFrameControl, DrawState)
    int index = -1;            // the image of an image list
};

// The entries of the window's last finished paint, oldest first.
std::vector<Entry> lastPaint(HWND window);
// Finished paints of the window since it was made (or since resetPaintCount).
unsigned paintCount(HWND window);
void resetPaintCount(HWND window);
// The texts the last paint drew, in order.
std::vector<std::string> paintedTexts(HWND window);
// Entries in readable UTF-8, one a line, for a failing test's message.
std::string dump(const std::vector<Entry>& entries);
// On screen nothing records unless asked (benchmarks count what a paint draws).
void setRecordingOnScreen(bool on);

// A drawing call made of several GDI calls, above GDI: one entry for all of it. Nested scopes
// and the GDI calls inside record nothing of their own. `entry` is null when the DC does not
// record (or the scope is nested).
class Scope {
public:
    Scope(HDC dc, const char* kind);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    Entry* entry() { return entry_; }
    // Logical coordinates of the DC into the entry's coordinates.
    RECT toClient(const RECT& logical) const;

private:
    void* record_;
    Entry* entry_ = nullptr;
};

}  // namespace rz::rec
