// Between the GTK backend and its web views' library (RzDisplayWeb), which the backend loads from
// beside itself when the first web view is made: WebKit takes long to load, and most runs show
// no page.
#pragma once

#include <win32/types.h>

#include <gtk/gtk.h>

namespace rz::display::gtk {

struct WebViewFunctions {
    // A WebKit view for the tree's web view `view`, shown, or null.
    GtkWidget* (*create)(HWND view);
    // Loads a page the tree allowed ("rzfile:" or about:blank), with scripts or without.
    void (*load)(GtkWidget* widget, const char* uri, bool scripts);
    // The print dialog for the page shown, over the widget's window.
    void (*print)(GtkWidget* widget);
};

typedef const WebViewFunctions* (*WebViewsEntry)();
#define RZ_DISPLAY_WEB_EXPORT "RzDisplayWebViews"

// The functions of the loaded library, or null (said once on standard error) when it cannot be
// loaded; then web views stay empty.
const WebViewFunctions* webViews();

}  // namespace rz::display::gtk
