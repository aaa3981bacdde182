// Private to the platform: how GDI's calls add to a recording DC's display list (see
// win32/recording.h). A `Record` at the top of a drawing call adds its one entry, unless the call
// runs inside another recorded call.
#pragma once

#include <win32/recording.h>

#include "gdi/canvas.h"

namespace rz::gdi {

using DisplayList = std::vector<rz::rec::Entry>;

class Record {
public:
    Record(DCObject* dc, const char* kind);
    ~Record();
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    rz::rec::Entry* entry() { return entry_; }
    // Logical coordinates into the entry's (device) coordinates.
    RECT device(const RECT& logical) const;
    RECT device(int left, int top, int right, int bottom) const { return device(RECT{left, top, right, bottom}); }

private:
    DCObject* dc_;
    rz::rec::Entry* entry_ = nullptr;
};

// True while a recorded call runs on this thread.
bool recordingNested();
// The colour a brush fills with: a solid brush's or a system colour's; CLR_INVALID otherwise.
COLORREF brushColor(HBRUSH brush);
// A blit from `source` (logical rectangle `from`) to `target` at logical x, y: copies the source's
// entries that meet the rectangle, moved to where they land. False when the source records nothing.
bool copyEntries(DCObject& target, const DCObject& source, const RECT& from, int x, int y);
// Whether new DCs record: headless always, on screen when asked.
bool recordsOnScreen();
// A paint DC ended: its list becomes the window's last paint.
void finishPaint(HWND window, const DisplayList& entries);
// The window is gone: its handle may be handed out again.
void forgetPaints(HWND window);

}  // namespace rz::gdi
