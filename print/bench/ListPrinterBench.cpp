// The client edition's list printer: 1,000 objects printed on the PDF printer at 600 dpi (the
// frame, the title row, a row per object, the date, the heading line and the page number), from
// StartDoc to the file in its folder; beside it the floor: the same texts and rules laid out with
// Pango and Cairo straight onto a Cairo PDF surface in the same run. Prints pages per second of
// both and their ratio (the goal: at most 2).
//
//   VeskInkraListBench
#include <inkra/ListPrinter.h>

#include "../../ui/tests/support/OneRule.h"

#include <brume/CoreMain.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>

#include <mfc/afx.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>
#include <win32/printer.h>
#include <win32/text.h>

#include "../../platform/win32/bench/PdfFloor.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const unsigned int kProduct = 4003;
const int kObjects = 1000;

class ListPrinterRun : public Printer {
public:
    using Printer::rowsPerPage;
};

double ours(const std::vector<unsigned int>& ids, int& pages, int& rowsPerPage) {
    auto start = std::chrono::steady_clock::now();
    ListPrinterRun printer;
    printer.clearItems();
    for (unsigned int id : ids) printer.addItem(id);
    HDC hdc = CreateDC(nullptr, rz::print::kPdfPrinter, nullptr, nullptr);
    CDC dc;
    dc.Attach(hdc);
    DOCINFO info;
    info.lpszDocName = "listbench";
    StartDoc(hdc, &info);
    CPrintInfo page;
    const int perPage = 57;
    pages = (kObjects + perPage - 1) / perPage;
    page.SetMaxPage(UINT(pages));
    for (int p = 1; p <= pages; ++p) {
        StartPage(hdc);
        page.m_nCurPage = UINT(p);
        page.m_rectDraw = CRect(0, 0, GetDeviceCaps(hdc, HORZRES), GetDeviceCaps(hdc, VERTRES));
        printer.action(&dc, &page);
        EndPage(hdc);
    }
    EndDoc(hdc);
    rowsPerPage = printer.rowsPerPage();
    dc.Detach();
    DeleteDC(hdc);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double floorRun(const std::vector<std::string>& names, int rowsPerPage, const std::string& file) {
    auto start = std::chrono::steady_clock::now();
    {
        rz::bench::PdfFloor floor(file);
        const int left = 354, top = 472, right = 4724, rowHeight = 106;
        const int bottom = top + (rowsPerPage + 1) * rowHeight;
        const int pages = (int(names.size()) + rowsPerPage - 1) / rowsPerPage;
        for (int p = 0; p < pages; ++p) {
            floor.text("2026/12/30", right - 500, top - 189);
            floor.text("工事名称：検査用工事", left, top - 189);
            floor.text("No", left + 80, top + 20);
            floor.text("ファイル名", left + 2000, top + 20);
            for (int x : {left, right}) floor.line(x, top, x, bottom, 9);
            for (int y : {top, top + rowHeight, bottom}) floor.line(left, y, right, y, 9);
            for (int row = 0; row < rowsPerPage; ++row) {
                const size_t at = size_t(p * rowsPerPage + row);
                if (at >= names.size()) break;
                const int y = top + (row + 1) * rowHeight;
                floor.text(std::to_string(at + 1), left + 80, y + 20);
                floor.text(names[at], left + 260, y + 20);
                floor.line(left, y + rowHeight, right, y + rowHeight, 4);
            }
            floor.line(left + 236, top, left + 236, bottom, 4);
            floor.text(std::to_string(p + 1) + "/" + std::to_string(pages), 2400, 6700);
            floor.page();
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    // the printer's setting is kept per user: a private folder stands in for the user's own
    const std::string root = rz::makePrivateFolder("listbench-");
    if (root.empty()) return 1;
    setenv("XDG_CONFIG_HOME", rz::osPath(root).c_str(), 1);
    if (!rz::print::setPdfFolder(root)) return 1;
    CoreMain* core = CoreMain::getInstance();
    core->setActiveProductID(kProduct);
    auto* objects = new ObjectManager(MANAGER_TYPE{kProduct, MANAGER_OBJECT});
    auto* hierarchy = new HierarchyManager(MANAGER_TYPE{kProduct, MANAGER_HIERARCHY});
    auto* rules = new tarrow_test::OneRuleFactory(MANAGER_TYPE{kProduct, MANAGER_RULES_FACTORY});
    core->appendManager(MANAGER_TYPE{kProduct, MANAGER_OBJECT}, objects);
    core->appendManager(MANAGER_TYPE{kProduct, MANAGER_HIERARCHY}, hierarchy);
    core->appendManager(MANAGER_TYPE{kProduct, MANAGER_RULES_FACTORY}, rules);
    std::vector<unsigned int> ids;
    std::vector<std::string> names;
    for (int i = 1; i <= kObjects; ++i) {
        IRoroz* object = objects->create(ROROZ_TYPE{kProduct, tarrow_test::kFile, ROLE_REALFILE}, 0);
        object->setName("施工状況写真" + std::to_string(1000 + i) + ".JPG");
        ids.push_back(object->getID());
        names.push_back(object->getName());
    }
    double best = 1e9, bestFloor = 1e9;
    int pages = 0, rowsPerPage = 57;
    for (int round = 0; round < 3; ++round) {
        best = std::min(best, ours(ids, pages, rowsPerPage));
        bestFloor = std::min(bestFloor, floorRun(names, rowsPerPage, rz::osPath(root) + "/floor.pdf"));
    }
    std::printf("list printer: %d pages, %.1f pages/s; Cairo and Pango directly: %.1f pages/s; ratio %.2f (goal <= 2)\n",
                pages, pages / best, pages / bestFloor, best / bestFloor);
    for (unsigned int number : {MANAGER_RULES_FACTORY, MANAGER_HIERARCHY, MANAGER_OBJECT})
        core->appendManager(MANAGER_TYPE{kProduct, number}, nullptr);
    delete rules;
    delete hierarchy;
    delete objects;
    rz::removeTree(root, rz::tempFolder());
    return 0;
}
