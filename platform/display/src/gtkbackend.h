// The GTK backend's private parts: one GTK window per top-level window of the GUI thread, the
// drawing area that shows its back buffer, its input method, and the web views laid over it.
#pragma once

#include <win32/display_backend.h>
#include <win32/input.h>

#include <gtk/gtk.h>

#include <map>
#include <string>
#include <vector>

namespace rz::display::gtk {

struct TopLevel {
    HWND h = nullptr;
    HWND owner = nullptr;
    GtkWidget* window = nullptr;
    GtkWidget* overlay = nullptr;
    GtkWidget* area = nullptr;
    GtkIMContext* im = nullptr;
    bool popup = false;
    bool focused = false;
    // What the tree asked (SW_HIDE or another command) and whether the window lies wholly off
    // the screen: such a window is kept unmapped, so that nothing of it shows (a window manager
    // may pull a window back onto the screen, or a frame of it may stay).
    int shown = SW_HIDE;
    bool away = false;
    bool minimised = false;  // as the tree last asked, before the window manager answers
    RECT rect{0, 0, 0, 0};
    // Where the drawn area last was on the screen and its size, as the tree put it or the desktop
    // reported it, and whether a window manager holds the window in a frame of its own: then the
    // X server's own notices of it give places inside that frame, and only the manager's notices
    // give the place on the screen.
    POINT at{0, 0};
    SIZE size{0, 0};
    bool framed = false;
    std::string testPreedit;  // a test's composition, standing for the input method's
    bool hasTestPreedit = false;
};

struct WebView {
    HWND view = nullptr;
    HWND top = nullptr;
    GtkWidget* widget = nullptr;
    GdkRectangle area{0, 0, 0, 0};
    std::vector<RECT> seen;         // top-level coordinates
    std::vector<GtkWidget*> covers;  // over the parts that are not seen
};

struct Cover {
    HWND top = nullptr;
    GdkRectangle rect{0, 0, 0, 0};
};

class GtkBackend : public Backend {
public:
    GtkBackend();
    ~GtkBackend() override;

    void create(HWND top, const TopLevelInfo& info) override;
    void destroy(HWND top) override;
    void show(HWND top, int command) override;
    void place(HWND top, const RECT& screen) override;
    void setTitle(HWND top, const std::string& utf8) override;
    void setIcon(HWND top, cairo_surface_t* image) override;
    void present(HWND top, const std::vector<RECT>& damage) override;
    void activate(HWND top) override;
    void stack(const std::vector<HWND>& topmostFirst) override;
    void setCursor(HWND top, const CursorImage& cursor) override;
    void grabPointer(HWND top, bool grab) override;
    void imeFocus(HWND top, bool focus) override;
    void imeCursor(HWND top, const RECT& caret) override;
    void imeSetOpen(bool open) override;
    void beep() override;
    void iterate(int timeoutMs) override;
    void wake() override;
    void flush() override;
    void clipboardSetText(const std::string& utf8) override;
    void clipboardSetImage(cairo_surface_t* image) override;
    bool clipboardText(std::string& utf8) override;
    cairo_surface_t* clipboardImage() override;
    bool clipboardHas(UINT format) override;
    void desktop(RECT& screen, RECT& workArea) override;
    int scale() override;
    double textScale() override;
    void webCreate(HWND view, HWND top) override;
    void webPlace(HWND view, const RECT& area, const std::vector<RECT>& seen) override;
    // The covers of a web view: one over each part of it that is not seen.
    void coverWebView(WebView& v);
    void dropCovers(WebView& v);
    bool coverPlace(GtkWidget* widget, GdkRectangle& allocation);
    HWND coverOf(GtkWidget* widget, GdkRectangle& rect);
    void webLoad(HWND view, const std::string& uri, bool scripts) override;
    void webDestroy(HWND view) override;
    void webPrint(HWND view) override;
    cairo_surface_t* snapshot(HWND top) override;
    cairo_surface_t* snapshotScreen(const RECT& area) override;
    void synthesizePointer(HWND top, int x, int y, int button, bool down) override;
    void synthesizeScroll(HWND top, int x, int y, int notches) override;
    void synthesizeKey(HWND top, UINT virtualKey, bool down, char32_t character) override;
    void synthesizePreedit(HWND top, const std::string& utf8) override;
    void synthesizeCommit(HWND top, const std::string& utf8) override;
    void synthesizeDrop(HWND top, int x, int y, const std::vector<std::string>& uris) override;

    TopLevel* topLevel(HWND h);
    // Every top-level window painted again whole (rz::display::repaintWhole).
    void repaintAll();
    TopLevel* topLevelOf(GtkWidget* widget);
    bool imeOpen() const { return imeOpen_; }
    // The web views of a top-level window (the overlay asks where each goes).
    WebView* webViewOf(GtkWidget* widget);

private:
    // Maps or unmaps the GTK window as the tree's command and its place on the screen say.
    void apply(TopLevel& t, int command);

    std::map<HWND, TopLevel> tops_;
    std::map<HWND, WebView> views_;
    std::map<GtkWidget*, Cover> covers_;
    bool imeOpen_ = true;
    HWND grabbed_ = nullptr;
    guint modifiers_ = 0;  // of the keys a test pressed
};

// Keys: the virtual key of a GDK key, and back (for tests).
UINT virtualKeyOf(const GdkEventKey* event);
guint keyvalOf(UINT virtualKey, char32_t character);

}  // namespace rz::display::gtk
