// The GTK backend (see win32/display.h and win32/display_backend.h): GTK windows for the
// top-level windows, their events into the window tree, the loop of GLib's main context, the
// clipboard and the desktop's metrics.
#include "gtkbackend.h"
#include "webviews.h"

#include <win32/debug.h>
#include <win32/display.h>
#include <win32/module.h>
#include <win32/wingdi.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <glib-unix.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace rz::display::gtk {

namespace {

GtkBackend* g_backend = nullptr;

guint32 now() {
    return static_cast<guint32>(g_get_monotonic_time() / 1000);
}

// The time that requests the X server and the window manager judge by (the focus, the raise)
// carry: the server's own time now, asked of it. A time of another clock (the process's own) may
// lie ahead of the server's, and the server ignores a focus request from the future; no time at
// all a window manager may take for a stale request.
guint32 serverTime(GtkWidget* widget) {
    GdkWindow* w = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
    if (w != nullptr && GDK_IS_X11_WINDOW(w)) return gdk_x11_get_server_time(w);
    return GDK_CURRENT_TIME;
}

// The desktop's active window (the window manager's _NET_ACTIVE_WINDOW) belongs to another
// program: a document handed to the desktop opened in it, or the person went there. A program in
// the background then neither raises nor focuses its own windows, so what the person (or the
// document they asked for) has in front stays there; ours comes forward when it is clicked.
// Without a window manager there is no such window, and nothing is held back.
bool anotherProgramActive() {
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr || !GDK_IS_X11_DISPLAY(display)) return false;
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    const Atom property = gdk_x11_get_xatom_by_name_for_display(display, "_NET_ACTIVE_WINDOW");
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    gdk_x11_display_error_trap_push(display);
    const int status = XGetWindowProperty(x, DefaultRootWindow(x), property, 0, 1, False, XA_WINDOW, &type, &format,
                                          &count, &after, &data);
    gdk_x11_display_error_trap_pop_ignored(display);
    Window active = None;
    if (status == Success && type == XA_WINDOW && format == 32 && count == 1 && data != nullptr)
        active = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    if (data != nullptr) XFree(data);
    return active != None && gdk_x11_window_lookup_for_display(display, active) == nullptr;
}

TopLevel* topFor(GtkWidget* widget) {
    return g_backend ? g_backend->topLevelOf(widget) : nullptr;
}

gboolean onDraw(GtkWidget* widget, cairo_t* cr, gpointer) {
    TopLevel* t = topFor(widget);
    if (!t) return FALSE;
    GdkRectangle clip{0, 0, 0, 0};
    if (!gdk_cairo_get_clip_rectangle(cr, &clip)) return TRUE;
    host::paint(t->h, cr, RECT{clip.x, clip.y, clip.x + clip.width, clip.y + clip.height});
    return TRUE;
}

gboolean onMotion(GtkWidget* widget, GdkEventMotion* e, gpointer) {
    TopLevel* t = topFor(widget);
    if (!t) return FALSE;
    rz::input::setEventTime(e->time);
    rz::input::mouseMove(t->h, static_cast<int>(std::floor(e->x)), static_cast<int>(std::floor(e->y)));
    return TRUE;
}

gboolean onButton(GtkWidget* widget, GdkEventButton* e, gpointer) {
    TopLevel* t = topFor(widget);
    // double and triple clicks are the tree's to tell
    if (!t || e->button < 1 || e->button > 3 || e->type == GDK_2BUTTON_PRESS || e->type == GDK_3BUTTON_PRESS) return TRUE;
    rz::input::setEventTime(e->time);
    auto button = e->button == 1 ? rz::input::Button::Left : e->button == 2 ? rz::input::Button::Middle : rz::input::Button::Right;
    rz::input::mouseButton(t->h, static_cast<int>(std::floor(e->x)), static_cast<int>(std::floor(e->y)), button,
                           e->type == GDK_BUTTON_PRESS);
    return TRUE;
}

gboolean onScroll(GtkWidget* widget, GdkEventScroll* e, gpointer) {
    TopLevel* t = topFor(widget);
    if (!t) return FALSE;
    int notches = 0;
    bool horizontal = false;
    switch (e->direction) {
    case GDK_SCROLL_UP: notches = 1; break;
    case GDK_SCROLL_DOWN: notches = -1; break;
    case GDK_SCROLL_LEFT: notches = -1; horizontal = true; break;
    case GDK_SCROLL_RIGHT: notches = 1; horizontal = true; break;
    default: {
        double dx = 0, dy = 0;
        gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(e), &dx, &dy);
        notches = static_cast<int>(std::lround(-dy));
        if (notches == 0) {
            notches = static_cast<int>(std::lround(dx));
            horizontal = notches != 0;
        }
        break;
    }
    }
    if (notches == 0) return TRUE;
    rz::input::setEventTime(e->time);
    rz::input::mouseWheel(t->h, static_cast<int>(e->x), static_cast<int>(e->y), notches, horizontal);
    return TRUE;
}

gboolean onLeave(GtkWidget* widget, GdkEventCrossing* e, gpointer) {
    TopLevel* t = topFor(widget);
    if (!t || e->mode != GDK_CROSSING_NORMAL) return FALSE;
    rz::input::setEventTime(e->time);
    rz::input::mouseLeft(t->h);
    return FALSE;
}

// Keys go to the input method first; a key that it only passes on (its own character
// committed at once, nothing composed) is an ordinary key.
thread_local bool t_inKey = false;

bool isModifier(UINT vk) {
    switch (vk) {
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU: return true;
    default: return false;
    }
}

thread_local std::string t_committed;

gboolean onKey(GtkWidget* widget, GdkEventKey* e, gpointer) {
    TopLevel* t = topFor(widget);
    if (!t) return FALSE;
    bool down = e->type == GDK_KEY_PRESS;
    UINT vk = virtualKeyOf(e);
    gunichar ch = gdk_keyval_to_unicode(e->keyval);
    if (g_backend->imeOpen() && t->im) {
        t_inKey = true;
        t_committed.clear();
        gboolean taken = gtk_im_context_filter_keypress(t->im, e);
        t_inKey = false;
        if (taken) {
            char own[8] = {0};
            if (ch) g_unichar_to_utf8(ch, own);
            bool ordinary = !t_committed.empty() && t_committed == own;
            if (!ordinary) {
                if (!t_committed.empty()) rz::input::imeCommit(t->h, t_committed);
                // a modifier let go while the input method composes (its Ctrl+Shift+U) is up all the
                // same: else the keyboard's state keeps it held, and later typing is Ctrl+ letters
                if (!down && isModifier(vk)) {
                    rz::input::setEventTime(e->time);
                    rz::input::key(vk, false, 0);
                }
                return TRUE;
            }
        }
    }
    if (!vk) return TRUE;
    rz::input::setEventTime(e->time);
    rz::input::key(vk, down, down ? ch : 0);
    return TRUE;
}

void onCommit(GtkIMContext*, gchar* text, gpointer data) {
    auto h = static_cast<HWND>(data);
    if (t_inKey) {
        t_committed += text ? text : "";
        return;
    }
    rz::input::imeCommit(h, text ? text : "");
}

void onPreedit(GtkIMContext* im, gpointer data) {
    auto h = static_cast<HWND>(data);
    TopLevel* t = g_backend ? g_backend->topLevel(h) : nullptr;
    std::string text;
    if (t && t->hasTestPreedit) {
        text = t->testPreedit;
    } else {
        gchar* preedit = nullptr;
        gtk_im_context_get_preedit_string(im, &preedit, nullptr, nullptr);
        text = preedit ? preedit : "";
        g_free(preedit);
    }
    rz::input::imePreedit(h, text);
}

// On X the window's notices are read as they come from the server, in their order. Asking the
// server where the window is now (as GDK's configure event does) races with a window manager
// that is still framing and placing it, and gives the place of a frame not yet moved; asking
// where the drawing area is gives a pixel less each way until GTK has laid the area out.
GdkFilterReturn onXEvent(GdkXEvent* xevent, GdkEvent*, gpointer data) {
    auto* x = static_cast<XEvent*>(xevent);
    TopLevel* t = g_backend ? g_backend->topLevel(static_cast<HWND>(data)) : nullptr;
    if (!t) return GDK_FILTER_CONTINUE;
    if (x->type == ReparentNotify && x->xreparent.window == x->xreparent.event) {
        t->framed = x->xreparent.parent != GDK_ROOT_WINDOW();
        return GDK_FILTER_CONTINUE;
    }
    if (x->type != ConfigureNotify || x->xconfigure.window != x->xconfigure.event) return GDK_FILTER_CONTINUE;
    // while the window is kept off the screen, what the desktop last knew of it is stale
    if (t->away) return GDK_FILTER_CONTINUE;
    GdkWindow* w = gtk_widget_get_window(t->window);
    const int scale = w ? std::max(1, gdk_window_get_scale_factor(w)) : 1;
    const int width = x->xconfigure.width / scale, height = x->xconfigure.height / scale;
    // A manager's notice (sent) gives the place on the screen, and so does the server's own for
    // a window straight on the screen. For a framed window the server's notice is the manager
    // sizing it: framing leaves the size as it was, and the place stays where it was; a new size
    // may come with a new place that some managers give no notice of, and then only asking the
    // server tells it.
    if (x->xconfigure.send_event || !t->framed) {
        t->at = POINT{x->xconfigure.x / scale, x->xconfigure.y / scale};
    } else if (w && (width != t->size.cx || height != t->size.cy)) {
        int ox = t->at.x, oy = t->at.y;
        gdk_window_get_origin(w, &ox, &oy);
        t->at = POINT{ox, oy};
    }
    t->size = SIZE{width, height};
    rz::input::configured(t->h, RECT{t->at.x, t->at.y, t->at.x + width, t->at.y + height});
    return GDK_FILTER_CONTINUE;
}

gboolean onConfigure(GtkWidget* widget, GdkEventConfigure* e, gpointer) {
    TopLevel* t = topFor(widget);
    // while the window is kept off the screen, what the desktop last knew of it is stale
    if (!t || t->away) return FALSE;
    // on X the window's own notices came through onXEvent
    if (GDK_IS_X11_WINDOW(gtk_widget_get_window(widget))) return FALSE;
    rz::input::configured(t->h, RECT{e->x, e->y, e->x + e->width, e->y + e->height});
    return FALSE;
}

// A window mapped while the tree has it active (a dialog shown as it opens, the main window back
// from off the screen) takes the keyboard now: asked for before, while it was not on the screen,
// the request went nowhere.
gboolean onMapped(GtkWidget* widget, GdkEvent*, gpointer) {
    TopLevel* t = topFor(widget);
    if (!t || t->popup || GetActiveWindow() != t->h) return FALSE;
    if (GdkWindow* w = gtk_widget_get_window(widget)) gdk_window_focus(w, serverTime(widget));
    return FALSE;
}

gboolean onDelete(GtkWidget* widget, GdkEvent*, gpointer) {
    // the window manager's close is a request; the tree decides
    if (TopLevel* t = topFor(widget)) rz::input::closeRequest(t->h);
    return TRUE;
}

gboolean onFocus(GtkWidget* widget, GdkEventFocus* e, gpointer) {
    TopLevel* t = topFor(widget);
    if (!t) return FALSE;
    t->focused = e->in != 0;
    if (t->im) {
        if (e->in)
            gtk_im_context_focus_in(t->im);
        else
            gtk_im_context_focus_out(t->im);
    }
    rz::input::activated(t->h, e->in != 0);
    return FALSE;
}

void onDropped(GtkWidget* widget, GdkDragContext* context, gint x, gint y, GtkSelectionData* data, guint, guint time,
               gpointer) {
    TopLevel* t = topFor(widget);
    std::vector<std::string> uris;
    gchar** list = data ? gtk_selection_data_get_uris(data) : nullptr;
    for (gchar** u = list; u && *u; ++u) uris.emplace_back(*u);
    g_strfreev(list);
    if (t && !uris.empty()) rz::input::drop(t->h, x, y, uris);
    gtk_drag_finish(context, !uris.empty(), FALSE, time);
}

// The X server fills a window with its background as it maps it, before the first drawing: the
// dialog face, so that no window shows black first.
void faceBackground(GtkWidget* widget) {
    GdkWindow* w = gtk_widget_get_window(widget);
    if (!w) return;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const GdkRGBA rgba{GetRValue(face) / 255.0, GetGValue(face) / 255.0, GetBValue(face) / 255.0, 1.0};
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gdk_window_set_background_rgba(w, &rgba);
    G_GNUC_END_IGNORE_DEPRECATIONS
}

void onRealize(GtkWidget* widget, gpointer) {
    TopLevel* t = topFor(widget);
    faceBackground(widget);
    if (t && t->im) gtk_im_context_set_client_window(t->im, gtk_widget_get_window(t->area));
}

void onTopRealize(GtkWidget* widget, gpointer top) {
    faceBackground(widget);
    GdkWindow* w = gtk_widget_get_window(widget);
    if (w && GDK_IS_X11_WINDOW(w)) gdk_window_add_filter(w, onXEvent, top);
}

gboolean placeWebView(GtkOverlay*, GtkWidget* child, GdkRectangle* allocation, gpointer) {
    if (!g_backend) return FALSE;
    if (WebView* v = g_backend->webViewOf(child)) {
        *allocation = v->area;
        return TRUE;
    }
    return g_backend->coverPlace(child, *allocation);
}

// A cover shows the window's own pixels over the part of a web view that windows of the tree
// lie over (a web view cannot be clipped: it paints its whole area).
gboolean drawCover(GtkWidget* widget, cairo_t* cr, gpointer) {
    GdkRectangle at{0, 0, 0, 0};
    HWND top = g_backend ? g_backend->coverOf(widget, at) : nullptr;
    if (!top) return FALSE;
    cairo_translate(cr, -at.x, -at.y);
    host::paint(top, cr, RECT{at.x, at.y, at.x + at.width, at.y + at.height});
    return TRUE;
}

bool overlaps(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

const char* cursorName(int id) {
    switch (id) {
    case 32513: return "text";
    case 32514: return "wait";
    case 32515: return "crosshair";
    case 32642: return "nwse-resize";
    case 32643: return "nesw-resize";
    case 32644: return "ew-resize";
    case 32645: return "ns-resize";
    case 32646: return "move";
    case 32648: return "not-allowed";
    case 32649: return "pointer";
    case 32650: return "progress";
    case 32651: return "help";
    default: return "default";
    }
}

cairo_surface_t* surfaceOfPixbuf(GdkPixbuf* pixbuf) {
    int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    gdk_cairo_set_source_pixbuf(cr, pixbuf, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return s;
}

}  // namespace

const WebViewFunctions* webViews() {
    static const WebViewFunctions* functions = [] () -> const WebViewFunctions* {
        char self[MAX_PATH] = {0};
        DWORD n = GetModuleFileName(RzThisModule(), self, sizeof self);
        std::string path(self, n < sizeof self ? n : 0);
        path = path.substr(0, path.find_last_of('/') + 1) + "RzDisplayWeb.so";
        HMODULE library = LoadLibrary(path.c_str());
        auto entry = library ? reinterpret_cast<WebViewsEntry>(GetProcAddress(library, RZ_DISPLAY_WEB_EXPORT)) : nullptr;
        if (!entry) {
            rz::debugLineForPeople("RzDisplayWeb: " + RzSystemErrorText(GetLastError()) + "; web views stay empty\n");
            return nullptr;
        }
        return entry();
    }();
    return functions;
}

GtkBackend::GtkBackend() {
    g_backend = this;
    // A test that drives a whole program from outside compares what the screen shows with a full
    // repaint of the same state. SIGUSR2 asks for that repaint, and only in a program started with
    // ROROZ_REPAINT_ON_SIGNAL=1 (otherwise the signal keeps its usual meaning); SIGUSR1 is not
    // free, the web view's script engine takes it for its own threads.
    const char* onSignal = std::getenv("ROROZ_REPAINT_ON_SIGNAL");
    if (onSignal && std::strcmp(onSignal, "1") == 0) {
        g_unix_signal_add(
            SIGUSR2,
            [](gpointer) -> gboolean {
                if (g_backend) g_backend->repaintAll();
                return G_SOURCE_CONTINUE;
            },
            nullptr);
    }
}

void GtkBackend::repaintAll() {
    std::vector<HWND> shown;
    for (const auto& [h, t] : tops_) shown.push_back(h);
    for (HWND h : shown) {
        if (IsWindowVisible(h)) rz::display::repaintWhole(h);
    }
}

GtkBackend::~GtkBackend() {
    for (auto& [h, v] : views_) {
        if (v.widget) gtk_widget_destroy(v.widget);
    }
    for (auto& [h, t] : tops_) {
        if (t.im) g_object_unref(t.im);
        if (t.window) gtk_widget_destroy(t.window);
    }
    views_.clear();
    tops_.clear();
    g_backend = nullptr;
}

TopLevel* GtkBackend::topLevel(HWND h) {
    auto it = tops_.find(h);
    return it == tops_.end() ? nullptr : &it->second;
}

TopLevel* GtkBackend::topLevelOf(GtkWidget* widget) {
    for (auto& [h, t] : tops_) {
        if (t.window == widget || t.area == widget || t.overlay == widget) return &t;
    }
    return nullptr;
}

WebView* GtkBackend::webViewOf(GtkWidget* widget) {
    for (auto& [h, v] : views_) {
        if (v.widget == widget) return &v;
    }
    return nullptr;
}

void GtkBackend::create(HWND top, const TopLevelInfo& info) {
    TopLevel t;
    t.h = top;
    t.owner = info.owner;
    t.popup = info.popup;
    t.window = gtk_window_new(info.popup ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
    g_signal_connect(t.window, "realize", G_CALLBACK(onTopRealize), top);
    gtk_window_set_title(GTK_WINDOW(t.window), info.titleUtf8.c_str());
    // the tree's rectangle is the drawn area's: a window manager's frame goes around it, so the
    // window comes back where it was however often it is placed
    gtk_window_set_gravity(GTK_WINDOW(t.window), GDK_GRAVITY_STATIC);
    if (TopLevel* owner = topLevel(info.owner)) gtk_window_set_transient_for(GTK_WINDOW(t.window), GTK_WINDOW(owner->window));
    if (info.dialog) gtk_window_set_type_hint(GTK_WINDOW(t.window), GDK_WINDOW_TYPE_HINT_DIALOG);
    if (info.dialog && !info.sizable) {
        // a dialog's frame only moves and closes it: no sizing handle, no maximise box
        gtk_widget_realize(t.window);
        if (GdkWindow* w = gtk_widget_get_window(t.window))
            gdk_window_set_functions(w, static_cast<GdkWMFunction>(GDK_FUNC_MOVE | GDK_FUNC_CLOSE |
                                                                   (info.minimizable ? GDK_FUNC_MINIMIZE : 0)));
    }
    if (info.popup) gtk_window_set_type_hint(GTK_WINDOW(t.window), GDK_WINDOW_TYPE_HINT_POPUP_MENU);
    t.overlay = gtk_overlay_new();
    t.area = gtk_drawing_area_new();
    gtk_widget_set_can_focus(t.area, TRUE);
    gtk_widget_add_events(t.area, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                      GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK | GDK_LEAVE_NOTIFY_MASK |
                                      GDK_ENTER_NOTIFY_MASK);
    gtk_widget_add_events(t.window, GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK | GDK_FOCUS_CHANGE_MASK |
                                        GDK_STRUCTURE_MASK);
    gtk_container_add(GTK_CONTAINER(t.overlay), t.area);
    gtk_container_add(GTK_CONTAINER(t.window), t.overlay);
    g_signal_connect(t.area, "draw", G_CALLBACK(onDraw), nullptr);
    g_signal_connect(t.area, "motion-notify-event", G_CALLBACK(onMotion), nullptr);
    g_signal_connect(t.area, "button-press-event", G_CALLBACK(onButton), nullptr);
    g_signal_connect(t.area, "button-release-event", G_CALLBACK(onButton), nullptr);
    g_signal_connect(t.area, "scroll-event", G_CALLBACK(onScroll), nullptr);
    g_signal_connect(t.area, "leave-notify-event", G_CALLBACK(onLeave), nullptr);
    g_signal_connect(t.area, "realize", G_CALLBACK(onRealize), nullptr);
    g_signal_connect(t.window, "key-press-event", G_CALLBACK(onKey), nullptr);
    g_signal_connect(t.window, "key-release-event", G_CALLBACK(onKey), nullptr);
    g_signal_connect(t.window, "configure-event", G_CALLBACK(onConfigure), nullptr);
    g_signal_connect(t.window, "delete-event", G_CALLBACK(onDelete), nullptr);
    g_signal_connect(t.window, "map-event", G_CALLBACK(onMapped), nullptr);
    g_signal_connect(t.window, "focus-in-event", G_CALLBACK(onFocus), nullptr);
    g_signal_connect(t.window, "focus-out-event", G_CALLBACK(onFocus), nullptr);
    g_signal_connect(t.overlay, "get-child-position", G_CALLBACK(placeWebView), nullptr);
    static const GtkTargetEntry uriList = {const_cast<gchar*>("text/uri-list"), 0, 0};
    gtk_drag_dest_set(t.area, GTK_DEST_DEFAULT_ALL, &uriList, 1, GDK_ACTION_COPY);
    g_signal_connect(t.area, "drag-data-received", G_CALLBACK(onDropped), nullptr);
    if (!info.popup) {
        t.im = gtk_im_multicontext_new();
        g_signal_connect(t.im, "commit", G_CALLBACK(onCommit), top);
        g_signal_connect(t.im, "preedit-changed", G_CALLBACK(onPreedit), top);
    }
    tops_[top] = t;
    gtk_widget_show_all(t.overlay);
    place(top, info.rect);
}

void GtkBackend::destroy(HWND top) {
    auto it = tops_.find(top);
    if (it == tops_.end()) return;
    if (grabbed_ == top) grabPointer(top, false);
    for (auto v = views_.begin(); v != views_.end();) {
        if (v->second.top == top) {
            dropCovers(v->second);
            if (v->second.widget) gtk_widget_destroy(v->second.widget);
            v = views_.erase(v);
        } else {
            ++v;
        }
    }
    TopLevel t = it->second;
    tops_.erase(it);
    if (t.im) g_object_unref(t.im);
    gtk_widget_destroy(t.window);
}

void GtkBackend::show(HWND top, int command) {
    TopLevel* t = topLevel(top);
    if (!t) return;
    // minimising and restoring leave the window shown
    const bool minimise = command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE;
    if (!minimise) t->shown = command;
    if (command != SW_HIDE) t->minimised = minimise;
    apply(*t, command);
}

void GtkBackend::apply(TopLevel& t, int command) {
    GtkWindow* w = GTK_WINDOW(t.window);
    if (t.away) command = SW_HIDE;
    if (command != SW_HIDE && !t.popup) {
        // a window manager keeps a window over its owner and may place it by the owner; an owner
        // that is minimised or off the screen has no place to lend, and the window goes where
        // the tree put it
        TopLevel* o = topLevel(t.owner);
        GdkWindow* ow = o ? gtk_widget_get_window(o->window) : nullptr;
        const bool ownerShown = o && !o->away && !o->minimised && gtk_widget_get_visible(o->window) && ow &&
                                !(gdk_window_get_state(ow) & GDK_WINDOW_STATE_ICONIFIED);
        gtk_window_set_transient_for(w, ownerShown ? GTK_WINDOW(o->window) : nullptr);
    }
    switch (command) {
    case SW_HIDE: gtk_widget_hide(t.window); return;
    case SW_SHOWMAXIMIZED:
        gtk_window_maximize(w);
        gtk_widget_show(t.window);
        return;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: gtk_window_iconify(w); return;
    case SW_RESTORE:
        gtk_window_deiconify(w);
        gtk_window_unmaximize(w);
        // where the tree has the restored window, also when the manager kept another rectangle
        gtk_window_move(w, t.at.x, t.at.y);
        gtk_window_resize(w, std::max<int>(1, t.size.cx), std::max<int>(1, t.size.cy));
        gtk_widget_show(t.window);
        return;
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
        gtk_window_set_focus_on_map(w, FALSE);
        gtk_widget_show(t.window);
        gtk_window_set_focus_on_map(w, TRUE);
        return;
    default: gtk_widget_show(t.window); return;
    }
}

namespace {

// A window manager that maximises windows keeps a maximised window's rectangle, and the one it
// had before, to give back on restore: a move of ours while it is maximised would become that.
bool managerMaximises() {
    GdkScreen* screen = gdk_screen_get_default();
    return screen != nullptr && GDK_IS_X11_SCREEN(screen) &&
           gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_WM_STATE_MAXIMIZED_VERT"));
}

}  // namespace

void GtkBackend::place(HWND top, const RECT& r) {
    TopLevel* t = topLevel(top);
    if (!t) return;
    if ((GetWindowLong(top, GWL_STYLE) & WS_MAXIMIZE) != 0 && managerMaximises()) {
        t->rect = r;
        return;
    }
    t->rect = r;
    t->at = POINT{r.left, r.top};
    t->size = SIZE{std::max<int>(1, r.right - r.left), std::max<int>(1, r.bottom - r.top)};
    RECT screen{}, work{};
    desktop(screen, work);
    const bool away = r.right > r.left && r.bottom > r.top && !overlaps(r, screen);
    if (away && !t->away) {
        t->away = true;
        apply(*t, SW_HIDE);
    }
    gtk_window_move(GTK_WINDOW(t->window), r.left, r.top);
    gtk_window_resize(GTK_WINDOW(t->window), std::max<int>(1, r.right - r.left), std::max<int>(1, r.bottom - r.top));
    if (!away && t->away) {
        t->away = false;
        apply(*t, t->shown);
        // the active window back on the screen takes the keyboard again: it was hidden while it
        // became active (a modal window closed over it), so nobody gave it the focus
        if (GetActiveWindow() == top) activate(top);
    }
}

void GtkBackend::stack(const std::vector<HWND>& topmostFirst) {
    GdkWindow* above = nullptr;
    // in the background our windows keep their order among themselves, under the other program's
    const bool behind = anotherProgramActive();
    for (HWND h : topmostFirst) {
        TopLevel* t = topLevel(h);
        GdkWindow* w = t ? gtk_widget_get_window(t->window) : nullptr;
        if (!w || !gdk_window_is_visible(w)) continue;
        if (above)
            gdk_window_restack(w, above, FALSE);
        else if (!t->popup && !behind)
            gdk_window_raise(w);
        above = w;
    }
}

void GtkBackend::setTitle(HWND top, const std::string& utf8) {
    if (TopLevel* t = topLevel(top)) gtk_window_set_title(GTK_WINDOW(t->window), utf8.c_str());
}

void GtkBackend::setIcon(HWND top, cairo_surface_t* image) {
    TopLevel* t = topLevel(top);
    if (!t) return;
    GdkPixbuf* pixbuf = nullptr;
    if (image) {
        cairo_surface_flush(image);
        pixbuf = gdk_pixbuf_get_from_surface(image, 0, 0, cairo_image_surface_get_width(image),
                                             cairo_image_surface_get_height(image));
    }
    gtk_window_set_icon(GTK_WINDOW(t->window), pixbuf);
    if (pixbuf) g_object_unref(pixbuf);
}

void GtkBackend::present(HWND top, const std::vector<RECT>& damage) {
    TopLevel* t = topLevel(top);
    if (!t) return;
    // the overlay: covers of web views show the same pixels
    for (const RECT& r : damage) gtk_widget_queue_draw_area(t->overlay, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void GtkBackend::flush() {
    if (GdkDisplay* display = gdk_display_get_default()) gdk_display_flush(display);
}

void GtkBackend::activate(HWND top) {
    TopLevel* t = topLevel(top);
    if (!t || t->popup || !gtk_widget_get_visible(t->window)) return;
    if (anotherProgramActive()) return;
    const guint32 time = serverTime(t->window);
    gtk_window_present_with_time(GTK_WINDOW(t->window), time);
    // without a window manager nobody else gives the keyboard to the window; a window not yet on
    // the screen takes it as it is mapped (onMapped)
    GdkWindow* w = gtk_widget_get_window(t->window);
    if (w != nullptr && gdk_window_is_viewable(w)) gdk_window_focus(w, time);
}

void GtkBackend::setCursor(HWND top, const CursorImage& cursor) {
    TopLevel* t = topLevel(top);
    GdkWindow* w = t ? gtk_widget_get_window(t->area) : nullptr;
    if (!w) return;
    GdkDisplay* display = gdk_window_get_display(w);
    GdkCursor* c = nullptr;
    if (!cursor.standard && cursor.image)
        c = gdk_cursor_new_from_surface(display, cursor.image, cursor.hotspot.x, cursor.hotspot.y);
    else if (cursor.standard || cursor.image)
        c = gdk_cursor_new_from_name(display, cursorName(cursor.standard));
    else
        c = gdk_cursor_new_for_display(display, GDK_BLANK_CURSOR);
    gdk_window_set_cursor(w, c);
    if (c) g_object_unref(c);
}

void GtkBackend::grabPointer(HWND top, bool grab) {
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    if (!grab) {
        if (grabbed_) gdk_seat_ungrab(seat);
        grabbed_ = nullptr;
        return;
    }
    TopLevel* t = topLevel(top);
    GdkWindow* w = t ? gtk_widget_get_window(t->area) : nullptr;
    if (!w || !gdk_window_is_viewable(w)) return;
    if (gdk_seat_grab(seat, w, GDK_SEAT_CAPABILITY_ALL_POINTING, TRUE, nullptr, nullptr, nullptr, nullptr) ==
        GDK_GRAB_SUCCESS)
        grabbed_ = top;
}

void GtkBackend::imeFocus(HWND top, bool focus) {
    TopLevel* t = topLevel(top);
    if (!t || !t->im) return;
    if (focus)
        gtk_im_context_focus_in(t->im);
    else
        gtk_im_context_focus_out(t->im);
}

void GtkBackend::imeCursor(HWND top, const RECT& caret) {
    TopLevel* t = topLevel(top);
    if (!t || !t->im) return;
    GdkRectangle r{caret.left, caret.top, caret.right - caret.left, caret.bottom - caret.top};
    gtk_im_context_set_cursor_location(t->im, &r);
}

void GtkBackend::imeSetOpen(bool open) {
    imeOpen_ = open;
    if (!open) {
        for (auto& [h, t] : tops_) {
            if (t.im) gtk_im_context_reset(t.im);
        }
    }
}

void GtkBackend::beep() {
    gdk_display_beep(gdk_display_get_default());
}

void GtkBackend::iterate(int timeoutMs) {
    GMainContext* context = g_main_context_default();
    if (timeoutMs == 0) {
        g_main_context_iteration(context, FALSE);
        return;
    }
    bool fired = false;
    guint source = 0;
    if (timeoutMs > 0) {
        source = g_timeout_add(static_cast<guint>(timeoutMs), [](gpointer p) -> gboolean {
            *static_cast<bool*>(p) = true;
            return G_SOURCE_REMOVE;
        }, &fired);
    }
    g_main_context_iteration(context, TRUE);
    if (source && !fired) g_source_remove(source);
}

void GtkBackend::wake() {
    g_main_context_wakeup(g_main_context_default());
}

void GtkBackend::clipboardSetText(const std::string& utf8) {
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), utf8.c_str(), static_cast<gint>(utf8.size()));
}

void GtkBackend::clipboardSetImage(cairo_surface_t* image) {
    int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    GdkPixbuf* pixbuf = gdk_pixbuf_get_from_surface(image, 0, 0, w, h);
    if (!pixbuf) return;
    gtk_clipboard_set_image(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), pixbuf);
    g_object_unref(pixbuf);
}

bool GtkBackend::clipboardText(std::string& utf8) {
    gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    if (!text) return false;
    utf8 = text;
    g_free(text);
    return true;
}

cairo_surface_t* GtkBackend::clipboardImage() {
    GdkPixbuf* pixbuf = gtk_clipboard_wait_for_image(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    if (!pixbuf) return nullptr;
    cairo_surface_t* s = surfaceOfPixbuf(pixbuf);
    g_object_unref(pixbuf);
    return s;
}

bool GtkBackend::clipboardHas(UINT format) {
    GtkClipboard* c = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    if (format == 1) return gtk_clipboard_wait_is_text_available(c);
    if (format == 2) return gtk_clipboard_wait_is_image_available(c);
    return false;
}

void GtkBackend::desktop(RECT& screen, RECT& workArea) {
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (!monitor) monitor = gdk_display_get_monitor(display, 0);
    GdkRectangle g{0, 0, 1280, 1024}, w{0, 0, 1280, 1024};
    if (monitor) {
        gdk_monitor_get_geometry(monitor, &g);
        gdk_monitor_get_workarea(monitor, &w);
    }
    screen = RECT{g.x, g.y, g.x + g.width, g.y + g.height};
    workArea = RECT{w.x, w.y, w.x + w.width, w.y + w.height};
}

int GtkBackend::scale() {
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (!monitor) monitor = gdk_display_get_monitor(display, 0);
    return monitor ? std::max(1, gdk_monitor_get_scale_factor(monitor)) : 1;
}

double GtkBackend::textScale() {
    gint dpi = 0;
    g_object_get(gtk_settings_get_default(), "gtk-xft-dpi", &dpi, nullptr);
    // the desktop's text scale, its window scale left out (GDK_SCALE scales buffers only)
    return dpi > 0 ? dpi / 1024.0 / 96.0 / scale() : 1.0;
}

void GtkBackend::webCreate(HWND view, HWND top) {
    TopLevel* t = topLevel(top);
    if (!t) return;
    WebView v;
    v.view = view;
    v.top = top;
    const WebViewFunctions* web = webViews();
    v.widget = web ? web->create(view) : nullptr;
    if (!v.widget) return;
    gtk_overlay_add_overlay(GTK_OVERLAY(t->overlay), v.widget);
    views_[view] = v;
}

void GtkBackend::webPlace(HWND view, const RECT& area, const std::vector<RECT>& seen) {
    auto it = views_.find(view);
    if (it == views_.end()) return;
    WebView& v = it->second;
    v.area = GdkRectangle{area.left, area.top, std::max<int>(0, area.right - area.left),
                          std::max<int>(0, area.bottom - area.top)};
    v.seen = seen;
    gtk_widget_set_visible(v.widget, !seen.empty());
    gtk_widget_queue_resize(v.widget);
    coverWebView(v);
}

void GtkBackend::coverWebView(WebView& v) {
    TopLevel* t = topLevel(v.top);
    std::vector<GdkRectangle> covered;
    if (t && !v.seen.empty()) {
        cairo_rectangle_int_t whole{v.area.x, v.area.y, v.area.width, v.area.height};
        cairo_region_t* region = cairo_region_create_rectangle(&whole);
        for (const RECT& r : v.seen) {
            cairo_rectangle_int_t part{r.left, r.top, r.right - r.left, r.bottom - r.top};
            cairo_region_subtract_rectangle(region, &part);
        }
        for (int i = 0; i < cairo_region_num_rectangles(region); ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(region, i, &r);
            covered.push_back(GdkRectangle{r.x, r.y, r.width, r.height});
        }
        cairo_region_destroy(region);
    }
    while (v.covers.size() > covered.size()) {
        covers_.erase(v.covers.back());
        gtk_widget_destroy(v.covers.back());
        v.covers.pop_back();
    }
    while (t && v.covers.size() < covered.size()) {
        GtkWidget* cover = gtk_drawing_area_new();
        g_signal_connect(cover, "draw", G_CALLBACK(drawCover), nullptr);
        gtk_overlay_add_overlay(GTK_OVERLAY(t->overlay), cover);
        // clicks go through to the window's drawing below
        gtk_overlay_set_overlay_pass_through(GTK_OVERLAY(t->overlay), cover, TRUE);
        gtk_widget_show(cover);
        v.covers.push_back(cover);
    }
    for (size_t i = 0; i < covered.size(); ++i) {
        covers_[v.covers[i]] = Cover{v.top, covered[i]};
        gtk_widget_queue_resize(v.covers[i]);
        gtk_widget_queue_draw(v.covers[i]);
    }
}

bool GtkBackend::coverPlace(GtkWidget* widget, GdkRectangle& allocation) {
    auto it = covers_.find(widget);
    if (it == covers_.end()) return false;
    allocation = it->second.rect;
    return true;
}

HWND GtkBackend::coverOf(GtkWidget* widget, GdkRectangle& rect) {
    auto it = covers_.find(widget);
    if (it == covers_.end()) return nullptr;
    rect = it->second.rect;
    return it->second.top;
}

void GtkBackend::webLoad(HWND view, const std::string& uri, bool scripts) {
    auto it = views_.find(view);
    if (it != views_.end()) webViews()->load(it->second.widget, uri.c_str(), scripts);
}

void GtkBackend::webPrint(HWND view) {
    auto it = views_.find(view);
    const WebViewFunctions* web = webViews();
    if (it != views_.end() && it->second.widget && web && web->print) web->print(it->second.widget);
}

void GtkBackend::webDestroy(HWND view) {
    auto it = views_.find(view);
    if (it == views_.end()) return;
    dropCovers(it->second);
    if (it->second.widget) gtk_widget_destroy(it->second.widget);
    views_.erase(it);
}

void GtkBackend::dropCovers(WebView& v) {
    for (GtkWidget* cover : v.covers) {
        covers_.erase(cover);
        gtk_widget_destroy(cover);
    }
    v.covers.clear();
}

cairo_surface_t* GtkBackend::snapshot(HWND top) {
    TopLevel* t = topLevel(top);
    GdkWindow* w = t ? gtk_widget_get_window(t->area) : nullptr;
    if (!w) return nullptr;
    int width = gdk_window_get_width(w), height = gdk_window_get_height(w);
    int s = gdk_window_get_scale_factor(w);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * s, height * s);
    GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(w, 0, 0, width, height);
    if (pixbuf) {
        cairo_t* cr = cairo_create(image);
        double scaleX = static_cast<double>(width * s) / gdk_pixbuf_get_width(pixbuf);
        double scaleY = static_cast<double>(height * s) / gdk_pixbuf_get_height(pixbuf);
        cairo_scale(cr, scaleX, scaleY);
        gdk_cairo_set_source_pixbuf(cr, pixbuf, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        g_object_unref(pixbuf);
    }
    return image;
}

cairo_surface_t* GtkBackend::snapshotScreen(const RECT& area) {
    GdkWindow* root = gdk_get_default_root_window();
    if (!root) return nullptr;
    const int width = area.right - area.left, height = area.bottom - area.top;
    GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(root, area.left, area.top, width, height);
    if (!pixbuf) return nullptr;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(image);
    cairo_scale(cr, static_cast<double>(width) / gdk_pixbuf_get_width(pixbuf),
                static_cast<double>(height) / gdk_pixbuf_get_height(pixbuf));
    gdk_cairo_set_source_pixbuf(cr, pixbuf, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    g_object_unref(pixbuf);
    return image;
}

void GtkBackend::synthesizePointer(HWND top, int x, int y, int button, bool down) {
    TopLevel* t = topLevel(top);
    GdkWindow* w = t ? gtk_widget_get_window(t->area) : nullptr;
    if (!w) return;
    GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(w));
    int ox = 0, oy = 0;
    gdk_window_get_origin(w, &ox, &oy);
    GdkEvent* e = gdk_event_new(button ? (down ? GDK_BUTTON_PRESS : GDK_BUTTON_RELEASE) : GDK_MOTION_NOTIFY);
    if (button) {
        e->button.window = GDK_WINDOW(g_object_ref(w));
        e->button.time = now();
        e->button.x = x;
        e->button.y = y;
        e->button.x_root = ox + x;
        e->button.y_root = oy + y;
        e->button.button = static_cast<guint>(button);
        e->button.state = modifiers_;
    } else {
        e->motion.window = GDK_WINDOW(g_object_ref(w));
        e->motion.time = now();
        e->motion.x = x;
        e->motion.y = y;
        e->motion.x_root = ox + x;
        e->motion.y_root = oy + y;
        e->motion.state = modifiers_;
    }
    gdk_event_set_device(e, gdk_seat_get_pointer(seat));
    gdk_event_put(e);
    gdk_event_free(e);
}

void GtkBackend::synthesizeScroll(HWND top, int x, int y, int notches) {
    TopLevel* t = topLevel(top);
    GdkWindow* w = t ? gtk_widget_get_window(t->area) : nullptr;
    if (!w || notches == 0) return;
    GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(w));
    for (int i = 0; i < std::abs(notches); ++i) {
        GdkEvent* e = gdk_event_new(GDK_SCROLL);
        e->scroll.window = GDK_WINDOW(g_object_ref(w));
        e->scroll.time = now();
        e->scroll.x = x;
        e->scroll.y = y;
        e->scroll.direction = notches > 0 ? GDK_SCROLL_UP : GDK_SCROLL_DOWN;
        e->scroll.state = modifiers_;
        gdk_event_set_device(e, gdk_seat_get_pointer(seat));
        gdk_event_put(e);
        gdk_event_free(e);
    }
}

void GtkBackend::synthesizeKey(HWND top, UINT virtualKey, bool down, char32_t character) {
    TopLevel* t = topLevel(top);
    GdkWindow* w = t ? gtk_widget_get_window(t->window) : nullptr;
    if (!w) return;
    guint keyval = keyvalOf(virtualKey, character);
    guint mask = virtualKey == VK_SHIFT ? GDK_SHIFT_MASK : virtualKey == VK_CONTROL ? GDK_CONTROL_MASK
                 : virtualKey == VK_MENU ? GDK_MOD1_MASK : 0;
    GdkDisplay* display = gdk_window_get_display(w);
    GdkEvent* e = gdk_event_new(down ? GDK_KEY_PRESS : GDK_KEY_RELEASE);
    e->key.window = GDK_WINDOW(g_object_ref(w));
    e->key.time = now();
    e->key.state = modifiers_;
    e->key.keyval = keyval;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count) && count > 0) {
        e->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        e->key.group = static_cast<guint8>(keys[0].group);
    }
    g_free(keys);
    e->key.is_modifier = mask != 0;
    gdk_event_set_device(e, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    gdk_event_put(e);
    gdk_event_free(e);
    if (down)
        modifiers_ |= mask;
    else
        modifiers_ &= ~mask;
}

void GtkBackend::synthesizePreedit(HWND top, const std::string& utf8) {
    TopLevel* t = topLevel(top);
    if (!t || !t->im) return;
    t->testPreedit = utf8;
    t->hasTestPreedit = true;
    g_signal_emit_by_name(t->im, "preedit-changed");
    t->hasTestPreedit = false;
}

void GtkBackend::synthesizeCommit(HWND top, const std::string& utf8) {
    TopLevel* t = topLevel(top);
    if (t && t->im) g_signal_emit_by_name(t->im, "commit", utf8.c_str());
}

void GtkBackend::synthesizeDrop(HWND top, int x, int y, const std::vector<std::string>& uris) {
    // X offers no way to put a drag into the own queue: the URI list goes where the signal puts it
    if (topLevel(top)) rz::input::drop(top, x, y, uris);
}

}  // namespace rz::display::gtk

extern "C" RZ_EXPORT rz::display::Backend* RzDisplayCreate(std::string& error) {
    // X11 first (XWayland under Wayland): pop-ups and saved placements need screen coordinates
    gdk_set_allowed_backends("x11,wayland");
    GError* failure = nullptr;
    int argc = 0;
    char** argv = nullptr;
    if (!gtk_init_with_args(&argc, &argv, nullptr, nullptr, nullptr, &failure)) {
        const char* x = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        std::string name = x && *x ? x : wayland && *wayland ? wayland : "";
        std::string reason = failure ? failure->message : "GTK did not start";
        // GTK ends its reason with the display's name when it was given one on the command line
        while (!reason.empty() && (reason.back() == ' ' || reason.back() == ':')) reason.pop_back();
        error = "no display \"" + name + "\": " + reason;
        if (failure) g_error_free(failure);
        return nullptr;
    }
    return new rz::display::gtk::GtkBackend();
}
