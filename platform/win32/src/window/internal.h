// Private to the platform: the window tree's state, shared by the files that implement window.h,
// input.h, dialog.h and the display glue. One recursive mutex guards the tree; each thread's
// queue has a mutex of its own for what other threads touch (posted, sent and input records).
// No lock is held while a window procedure runs.
#pragma once

#include <win32/display.h>
#include <win32/thread.h>
#include <win32/input.h>
#include <win32/window.h>

#include "gdi/region.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace rz::display {
class Backend;
}

namespace rz::win {

// The largest side of a window on screen (X11's limit): larger windows keep their size in the
// tree and show this much of it.
const int kLargestScreenSide = 32767;
RECT shownPart(const RECT& screen);

// The pixels of a top-level window on screen (device pixels = logical x scale).
struct BackBuffer {
    std::mutex mu;
    cairo_surface_t* surface = nullptr;
    int width = 0;
    int height = 0;
    int scale = 1;
    gdi::Region damage;  // window coordinates, not yet presented
    unsigned frames = 0;
    ~BackBuffer();
    // Keeps what fits of the old pixels; new ones are the button face.
    void resize(int w, int h, int s);
};

struct ScrollBarState {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 0, 0, 0};
    bool shown = true;
};

struct DialogState;

struct Window {
    HWND h = nullptr;
    std::string cls;
    UINT classStyle = 0;
    HBRUSH background = nullptr;
    HCURSOR cursor = nullptr;
    HICON icon = nullptr;
    HICON iconSmall = nullptr;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;  // WS_CHILD windows
    HWND owner = nullptr;   // top-level windows
    std::vector<HWND> children;  // z-order, the topmost first
    std::string text;
    RECT rect{0, 0, 0, 0};    // parent's client coordinates (screen for top-level windows)
    RECT client{0, 0, 0, 0};  // in window coordinates
    RECT normal{0, 0, 0, 0};  // the restored rectangle while minimised or maximised
    POINT minPos{-1, -1};
    POINT maxPos{-1, -1};
    UINT placementFlags = 0;
    LONG_PTR id = 0;
    HMENU menu = nullptr;
    HMENU systemMenu = nullptr;  // made by the first GetSystemMenu
    LONG_PTR userData = 0;
    std::vector<LONG_PTR> extra;  // cbWndExtra, by 8 bytes
    DWORD thread = 0;
    bool destroying = false;
    // Painting: the update region in client coordinates.
    gdi::Region update;
    bool erase = false;
    bool ncPaint = false;
    bool internalPaint = false;
    bool redraw = true;  // WM_SETREDRAW
    std::map<std::string, HANDLE> props;
    ScrollBarState hscroll;
    ScrollBarState vscroll;
    std::shared_ptr<DialogState> dialog;
    std::shared_ptr<BackBuffer> buffer;  // top-level windows on screen
    bool onScreen = false;
};

struct Timer {
    HWND h = nullptr;
    UINT_PTR id = 0;
    UINT elapse = 0;
    TIMERPROC proc = nullptr;
    ULONGLONG due = 0;
    int internal = 0;  // 0: WM_TIMER; else work of the platform (caret, hover)
};

// A piece of input waiting to become messages.
struct InputEvent {
    enum Kind { Move, Button, Wheel, Left, Key, Preedit, Commit, Drop, Close, Configure, Activate } kind = Move;
    HWND top = nullptr;
    POINT pt{0, 0};  // top-level window coordinates
    int button = 0;
    bool down = false;
    int notches = 0;
    bool horizontal = false;
    UINT vk = 0;
    char32_t character = 0;
    std::string text;  // UTF-8
    std::vector<std::string> uris;
    RECT rect{0, 0, 0, 0};
    DWORD time = 0;
};

struct SentMessage;

struct CaretState {
    HWND owner = nullptr;
    int width = 0;
    int height = 0;
    POINT pos{0, 0};
    int hidden = 1;  // ShowCaret / HideCaret count: shown at 0
    bool on = false;  // in its blink
};

struct ThreadQueue {
    std::mutex mu;
    std::condition_variable cv;
    std::deque<MSG> posted;
    std::deque<SentMessage*> sent;
    std::deque<InputEvent> input;
    bool quit = false;
    int quitCode = 0;
    DWORD thread = 0;
    // Touched by the owning thread only.
    std::deque<MSG> made;  // messages that taking one piece of input gave, in order
    int inSend = 0;
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    std::vector<std::pair<HHOOK, HOOKPROC>> cbtHooks;
    std::vector<Timer> timers;
    UINT_PTR nextTimerId = 1;
    BYTE keys[256] = {};                    // as GetKeyState sees them
    std::map<UINT, char32_t> keyCharacter;  // what the keyboard gave for a key last
    bool altAlone = false;                  // Alt went down and nothing else since
    // The last click, for double clicks.
    HWND clickWindow = nullptr;
    int clickButton = 0;
    DWORD clickTime = 0;
    POINT clickPoint{0, 0};
    bool clickWasDouble = false;
    // Mouse tracking.
    HWND mouseWindow = nullptr;  // where the last move went
    int mouseHit = HTNOWHERE;
    HWND trackWindow = nullptr;
    DWORD trackFlags = 0;
    UINT hoverTime = 400;
    CaretState caret;
    // The input method.
    std::string composition;  // CP932
    std::string result;       // CP932
    bool composing = false;
    bool imeOpen = true;
    // The last message taken.
    DWORD lastTime = 0;
    POINT lastPos{0, 0};
    int modalDepth = 0;
};

struct SentMessage {
    HWND h;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool done = false;
    std::shared_ptr<ThreadQueue> sender;
};

struct ClassInfo {
    std::string name;
    WNDCLASSEX wc;
};

struct State {
    std::recursive_mutex mu;
    std::unordered_map<HWND, std::unique_ptr<Window>> windows;
    std::vector<HWND> topLevels;  // z-order, the topmost first
    std::map<std::string, ClassInfo> classes;  // by upper-cased name
    std::map<std::string, UINT> registeredMessages;
    std::map<DWORD, std::shared_ptr<ThreadQueue>> queues;
    uintptr_t nextHandle = 0x10000;
    uintptr_t nextHook = 1;
    RECT screen{0, 0, 1920, 1080};
    RECT workArea{0, 0, 1920, 1040};
    std::function<int(const rz::MessageBoxCall&)> messageBoxScript;
    std::function<ULONGLONG()> clock;
    std::function<void(const rz::ModalEvent&)> modalHook;
    POINT cursorPos{0, 0};
    BYTE asyncKeys[256] = {};
    HCURSOR cursor = nullptr;
    int cursorShown = 0;
    HWND foreground = nullptr;
};

// Never destroyed: windows may still be touched while other globals are torn down at exit.
State& state();
Window* find(HWND h);  // under state().mu
// The back buffer of a top-level window; null when it has none or the window is gone.
std::shared_ptr<BackBuffer> bufferOf(HWND top);
std::string upper(const std::string& s);

std::shared_ptr<ThreadQueue> queueOf(DWORD thread);
ThreadQueue& myQueue();
std::shared_ptr<ThreadQueue> mySharedQueue();
// Wakes the thread that waits on the queue (and the backend's loop on the GUI thread).
void wake(ThreadQueue& q);
bool post(const std::shared_ptr<ThreadQueue>& q, HWND h, UINT message, WPARAM wParam, LPARAM lParam);
void postInput(const std::shared_ptr<ThreadQueue>& q, InputEvent event);

LRESULT callProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
ULONGLONG now();

// Geometry (under state().mu unless said otherwise).
bool isChild(const Window& w);
// A scroll bar's parts in `r`: the two arrows, the trough between them and the thumb (none when
// the page covers the range); travel is the thumb's room in pixels, span the positions it covers.
struct ScrollParts {
    RECT first{}, last{}, trough{}, thumb{};
    bool hasThumb = false;
    int travel = 0;
    long long span = 0;
};
ScrollParts scrollParts(const RECT& r, const SCROLLINFO& info, bool vertical);
void paintScrollBar(HDC dc, const RECT& r, const SCROLLINFO& info, bool vertical);
// A dialog template of a captioned frame without controls (the dialog font set), which the
// dialog's WM_INITDIALOG fills.
std::vector<WORD> emptyDialogTemplate(const std::string& caption);
// Sizes a dialog to a client area of the size and centres it over its visible owner (else the
// work area).
void centreOverOwner(HWND dialog, int clientWidth, int clientHeight);
// Whether the window's system menu exists and lacks SC_CLOSE.
bool closeRemovedFromSystemMenu(HWND h);
RECT clientInWindow(const Window& w);    // the client rectangle in window coordinates
POINT windowScreenOrigin(const Window& w);
POINT clientScreenOrigin(const Window& w);
RECT windowScreenRect(const Window& w);
Window* topOf(Window* w);
// The window's origin within its top-level window (window coordinates of the top-level).
POINT originInTop(const Window& w);
// What of the window (its whole rectangle, or its client area) can be seen: the parents'
// client areas, the siblings above it with WS_CLIPSIBLINGS, and with clipChildren the visible
// children; in window coordinates of the top-level window. Empty for a hidden window.
gdi::Region visibleRegion(const Window& w, bool clientOnly, bool clipChildren, bool clipSiblings);
bool reallyVisible(const Window& w);
// What of the window's client area is seen when it is shown above everything drawn in its
// top-level window (a native view): the parents' client areas less every visible sibling above
// the window or above one of its parents, whatever their clip styles; top-level coordinates.
gdi::Region seenRegion(const Window& w);
// Not locked: asks the window (WM_NCCALCSIZE) for its client rectangle and stores it.
void recalcClient(HWND h);
// The default non-client layout: the client rectangle (parent's coordinates) of a window rectangle.
RECT defaultClient(const Window& w, const RECT& windowRect);
int menuBarHeight(const Window& w);

// Painting (not locked).
void invalidate(HWND h, const gdi::Region* region, UINT flags);
bool needsPaint(const Window& w);
// The first window of the thread that needs WM_PAINT, parents first.
HWND windowToPaint(DWORD thread, HWND filter);
// Marks part of a top-level window's back buffer for presenting.
void damage(HWND top, const RECT& inTop);
// Hands the back buffers' damage of the thread's top-level windows to the backend.
void presentDamage(DWORD thread);

// Input (not locked): turns one piece of queued input into messages; false when none waits.
bool takeInput(ThreadQueue& q);
void setCursorFromHit(HWND h, int hit);
// Timers.
ULONGLONG nextTimerDue(ThreadQueue& q);  // 0 without timers
bool takeTimer(ThreadQueue& q, MSG* msg, HWND filter, bool remove);
void killWindowTimers(ThreadQueue& q, HWND h);
void caretBlink(ThreadQueue& q);
void caretWindowGone(HWND h);
// Whether the window was made from a dialog template.
bool isDialog(HWND h);
// Focus and activation.
void activate(HWND top, bool byClick);
// The window itself, or when it is disabled the visible, enabled window it owns (its modal
// dialog), deepest first.
HWND enabledPopupOf(HWND top);
// Puts a top-level window at the top of the z-order with the windows it owns above it, and the
// screen's stacking after the tree's.
void raiseTopLevel(HWND top);
void forgetWindow(HWND h);  // a destroyed window's traces in its thread's state

// The display backend (null headless or on other threads than the GUI thread).
rz::display::Backend* backendFor(DWORD thread);
rz::display::Backend* backend();
bool onGuiThread();
// Tells the backend about a top-level window that became or stopped being shown, moved, etc.
void screenCreate(HWND top);
void screenDestroy(HWND top);
void screenShow(HWND top, int command);
void screenPlace(HWND top);
void screenTitle(HWND top);
void screenIcon(HWND top);
// The screen stacks the thread's shown top-level windows as the tree orders them.
void screenStack();
// Web views below a window that moved, sized, showed or hid follow it on screen.
void webViewsMoved(HWND h);
// Set while the tree follows what the desktop did (a move, an activation): nothing goes back.
bool fromDesktop();
void setFromDesktop(bool on);
// The caret's rectangle in the top-level window when it is to be drawn.
bool caretToDraw(HWND top, RECT& r);

// Menus drawn in the non-client area and the menu loop (menutrack.cpp).
void drawMenuBar(HWND h, HDC dc, const RECT& bar);
int menuBarItemAt(HWND h, POINT screen);
void trackMenuBar(HWND h, int item, bool byKeyboard, UINT mnemonic);
// A window's non-client painting (nonclient.cpp).
void paintNonClient(HWND h, HRGN region);
LRESULT hitTest(HWND h, POINT screen);
LRESULT defaultNonClientButton(HWND h, UINT message, WPARAM hit, POINT screen);
LRESULT defaultSysCommand(HWND h, WPARAM command, LPARAM lParam);

// The frame of an MDI client shows a maximised active child's text after its own, as
// "frame - [child]", and its own text alone otherwise; called wherever that can change.
void mdiFrameTitle(HWND client);
// Whether h is an MDI client window.
bool isMdiClient(HWND h);

// The built-in classes' procedures.
LRESULT mdiClientProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT buttonProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT staticProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT dialogClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT menuWindowProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT webViewProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);

// The default GUI font of controls (9 points of "ＭＳ Ｐゴシック").
HFONT defaultGuiFont();

// A handle value of the window range that no window of the tree holds.
HWND reserveWindowHandle();

// Windows of started programs (started.cpp): handles of ours standing for their windows.
bool isStartedWindow(HWND h);
bool isStartedThread(DWORD thread);
BOOL enumStartedWindows(DWORD thread, WNDENUMPROC proc, LPARAM lParam);
bool startedWindowAlive(HWND h);
int startedWindowText(HWND h, LPSTR text, int maxCount);
HWND startedWindowParent(HWND h);
DWORD startedWindowThread(HWND h, LPDWORD processId);
BOOL showStartedWindow(HWND h, int command);
BOOL postToStartedWindow(HWND h, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace rz::win
