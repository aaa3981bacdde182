// The file list of a view node of N real files with XML data and inspection information, in a
// 1200 x 800 list (about 40 rows a page) painted through our DC onto a memory bitmap, no display:
//   model: command Command::ShowFileList's filter (rows, files behind them, default order), beside a floor that
//          walks the children, reads each sort key once and stable-sorts the keys;
//   open:  columns, rows and the first paint;
//   page:  the mean of 200 page scrolls spread over the list (fill, repaint), beside the same rows
//          drawn straight with Cairo and Pango.
// Goals: page <= 2 x floor at both sizes and page(100k) <= 1.2 x page(1k); a row not shown costs
// at most 1/50 of a drawn row; model <= 3 x its floor.
//
//     TarrowBench filelist [N...]      (1000 and 100000 by default)
//     TarrowBench filewindow [N...]    (the thumbnails: filewindow_bench.cpp)
#include "../tests/support/OneRule.h"
#include "../../engine/tests/support/DeliveryTree.h"

#include <tarrow/FileListCtrlController.h>
#include <tarrow/FileListCtrlObserver.h>
#include <tarrow/FileListSubject.h>
#include <tarrow/FileListSubjectFilter.h>
#include <tarrow/IconOperator.h>
#include <tarrow/ResourceManager.h>
#include <tarrow/TarrowChangeManager.h>
#include <tarrow/TarrowCommandUtils.h>
#include <tarrow/WndManager.h>

#include <brume/CoreMain.h>
#include <garnox/IRoroz.h>
#include <garnox/IRorozCoreRole.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>

#include <mfc/afx.h>
#include <win32/fileapi.h>
#include <win32/filewriter.h>
#include <win32/folders.h>
#include <win32/path.h>
#include <win32/wingdi.h>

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
using tarrow_test::kRecord;

const unsigned int kProduct = 4003;
const int kWidth = 1200;
const int kHeight = 800;
const int kPages = 200;

double msSince(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

bool writeFile(const std::string& path, const std::string& text) {
    rz::FileWriter out;
    return out.create(path) && out.write(text.data(), text.size()) && out.close();
}

class WindowsManager : public WndManager {
public:
    using WndManager::WndManager;
    using WndManager::initialize;
};

// The product's managers, the masters and a view node of `n` records with files.
struct World {
    explicit World(int n) {
        core->setActiveProductID(kProduct);
        add(MANAGER_LOGGING, new LoggingManager(MANAGER_TYPE{kProduct, MANAGER_LOGGING}));
        add(MANAGER_COMMAND_FACTORY, new TarrowCommandUtils(MANAGER_TYPE{kProduct, MANAGER_COMMAND_FACTORY}));
        changes = new TarrowChangeManager(MANAGER_TYPE{kProduct, MANAGER_CHANGE});
        add(MANAGER_CHANGE, changes);
        add(MANAGER_WINDOW, new WindowsManager(MANAGER_TYPE{kProduct, MANAGER_WINDOW}));
        add(MANAGER_RESOURCE, new ResourceManager(MANAGER_TYPE{kProduct, MANAGER_RESOURCE}));
        objects = new ObjectManager(MANAGER_TYPE{kProduct, MANAGER_OBJECT});
        add(MANAGER_OBJECT, objects);
        views = new ViewHierarchyManager(MANAGER_TYPE{kProduct, MANAGER_VIEW_HIERARCHY});
        views->initialize();
        add(MANAGER_VIEW_HIERARCHY, views);
        rules = new tarrow_test::OneRuleFactory(MANAGER_TYPE{kProduct, MANAGER_RULES_FACTORY});
        add(MANAGER_RULES_FACTORY, rules);
        folder = rz::makePrivateFolder("filelist-bench-");
        rules->rule.masters[102] = master(102, "STRUCT.XML", tarrow_test::kStructMaster);
        rules->rule.masters[118] = master(118, "INSPECT.XML", tarrow_test::kInspectElements);
        schema = new SchemaMaster(MASTER_TYPE{kProduct, MASTER_SCHEMA});
        writeFile(rz::join(folder, "SCHEMA.XML"), tarrow_test::kSchema);
        schema->load(rz::join(folder, "SCHEMA.XML"), true);
        rules->rule.masters[101] = schema;

        ViewHierarchy* view = views->getView(ViewHierarchy::INSPECTION_VIEW);
        ViewNode* top = view->appendChild(view, view->createViewNode(1, ViewNode::KIND_FOLDER, "検査", nullptr));
        node = view->appendChild(top, view->createViewNode(10, ViewNode::KIND_FOLDER, "数量", nullptr));
        const std::string files = rz::join(folder, "files");
        CreateDirectoryA(files.c_str(), nullptr);
        for (int i = 0; i < n; ++i) {
            IRoroz* object = objects->create(ROROZ_TYPE{kProduct, kRecord, ROLE_REALFILE | ROLE_RELATE | ROLE_INSPECTIONINFO}, 0);
            const std::string name = "F" + std::to_string(i) + ".PDF";
            const std::string path = rz::join(files, name);
            writeFile(path, std::string(static_cast<size_t>(100 + i % 5000), 'x'));
            dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE)).setPath(path);
            // A in descending runs, B in blocks, so both sorts move rows
            object->addRole(new moldo_test::TableXmlData(
                {{"A", std::to_string((n - i) % 97)}, {"B", std::to_string(i / 50)}, {"T", "記録" + std::to_string(i)}}, schema, 2));
            if (i % 7 == 0) dynamic_cast<RorozInspectionInfo&>(object->getRole(ROLE_INSPECTIONINFO)).setLabelInfo("付箋");
            view->appendChild(node, view->createFileViewNode(object, ViewNode::KIND_FILE));
        }
        views->setActiveView(ViewHierarchy::INSPECTION_VIEW);
    }
    ~World() {
        for (auto it = added.rbegin(); it != added.rend(); ++it) {
            core->appendManager(MANAGER_TYPE{kProduct, it->first}, nullptr);
            delete it->second;
        }
        rz::removeTree(folder, rz::tempFolder());
    }
    void add(unsigned int number, RorozManager* manager) {
        core->appendManager(MANAGER_TYPE{kProduct, number}, manager);
        added.emplace_back(number, manager);
    }
    IMaster* master(unsigned int number, const char* name, const char* text) {
        auto* made = new IMaster(MASTER_TYPE{kProduct, number});
        writeFile(rz::join(folder, name), text);
        made->load(rz::join(folder, name), true);
        return made;
    }

    CoreMain* core = CoreMain::getInstance();
    std::vector<std::pair<unsigned int, RorozManager*>> added;
    TarrowChangeManager* changes = nullptr;
    ObjectManager* objects = nullptr;
    ViewHierarchyManager* views = nullptr;
    tarrow_test::OneRuleFactory* rules = nullptr;
    SchemaMaster* schema = nullptr;
    ViewNode* node = nullptr;
    std::string folder;
};

// The floor of the model: the children walked, each key read once, the keys stable-sorted.
double modelFloor(World& world) {
    auto t0 = Clock::now();
    struct Keyed {
        unsigned int id;
        double a;
        double b;
    };
    std::vector<Keyed> rows;
    for (ViewNode* child = world.node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        IRoroz* object = world.objects->getIRoroz(child->getReferenceID());
        auto& xml = dynamic_cast<RorozXmlData&>(object->getRole(ROLE_XMLDATA));
        rows.push_back(Keyed{object->getID(), std::atof(xml.getData("A").c_str()), std::atof(xml.getData("B").c_str())});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Keyed& x, const Keyed& y) { return x.a < y.a; });
    std::stable_sort(rows.begin(), rows.end(), [](const Keyed& x, const Keyed& y) { return x.b < y.b; });
    volatile unsigned int keep = rows.empty() ? 0 : rows.front().id;
    (void)keep;
    return msSince(t0);
}

// The visible rows drawn straight: the texts of each column and the two images.
double pageFloor(int pages, int rows, int rowHeight, IconOperator& icons) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(image);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("IPAPGothic");
    pango_font_description_set_absolute_size(font, 12 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    cairo_surface_t* icon = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    (void)icons;
    const int x[] = {40, 70, 100, 200, 300, 400, 470, 580};
    auto t0 = Clock::now();
    for (int p = 0; p < pages; ++p) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        for (int k = 0; k < rows; ++k) {
            const int row = p * rows + k;
            const double y = 24 + k * rowHeight;
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_rectangle(cr, 4, y + 2, 12, 12);
            cairo_stroke(cr);
            for (int c = 1; c <= 2; ++c) {
                cairo_set_source_surface(cr, icon, x[c - 1] + 2, y);
                cairo_paint(cr);
            }
            char utf8[8][64];
            std::snprintf(utf8[0], 64, "%d", row % 97);
            std::snprintf(utf8[1], 64, u8"記録%d", row);
            std::snprintf(utf8[2], 64, "%d", row / 50);
            std::snprintf(utf8[3], 64, "%d", 1 + row % 5);
            std::snprintf(utf8[4], 64, "2026/12/18 9:%02d", row % 60);
            cairo_set_source_rgb(cr, 0, 0, 0);
            for (int c = 0; c < 5; ++c) {
                cairo_move_to(cr, x[c + 2] + 2, y + 2);
                pango_layout_set_text(layout, utf8[c], -1);
                pango_cairo_show_layout(cr, layout);
            }
        }
        cairo_surface_flush(image);
    }
    const double ms = msSince(t0) / pages;
    cairo_surface_destroy(icon);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(image);
    return ms;
}

struct Figures {
    int n = 0;
    double model = 0, modelFloor = 0, open = 0, page = 0, pageFloor = 0;
    int rowsPerPage = 0;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Figures run(int n) {
    Figures f;
    f.n = n;
    World world(n);
    auto* frame = new CFrameWnd;  // deletes itself with its window
    frame->Create(nullptr, "bench", WS_POPUP, CRect(0, 0, kWidth, kHeight));
    auto* subject = new FileListViewSubject(kProduct);
    auto* observer = new FileListCtrlObserver;
    subject->attachObserver(observer);
    auto* controller = new FileListCtrlController(observer);
    FileListCtrl* list = controller->getVisitorWnd();
    list->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, kWidth, kHeight), frame, 1058);
    list->SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_SUBITEMIMAGES | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    IconOperator icons;
    list->SetImageList(icons.getImageList(), LVSIL_SMALL);
    controller->setWindowType(30, 10);
    subject->initUpdate();

    // the model, alternating with its floor, medians of five
    std::vector<double> ours, floors;
    auto* filter = dynamic_cast<FileListSubjectFilter*>(subject->getFilter());
    for (int i = 0; i < 5; ++i) {
        auto t0 = Clock::now();
        filter->initList(10, true);
        ours.push_back(msSince(t0));
        floors.push_back(modelFloor(world));
    }
    f.model = median(ours);
    f.modelFloor = median(floors);

    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    auto paint = [&] { list->SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(memory), 0); };
    std::vector<double> opens;
    for (int i = 0; i < 5; ++i) {
        auto t0 = Clock::now();
        observer->createList(nullptr);
        paint();
        opens.push_back(msSince(t0));
    }
    f.open = median(opens);
    f.rowsPerPage = list->GetCountPerPage();
    CRect first;
    list->GetItemRect(0, &first, LVIR_BOUNDS);

    // pages spread over the list: scrolled there, filled, painted
    auto pages = [&](int count) {
        const int last = std::max(0, list->GetItemCount() - f.rowsPerPage);
        auto t0 = Clock::now();
        for (int p = 0; p < count; ++p) {
            const int to = static_cast<int>(static_cast<long long>(last) * (p + 1) / count);
            list->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(std::min(to, 65535))), 0);
            if (to > 65535) list->EnsureVisible(to, FALSE), list->EnsureVisible(std::max(0, to - f.rowsPerPage + 1), FALSE);
            list->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
            paint();
        }
        return msSince(t0) / count;
    };
    pages(20);  // warm-up: fonts and glyph caches
    pageFloor(20, f.rowsPerPage + 1, first.Height(), icons);
    // five rounds of the 200 pages each, alternating; the medians (the machine may be busy)
    std::vector<double> ourPages, floorPages;
    for (int round = 0; round < 5; ++round) {
        ourPages.push_back(pages(kPages));
        floorPages.push_back(pageFloor(kPages, f.rowsPerPage + 1, first.Height(), icons));
    }
    f.page = median(ourPages);
    f.pageFloor = median(floorPages);

    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    frame->DestroyWindow();
    delete controller;
    delete subject;
    return f;
}

}  // namespace

int runFileWindowBench(const std::vector<int>& sizes);

int main(int argc, char** argv) {
    const bool list = argc >= 2 && std::strcmp(argv[1], "filelist") == 0;
    const bool window = argc >= 2 && std::strcmp(argv[1], "filewindow") == 0;
    if (!list && !window) {
        std::fprintf(stderr, "usage: TarrowBench filelist|filewindow [rows...]\n");
        return 2;
    }
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (window) return runFileWindowBench(sizes);
    if (sizes.empty()) sizes = {1000, 100000};
    std::vector<Figures> all;
    for (int n : sizes) {
        Figures f = run(n);
        all.push_back(f);
        std::printf("N=%d (%d rows a page)\n", f.n, f.rowsPerPage);
        std::printf("  model: ours %.2f ms, floor %.2f ms, ratio %.2f (goal <= 3)\n", f.model, f.modelFloor,
                    f.model / f.modelFloor);
        std::printf("  open:  %.2f ms\n", f.open);
        std::printf("  page:  ours %.3f ms, floor %.3f ms, ratio %.2f (goal <= 2)\n", f.page, f.pageFloor, f.page / f.pageFloor);
    }
    if (all.size() >= 2) {
        const Figures& small = all.front();
        const Figures& large = all.back();
        std::printf("page(%d) / page(%d): %.2f (goal <= 1.2)\n", large.n, small.n, large.page / small.page);
        const double hiddenRow = (large.open - small.open) / (large.n - small.n);
        const double drawnRow = large.pageFloor / (large.rowsPerPage + 1);
        std::printf("a row not shown: %.5f ms, a drawn row (floor) %.5f ms, ratio 1/%.0f (goal <= 1/50)\n", hiddenRow,
                    drawnRow, hiddenRow > 0 ? drawnRow / hiddenRow : 0.0);
    }
    return 0;
}
