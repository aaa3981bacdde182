// Private between the window tree and a display backend: what the tree asks of the backend
// (rz::display::Backend), and what the backend asks of the tree (rz::display::host, and the
// input entry of input.h). Only the backend library includes it; it is no interface for code
// above the platform layer.
//
// Every call of Backend comes on the GUI thread except wake(), which any thread may call. The
// backend calls the host and rz::input on the GUI thread, from within iterate(). Every top-level
// window is a drop target; the tree decides where a drop goes (rz::input::drop).
#pragma once

#include <win32/window.h>

#include <cairo.h>

#include <string>
#include <vector>

namespace rz::display {

struct TopLevelInfo {
    RECT rect;              // screen coordinates of the drawn area, logical pixels
    std::string titleUtf8;
    HWND owner;             // null, or the window it stays above
    bool popup;             // WS_POPUP without a caption (menus, drop-downs): not decorated
    bool dialog;            // WS_POPUP with a caption (dialogs, message boxes)
    bool sizable = false;   // WS_THICKFRAME: its frame sizes it
    bool minimizable = false;  // WS_MINIMIZEBOX
};

// The standard cursors by the numbers of IDC_* (wingdi.h); other cursors come as images.
struct CursorImage {
    int standard = 0;                  // an IDC_ number, or 0
    cairo_surface_t* image = nullptr;  // ARGB32, owned by the cursor
    POINT hotspot{0, 0};
};

class Backend {
public:
    virtual ~Backend();

    virtual void create(HWND top, const TopLevelInfo& info) = 0;
    virtual void destroy(HWND top) = 0;
    // SW_HIDE, SW_SHOW, SW_SHOWNA, SW_SHOWMAXIMIZED, SW_MINIMIZE or SW_RESTORE.
    virtual void show(HWND top, int command) = 0;
    virtual void place(HWND top, const RECT& screen) = 0;
    virtual void setTitle(HWND top, const std::string& utf8) = 0;
    // The window's icon for the desktop (its title bar, the task list): an ARGB32 image that
    // stays the caller's, or null for none.
    virtual void setIcon(HWND top, cairo_surface_t* image) {
        (void)top;
        (void)image;
    }
    // The back buffer changed within `damage` (window coordinates of the top-level window).
    virtual void present(HWND top, const std::vector<RECT>& damage) = 0;
    virtual void activate(HWND top) = 0;
    // The shown top-level windows, the topmost first: the screen stacks them so.
    virtual void stack(const std::vector<HWND>& topmostFirst) { (void)topmostFirst; }

    virtual void setCursor(HWND top, const CursorImage& cursor) = 0;
    // Pointer events go to the window wherever the pointer is, until released.
    virtual void grabPointer(HWND top, bool grab) = 0;
    virtual void imeFocus(HWND top, bool focus) = 0;
    // Where the caret is (window coordinates of the top-level window).
    virtual void imeCursor(HWND top, const RECT& caret) = 0;
    virtual void imeSetOpen(bool open) = 0;
    virtual void beep() = 0;

    // One turn of the GUI thread's loop: dispatches what the desktop sent, waiting at most
    // `timeoutMs` (-1: until something comes or wake() is called).
    virtual void iterate(int timeoutMs) = 0;
    virtual void wake() = 0;
    // Sends the desktop now what was asked of it so far (raises, moves, focus): the GUI thread is
    // about to block, and a request left queued would reach the desktop only after the wait, over
    // what happened meanwhile (another program's window that came up in front).
    virtual void flush() {}

    virtual void clipboardSetText(const std::string& utf8) = 0;
    virtual void clipboardSetImage(cairo_surface_t* image) = 0;
    virtual bool clipboardText(std::string& utf8) = 0;
    // An ARGB32 image the caller destroys, or null.
    virtual cairo_surface_t* clipboardImage() = 0;
    virtual bool clipboardHas(UINT format) = 0;

    virtual void desktop(RECT& screen, RECT& workArea) = 0;
    virtual int scale() = 0;
    virtual double textScale() = 0;

    virtual void webCreate(HWND view, HWND top) = 0;
    // The view's area in window coordinates of its top-level window, and the parts of it that
    // are seen (none: the view is hidden); what covers the rest is drawn in the window.
    virtual void webPlace(HWND view, const RECT& area, const std::vector<RECT>& seen) = 0;
    virtual void webLoad(HWND view, const std::string& uri, bool scripts) = 0;
    virtual void webDestroy(HWND view) = 0;
    // The desktop's print dialog for the view's page; nothing where the backend cannot print.
    virtual void webPrint(HWND view) { (void)view; }

    // What the screen now shows of the window (an ARGB32 image in device pixels the caller
    // destroys), for tests.
    virtual cairo_surface_t* snapshot(HWND top) = 0;
    // What the screen shows in a rectangle of screen coordinates, whoever's windows lie there
    // (an ARGB32 image in logical pixels the caller destroys); null where the backend cannot.
    virtual cairo_surface_t* snapshotScreen(const RECT& area) {
        (void)area;
        return nullptr;
    }

    // Tests: the desktop's input put into GTK's own event queue (button 0: a move), and the
    // input method's signals, so that they take the path real ones take.
    virtual void synthesizePointer(HWND top, int x, int y, int button, bool down) = 0;
    virtual void synthesizeScroll(HWND top, int x, int y, int notches) = 0;
    virtual void synthesizeKey(HWND top, UINT virtualKey, bool down, char32_t character) = 0;
    virtual void synthesizePreedit(HWND top, const std::string& utf8) = 0;
    virtual void synthesizeCommit(HWND top, const std::string& utf8) = 0;
    virtual void synthesizeDrop(HWND top, int x, int y, const std::vector<std::string>& uris) = 0;
};

// The backend library's one export: a backend for the desktop, or null and the reason.
typedef Backend* (*CreateBackend)(std::string& error);
#define RZ_DISPLAY_CREATE_EXPORT "RzDisplayCreate"

namespace host {
// Paints the window's back buffer (and the caret) onto `cr`, whose user space is the window's
// coordinates in logical pixels, within `area`.
void paint(HWND top, cairo_t* cr, const RECT& area);
// A web view's page was loaded, refused or retitled (UTF-8).
void webLoaded(HWND view, const std::string& uri);
void webRefused(HWND view, const std::string& uri);
void webTitle(HWND view, const std::string& utf8);
// The cursor's image (never null for a valid cursor).
CursorImage cursorImage(HCURSOR cursor);
}  // namespace host

}  // namespace rz::display
