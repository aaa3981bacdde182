// The grid beside its floors, on an X server (run it under xvfb-run -a):
//   (a) a page of 100,000 rows × 6 columns painted whole, and 200 page scrolls (each moving the
//       pixels and painting what they uncover), beside the same cells drawn with Cairo and Pango
//       into an image;
//   (b) the memory a row takes, beside the same texts in std::vector rows;
//   (c) filling 100,000 rows beside filling 10,000;
//   (d) the cells one page scroll paints, beside the cells of a page.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" RzGridBench
#include <grid/VSFlexGrid.h>

#include <win32/display.h>
#include <win32/recording.h>
#include <win32/text.h>
#include <win32/window.h>

#include <pango/pangocairo.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr long kRows = 100000;
constexpr long kCols = 6;
constexpr int kWidth = 800, kHeight = 600;
constexpr int kScrolls = 200;

double msSince(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }

std::string cellText(long r, long c) {
    char text[64];
    std::snprintf(text, sizeof text, c == 0 ? "%06ld" : "検査項目 %ld-%ld", r, c);
    return text;
}

size_t heapInUse() { return mallinfo2().uordblks; }

void pump() {
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

double fill(CVSFlexGrid& grid, long rows) {
    const auto t0 = Clock::now();
    grid.SetRedraw(FALSE);
    grid.SetRows(rows + 1);
    for (long r = 1; r <= rows; ++r)
        for (long c = 0; c < kCols; ++c) grid.SetTextMatrix(r, c, cellText(r, c).c_str());
    grid.SetRedraw(TRUE);
    return msSince(t0);
}

// The floor of a page: the same cells with Cairo and Pango into an image.
double cairoPages(long first, long pageRows, int pages, int rowHeight) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(image);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("IPAPGothic");
    pango_font_description_set_absolute_size(font, 12 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    const auto t0 = Clock::now();
    for (int p = 0; p < pages; ++p) {
        const long top = first + p * pageRows;
        for (long k = 0; k < pageRows; ++k)
            for (long c = 0; c < kCols; ++c) {
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_rectangle(cr, c * 64, k * rowHeight, 63, rowHeight - 1);
                cairo_fill(cr);
                cairo_set_source_rgb(cr, 0, 0, 0);
                cairo_move_to(cr, c * 64 + 3, k * rowHeight + 3);
                const std::string text = rz::toUtf8(cellText((top + k) % kRows + 1, c));
                pango_layout_set_text(layout, text.c_str(), -1);
                pango_cairo_show_layout(cr, layout);
            }
        cairo_surface_flush(image);
    }
    const double ms = msSince(t0) / pages;
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(image);
    return ms;
}

}  // namespace

int main() {
    std::string error;
    if (!rz::display::start(rz::display::Mode::Gtk, error)) {
        std::fprintf(stderr, "RzGridBench: %s\n", error.c_str());
        return 1;
    }
    WNDCLASS wc{};
    wc.lpfnWndProc = &DefWindowProc;
    wc.lpszClassName = "RzGridBenchTop";
    RegisterClass(&wc);
    HWND top = CreateWindowEx(0, "RzGridBenchTop", "grid", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, nullptr,
                              nullptr, nullptr);
    CWnd parent;
    parent.Attach(top);
    CVSFlexGrid grid;
    if (!grid.Create(nullptr, WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &parent, 1)) return 1;
    grid.SetCols(kCols);

    // (c), (b)
    const double small = fill(grid, 10000);
    grid.SetRows(1);
    const size_t before = heapInUse();
    const double large = fill(grid, kRows);
    const size_t gridBytes = heapInUse() - before;
    std::printf("(c) filling: 100,000 rows %.1f ms, 10,000 rows %.1f ms, ratio %.2f (goal <= 12)\n", large, small, large / small);
    const size_t vectorBefore = heapInUse();
    {
        std::vector<std::vector<std::string>> rows(kRows);
        for (long r = 0; r < kRows; ++r)
            for (long c = 0; c < kCols; ++c) rows[static_cast<size_t>(r)].push_back(cellText(r + 1, c));
        const size_t vectorBytes = heapInUse() - vectorBefore;
        std::printf("(b) memory per row: grid %.1f bytes, std::vector rows %.1f bytes, ratio %.2f (goal <= 2)\n",
                    double(gridBytes) / kRows, double(vectorBytes) / kRows, double(gridBytes) / double(vectorBytes));
    }

    ShowWindow(top, SW_SHOW);
    while (rz::display::presentedFrames(top) == 0) pump();
    pump();
    const long pageRows = grid.GetBottomRow() - grid.GetTopRow();
    const int rowHeight = static_cast<int>(grid.GetRowHeight(1) / 15);

    // (a) a whole page
    auto t0 = Clock::now();
    for (int i = 0; i < 50; ++i) {
        grid.RedrawWindow();
        PeekMessage(nullptr, nullptr, 0, 0, PM_NOREMOVE);
    }
    const double page = msSince(t0) / 50;
    const double pageFloor = cairoPages(1, pageRows + 1, 50, rowHeight);
    std::printf("(a) page paint: ours %.3f ms, Cairo/Pango %.3f ms, ratio %.2f (goal <= 2)\n", page, pageFloor, page / pageFloor);

    t0 = Clock::now();
    for (int i = 0; i < kScrolls; ++i) {
        grid.SetTopRow(1 + (i + 1) * pageRows);
        grid.UpdateWindow();
        PeekMessage(nullptr, nullptr, 0, 0, PM_NOREMOVE);
    }
    const double scroll = msSince(t0) / kScrolls;
    // (d) the same scrolls again, recorded (the recording is not timed)
    grid.SetTopRow(1);
    grid.UpdateWindow();
    rz::rec::setRecordingOnScreen(true);
    long most = 0;
    for (int i = 0; i < kScrolls; ++i) {
        grid.SetTopRow(1 + (i + 1) * pageRows);
        grid.UpdateWindow();
        PeekMessage(nullptr, nullptr, 0, 0, PM_NOREMOVE);
        long cells = 0;
        for (const rz::rec::Entry& e : rz::rec::lastPaint(grid.GetSafeHwnd()))
            if (e.kind == "DrawText") ++cells;
        most = std::max(most, cells);
    }
    rz::rec::setRecordingOnScreen(false);
    const double scrollFloor = cairoPages(1 + pageRows, pageRows + 1, kScrolls, rowHeight);
    std::printf("(a) page scroll: ours %.3f ms, Cairo/Pango %.3f ms, ratio %.2f (goal <= 2)\n", scroll, scrollFloor,
                scroll / scrollFloor);
    std::printf("(d) cells painted by a page scroll: at most %ld, a page %ld (goal: at most a page)\n", most,
                (pageRows + 2) * kCols);
    grid.DestroyWindow();
    parent.Detach();
    DestroyWindow(top);
    rz::display::stop();
    return 0;
}
