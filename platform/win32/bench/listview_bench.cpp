// The list view on an X server (run it under xvfb-run -a):
//   (a) 100,000 rows inserted empty, beside 10,000 (the larger may take at most 12 times as long);
//   (b) page by page, the rows in view filled with their texts as the file list does and the
//       list scrolled a page: milliseconds per page, beside the same rows drawn with Cairo and
//       Pango into an image (goal: at most 3 times);
//   (c) the rows one page scroll paints (goal: at most one page).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" RzListViewBench
#include <win32/commctrl.h>
#include <win32/display.h>
#include <win32/recording.h>
#include <win32/window.h>
#include <win32/wingdi.h>

#include <pango/pangocairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const int kWidth = 800;
const int kHeight = 600;
const int kPages = 200;
const char* const kColumns[] = {"ファイル名", "種類", "結果"};

double msSince(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

void pump() {
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
}

HWND makeList(HWND parent) {
    HWND list = CreateWindowEx(0, WC_LISTVIEW, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, 0, 0, kWidth,
                               kHeight, parent, reinterpret_cast<HMENU>(1), nullptr, nullptr);
    SendMessage(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    for (int c = 0; c < 3; ++c) {
        LVCOLUMN col{LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM, 0, c == 0 ? 400 : 180, const_cast<LPSTR>(kColumns[c]), 0, c, 0, 0};
        SendMessage(list, LVM_INSERTCOLUMN, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&col));
    }
    return list;
}

double insertEmpty(HWND parent, int rows) {
    HWND list = makeList(parent);
    auto t0 = Clock::now();
    LVITEM item{};
    item.mask = LVIF_TEXT;
    item.pszText = const_cast<LPSTR>("");
    for (int i = 0; i < rows; ++i) {
        item.iItem = i;
        SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
    }
    double ms = msSince(t0);
    DestroyWindow(list);
    return ms;
}

std::string cell(int row, int column) {
    char text[96];
    if (column == 0) std::snprintf(text, sizeof text, "%06d 検査結果を出力します.PDF", row);
    else if (column == 1) std::snprintf(text, sizeof text, "図面 %d", row % 7);
    else std::snprintf(text, sizeof text, "%s", row % 3 ? "適合" : "不適合");
    return text;
}

// Fills the rows in view, as the file list fills what is shown.
void fillPage(HWND list) {
    int top = static_cast<int>(SendMessage(list, LVM_GETTOPINDEX, 0, 0));
    int page = static_cast<int>(SendMessage(list, LVM_GETCOUNTPERPAGE, 0, 0));
    LVITEM item{};
    for (int r = top; r <= top + page; ++r) {
        for (int c = 0; c < 3; ++c) {
            std::string t = cell(r, c);
            item.iSubItem = c;
            item.pszText = const_cast<LPSTR>(t.c_str());
            SendMessage(list, LVM_SETITEMTEXT, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(&item));
        }
    }
}

double pagesOurs(HWND list, int pages, double* rowsPerScroll) {
    long painted = 0;
    auto t0 = Clock::now();
    for (int i = 0; i < pages; ++i) {
        SendMessage(list, WM_VSCROLL, SB_PAGEDOWN, 0);
        fillPage(list);
        UpdateWindow(list);
        PeekMessage(nullptr, nullptr, 0, 0, PM_NOREMOVE);  // the changed part goes to the screen
        if (rowsPerScroll) {
            for (const rz::rec::Entry& e : rz::rec::lastPaint(list)) {
                painted += e.kind == "DrawText" && e.text.size() > 7 && e.text[6] == ' ';
            }
        }
    }
    if (rowsPerScroll) *rowsPerScroll = static_cast<double>(painted) / pages;
    return msSince(t0) / pages;
}

double pagesCairo(int pages, int rows, int rowHeight) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(image);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("IPAPGothic");
    pango_font_description_set_absolute_size(font, 12 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    const int x[3] = {0, 400, 580};
    auto t0 = Clock::now();
    for (int i = 0; i < pages; ++i) {
        for (int k = 0; k < rows; ++k) {
            int row = i * rows + k;
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_rectangle(cr, 0, k * rowHeight, kWidth, rowHeight);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            for (int c = 0; c < 3; ++c) {
                cairo_move_to(cr, x[c] + 2, k * rowHeight + 2);
                // the same texts, in UTF-8 as Pango takes them
                char utf8[192];
                if (c == 0) std::snprintf(utf8, sizeof utf8, u8"%06d 検査結果を出力します.PDF", row);
                else if (c == 1) std::snprintf(utf8, sizeof utf8, u8"図面 %d", row % 7);
                else std::snprintf(utf8, sizeof utf8, "%s", row % 3 ? u8"適合" : u8"不適合");
                pango_layout_set_text(layout, utf8, -1);
                pango_cairo_show_layout(cr, layout);
            }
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

}  // namespace

int main() {
    std::string error;
    if (!rz::display::start(rz::display::Mode::Gtk, error)) {
        std::fprintf(stderr, "RzListViewBench: %s\n", error.c_str());
        return 1;
    }
    HWND top = CreateWindowEx(0, "#32770", "list", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(top, SW_SHOW);
    while (rz::display::presentedFrames(top) == 0) pump();
    pump();

    insertEmpty(top, 2000);  // warm-up
    // the median of five of each: the machine may be busy with other work
    auto median = [&](int rows) {
        std::vector<double> ms;
        for (int i = 0; i < 5; ++i) ms.push_back(insertEmpty(top, rows));
        std::sort(ms.begin(), ms.end());
        return ms[2];
    };
    double small = median(10000);
    double large = median(100000);
    std::printf("(a) insert empty (median of 5): 10,000 rows %.1f ms, 100,000 rows %.1f ms, ratio %.2f (goal <= 12)\n",
                small, large, large / small);

    HWND list = makeList(top);
    LVITEM item{};
    item.mask = LVIF_TEXT;
    item.pszText = const_cast<LPSTR>("");
    for (int i = 0; i < 100000; ++i) {
        item.iItem = i;
        SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
    }
    fillPage(list);
    UpdateWindow(list);
    pump();
    int page = static_cast<int>(SendMessage(list, LVM_GETCOUNTPERPAGE, 0, 0));
    RECT first{LVIR_BOUNDS, 0, 0, 0};
    SendMessage(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    int rowHeight = first.bottom - first.top;
    pagesOurs(list, 20, nullptr);  // warm-up: fonts and glyph caches
    pagesCairo(20, page, rowHeight);
    double ours = pagesOurs(list, kPages, nullptr);
    double floor = pagesCairo(kPages, page + 1, rowHeight);
    std::printf("(b) page of %d rows filled and scrolled: ours %.3f ms, Cairo/Pango %.3f ms, ratio %.2f (goal <= 3)\n",
                page + 1, ours, floor, ours / floor);
    // the display list of each paint counts the rows drawn (recording costs time, so apart)
    rz::rec::setRecordingOnScreen(true);
    double rows = 0;
    pagesOurs(list, 50, &rows);
    std::printf("(c) rows painted per page scroll: %.1f; in view: %d whole rows and one cut (goal <= one page)\n", rows,
                page);
    DestroyWindow(top);
    rz::display::stop();
    return 0;
}
