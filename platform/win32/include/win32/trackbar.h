// Track bars ("msctls_trackbar32"): a position in a range, shown as a channel with a thumb. The
// thumb follows a click or a drag in the channel and the arrow, Page, Home and End keys; each move
// tells the parent WM_HSCROLL (TBS_VERT: WM_VSCROLL) with the control's handle.
#pragma once

#include <win32/types.h>
#include <win32/window.h>

#define TRACKBAR_CLASS "msctls_trackbar32"

#define TBS_HORZ 0x0000u
#define TBS_VERT 0x0002u
#define TBS_NOTICKS 0x0010u

#define TBM_GETPOS (WM_USER)
#define TBM_GETRANGEMIN (WM_USER + 1)
#define TBM_GETRANGEMAX (WM_USER + 2)
#define TBM_SETPOS (WM_USER + 5)            // redraw, position
#define TBM_SETRANGE (WM_USER + 6)          // redraw, MAKELONG(min, max)
#define TBM_SETRANGEMIN (WM_USER + 7)
#define TBM_SETRANGEMAX (WM_USER + 8)
#define TBM_SETPAGESIZE (WM_USER + 21)
#define TBM_GETPAGESIZE (WM_USER + 22)
#define TBM_SETLINESIZE (WM_USER + 23)
#define TBM_GETLINESIZE (WM_USER + 24)

#define TB_LINEUP 0
#define TB_LINEDOWN 1
#define TB_PAGEUP 2
#define TB_PAGEDOWN 3
#define TB_THUMBPOSITION 4
#define TB_THUMBTRACK 5
#define TB_TOP 6
#define TB_BOTTOM 7
#define TB_ENDTRACK 8
