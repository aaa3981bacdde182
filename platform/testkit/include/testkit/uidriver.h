// A driver for tests of windows: it runs the calling thread's queue, finds windows, puts input in
// as the desktop gives it (GDK events on screen, the tree's input entry headless) and compares
// what a window shows with a reference picture. Everything runs on the test's own thread, which
// is the GUI thread once it has made a top-level window.
#pragma once

#include <win32/display.h>
#include <win32/input.h>
#include <win32/recording.h>
#include <win32/window.h>
#include <win32/wingdi.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace rz::test::ui {

// Starts the GTK backend for the program once (display tests; see roroz_display_test); fails with
// the reason when there is no display.
::testing::AssertionResult startScreen();

// Whether a window manager runs on the display (it says so on the root window, as the desktop
// specification has it): placement and stacking then go through it.
bool windowManagerRunning();

// Dispatches what the queue holds (TranslateMessage, DispatchMessage) until it stays empty:
// headless at once, on screen once nothing came for `quietMs`; at most `limitMs` in all.
void pumpUntilIdle(int quietMs = 50, int limitMs = 5000);
// Dispatches until `done` answers true; false when `limitMs` passed first.
bool pumpUntil(const std::function<bool()>& done, int limitMs = 5000);

// The first top-level window of the class (null: any) whose text is `text` (null: any), CP932.
HWND findWindow(const char* className, const char* text);
// The first window below `parent`, at any depth, of the class and text (null: any).
HWND findDescendant(HWND parent, const char* className, const char* text);

// Input at a point of a window's client area, through rz::display::synthetic.
enum class Button { Left = 1, Middle = 2, Right = 3 };
void move(HWND h, POINT client);
void press(HWND h, POINT client, Button button = Button::Left);
void release(HWND h, POINT client, Button button = Button::Left);
void click(HWND h, POINT client, Button button = Button::Left);
void doubleClick(HWND h, POINT client);
// Presses at `from`, moves in steps to `to` and releases there.
void drag(HWND h, POINT from, POINT to);
void wheel(HWND h, POINT client, int notches);
// One key down and up (`character` as the layout gives it, 0 for none).
void key(UINT virtualKey, char32_t character = 0);
// Keys held while `inner` runs (modifiers: VK_SHIFT, VK_CONTROL, VK_MENU).
void withKeys(std::initializer_list<UINT> held, const std::function<void()>& inner);
// Typed text (UTF-8), key by key: ASCII letters and digits as their keys, the rest as characters.
void type(const std::string& utf8);

// Drives the next modal loops (rz::setModalHook): each step runs once, with the loop's window, at
// an idle turn, in order; a step that leaves the queue empty should end the loop or post input.
void driveModal(std::vector<std::function<void(HWND)>> steps);

// A top-level window as the backend shows it (on screen: its back buffer), or null.
HBITMAP capture(HWND top);
// Compares `image` with the reference PNG (CP932 path): at most `share` of the pixels may differ
// by more than `tolerance` in a channel. With ROROZ_UPDATE_SCREENSHOTS=1 it writes the reference
// instead (scripts/update-screenshots). Takes ownership of `image`.
::testing::AssertionResult matchesReference(HBITMAP image, const std::string& reference, int tolerance = 24,
                                            double share = 0.005);

// Whether what the screen shows of the top-level window equals what it shows after a full
// repaint of the same state (rz::display::repaintWhole): any difference is a pixel left stale by
// a change that invalidated too little, or a native view out of step with its window. On a
// difference both pictures are written to the test's working folder (<name>.before.png,
// <name>.after.png) and named.
::testing::AssertionResult matchesFullRepaint(HWND top, const std::string& name, int tolerance = 8,
                                              double share = 0.0);
// The same for a rectangle of the screen that another program shows: `repaint` asks that program
// for its full repaint and returns once it has drawn it.
::testing::AssertionResult matchesFullRepaint(const RECT& area, const std::function<void()>& repaint,
                                              const std::string& name, int tolerance = 8, double share = 0.0);

// The recording device (headless): the window repainted whole now, and what that paint drew.
std::vector<rz::rec::Entry> repaint(HWND h);
// Whether the window's last paint drew `text` (CP932) in an entry; on failure the paint's dump.
::testing::AssertionResult paintedText(HWND h, const std::string& text);
// The entries of the last paint of one kind ("DrawText", "FillRect" …).
std::vector<rz::rec::Entry> paintedOfKind(HWND h, const std::string& kind);

// A web view (RZ_WEBVIEW_CLASS, 300×200, id 7) filling a top-level window of `style`, which keeps
// the codes of the view's notifications in `notes`. Destroyed with the host.
class WebViewHost {
public:
    explicit WebViewHost(DWORD style);
    ~WebViewHost();
    WebViewHost(const WebViewHost&) = delete;
    WebViewHost& operator=(const WebViewHost&) = delete;
    // Asks the view for the page (RZWV_NAVIGATE) after forgetting the notes so far.
    BOOL navigate(const std::string& page);
    bool noted(UINT code) const;

    HWND parent = nullptr;
    HWND view = nullptr;
    std::vector<UINT> notes;
};

}  // namespace rz::test::ui
