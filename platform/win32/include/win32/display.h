// The display: one window tree, two ways to show it. Headless (the default) nothing is shown:
// window DCs measure with fixed metrics and draw nothing, memory DCs draw into bitmaps, modal
// loops run only under a test's hook. The GTK backend (the library RzDisplayGtk, loaded by name
// on start) shows every top-level window of the GUI thread (the thread that creates the first
// top-level window after the start) as a GTK window, WS_POPUP ones as pop-ups, draws into a back
// buffer per top-level window that it copies to the screen, and feeds the desktop's input, input
// method, clipboard and drops to the tree. Top-level windows of other threads stay unmapped.
//
// Programs choose at AfxWinMain (ROROZ_DISPLAY=headless|gtk; unset: gtk when DISPLAY or
// WAYLAND_DISPLAY is set); tests are headless unless they start the backend themselves.
//
// The web view: a child window class "RzWebView" that shows a page of a file under the web roots
// (the private temporary folder and the folders set with setWebRoots) through one URI scheme of
// ours ("rzfile:", no "..", nothing outside the roots, no other scheme, no network), scripts
// off unless the page lies under a script root (our master). Headless it records the
// navigations it was asked for. On screen it is a WebKit view from the library RzDisplayWeb,
// which the backend loads when the first web view is made.
#pragma once

#include <win32/window.h>

#include <string>
#include <vector>

namespace rz::display {

enum class Mode { Headless, Gtk };

Mode mode();
// The mode the environment asks of a program (ROROZ_DISPLAY, else gtk with a display).
Mode modeFromEnvironment();
// Starts the backend of `mode` (headless always starts). On failure: false and one line naming
// the display and the reason GTK gave.
bool start(Mode mode, std::string& error);
// Ends the backend; every top-level window of the GUI thread is destroyed first.
void stop();
// The thread that owns the backend (0 headless or before the first top-level window).
DWORD guiThread();

// LOGPIXELSX / LOGPIXELSY: 96 headless, 96 times the desktop's text scale on screen.
int logPixels();
// The scale of the back buffers (GDK_SCALE); window rectangles are logical pixels either way.
int bufferScale();
// The back buffer's size in device pixels; 0 x 0 for a window that is not on screen.
SIZE backBufferSize(HWND top);
// A copy of the top-level window's back buffer (logical pixels, 32 bits); null when it is not on
// screen. The caller deletes it.
HBITMAP capture(HWND top);
// What the screen shows of the top-level window (logical pixels, 32 bits), read back from the
// desktop; null headless or when it is not on screen. The caller deletes it.
HBITMAP screenshot(HWND top);
// What the screen shows in a rectangle of screen coordinates, also of other programs' windows
// (logical pixels, 32 bits); null headless. The caller deletes it.
HBITMAP screenshotOfScreen(const RECT& area);
// How many times the backend has put the window on the screen.
unsigned presentedFrames(HWND top);
// The top-level window and everything in it painted again whole, frames included, and its
// native views placed again from the tree, as if the window were shown for the first time.
// What the screen showed before should not differ from what it shows after (tests).
void repaintWhole(HWND top);

// Web views.
#define RZ_WEBVIEW_CLASS "RzWebView"
// wParam 0, lParam the page (CP932): an absolute path, "rzfile://" + path, or "about:blank".
// TRUE when it is allowed; a refused page changes nothing and is reported to the parent.
#define RZWV_NAVIGATE (WM_USER + 0x0300)
// wParam the buffer's size, lParam the buffer: the page's title (CP932); answers its length.
#define RZWV_GETTITLE (WM_USER + 0x0301)
// The same for the page now shown (the "rzfile:" URI, or empty).
#define RZWV_GETURI (WM_USER + 0x0302)
// Prints the page shown (on screen through the desktop's print dialog); headless it is counted.
#define RZWV_PRINT (WM_USER + 0x0303)
// Notifications to the parent (WM_NOTIFY, NMHDR code): a page was loaded, refused, retitled.
#define RZWVN_LOADED 0xFFFFF000u
#define RZWVN_REFUSED 0xFFFFF001u
#define RZWVN_TITLE 0xFFFFF002u
// The folders whose files the view may show, and those whose pages may run scripts (both CP932
// paths; the private temporary folder is always allowed, never with scripts).
void setWebRoots(const std::vector<std::string>& roots, const std::vector<std::string>& scriptRoots);
// Adds one folder whose files the view may show (no scripts); the other roots stay as they are.
void addWebRoot(const std::string& root);
// Adds one folder whose pages may run scripts (a page of ours written for one showing), and takes
// it away again; the other roots stay as they are.
void addWebScriptRoot(const std::string& root);
void removeWebRoot(const std::string& root);
// The pages a view was asked to show and allowed, in order (headless and on screen).
std::vector<std::string> webNavigations(HWND view);
// How many times the view was asked to print.
unsigned webPrints(HWND view);
// The local file behind a page's URI when the roots allow it (UTF-8 path), and whether its
// scripts may run; false for anything refused.
bool resolveWebPage(const std::string& uri, std::string& utf8Path, bool& scripts);
// Every page and file the views asked for since the last clear, in order: the URI as asked (UTF-8),
// the file it named when allowed (UTF-8, else empty).
struct WebRequest {
    std::string uri;
    std::string path;
};
std::vector<WebRequest> webRequests();
void clearWebRequests();

// Tests: input as the desktop gives it, in window coordinates of a top-level window. On screen it
// goes through the backend's event queue as GTK's events do; headless straight to the tree
// (input.h). A button of 0 is a move.
namespace synthetic {
void pointer(HWND top, int x, int y, int button, bool down);
void scroll(HWND top, int x, int y, int notches);
void key(UINT virtualKey, bool down, char32_t character = 0);
void preedit(HWND top, const std::string& utf8);
void commit(HWND top, const std::string& utf8);
void drop(HWND top, int x, int y, const std::vector<std::string>& uris);
}  // namespace synthetic

}  // namespace rz::display
