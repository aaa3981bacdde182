// The test kit's window driver (see uidriver.h).
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/text.h>

#include <memory>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace rz::test::ui {

namespace {

using Clock = std::chrono::steady_clock;

// Tells the GTK backend from any other mode; pumpUntilIdle and windowManagerRunning take a shorter
// way when this is false.
bool onScreen() {
    return rz::display::mode() == rz::display::Mode::Gtk;
}

// Dispatches one message; false when none waited.
bool dispatchOne() {
    MSG m;
    if (!PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) return false;
    // PeekMessage has already removed the quit message, so it is posted again. Returning false
    // makes the pumps treat the queue as empty rather than carry on past the quit.
    if (m.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(m.wParam));  // for the loop that owns it
        return false;
    }
    TranslateMessage(&m);
    DispatchMessage(&m);
    return true;
}

// The point in window coordinates of the window's top-level window.
POINT inTop(HWND h, POINT client, HWND& top) {
    top = GetAncestor(h, GA_ROOT);
    POINT p = client;
    // Goes by way of the screen, so the result counts from the outer corner of the top-level
    // window, frame included. With the child's client origin at screen (120, 90) and the top-level
    // window at (100, 50), client (5, 5) becomes screen (125, 95) and then (25, 45).
    ClientToScreen(h, &p);
    RECT r{};
    GetWindowRect(top, &r);
    return POINT{p.x - r.left, p.y - r.top};
}

// Carries the criteria into an enumeration and the result out of it, through the callback's
// LPARAM. `found` stays null when no window matched.
struct Search {
    const char* className;
    const char* text;
    HWND found;
};

// A null criterion accepts any window; a given one must be equal in full, case included.
bool matches(HWND h, const char* className, const char* text) {
    char buffer[512];
    if (className) {
        if (!GetClassName(h, buffer, sizeof buffer) || std::strcmp(buffer, className) != 0) return false;
    }
    // A caption of length 0 is a valid one, so the length is not tested: the text "" finds windows
    // without a caption.
    if (text) {
        GetWindowText(h, buffer, sizeof buffer);
        if (std::strcmp(buffer, text) != 0) return false;
    }
    return true;
}

BOOL searchOne(HWND h, LPARAM data) {
    auto* s = reinterpret_cast<Search*>(data);
    // TRUE goes on with the enumeration and FALSE ends it, so the first match in enumeration order
    // wins.
    if (!matches(h, s->className, s->text)) return TRUE;
    s->found = h;
    return FALSE;
}

}  // namespace

::testing::AssertionResult startScreen() {
    // The static is initialised once, so the first call starts the display and later calls repeat
    // its outcome; a failed start is not tried again. An empty string means success, which is why
    // a failure without a text must become "no backend".
    static std::string failure = [] {
        std::string error;
        return rz::display::start(rz::display::Mode::Gtk, error) ? std::string() : error.empty() ? "no backend" : error;
    }();
    if (failure.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << failure;
}

bool windowManagerRunning() {
    if (!onScreen()) return false;
    std::string out, errors;
    int status = rz::test::runProcess({"/usr/bin/xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, out, errors);
    // Both tests are needed: xprop can end with 0 for a property that is not set, and only a set
    // one is printed with its window id.
    return status == 0 && out.find("window id") != std::string::npos;
}

// Returns nothing, so a caller cannot tell a quiet queue from a limit that ran out.
void pumpUntilIdle(int quietMs, int limitMs) {
    auto end = Clock::now() + std::chrono::milliseconds(limitMs);
    auto quietSince = Clock::now();
    while (Clock::now() < end) {
        if (dispatchOne()) {
            // Each dispatched message starts the quiet period again: with quietMs 50, a message at
            // 30 ms puts the return off to 80 ms at the earliest.
            quietSince = Clock::now();
            continue;
        }
        // Off screen an empty queue counts as idle at once. On screen, events may still be on
        // their way from the display, so the queue has to stay empty for quietMs.
        if (!onScreen() || Clock::now() - quietSince >= std::chrono::milliseconds(quietMs)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// `done` is asked before the clock, so a condition that already holds succeeds even with a limit
// of 0, without dispatching anything. It runs again after each message or pause and should
// therefore be cheap and free of side effects.
bool pumpUntil(const std::function<bool()>& done, int limitMs) {
    auto end = Clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        if (Clock::now() >= end) return false;
        if (!dispatchOne()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

HWND findWindow(const char* className, const char* text) {
    Search s{className, text, nullptr};
    EnumWindows(searchOne, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

// EnumChildWindows goes down through all levels, so grandchildren are found too; `parent` itself
// is not considered.
HWND findDescendant(HWND parent, const char* className, const char* text) {
    Search s{className, text, nullptr};
    EnumChildWindows(parent, searchOne, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

void move(HWND h, POINT client) {
    HWND top = nullptr;
    POINT p = inTop(h, client, top);
    rz::display::synthetic::pointer(top, p.x, p.y, 0, false);
}

void press(HWND h, POINT client, Button button) {
    HWND top = nullptr;
    POINT p = inTop(h, client, top);
    // The pointer arrives at the point before the button goes down, as a separate event.
    rz::display::synthetic::pointer(top, p.x, p.y, 0, false);
    rz::display::synthetic::pointer(top, p.x, p.y, static_cast<int>(button), true);
}

// The position is worked out anew, so a window that moved since the press still gets the release
// at the same client point.
void release(HWND h, POINT client, Button button) {
    HWND top = nullptr;
    POINT p = inTop(h, client, top);
    rz::display::synthetic::pointer(top, p.x, p.y, static_cast<int>(button), false);
}

void click(HWND h, POINT client, Button button) {
    press(h, client, button);
    release(h, client, button);
}

void doubleClick(HWND h, POINT client) {
    click(h, client);
    click(h, client);
}

// Both ends are converted before the first event, so a drag that moves the window itself does not
// shift its own target.
void drag(HWND h, POINT from, POINT to) {
    HWND top = nullptr;
    POINT a = inTop(h, from, top);
    POINT b = inTop(h, to, top);
    rz::display::synthetic::pointer(top, a.x, a.y, 0, false);
    rz::display::synthetic::pointer(top, a.x, a.y, 1, true);
    const int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing makes the last step land exactly on the target. From x 10 to
        // 31 the steps are 10 + 21 * i / 4, which gives 15, 20, 25 and 31.
        rz::display::synthetic::pointer(top, a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps, 0, false);
    }
    rz::display::synthetic::pointer(top, b.x, b.y, 1, false);
}

void wheel(HWND h, POINT client, int notches) {
    HWND top = nullptr;
    POINT p = inTop(h, client, top);
    rz::display::synthetic::scroll(top, p.x, p.y, notches);
}

// The character goes with the key-down only; the key-up carries none.
void key(UINT virtualKey, char32_t character) {
    rz::display::synthetic::key(virtualKey, true, character);
    rz::display::synthetic::key(virtualKey, false, 0);
}

void withKeys(std::initializer_list<UINT> held, const std::function<void()>& inner) {
    for (UINT k : held) rz::display::synthetic::key(k, true, 0);
    inner();
    // Releases in reverse order: Ctrl and Shift held in that order come up as Shift, then Ctrl.
    // The iterator is decremented before use because end() lies past the last key.
    for (auto it = held.end(); it != held.begin();) rz::display::synthetic::key(*--it, false, 0);
}

void type(const std::string& utf8) {
    for (char c : utf8) {
        auto u = static_cast<unsigned char>(c);
        if (u >= 'A' && u <= 'Z') {
            withKeys({VK_SHIFT}, [&] { key(u, u); });
        } else if (u >= 'a' && u <= 'z') {
            // Virtual key codes of letters are their capitals' ASCII codes, so 'a' sends key 65
            // with character 97. A capital sends the same key with Shift held around it.
            key(u - 'a' + 'A', u);
        } else if (u >= '0' && u <= '9') {
            key(u, u);
        } else if (u == ' ') {
            key(VK_SPACE, u);
        } else if (u == '\n') {
            // The Return key yields a carriage return as its character, not a line feed.
            key(VK_RETURN, '\r');
        } else {
            key(0, u);
        }
    }
}

HBITMAP capture(HWND top) {
    return rz::display::capture(top);
}

::testing::AssertionResult matchesReference(HBITMAP image, const std::string& reference, int tolerance, double share) {
    // Takes ownership of `image`: every path past this check deletes it, so the caller must not
    // use it afterwards.
    if (!image) return ::testing::AssertionFailure() << "no image of the window";
    const char* update = std::getenv("ROROZ_UPDATE_SCREENSHOTS");
    // Only the exact value "1" switches to writing; the picture then replaces the reference and
    // nothing is compared.
    if (update && std::strcmp(update, "1") == 0) {
        bool saved = rz::gdi::savePng(image, reference);
        DeleteObject(image);
        if (!saved) return ::testing::AssertionFailure() << "cannot write " << reference;
        return ::testing::AssertionSuccess() << "written " << reference;
    }
    HBITMAP expected = rz::gdi::loadPng(reference);
    if (!expected) {
        DeleteObject(image);
        return ::testing::AssertionFailure() << "no reference " << reference << " (scripts/update-screenshots)";
    }
    double d = rz::gdi::difference(image, expected, tolerance);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    // `share` is a fraction, not a percentage: with 0.01, a difference of 0.02 fails and is
    // reported as 2%. A difference equal to `share` passes.
    if (d > share) {
        // this run's picture, in the test's working folder, for a look
        std::string kept = reference.substr(reference.find_last_of('/') + 1) + ".actual.png";
        // "shots/main.png" is kept as "main.png.actual.png". Without a slash, npos + 1 wraps to 0
        // and the whole name is used.
        rz::gdi::savePng(image, kept);
        result = ::testing::AssertionFailure() << d * 100 << "% of the pixels differ from " << reference
                                               << " (tolerance " << tolerance << "); this run's picture: " << kept;
    }
    DeleteObject(expected);
    DeleteObject(image);
    return result;
}

namespace {

// Both pictures of one state, before and after a full repaint; takes ownership of both.
::testing::AssertionResult sameAfterRepaint(HBITMAP before, HBITMAP after, const std::string& name, int tolerance,
                                            double share) {
    double d = rz::gdi::difference(before, after, tolerance);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    if (d > share) {
        rz::gdi::savePng(before, name + ".before.png");
        rz::gdi::savePng(after, name + ".after.png");
        result = ::testing::AssertionFailure() << name << ": " << d * 100 << "% of the pixels differ from a full "
                                               << "repaint; pictures " << name << ".before.png and " << name
                                               << ".after.png";
    }
    // Only `after` can be null here, since both callers return early without a first picture.
    DeleteObject(before);
    if (after) DeleteObject(after);
    return result;
}

}  // namespace

::testing::AssertionResult matchesFullRepaint(HWND top, const std::string& name, int tolerance, double share) {
    // Painting still pending has to finish first; otherwise the comparison would report late
    // painting as wrong painting.
    pumpUntilIdle();
    HBITMAP before = rz::display::screenshot(top);
    if (!before) return ::testing::AssertionFailure() << name << ": the window is not on screen";
    rz::display::repaintWhole(top);
    // Lets the full repaint reach the screen before the second picture is taken.
    pumpUntilIdle();
    return sameAfterRepaint(before, rz::display::screenshot(top), name, tolerance, share);
}

::testing::AssertionResult matchesFullRepaint(const RECT& area, const std::function<void()>& repaint,
                                              const std::string& name, int tolerance, double share) {
    HBITMAP before = rz::display::screenshotOfScreen(area);
    if (!before) return ::testing::AssertionFailure() << name << ": no picture of the screen";
    // Nothing is pumped in this overload, so `repaint` must return only when its painting is on
    // the screen.
    repaint();
    return sameAfterRepaint(before, rz::display::screenshotOfScreen(area), name, tolerance, share);
}

namespace {

const char kHostProperty[] = "RzWebViewHost";

LRESULT webHostProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        // The property is absent before the constructor sets it and after the destructor removes
        // it; a notification then is answered but not recorded.
        if (auto* host = static_cast<WebViewHost*>(GetProp(h, kHostProperty)))
            host->notes.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
        return 0;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

}  // namespace

WebViewHost::WebViewHost(DWORD style) {
    WNDCLASS wc{};
    wc.lpfnWndProc = webHostProc;
    wc.lpszClassName = "RzTestWebHost";
    RegisterClass(&wc);
    parent = CreateWindowEx(0, "RzTestWebHost", "web", style, 20, 20, 320, 240, nullptr, nullptr, nullptr, nullptr);
    // Set before the view is created, so notifications the view sends during its own creation are
    // already recorded.
    SetProp(parent, kHostProperty, this);
    view = CreateWindowEx(0, RZ_WEBVIEW_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, parent,
                          reinterpret_cast<HMENU>(7), nullptr, nullptr);
}

WebViewHost::~WebViewHost() {
    // Removed first, so messages sent during the destruction no longer reach this object.
    // Destroying the parent destroys the view with it.
    RemoveProp(parent, kHostProperty);
    DestroyWindow(parent);
}

BOOL WebViewHost::navigate(const std::string& page) {
    // Clears the notes before sending, so noted() speaks only of this navigation, including what
    // arrives while SendMessage runs.
    notes.clear();
    return static_cast<BOOL>(SendMessage(view, RZWV_NAVIGATE, 0, reinterpret_cast<LPARAM>(page.c_str())));
}

bool WebViewHost::noted(UINT code) const {
    return std::find(notes.begin(), notes.end(), code) != notes.end();
}

std::vector<rz::rec::Entry> repaint(HWND h) {
    // RDW_UPDATENOW paints before the call returns, so the last paint read below is this one.
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return rz::rec::lastPaint(h);
}

::testing::AssertionResult paintedText(HWND h, const std::string& text) {
    std::vector<rz::rec::Entry> entries = rz::rec::lastPaint(h);
    for (const rz::rec::Entry& e : entries) {
        // The text must equal one drawn entry as a whole; part of a longer entry does not count.
        if (e.text == text) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\"" << rz::toUtf8(text) << "\" not drawn; the last paint:\n"
                                         << rz::rec::dump(entries);
}

std::vector<rz::rec::Entry> paintedOfKind(HWND h, const std::string& kind) {
    std::vector<rz::rec::Entry> out;
    for (const rz::rec::Entry& e : rz::rec::lastPaint(h)) {
        if (e.kind == kind) out.push_back(e);
    }
    return out;
}

void driveModal(std::vector<std::function<void(HWND)>> steps) {
    // The hook outlives this call and std::function may copy it, so all copies share one list
    // through the pointer.
    auto remaining = std::make_shared<std::vector<std::function<void(HWND)>>>(std::move(steps));
    rz::setModalHook([remaining](const rz::ModalEvent& e) {
        // One step runs for each idle event. The hook stays installed after the last step and then
        // does nothing.
        if (e.phase != rz::ModalPhase::Idle || remaining->empty()) return;
        auto step = remaining->front();
        // The step is copied and removed before it runs: it may open another modal loop, whose
        // idle event enters this hook again and must get the next step, not the same one.
        remaining->erase(remaining->begin());
        step(e.window);
    });
}

}  // namespace rz::test::ui
