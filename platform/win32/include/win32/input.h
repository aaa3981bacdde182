// Keyboard and mouse: virtual keys, the key state, capture, the cursor, the caret, mouse
// tracking and accelerator tables; and the entry through which input reaches the window tree
// (rz::input), used by the display backend for real events and by tests for made-up ones.
//
// Input is queued per thread and turned into messages when GetMessage takes it: the mouse goes
// to the capture window or to the deepest visible, enabled window under it (WM_NCHITTEST, then
// WM_SETCURSOR, then the button or move message, client or non-client), keys to the focus window
// (WM_SYSKEYDOWN with Alt or for F10, or when no window has the focus), the wheel to the focus
// window. A second press within the double-click time and distance on the same window becomes
// WM_xBUTTONDBLCLK when its class has CS_DBLCLKS.
#pragma once

#include <win32/window.h>

#include <string>
#include <vector>

#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_KANA 0x15
#define VK_KANJI 0x19
#define VK_ESCAPE 0x1B
#define VK_CONVERT 0x1C
#define VK_NONCONVERT 0x1D
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_APPS 0x5D
#define VK_NUMPAD0 0x60
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE
#define VK_OEM_102 0xE2
#define VK_PROCESSKEY 0xE5

// Mouse message flags (wParam).
#define MK_LBUTTON 0x0001u
#define MK_RBUTTON 0x0002u
#define MK_SHIFT 0x0004u
#define MK_CONTROL 0x0008u
#define MK_MBUTTON 0x0010u
#define WHEEL_DELTA 120
#define GET_WHEEL_DELTA_WPARAM(w) ((short)HIWORD(w))
#define GET_KEYSTATE_WPARAM(w) (LOWORD(w))
#define GET_X_LPARAM(l) ((int)(short)LOWORD(l))
#define GET_Y_LPARAM(l) ((int)(short)HIWORD(l))

// GetKeyState: the high bit while the key is down, the low bit for a toggled key (Caps Lock),
// as the messages taken so far left it; GetAsyncKeyState: as the keyboard is now.
SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);
BOOL GetKeyboardState(BYTE* state);  // 256 bytes

// Capture: every mouse message goes to the window, in its client coordinates, wherever the
// mouse is; the window that loses it hears WM_CAPTURECHANGED.
HWND SetCapture(HWND hWnd);
BOOL ReleaseCapture();
HWND GetCapture();

#define TME_HOVER 0x00000001u
#define TME_LEAVE 0x00000002u
#define TME_NONCLIENT 0x00000010u
#define TME_QUERY 0x40000000u
#define TME_CANCEL 0x80000000u
#define HOVER_DEFAULT 0xFFFFFFFFu
struct TRACKMOUSEEVENT {
    DWORD cbSize;
    DWORD dwFlags;
    HWND hwndTrack;
    DWORD dwHoverTime;
};
typedef TRACKMOUSEEVENT* LPTRACKMOUSEEVENT;
// WM_MOUSELEAVE when the mouse leaves the window (once per request), WM_MOUSEHOVER when it rests
// on it for the hover time.
BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track);

// The mouse position in screen coordinates, as the last input left it.
BOOL GetCursorPos(LPPOINT point);
BOOL SetCursorPos(int x, int y);
// The cursor shown over the window under the mouse (DefWindowProc's WM_SETCURSOR sets the class
// cursor); null hides it.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
int ShowCursor(BOOL show);

// The caret of this thread: one at a time, owned by a window, blinking at GetCaretBlinkTime.
// On screen it is drawn over the window's pixels (not into them), and the IME places its
// candidates beside it.
BOOL CreateCaret(HWND hWnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
BOOL ShowCaret(HWND hWnd);
BOOL HideCaret(HWND hWnd);
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(LPPOINT point);
UINT GetCaretBlinkTime();
UINT GetDoubleClickTime();

// Accelerators: a table maps keys to commands; TranslateAccelerator turns a key message into
// WM_COMMAND (HIWORD 1) for the window, after WM_INITMENU / WM_INITMENUPOPUP of a menu item with
// that command, and refuses one whose menu item is disabled.
#define FVIRTKEY 0x01u
#define FNOINVERT 0x02u
#define FSHIFT 0x04u
#define FCONTROL 0x08u
#define FALT 0x10u
struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};
typedef ACCEL* LPACCEL;
struct HACCEL__;
typedef HACCEL__* HACCEL;
HACCEL CreateAcceleratorTable(LPACCEL entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
int CopyAcceleratorTable(HACCEL table, LPACCEL entries, int count);
// From the module's ACCELERATORS resource (null module: the program).
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);
int TranslateAccelerator(HWND hWnd, HACCEL table, LPMSG msg);
// The MDI keys of a frame's loop: Ctrl+F6 and Ctrl+Tab activate the next child of the MDI client
// (WM_MDINEXT), with Shift the previous one; TRUE when the key was one of them.
BOOL TranslateMDISysAccel(HWND client, LPMSG msg);

namespace rz::input {

// Positions are in the top-level window's window coordinates (its top-left corner is 0, 0).
enum class Button { Left = 1, Middle = 2, Right = 3 };
void mouseMove(HWND top, int x, int y);
void mouseButton(HWND top, int x, int y, Button button, bool down);
// One notch away from the user is +1; `horizontal` for a sideways wheel.
void mouseWheel(HWND top, int x, int y, int notches, bool horizontal = false);
// The mouse left the top-level window (no capture keeps it).
void mouseLeft(HWND top);
// A key of the GUI thread's keyboard. `character` is what the keyboard layout gives for it in
// the present state (0 for none); TranslateMessage uses it for WM_CHAR. A key that gives a
// character outside CP932 is refused with a beep.
void key(UINT virtualKey, bool down, char32_t character = 0);
// Text typed through the input method (UTF-8): the composition so far, and its end.
void imePreedit(HWND top, const std::string& utf8);
void imeCommit(HWND top, const std::string& utf8);
// Dropped URIs at a point of the top-level window: local files ("file://") whose names have a
// CP932 form reach the first window at the point (or above it) with WS_EX_ACCEPTFILES as one
// WM_DROPFILES; everything else is skipped.
void drop(HWND top, int x, int y, const std::vector<std::string>& uris);
// The window manager's close button: WM_SYSCOMMAND SC_CLOSE, never a destruction.
void closeRequest(HWND top);
// The window manager moved or sized the window (screen coordinates of its drawn area).
void configured(HWND top, const RECT& screen);
// The window manager activated or deactivated it.
void activated(HWND top, bool active);
// The time of the next input events in milliseconds (the backend gives the event time).
void setEventTime(DWORD time);

}  // namespace rz::input
