// The client edition's check report: the message tables of a result file of 5,000 and of 20,000
// findings (a quarter per check kind) printed on the PDF printer at 600 dpi, page by page as the
// print loop calls the report (the result file loaded, the ruled frame, the heading, the labels,
// the rows and the page number), from StartDoc to the file; beside it the floor: the same texts
// and rules laid out with Pango and Cairo straight onto a Cairo PDF surface, on as many pages, in
// the same run. Prints the pages per second of both, their ratio (goal: at most 3) and how the
// report's time grows from 5,000 to 20,000 findings (goal: at most 4.5 times, no walk of the rows
// that grows with the page number).
//
//   VeskInkraCheckReportBench
#include <garnox/Evaluation.h>
#include <inkra/VeskPrinter.h>

#include <mfc/afx.h>
#include <mfc/printinfo.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>
#include <win32/printer.h>
#include <win32/text.h>
#include <win32/wingdi.h>

#include "../../platform/win32/bench/PdfFloor.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

const int kPageRow = 18;
const int kPerPage = kPageRow - 2;
const char* const kGroups[] = {"ファイル構成チェック", "XML構成チェック", "XML要素内容チェック", "ファイル内容チェック"};
const char* const kRows[] = {"ファイル構成", "XML構成", "XML要素内容", "ファイル内容"};
const char* const kCodes[] = {"B", "C", "D", "E"};

struct Finding {
    std::string file, message;
};

// Prints the table pages the way the report's page flow does, without the header page's masters.
class TablePages : public VeskPrinter {
public:
    void page(CDC* dc, CPrintInfo* info, int kind, int number) {
        m_pDC = dc;
        m_pInfo = info;
        dc->SetBkMode(TRANSPARENT);
        if (!getKENSAXML()) return;
        createFont();
        dc->SelectObject(getFont());
        SetMargin(dc, info, 20, 15, 15, 10);
        drawConstitutionFlameLine(kind);
        const int start = (m_nPageRow - 2) * (number - 1);
        switch (kind) {
        case 0: drawFileConstitutionData(start); break;
        case 1: drawXMLConstitutionData(start); break;
        case 2: drawXMLElementContentsData(start); break;
        default: drawCADData(start); break;
        }
        const CSize extent = dc->GetTextExtent("1/1", 3);
        drawPageNum(extent.cy);
    }
};

std::string writeResult(const std::string& path, const std::vector<Finding>& findings, int perKind) {
    std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<検査結果>";
    for (int kind = 0; kind < 4; ++kind) {
        text += std::string("<") + kGroups[kind] + " エラー数=\"1\" 注意数=\"0\">";
        for (int i = 0; i < perKind; ++i) {
            const Finding& f = findings[size_t(kind * perKind + i)];
            text += std::string("<") + kRows[kind] + " No=\"" + std::to_string(i + 1) + "\"><メディア番号>1</メディア番号>" +
                    "<ファイル名>" + f.file + "</ファイル名><項目名>工事名称</項目名><要素内容>県道改良</要素内容>" +
                    "<評価>エラー</評価><メッセージ>" + f.message + "</メッセージ></" + kRows[kind] + ">";
        }
        text += std::string("</") + kGroups[kind] + ">";
    }
    text += "</検査結果>\r\n";
    std::ofstream(rz::osPath(path), std::ios::binary) << text;
    return path;
}

double ours(TablePages& printer, int perKind, int& pages) {
    auto start = std::chrono::steady_clock::now();
    HDC hdc = CreateDC(nullptr, rz::print::kPdfPrinter, nullptr, nullptr);
    CDC dc;
    dc.Attach(hdc);
    DOCINFO info;
    info.lpszDocName = "checkreportbench";
    StartDoc(hdc, &info);
    const int perKindPages = (perKind + kPerPage - 1) / kPerPage;
    pages = 4 * perKindPages;
    CPrintInfo page;
    page.SetMaxPage(UINT(pages));
    int current = 0;
    for (int kind = 0; kind < 4; ++kind) {
        for (int n = 1; n <= perKindPages; ++n) {
            StartPage(hdc);
            page.m_nCurPage = UINT(++current);
            page.m_rectDraw = CRect(0, 0, GetDeviceCaps(hdc, HORZRES), GetDeviceCaps(hdc, VERTRES));
            printer.page(&dc, &page, kind, n);
            EndPage(hdc);
        }
    }
    EndDoc(hdc);
    dc.Detach();
    DeleteDC(hdc);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double floorRun(const std::vector<Finding>& findings, int perKind, const std::string& file) {
    auto start = std::chrono::steady_clock::now();
    {
        rz::bench::PdfFloor floor(file);
        const int left = 354, top = 472, right = 4724, rowH = 330;
        const int bottom = top + kPageRow * rowH;
        const int perKindPages = (perKind + kPerPage - 1) / kPerPage;
        const int pages = 4 * perKindPages;
        int current = 0;
        for (int kind = 0; kind < 4; ++kind) {
            for (int p = 0; p < perKindPages; ++p) {
                floor.text(kGroups[kind], left + 24, top + 120);
                for (int i = 0; i <= kPageRow; ++i) floor.line(left, top + i * rowH, right, top + i * rowH, i < 2 ? 9 : 4);
                for (int x : {left, right}) floor.line(x, top, x, bottom, 9);
                for (int x : {590, 1063, 1771, 2480, 3189, 3661}) floor.line(left + x, top + rowH, left + x, bottom, 4);
                floor.text("No", left + 200, top + rowH + 120);
                floor.text("ファイル名", left + 1200, top + rowH + 120);
                floor.text("メッセージ", left + 3900, top + rowH + 120);
                for (int row = 0; row < kPerPage; ++row) {
                    const int at = p * kPerPage + row;
                    if (at >= perKind) break;
                    const Finding& f = findings[size_t(kind * perKind + at)];
                    const int y = top + (row + 2) * rowH + 120;
                    floor.text(std::to_string(at + 1), left + 400, y);
                    floor.text("1", left + 1000, y);
                    floor.text(f.file, left + 1100, y);
                    floor.text(Evaluation::Error, left + 1800, y);
                    floor.text(f.message, left + 3700, y);
                }
                floor.text(std::to_string(++current) + "/" + std::to_string(pages), 2400, 6700);
                floor.page();
            }
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    const std::string root = rz::makePrivateFolder("checkreportbench-");
    if (root.empty()) return 1;
    setenv("XDG_CONFIG_HOME", rz::osPath(root).c_str(), 1);
    if (!rz::print::setPdfFolder(root)) return 1;
    std::vector<Finding> findings;
    for (int i = 1; i <= 20000; ++i)
        findings.push_back(Finding{"SHOT" + std::to_string(10000 + i) + ".JPG",
                                   "ファイル名の命名規則に従っていません。(" + std::to_string(i) + ")"});
    double times[2] = {0, 0}, floors[2] = {0, 0};
    int counts[2] = {0, 0};
    double ratio = 0;
    int index = 0;
    for (int total : {5000, 20000}) {
        const int perKind = total / 4;
        TablePages printer;
        printer.setPath(writeResult(rz::join(root, "KENSA" + std::to_string(total) + ".XML"), findings, perKind));
        printer.setPageRow(kPageRow);
        double best = 1e9, bestFloor = 1e9;
        int pages = 0;
        for (int round = 0; round < 3; ++round) {
            best = std::min(best, ours(printer, perKind, pages));
            bestFloor = std::min(bestFloor, floorRun(findings, perKind, rz::osPath(root) + "/floor.pdf"));
        }
        times[index] = best;
        floors[index] = bestFloor;
        counts[index] = pages;
        ratio = best / bestFloor;
        std::printf("%d findings: %d pages, report %.1f pages/s, Cairo and Pango directly %.1f pages/s; ratio %.2f "
                    "(goal <= 3)\n",
                    total, pages, pages / best, pages / bestFloor, ratio);
        ++index;
    }
    std::printf("20,000 findings took %.2f times as long as 5,000 (goal <= 4.5; %d and %d pages); the floor %.2f times\n",
                times[1] / times[0], counts[1], counts[0], floors[1] / floors[0]);
    rz::removeTree(root, rz::tempFolder());
    return 0;
}
