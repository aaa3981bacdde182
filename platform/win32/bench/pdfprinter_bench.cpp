// A list of 1,000 rows (four texts and a rule each, 38 rows a page) printed on the PDF printer at
// 600 dpi, from StartDoc to the file in its folder; beside it the floor: the same texts and rules
// laid out with Pango and Cairo straight onto a Cairo PDF surface. Prints pages per second of both.
// The printer's settings and files go to a private temporary folder.
//
//   RzWin32PdfPrinterBench
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>
#include <win32/printer.h>
#include <win32/text.h>
#include <win32/wingdi.h>

#include "PdfFloor.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kRows = 1000, kRowsPerPage = 38, kRowHeight = 106;
const int kColumns[] = {236, 900, 2600, 3800};

std::vector<std::vector<std::string>> rows() {
    std::vector<std::vector<std::string>> out;
    for (int i = 1; i <= kRows; ++i)
        out.push_back({std::to_string(i), "写真-" + std::to_string(1000 + i),
                       "施工状況写真 第" + std::to_string(i) + "工区", "撮影年月日：2026/12/29"});
    return out;
}

double ours(const std::vector<std::vector<std::string>>& table, int& pages) {
    HDC dc = CreateDC(nullptr, rz::print::kPdfPrinter, nullptr, nullptr);
    HFONT font =
        CreateFont(-MulDiv(9, 600, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ 明朝");
    HPEN pen = CreatePen(PS_SOLID, 4, RGB(0, 0, 0));
    auto start = std::chrono::steady_clock::now();
    DOCINFO info;
    info.lpszDocName = "bench";
    StartDoc(dc, &info);
    pages = 0;
    for (size_t r = 0; r < table.size();) {
        StartPage(dc);
        ++pages;
        SelectObject(dc, font);
        SelectObject(dc, pen);
        for (int line = 0; line < kRowsPerPage && r < table.size(); ++line, ++r) {
            const int y = 600 + line * kRowHeight;
            for (int c = 0; c < 4; ++c)
                TextOut(dc, 300 + kColumns[c], y + 20, table[r][c].c_str(), int(table[r][c].size()));
            MoveToEx(dc, 300, y + kRowHeight, nullptr);
            LineTo(dc, 4660, y + kRowHeight);
        }
        EndPage(dc);
    }
    EndDoc(dc);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    DeleteObject(font);
    DeleteObject(pen);
    DeleteDC(dc);
    return seconds;
}

double floorRun(const std::vector<std::vector<std::string>>& table, const std::string& file) {
    auto start = std::chrono::steady_clock::now();
    {
        rz::bench::PdfFloor floor(file);
        for (size_t r = 0; r < table.size();) {
            for (int line = 0; line < kRowsPerPage && r < table.size(); ++line, ++r) {
                const int y = 600 + line * kRowHeight;
                for (int c = 0; c < 4; ++c) floor.text(table[r][c], 300 + kColumns[c], y + 20);
                floor.line(300, y + kRowHeight, 4660, y + kRowHeight, 4);
            }
            floor.page();
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    // the printer's setting is kept per user: a private folder stands in for the user's own
    const std::string root = rz::makePrivateFolder("pdfbench-");
    if (root.empty()) return 1;
    setenv("XDG_CONFIG_HOME", rz::osPath(root).c_str(), 1);
    if (!rz::print::setPdfFolder(root)) return 1;
    const auto table = rows();
    double best = 1e9, bestFloor = 1e9;
    int pages = 0;
    for (int round = 0; round < 3; ++round) {
        best = std::min(best, ours(table, pages));
        bestFloor = std::min(bestFloor, floorRun(table, rz::osPath(root) + "/floor.pdf"));
    }
    std::printf("PDF printer: %d pages, %.1f pages/s; Cairo and Pango directly: %.1f pages/s; ratio %.2f\n", pages,
                pages / best, pages / bestFloor, best / bestFloor);
    rz::removeTree(root, rz::tempFolder());
    return 0;
}
