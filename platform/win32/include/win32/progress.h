// Progress bars ("msctls_progress32"): a position in a range, drawn as a filled part.
#pragma once

#include <win32/types.h>
#include <win32/window.h>

#define PROGRESS_CLASS "msctls_progress32"

#define PBS_SMOOTH 0x01u
#define PBS_VERTICAL 0x04u

struct PBRANGE {
    int iLow;
    int iHigh;
};

#define PBM_SETRANGE (WM_USER + 1)     // 0, MAKELPARAM(low, high) → the old range
#define PBM_SETPOS (WM_USER + 2)       // position → the old position
#define PBM_DELTAPOS (WM_USER + 3)
#define PBM_SETSTEP (WM_USER + 4)
#define PBM_STEPIT (WM_USER + 5)       // wraps to the low end past the high end
#define PBM_SETRANGE32 (WM_USER + 6)   // low, high
#define PBM_GETRANGE (WM_USER + 7)     // low wanted, PBRANGE* → that end
#define PBM_GETPOS (WM_USER + 8)
#define PBM_SETBARCOLOR (WM_USER + 9)
#define PBM_SETBKCOLOR 0x2001u
