// The input method of a window, as the desktop's input method drives it (GTK's input method
// context on screen, rz::input headless): the composition so far and its result, in CP932, and
// the messages of a composition (WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION with GCS_COMPSTR
// while typing and GCS_RESULTSTR at the end, WM_IME_ENDCOMPOSITION). DefWindowProc turns the
// result into WM_IME_CHAR, and each WM_IME_CHAR into WM_CHAR bytes (the lead byte first).
#pragma once

#include <win32/window.h>

struct HIMC__;
typedef HIMC__* HIMC;

#define GCS_COMPREADSTR 0x0001u
#define GCS_COMPSTR 0x0008u
#define GCS_CURSORPOS 0x0080u
#define GCS_RESULTREADSTR 0x0200u
#define GCS_RESULTSTR 0x0800u
#define IMN_SETOPENSTATUS 0x0008u
#define IMN_SETCOMPOSITIONWINDOW 0x000Bu

#define CFS_DEFAULT 0x0000u
#define CFS_RECT 0x0001u
#define CFS_POINT 0x0002u
#define CFS_FORCE_POSITION 0x0020u
struct COMPOSITIONFORM {
    DWORD dwStyle;
    POINT ptCurrentPos;
    RECT rcArea;
};
typedef COMPOSITIONFORM* LPCOMPOSITIONFORM;

// The context of the window's thread; released with ImmReleaseContext.
HIMC ImmGetContext(HWND hWnd);
BOOL ImmReleaseContext(HWND hWnd, HIMC context);
// The bytes of the composition string or the result (CP932, no terminating zero); with a null
// buffer or zero size, the size needed. GCS_CURSORPOS answers the cursor's byte offset.
LONG ImmGetCompositionString(HIMC context, DWORD index, LPVOID buffer, DWORD size);
// Turns the input method on or off for the thread's windows (IMN_SETOPENSTATUS follows).
BOOL ImmSetOpenStatus(HIMC context, BOOL open);
BOOL ImmGetOpenStatus(HIMC context);
// Where the composition shows (client coordinates of the focus window).
BOOL ImmSetCompositionWindow(HIMC context, LPCOMPOSITIONFORM form);
