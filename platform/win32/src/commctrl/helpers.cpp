// What the common controls share: text heights and scroll requests (see commctrl/common.h).
#include <win32/input.h>
#include <win32/wingdi.h>

#include "commctrl/common.h"

namespace rz::controls {

int fontHeight(HWND h, HFONT font) {
    HDC dc = GetDC(h);
    HGDIOBJ old = SelectObject(dc, font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(h, dc);
    return tm.tmHeight;
}

int scrollRequest(UINT message, WPARAM wParam, int pos, int line, int page) {
    if (message == WM_MOUSEWHEEL) return pos - 3 * line * static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: return pos - line;
    case SB_LINEDOWN: return pos + line;
    case SB_PAGEUP: return pos - page;
    case SB_PAGEDOWN: return pos + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return static_cast<short>(HIWORD(wParam));
    case SB_TOP: return 0;
    case SB_BOTTOM: return 1 << 30;
    default: return pos;
    }
}

}  // namespace rz::controls
