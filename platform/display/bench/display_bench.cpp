// The display backend beside plain GTK and Cairo, on an X server (run it under xvfb-run -a):
//   (a) start: from the request to start the display to the first frame of the shell's frame on
//       screen, beside a plain GTK window's first frame (each in a fresh process, median of 5);
//   (b) scrolling a window of 100,000 text rows a page at a time: our DC, ScrollWindowEx and the
//       hand-over to the screen, beside the same 40 rows drawn with Cairo and Pango into an image;
//   (c) the rows a one-row scroll repaints;
//   (d) switching between two overlapping MDI children 200 times (activation, the repaint of what
//       it uncovers, the hand-over to the screen), beside the same two surfaces drawn and swapped
//       with Cairo and Pango; and the area repainted per switch beside the child's client area.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" RzDisplayBench [scroll|mdi]   (only (b) and (c), or (d))
#include "MainFrm.h"

#include <mfc/winapp.h>
#include <win32/display.h>
#include <win32/folders.h>
#include <win32/module.h>
#include <win32/handle.h>
#include <win32/process.h>
#include <win32/sync.h>
#include <win32/window.h>
#include <win32/wingdi.h>

#include <gtk/gtk.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const int kRows = 100000;
const int kRowHeight = 20;
const int kPageRows = 40;
const int kWidth = 800;
const int kPages = 300;

double msSince(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// (a) ours: the display started, the shell's frame made, shown and on screen.
int startFrame() {
    auto t0 = Clock::now();
    std::string error;
    if (!rz::display::start(rz::display::Mode::Gtk, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    CWinApp app("RzDisplayBench");
    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return 1;
    app.m_pMainWnd = frame;
    frame->MoveWindow(0, 0, kWidth, kPageRows * kRowHeight);
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    while (rz::display::presentedFrames(frame->m_hWnd) == 0) {
        MSG m;
        if (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }
    std::printf("%.3f\n", msSince(t0));
    frame->DestroyWindow();
    rz::display::stop();
    return 0;
}

// (a) the floor: a GTK window of the same size, from gtk_init to its first drawn frame.
int startGtk() {
    auto t0 = Clock::now();
    if (!gtk_init_check(nullptr, nullptr)) return 1;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), kWidth, kPageRows * kRowHeight);
    GtkWidget* area = gtk_drawing_area_new();
    gtk_container_add(GTK_CONTAINER(window), area);
    bool drawn = false;
    g_signal_connect(area, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t* cr, gpointer done) -> gboolean {
                         cairo_set_source_rgb(cr, 1, 1, 1);
                         cairo_paint(cr);
                         *static_cast<bool*>(done) = true;
                         return TRUE;
                     }),
                     &drawn);
    gtk_widget_show_all(window);
    while (!drawn) gtk_main_iteration();
    std::printf("%.3f\n", msSince(t0));
    gtk_widget_destroy(window);
    return 0;
}

// Runs this program in `mode` five times; the median of what it printed (ms), or -1.
double median(const char* self, const char* mode) {
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        std::string out = std::string(rz::tempFolder()) + "/display_bench.out";
        std::remove(out.c_str());
        HANDLE child = rz::startHiddenProgram({self, mode}, out);
        if (!child) return -1;
        WaitForSingleObject(child, INFINITE);
        CloseHandle(child);
        FILE* f = std::fopen(out.c_str(), "r");
        double t = -1;
        if (f) {
            if (std::fscanf(f, "%lf", &t) != 1) t = -1;
            std::fclose(f);
        }
        std::remove(out.c_str());
        if (t < 0) return -1;
        times.push_back(t);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// (b), (c): a window of virtual rows; `top` is the first row's pixel offset.
struct Rows {
    int top = 0;
    long painted = 0;  // rows drawn in WM_PAINT
    HFONT font = nullptr;
};
Rows g_rows;

std::string rowText(int row) {
    char text[96];
    std::snprintf(text, sizeof text, "%06d  検査結果を出力します  delivery row %d", row, row);
    return text;
}

LRESULT rowsProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        HGDIOBJ old = SelectObject(dc, g_rows.font);
        int first = (g_rows.top + ps.rcPaint.top) / kRowHeight;
        int last = std::min(kRows - 1, (g_rows.top + ps.rcPaint.bottom - 1) / kRowHeight);
        for (int row = first; row <= last; ++row) {
            int y = row * kRowHeight - g_rows.top;
            RECT r{0, y, kWidth, y + kRowHeight};
            std::string text = rowText(row);
            ExtTextOut(dc, 4, y + 3, ETO_OPAQUE, &r, text.c_str(), static_cast<UINT>(text.size()), nullptr);
            ++g_rows.painted;
        }
        SelectObject(dc, old);
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

void pump() {
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

// Page scrolls (ours): milliseconds per page.
double scrollOurs(HWND h, int step, int pages) {
    auto t0 = Clock::now();
    for (int i = 0; i < pages; ++i) {
        g_rows.top += step;
        ScrollWindowEx(h, 0, -step, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE);
        UpdateWindow(h);
        // hands the changed part to the backend (and lets GTK copy it to the screen)
        PeekMessage(nullptr, nullptr, 0, 0, PM_NOREMOVE);
    }
    return msSince(t0) / pages;
}

// The floor: the same 40 rows of a page with Cairo and Pango into an image.
double scrollCairo(int pages) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kPageRows * kRowHeight);
    cairo_t* cr = cairo_create(image);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("IPAGothic");
    pango_font_description_set_absolute_size(font, 14 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    auto t0 = Clock::now();
    int top = 0;
    for (int i = 0; i < pages; ++i) {
        top += kPageRows * kRowHeight;
        for (int k = 0; k < kPageRows; ++k) {
            int row = top / kRowHeight + k;
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_rectangle(cr, 0, k * kRowHeight, kWidth, kRowHeight);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_move_to(cr, 4, k * kRowHeight + 3);
            char text[96];
            std::snprintf(text, sizeof text, "%06d  %s  delivery row %d", row, u8"検査結果を出力します", row);
            pango_layout_set_text(layout, text, -1);
            pango_cairo_show_layout(cr, layout);
        }
        cairo_surface_flush(image);
    }
    double ms = msSince(t0) / pages;
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(image);
    return ms;
}

// The display started and the rows' font made; false (and why) without a display.
bool startRows() {
    std::string error;
    if (!rz::display::start(rz::display::Mode::Gtk, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    g_rows.font = CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
    return true;
}

int scrolling() {
    if (!startRows()) return 1;
    WNDCLASS wc{};
    wc.lpfnWndProc = rowsProc;
    wc.lpszClassName = "RzBenchRows";
    RegisterClass(&wc);
    HWND h = CreateWindowEx(0, "RzBenchRows", "rows", WS_POPUP, 0, 0, kWidth, kPageRows * kRowHeight, nullptr,
                            nullptr, nullptr, nullptr);
    ShowWindow(h, SW_SHOW);
    while (rz::display::presentedFrames(h) == 0) pump();
    pump();

    scrollOurs(h, kPageRows * kRowHeight, 20);  // warm-up: fonts and glyph caches
    scrollCairo(20);
    double ours = scrollOurs(h, kPageRows * kRowHeight, kPages);
    double floor = scrollCairo(kPages);
    std::printf("(b) page scroll of %d rows: ours %.3f ms, Cairo/Pango %.3f ms, ratio %.2f (goal <= 2)\n", kRows,
                ours, floor, ours / floor);

    pump();
    g_rows.painted = 0;
    scrollOurs(h, kRowHeight, 100);
    std::printf("(c) one-row scroll: %.2f rows repainted per scroll (goal 1)\n", g_rows.painted / 100.0);
    DestroyWindow(h);
    DeleteObject(g_rows.font);
    rz::display::stop();
    return 0;
}

// (d) two MDI children, each a list of rows filling its client area.
const int kChildWidth = 520, kChildHeight = 400, kSwitches = 200;
// While counting: the frame's pixels that a paint of any client area reached (a pixel painted
// by a window and again by its child counts once).
bool g_counting = false;
std::vector<char> g_painted(800 * 600);

void notePainted(HWND h, RECT r) {
    if (!g_counting || IsRectEmpty(&r)) return;
    MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&r), 2);
    for (int y = std::max<int>(0, r.top); y < std::min<int>(600, r.bottom); ++y) {
        for (int x = std::max<int>(0, r.left); x < std::min<int>(800, r.right); ++x) g_painted[y * 800 + x] = 1;
    }
}

LRESULT listProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        notePainted(h, ps.rcPaint);
        HGDIOBJ old = SelectObject(dc, g_rows.font);
        RECT c{};
        GetClientRect(h, &c);
        // the rows in the update region, as a list draws them
        for (int row = ps.rcPaint.top / kRowHeight; row * kRowHeight < std::min(c.bottom, ps.rcPaint.bottom); ++row) {
            RECT r{0, row * kRowHeight, c.right, (row + 1) * kRowHeight};
            std::string text = rowText(row + static_cast<int>(GetWindowLongPtr(h, GWLP_USERDATA)));
            ExtTextOut(dc, 4, r.top + 3, ETO_OPAQUE, &r, text.c_str(), static_cast<UINT>(text.size()), nullptr);
        }
        SelectObject(dc, old);
        EndPaint(h, &ps);
        return 0;
    }
    if (message == WM_ERASEBKGND) return 1;
    return DefWindowProc(h, message, wParam, lParam);
}

// Every paint of the client areas of the tree counts, not only the lists'.
LRESULT countingProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        RECT r{};
        if (GetUpdateRect(h, &r, FALSE)) notePainted(h, r);
    }
    return DefWindowProc(h, message, wParam, lParam);
}

double switchOurs(HWND frame, HWND client, HWND a, HWND b, int switches) {
    auto t0 = Clock::now();
    for (int i = 0; i < switches; ++i) {
        SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(i % 2 ? a : b), 0);
        RedrawWindow(frame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        PeekMessage(nullptr, nullptr, 0, 0, PM_NOREMOVE);
    }
    return msSince(t0) / switches;
}

// The floor: each switch draws the incoming child's rows into its surface and puts it over the
// other's in the window's surface.
double switchCairo(int switches) {
    cairo_surface_t* window = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
    cairo_surface_t* children[2] = {cairo_image_surface_create(CAIRO_FORMAT_RGB24, kChildWidth, kChildHeight),
                                    cairo_image_surface_create(CAIRO_FORMAT_RGB24, kChildWidth, kChildHeight)};
    cairo_t* target = cairo_create(window);
    PangoFontDescription* font = pango_font_description_from_string("IPAGothic");
    pango_font_description_set_absolute_size(font, 14 * PANGO_SCALE);
    auto t0 = Clock::now();
    for (int i = 0; i < switches; ++i) {
        int k = i % 2 ? 0 : 1;
        cairo_t* cr = cairo_create(children[k]);
        PangoLayout* layout = pango_cairo_create_layout(cr);
        pango_layout_set_font_description(layout, font);
        for (int row = 0; row * kRowHeight < kChildHeight; ++row) {
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_rectangle(cr, 0, row * kRowHeight, kChildWidth, kRowHeight);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_move_to(cr, 4, row * kRowHeight + 3);
            char text[96];
            std::snprintf(text, sizeof text, "%06d  %s  delivery row %d", row + k * 1000, u8"検査結果を出力します",
                          row + k * 1000);
            pango_layout_set_text(layout, text, -1);
            pango_cairo_show_layout(cr, layout);
        }
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_set_source_surface(target, children[k], k ? 160 : 20, k ? 120 : 20);
        cairo_paint(target);
        cairo_surface_flush(window);
    }
    double ms = msSince(t0) / switches;
    pango_font_description_free(font);
    cairo_destroy(target);
    for (cairo_surface_t* c : children) cairo_surface_destroy(c);
    cairo_surface_destroy(window);
    return ms;
}

int mdiSwitching() {
    if (!startRows()) return 1;
    WNDCLASS wc{};
    wc.lpfnWndProc = listProc;
    wc.lpszClassName = "RzBenchList";
    RegisterClass(&wc);
    wc.lpfnWndProc = countingProc;
    wc.lpszClassName = "RzBenchFrame";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    RegisterClass(&wc);
    HWND frame = CreateWindowEx(0, "RzBenchFrame", "mdi", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 800, 600, nullptr,
                                nullptr, nullptr, nullptr);
    HWND client = CreateWindowEx(0, "MDIClient", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 800, 600,
                                 frame, nullptr, nullptr, nullptr);
    HWND kids[2] = {};
    for (int k = 0; k < 2; ++k) {
        kids[k] = CreateWindowEx(0, "RzBenchFrame", "child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, k ? 160 : 20,
                                 k ? 120 : 20, kChildWidth, kChildHeight, client, nullptr, nullptr, nullptr);
        RECT c{};
        GetClientRect(kids[k], &c);
        HWND list = CreateWindowEx(0, "RzBenchList", "", WS_CHILD | WS_VISIBLE, 0, 0, c.right, c.bottom, kids[k],
                                   nullptr, nullptr, nullptr);
        SetWindowLongPtr(list, GWLP_USERDATA, k * 1000);
        SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(kids[k]), 0);
    }
    ShowWindow(frame, SW_SHOW);
    while (rz::display::presentedFrames(frame) == 0) pump();
    pump();
    switchOurs(frame, client, kids[0], kids[1], 20);  // warm-up
    switchCairo(20);
    double ours = switchOurs(frame, client, kids[0], kids[1], kSwitches);
    double floor = switchCairo(kSwitches);
    // the area, in switches of their own (counting is not timed)
    double perSwitch = 0;
    g_counting = true;
    for (int i = 0; i < 20; ++i) {
        std::fill(g_painted.begin(), g_painted.end(), 0);
        switchOurs(frame, client, kids[i % 2], kids[(i + 1) % 2], 1);
        perSwitch += static_cast<double>(std::count(g_painted.begin(), g_painted.end(), 1)) / 20;
    }
    g_counting = false;
    RECT c{};
    GetClientRect(kids[0], &c);
    std::printf("(d) MDI child switch, %d switches: ours %.3f ms, Cairo/Pango %.3f ms, ratio %.2f (goal <= 3)\n",
                kSwitches, ours, floor, ours / floor);
    std::printf("(d) area repainted per switch: %.0f px, the child's client area %ld px, share %.2f (goal <= 1)\n",
                perSwitch, static_cast<long>(c.right) * c.bottom, perSwitch / (static_cast<double>(c.right) * c.bottom));
    DestroyWindow(frame);
    DeleteObject(g_rows.font);
    rz::display::stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "mdi") == 0) return mdiSwitching();
    if (argc == 2 && std::strcmp(argv[1], "frame") == 0) return startFrame();
    if (argc == 2 && std::strcmp(argv[1], "gtk") == 0) return startGtk();
    if (argc == 2 && std::strcmp(argv[1], "scroll") == 0) return scrolling();
    const std::string self = rz::moduleFileName(nullptr);
    double ours = median(self.c_str(), "frame");
    double floor = median(self.c_str(), "gtk");
    if (ours < 0 || floor < 0) {
        std::fprintf(stderr, "RzDisplayBench: the start could not be measured (no display?)\n");
        return 1;
    }
    std::printf("(a) start to first frame: shell frame %.1f ms, plain GTK window %.1f ms, ratio %.2f "
                "(goal <= 300 ms, <= 2)\n",
                ours, floor, ours / floor);
    if (int failed = scrolling()) return failed;
    return mdiSwitching();
}
