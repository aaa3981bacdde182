// Scroll bar controls ("ScrollBar"): a bar of its own (SBS_HORZ or SBS_VERT) whose range, page and
// position are set with the SBM_ messages or SetScrollInfo(…, SB_CTL, …). Its arrows, trough,
// dragged thumb and keys ask the parent to scroll (WM_HSCROLL / WM_VSCROLL, lParam the control)
// and end with SB_ENDSCROLL; the parent moves the position.
#pragma once

#include <win32/window.h>

#define SBS_HORZ 0x0000u
#define SBS_VERT 0x0001u

#define SBM_SETPOS 0x00E0u
#define SBM_GETPOS 0x00E1u
#define SBM_SETRANGE 0x00E2u
#define SBM_GETRANGE 0x00E3u
#define SBM_ENABLE_ARROWS 0x00E4u
#define SBM_SETRANGEREDRAW 0x00E6u
#define SBM_SETSCROLLINFO 0x00E9u
#define SBM_GETSCROLLINFO 0x00EAu
