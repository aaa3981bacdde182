// Animation controls ("SysAnimate32"). A clip is a frame strip: a BITMAP resource of the module
// whose frames are square (as wide as the bitmap is high) and stand side by side, the first on
// the left. ACM_OPEN with a resource opens it (ACS_AUTOPLAY: it plays at once, all frames,
// repeating), with a null resource closes it; ACM_PLAY plays frames `from` to `to` (-1: the last),
// `repeat` times (-1: until stopped; 0 shows `from` and stays), a frame every 100 ms on the
// control's timer; ACM_STOP keeps the frame shown. The control draws the current frame, centred
// with ACS_CENTER, on its parent's background with ACS_TRANSPARENT.
#pragma once

#include <win32/types.h>
#include <win32/window.h>

#define ANIMATE_CLASS "SysAnimate32"

#define ACS_CENTER 0x0001u
#define ACS_TRANSPARENT 0x0002u
#define ACS_AUTOPLAY 0x0004u
#define ACS_TIMER 0x0008u

#define ACM_OPEN (WM_USER + 100)       // module, resource (null: close) → TRUE when opened
#define ACM_PLAY (WM_USER + 101)       // repeat, MAKELONG(from, to) → TRUE when a clip is open
#define ACM_STOP (WM_USER + 102)
#define ACM_ISPLAYING (WM_USER + 104)
// Of this platform: MAKELONG(first, last) of the frames the last ACM_PLAY (or the auto play)
// asked for; 0 without a clip. ACM_GETFRAME: the frame shown (-1 without a clip).
#define ACM_GETPLAYRANGE (WM_USER + 110)
#define ACM_GETFRAME (WM_USER + 111)
#define ACM_GETFRAMECOUNT (WM_USER + 112)

#define ACN_START 1
#define ACN_STOP 2
