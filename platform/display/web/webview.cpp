// The web views' library RzDisplayWeb (see webviews.h): WebKit views of one ephemeral context whose only source is the
// "rzfile:" scheme. Every file it serves is checked by the tree (rz::display::resolveWebPage) and
// carries a content security policy that keeps the page to that scheme and, unless the page lies
// under a script root, without scripts; navigations anywhere else and new windows are refused.
#include "webviews.h"

#include <win32/display.h>
#include <win32/display_backend.h>
#include <win32/module.h>

#include <webkit2/webkit2.h>

#include <cstring>

namespace rz::display::gtk {

namespace {

const char kScheme[] = "rzfile";

// What a page may load: its own scheme, inline styles and data images; no connection out.
const char kPolicy[] =
    "default-src 'none'; img-src rzfile: data:; style-src rzfile: 'unsafe-inline'; font-src rzfile:; "
    "media-src rzfile:; frame-src rzfile:; form-action 'none'; connect-src 'none'; ";
const char kNoScripts[] = "script-src 'none'";
const char kScripts[] = "script-src rzfile: 'unsafe-inline'";

HWND viewOf(WebKitWebView* widget) {
    return static_cast<HWND>(g_object_get_data(G_OBJECT(widget), "rz-hwnd"));
}

void serveFile(WebKitURISchemeRequest* request, gpointer) {
    const gchar* uri = webkit_uri_scheme_request_get_uri(request);
    std::string path;
    bool scripts = false;
    GFileInputStream* stream = nullptr;
    GError* failure = nullptr;
    if (uri && rz::display::resolveWebPage(uri, path, scripts)) {
        GFile* file = g_file_new_for_path(path.c_str());
        stream = g_file_read(file, nullptr, &failure);
        g_object_unref(file);
    }
    if (!stream) {
        if (!failure) failure = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, "refused");
        webkit_uri_scheme_request_finish_error(request, failure);
        g_error_free(failure);
        return;
    }
    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(G_INPUT_STREAM(stream), -1);
    gchar* type = g_content_type_guess(path.c_str(), nullptr, 0, nullptr);
    gchar* mime = type ? g_content_type_get_mime_type(type) : nullptr;
    webkit_uri_scheme_response_set_content_type(response, mime ? mime : "application/octet-stream");
    g_free(mime);
    g_free(type);
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    std::string policy = std::string(kPolicy) + (scripts ? kScripts : kNoScripts);
    soup_message_headers_append(headers, "Content-Security-Policy", policy.c_str());
    webkit_uri_scheme_response_set_http_headers(response, headers);
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
    g_object_unref(stream);
}

WebKitWebContext* context() {
    static WebKitWebContext* c = [] {
        WebKitWebContext* made = webkit_web_context_new_ephemeral();
        webkit_web_context_set_cache_model(made, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
        webkit_web_context_register_uri_scheme(made, kScheme, serveFile, nullptr, nullptr);
        return made;
    }();
    return c;
}

bool allowedPage(const char* uri) {
    if (!uri) return false;
    if (std::strcmp(uri, "about:blank") == 0) return true;
    std::string path;
    bool scripts = false;
    return rz::display::resolveWebPage(uri, path, scripts);
}

gboolean onDecide(WebKitWebView* widget, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        // a file it cannot show would be a download
        auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
        if (webkit_response_policy_decision_is_mime_type_supported(response)) return FALSE;
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && allowedPage(uri)) {
        webkit_policy_decision_use(decision);
        return TRUE;
    }
    webkit_policy_decision_ignore(decision);
    host::webRefused(viewOf(widget), uri ? uri : "");
    return TRUE;
}

void onLoadChanged(WebKitWebView* widget, WebKitLoadEvent event, gpointer) {
    if (event != WEBKIT_LOAD_FINISHED) return;
    const gchar* uri = webkit_web_view_get_uri(widget);
    host::webLoaded(viewOf(widget), uri ? uri : "");
}

void onTitle(WebKitWebView* widget, GParamSpec*, gpointer) {
    const gchar* title = webkit_web_view_get_title(widget);
    host::webTitle(viewOf(widget), title ? title : "");
}

// Pages open no windows and show no menus of their own.
GtkWidget* onCreate(WebKitWebView* widget, WebKitNavigationAction* action, gpointer) {
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    host::webRefused(viewOf(widget), uri ? uri : "");
    return nullptr;
}

gboolean onContextMenu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*, gpointer) {
    return TRUE;
}

GtkWidget* newWebView(HWND view) {
    GtkWidget* widget = webkit_web_view_new_with_context(context());
    g_object_set_data(G_OBJECT(widget), "rz-hwnd", view);
    WebKitSettings* settings = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(widget));
    webkit_settings_set_enable_javascript(settings, FALSE);
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_enable_html5_local_storage(settings, FALSE);
    webkit_settings_set_enable_html5_database(settings, FALSE);
    webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    g_signal_connect(widget, "decide-policy", G_CALLBACK(onDecide), nullptr);
    g_signal_connect(widget, "load-changed", G_CALLBACK(onLoadChanged), nullptr);
    g_signal_connect(widget, "notify::title", G_CALLBACK(onTitle), nullptr);
    g_signal_connect(widget, "create", G_CALLBACK(onCreate), nullptr);
    g_signal_connect(widget, "context-menu", G_CALLBACK(onContextMenu), nullptr);
    gtk_widget_show(widget);
    return widget;
}

void loadWebView(GtkWidget* widget, const char* uri, bool scripts) {
    WebKitSettings* settings = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(widget));
    webkit_settings_set_enable_javascript(settings, scripts);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(widget), uri);
}

void printWebView(GtkWidget* widget) {
    WebKitPrintOperation* operation = webkit_print_operation_new(WEBKIT_WEB_VIEW(widget));
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    webkit_print_operation_run_dialog(operation, GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr);
    g_object_unref(operation);
}

}  // namespace

}  // namespace rz::display::gtk

extern "C" RZ_EXPORT const rz::display::gtk::WebViewFunctions* RzDisplayWebViews() {
    static const rz::display::gtk::WebViewFunctions functions{rz::display::gtk::newWebView,
                                                              rz::display::gtk::loadWebView,
                                                              rz::display::gtk::printWebView};
    return &functions;
}
