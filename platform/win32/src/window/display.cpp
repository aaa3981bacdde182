// The display (see display.h): the backend's loading, the top-level windows it shows, their back
// buffers, and the host side of the backend interface.
#include <win32/debug.h>
#include <win32/display.h>
#include <win32/module.h>
#include <win32/text.h>
#include <win32/thread.h>
#include <win32/wingdi.h>

#include "gdi/objects.h"
#include "kernel.h"
#include "window/internal.h"
#include <win32/display_backend.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace rz::display {
// Connects the window tree to a desktop backend loaded at run time as a shared library, and does
// without one in headless mode. start loads the backend, and the first thread to create a
// top-level window after that becomes the GUI thread, whose windows alone are put on the screen.
// Each of them draws into a BackBuffer, which host::paint copies to the desktop. The screen
// functions copy what they need under the window-state lock and hand it to the backend after
// releasing it. Synthetic input goes through the backend for windows on the screen and straight
// into rz::input for others.
Backend::~Backend() = default;
}

namespace {

// The process-wide display state. The mutex covers starting, stopping and the mode; guiThread is
// atomic because other threads compare themselves with it without the lock. A guiThread of 0 means
// that no thread has claimed the desktop yet.
struct Display {
    std::mutex mu;
    rz::display::Mode mode = rz::display::Mode::Headless;
    rz::display::Backend* backend = nullptr;
    HMODULE library = nullptr;
    std::atomic<DWORD> guiThread{0};
};

Display& displayState() {
    // Allocated once and never freed, so it can still be used by code that runs while static
    // objects are being destroyed at exit.
    static Display* d = new Display;
    return *d;
}

// While this is set, screenShow and screenPlace do not call the backend's show and place, so a
// change that came from the desktop is not sent back to it.
thread_local bool t_fromDesktop = false;

}  // namespace

namespace rz::win {

BackBuffer::~BackBuffer() {
    if (surface) cairo_surface_destroy(surface);
}

// Sizes are logical and the surface holds s times as many pixels each way: 200 by 100 at scale 2
// is stored as 400 by 200. The old picture is copied over, and newly exposed parts get the dialog
// face colour. Once the buffer is shared, the caller must hold its mutex.
void BackBuffer::resize(int w, int h, int s) {
    w = std::clamp(w, 0, kLargestScreenSide);
    h = std::clamp(h, 0, kLargestScreenSide);
    // A missing surface does not count as unchanged, so after a failed allocation the next call
    // tries again even at the same size.
    if (surface && w == width && h == height && s == scale) return;
    cairo_surface_t* fresh = nullptr;
    if (w > 0 && h > 0) {
        fresh = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w * s, h * s);
        if (cairo_surface_status(fresh) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(fresh);
            fresh = nullptr;  // too large to hold: the window draws nothing
        }
    }
    if (fresh) {
        // Lets drawing code keep using logical coordinates; cairo multiplies them by the scale.
        cairo_surface_set_device_scale(fresh, s, s);
        cairo_t* cr = cairo_create(fresh);
        COLORREF face = GetSysColor(COLOR_BTNFACE);
        cairo_set_source_rgb(cr, GetRValue(face) / 255.0, GetGValue(face) / 255.0, GetBValue(face) / 255.0);
        cairo_paint(cr);
        if (surface) {
            cairo_set_source_surface(cr, surface, 0, 0);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
    }
    if (surface) cairo_surface_destroy(surface);
    surface = fresh;
    width = w;
    height = h;
    scale = s;
}

// Gives the backend only when the given thread owns the desktop. Thread 0 is refused explicitly,
// since it would otherwise match a guiThread that nobody has claimed.
rz::display::Backend* backendFor(DWORD thread) {
    Display& d = displayState();
    if (!d.backend || thread == 0 || d.guiThread.load() != thread) return nullptr;
    return d.backend;
}

rz::display::Backend* backend() {
    return displayState().backend;
}

bool onGuiThread() {
    Display& d = displayState();
    return d.backend && d.guiThread.load() == GetCurrentThreadId();
}

bool fromDesktop() {
    return t_fromDesktop;
}

void setFromDesktop(bool on) {
    t_fromDesktop = on;
}

// Limits the size to what a back buffer can hold and leaves the position alone, matching the clamp
// in BackBuffer::resize.
RECT shownPart(const RECT& r) {
    return RECT{r.left, r.top, r.left + std::min<LONG>(r.right - r.left, kLargestScreenSide),
                r.top + std::min<LONG>(r.bottom - r.top, kLargestScreenSide)};
}

namespace {

// Reads the window record directly, so the caller has to hold the state lock.
rz::display::TopLevelInfo topLevelInfo(const Window& w) {
    rz::display::TopLevelInfo info;
    info.rect = shownPart(w.rect);
    info.titleUtf8 = rz::toUtf8(w.text);
    info.owner = w.owner;
    // WS_CAPTION consists of two bits, one of which is WS_BORDER, so the whole mask is compared. A
    // popup with just a border remains a popup, and one with a full caption counts as a dialog.
    info.popup = (w.style & WS_POPUP) && (w.style & WS_CAPTION) != WS_CAPTION;
    info.dialog = (w.style & WS_POPUP) && (w.style & WS_CAPTION) == WS_CAPTION;
    info.sizable = (w.style & WS_THICKFRAME) != 0;
    info.minimizable = (w.style & WS_MINIMIZEBOX) != 0;
    return info;
}

}  // namespace

// Gives a top-level window its back buffer and its desktop counterpart. Without a backend, or on a
// thread other than the GUI thread, the window stays off the screen, and the other screen
// functions then pass over it.
void screenCreate(HWND top) {
    Display& d = displayState();
    if (!d.backend) return;
    DWORD me = GetCurrentThreadId();
    DWORD expected = 0;
    // the first thread to make a top-level window owns the desktop
    d.guiThread.compare_exchange_strong(expected, me);
    if (d.guiThread.load() != me) return;
    rz::display::TopLevelInfo info;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(top);
        if (!w) return;
        w->buffer = std::make_shared<BackBuffer>();
        w->buffer->resize(w->rect.right - w->rect.left, w->rect.bottom - w->rect.top, d.backend->scale());
        w->onScreen = true;
        info = topLevelInfo(*w);
    }
    d.backend->create(top, info);
}

void screenDestroy(HWND top) {
    bool onScreen = false;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(top);
        if (!w) return;
        onScreen = w->onScreen;
        // Cleared under the lock before the backend is called, so a second call for the same
        // window does not destroy its desktop counterpart twice.
        w->onScreen = false;
    }
    if (onScreen && onGuiThread()) backend()->destroy(top);
}

void screenShow(HWND top, int command) {
    bool onScreen = false;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(top);
        onScreen = w && w->onScreen;
    }
    if (onScreen && onGuiThread() && !t_fromDesktop) backend()->show(top, command);
}

void screenPlace(HWND top) {
    // A shared reference keeps the buffer alive after the state lock is released. The state lock
    // and the buffer's lock are taken one after the other here, not nested.
    std::shared_ptr<BackBuffer> buffer;
    RECT r{};
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(top);
        if (!w || !w->onScreen) return;
        buffer = w->buffer;
        r = w->rect;
    }
    if (!onGuiThread()) return;
    if (buffer) {
        std::lock_guard<std::mutex> lock(buffer->mu);
        // The buffer follows the new size even when the change came from the desktop; only the
        // placement request below is left out in that case. Embedded web views are told in both
        // cases.
        buffer->resize(r.right - r.left, r.bottom - r.top, buffer->scale);
    }
    if (!t_fromDesktop) {
        backend()->place(top, shownPart(r));
    }
    webViewsMoved(top);
}

void screenStack() {
    if (!onGuiThread()) return;
    std::vector<HWND> order;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        const DWORD me = GetCurrentThreadId();
        // Keeps the order of the top-level list and passes on just this thread's visible windows
        // that have a desktop counterpart.
        for (HWND t : s.topLevels) {
            Window* w = find(t);
            if (w && w->onScreen && w->thread == me && (w->style & WS_VISIBLE)) order.push_back(t);
        }
    }
    backend()->stack(order);
}

void screenTitle(HWND top) {
    std::string title;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(top);
        if (!w || !w->onScreen) return;
        title = rz::toUtf8(w->text);
    }
    if (onGuiThread()) backend()->setTitle(top, title);
}

void screenIcon(HWND top) {
    HICON icon = nullptr;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(top);
        if (!w || !w->onScreen) return;
        // the big icon, or the small one when there is no big one
        icon = w->icon ? w->icon : w->iconSmall;
    }
    if (!onGuiThread()) return;
    // A window without an icon passes on an empty image, so the call is made in that case as well.
    const rz::display::CursorImage image = icon ? rz::display::host::cursorImage(icon) : rz::display::CursorImage{};
    backend()->setIcon(top, image.image);
}

}  // namespace rz::win

void rz::detail::beforeBlockingWait() {
    // The thread is asked first: a worker's wait never reads the backend, which the GUI thread
    // sets and clears.
    if (rz::display::guiThread() != GetCurrentThreadId()) return;
    if (rz::display::Backend* b = rz::win::backend()) b->flush();
}

using namespace rz::win;

namespace rz::display {

Mode mode() {
    Display& d = displayState();
    std::lock_guard<std::mutex> lock(d.mu);
    return d.mode;
}

// A non-empty ROROZ_DISPLAY decides alone: "gtk" selects the desktop and any other value means
// headless. If it is unset or empty, a non-empty DISPLAY or WAYLAND_DISPLAY selects the desktop.
Mode modeFromEnvironment() {
    const char* asked = std::getenv("ROROZ_DISPLAY");
    if (asked && *asked) return std::strcmp(asked, "gtk") == 0 ? Mode::Gtk : Mode::Headless;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland) ? Mode::Gtk : Mode::Headless;
}

// Returns whether the wanted mode is in force afterwards. Once a backend runs, asking for Gtk
// again returns true without loading anything, and asking for Headless returns false and changes
// nothing; stop has to come first.
bool start(Mode wanted, std::string& error) {
    Display& d = displayState();
    std::lock_guard<std::mutex> lock(d.mu);
    if (wanted == Mode::Headless || d.backend) {
        if (wanted == Mode::Headless && !d.backend) d.mode = Mode::Headless;
        return wanted == d.mode;
    }
    // the backend lies beside this library, wherever the program is
    char self[MAX_PATH] = {0};
    std::string path = "RzDisplayGtk";
    DWORD n = GetModuleFileName(RzThisModule(), self, sizeof self);
    // A result equal to the buffer size means the path was cut off. It is not used then, and the
    // bare library name is left for LoadLibrary to search for.
    if (n > 0 && n < sizeof self) {
        std::string folder(self, n);
        size_t slash = folder.find_last_of("/\\");
        if (slash != std::string::npos) path = folder.substr(0, slash + 1) + "RzDisplayGtk.so";
    }
    HMODULE library = LoadLibrary(path.c_str());
    if (!library) {
        error = "RzDisplayGtk: " + RzSystemErrorText(GetLastError());
        return false;
    }
    auto create = reinterpret_cast<CreateBackend>(GetProcAddress(library, RZ_DISPLAY_CREATE_EXPORT));
    Backend* b = create ? create(error) : nullptr;
    if (!b) {
        // kept loaded: GTK and GLib cannot be unloaded once they have started
        if (!create) error = "RzDisplayGtk: no entry point";
        return false;
    }
    // The shared state is filled in only after the backend exists, so a failed start leaves the
    // mode and pointers as they were.
    d.backend = b;
    d.library = library;
    d.mode = Mode::Gtk;
    RECT screen{}, work{};
    b->desktop(screen, work);
    RzSetDesktopWorkArea(screen, work);
    return true;
}

// Takes the display down in a fixed order: windows, then the shared pointers, then the backend
// object. Afterwards guiThread is 0 again, so the next start lets a new thread claim the desktop.
void stop() {
    Display& d = displayState();
    Backend* b = nullptr;
    HMODULE library = nullptr;
    {
        std::lock_guard<std::mutex> lock(d.mu);
        if (!d.backend) return;
    }
    // the GUI thread's top-level windows go first
    if (d.guiThread.load() == GetCurrentThreadId()) {
        // The handles are collected first because destroying windows changes the list being
        // walked. The windows go while the backend is still set, as screenDestroy needs it to
        // remove their desktop counterparts. Destroying an owner can take its owned windows along,
        // hence the IsWindow check.
        std::vector<HWND> tops;
        {
            auto& s = state();
            std::lock_guard<std::recursive_mutex> lock(s.mu);
            for (HWND t : s.topLevels) {
                if (find(t)->thread == GetCurrentThreadId()) tops.push_back(t);
            }
        }
        for (HWND t : tops) {
            if (IsWindow(t)) DestroyWindow(t);
        }
    }
    {
        std::lock_guard<std::mutex> lock(d.mu);
        b = d.backend;
        library = d.library;
        // Cleared before the backend is deleted, so code reached from its destructor finds no
        // backend instead of one that is half gone.
        d.backend = nullptr;
        d.library = nullptr;
        d.mode = Mode::Headless;
        d.guiThread = 0;
    }
    delete b;
    // the library stays loaded: GTK cannot be started twice in a process
    (void)library;
}

DWORD guiThread() {
    return displayState().guiThread.load();
}

int logPixels() {
    Backend* b = displayState().backend;
    if (!b) return 96;
    // Scales the usual 96 dots per inch by the desktop's text scale and rounds: a scale of 1.25
    // gives 120. The result is at least 1, so it can be used as a divisor.
    return std::max(1, static_cast<int>(96 * b->textScale() + 0.5));
}

int bufferScale() {
    Backend* b = displayState().backend;
    return b ? b->scale() : 1;
}

// Reports stored pixels, not logical ones, so a window of 200 by 100 at scale 2 gives 400 by 200.
// A window without a surface gives 0 by 0.
SIZE backBufferSize(HWND top) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(top);
    if (!w || !w->buffer || !w->buffer->surface) return SIZE{0, 0};
    return SIZE{cairo_image_surface_get_width(w->buffer->surface), cairo_image_surface_get_height(w->buffer->surface)};
}

// Copies the back buffer at logical size, whatever its scale. The caret is missing from the
// picture because host::paint draws it over the buffer's content and not into it.
HBITMAP capture(HWND top) {
    std::shared_ptr<BackBuffer> buffer = bufferOf(top);
    if (!buffer) return nullptr;
    std::lock_guard<std::mutex> lock(buffer->mu);
    if (!buffer->surface) return nullptr;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, buffer->width, buffer->height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_surface(cr, buffer->surface, 0, 0);
    // The nearest-pixel filter takes existing pixels and does not blend neighbours when a scaled
    // buffer is reduced.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_destroy(cr);
    HBITMAP bitmap = rz::gdi::bitmapFromImage(image);
    cairo_surface_destroy(image);
    return bitmap;
}

// Pictures the window as the backend shows it, in contrast to capture, which reads the back
// buffer. Works on the GUI thread for a window on the screen and returns null otherwise.
HBITMAP screenshot(HWND top) {
    Backend* b = displayState().backend;
    SIZE logical{0, 0};
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mu);
        Window* w = find(top);
        if (!b || !w || !w->onScreen || !onGuiThread() || !w->buffer) return nullptr;
        logical = SIZE{w->buffer->width, w->buffer->height};
    }
    cairo_surface_t* shown = b->snapshot(top);
    if (!shown) return nullptr;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, logical.cx, logical.cy);
    cairo_t* cr = cairo_create(image);
    int width = cairo_image_surface_get_width(shown);
    // Brings the snapshot to logical size, using the width ratio for both axes: a snapshot 400
    // wide for a window 200 wide is drawn at 0.5.
    if (width > 0 && logical.cx > 0) cairo_scale(cr, static_cast<double>(logical.cx) / width, static_cast<double>(logical.cx) / width);
    cairo_set_source_surface(cr, shown, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(shown);
    HBITMAP bitmap = rz::gdi::bitmapFromImage(image);
    cairo_surface_destroy(image);
    return bitmap;
}

HBITMAP screenshotOfScreen(const RECT& area) {
    Backend* b = displayState().backend;
    // the desktop's thread, or any before one has made a window
    const DWORD owner = displayState().guiThread.load();
    if (!b || (owner != 0 && owner != GetCurrentThreadId()) || area.right <= area.left || area.bottom <= area.top)
        return nullptr;
    cairo_surface_t* shown = b->snapshotScreen(area);
    if (!shown) return nullptr;
    HBITMAP bitmap = rz::gdi::bitmapFromImage(shown);
    cairo_surface_destroy(shown);
    return bitmap;
}

// Counts the times host::paint has copied this buffer to the desktop. Paints that fell back to the
// plain face colour are not counted.
unsigned presentedFrames(HWND top) {
    std::shared_ptr<BackBuffer> buffer = bufferOf(top);
    if (!buffer) return 0;
    std::lock_guard<std::mutex> lock(buffer->mu);
    return buffer->frames;
}

void repaintWhole(HWND top) {
    if (!IsWindow(top)) return;
    // RDW_UPDATENOW makes the painting happen within this call, so the buffer is up to date before
    // the web views are handled.
    RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    webViewsMoved(top);
}

namespace host {

// Copies the wanted area from the back buffer and lays the caret over it. It does not run the
// window's own painting, so the buffer shows whatever was drawn last.
void paint(HWND top, cairo_t* cr, const RECT& area) {
    // a window the desktop shows before the tree drew it shows the dialog face, not black
    auto face = [&] {
        const COLORREF c = GetSysColor(COLOR_BTNFACE);
        cairo_save(cr);
        cairo_rectangle(cr, area.left, area.top, area.right - area.left, area.bottom - area.top);
        cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
        cairo_fill(cr);
        cairo_restore(cr);
    };
    std::shared_ptr<BackBuffer> buffer = bufferOf(top);
    if (!buffer) return face();
    RECT caret{};
    // Asked before the buffer's lock is taken, so the caret lookup does not run while that lock is
    // held.
    bool withCaret = caretToDraw(top, caret);
    std::lock_guard<std::mutex> lock(buffer->mu);
    if (!buffer->surface) return face();
    cairo_save(cr);
    cairo_rectangle(cr, area.left, area.top, area.right - area.left, area.bottom - area.top);
    cairo_clip(cr);
    cairo_set_source_surface(cr, buffer->surface, 0, 0);
    // Replaces the target's pixels instead of blending with what was there. The operator and the
    // clip are undone by the restore at the end.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    if (withCaret) {
        // the caret inverts what is under it
        cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
        // White with the difference operator gives 1 minus the colour underneath: white turns
        // black and black turns white, so the caret shows on either.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, caret.left, caret.top, caret.right - caret.left, caret.bottom - caret.top);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    ++buffer->frames;
}

}  // namespace host

}  // namespace rz::display

namespace rz::display::synthetic {

namespace {
// Decides which way synthetic input goes. Null, for headless mode, another thread or a window not
// on the screen, sends the callers directly to rz::input.
Backend* screenOf(HWND top) {
    Backend* b = displayState().backend;
    if (!b || !onGuiThread()) return nullptr;
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    Window* w = find(top);
    return w && w->onScreen ? b : nullptr;
}
HWND keyTarget() {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mu);
    // The foreground handle may belong to a window that no longer exists, so it is looked up
    // before use.
    return find(s.foreground) ? s.foreground : nullptr;
}
}  // namespace

void pointer(HWND top, int x, int y, int button, bool down) {
    if (Backend* b = screenOf(top)) return b->synthesizePointer(top, x, y, button, down);
    // Button 0 stands for a plain movement, and the down flag is then ignored on the direct path.
    if (button == 0)
        rz::input::mouseMove(top, x, y);
    else
        rz::input::mouseButton(top, x, y, static_cast<rz::input::Button>(button), down);
}

void scroll(HWND top, int x, int y, int notches) {
    if (Backend* b = screenOf(top)) return b->synthesizeScroll(top, x, y, notches);
    rz::input::mouseWheel(top, x, y, notches);
}

// Takes no window because keys go to the foreground window. If there is none, the key still
// reaches rz::input, which is given no window either.
void key(UINT virtualKey, bool down, char32_t character) {
    HWND top = keyTarget();
    if (Backend* b = top ? screenOf(top) : nullptr) return b->synthesizeKey(top, virtualKey, down, character);
    rz::input::key(virtualKey, down, character);
}

void preedit(HWND top, const std::string& utf8) {
    if (Backend* b = screenOf(top)) return b->synthesizePreedit(top, utf8);
    rz::input::imePreedit(top, utf8);
}

void commit(HWND top, const std::string& utf8) {
    if (Backend* b = screenOf(top)) return b->synthesizeCommit(top, utf8);
    rz::input::imeCommit(top, utf8);
}

void drop(HWND top, int x, int y, const std::vector<std::string>& uris) {
    if (Backend* b = screenOf(top)) return b->synthesizeDrop(top, x, y, uris);
    rz::input::drop(top, x, y, uris);
}

}  // namespace rz::display::synthetic
