// The order-drawing register's opening over N generated drawings (the subject's start and the
// observer's initList into the dialog's grid) beside a floor that puts the same five pages of
// texts and every row's data and colour into the same grid from a table prepared beforehand.
// Goals: open <= 3 x floor, and open(20,000) <= 4.5 x open(5,000) (nothing searched per row).
// Every figure is the best of three runs.
//
// With "sort": a heading sort and the refill of the rows, by the text element 図面名 and by
// "対象" (the ticks, half of the drawings on the save list), beside a floor that sorts the same
// keys prepared beforehand with a stable sort and writes the same grid from a table. Goals:
// sort <= 3 x floor, and sort(20,000) <= 4.5 x sort(5,000) (the save list read once per sort).
//
// With "renumber": the controller's renumbering of every drawing (one macro of XML updates, each
// announced and refreshed in its row) beside a floor that writes the same numbers straight into
// each drawing's XML data. Goals: renumber <= 5 x floor, and renumber(20,000) <= 4.5 x
// renumber(5,000) (a notification finds its row without a scan).
//
//     TarrowRegisterBench [sort|renumber] [N...]      (5000 20000 by default)
#include "../tests/support/OneRule.h"
#include "../tests/support/RegisterMasters.h"

#include <tarrow/Command.h>
#include <tarrow/HacchuzuXmlObserver.h>
#include <tarrow/HacchuzuXmlSubject.h>
#include <tarrow/HacchuzuXmlWndController.h>
#include <tarrow/HacchuzuXmlWndFactory.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/ResourceManager.h>
#include <tarrow/TarrowChangeManager.h>
#include <tarrow/TarrowCommandUtils.h>
#include <tarrow/WndManager.h>

#include <CHacchuzuXmlViewDlg.h>
#include <CMediaReadSheet.h>

#include <brume/CoreMain.h>
#include <fennix/CommandParameter.h>
#include <fennix/ControllerManager.h>
#include <fennix/TParameter.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterManager.h>
#include <garnox/WorkAreaManager.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozXmlData.h>
#include <tholm/DmSchemaMasterManager.h>
#include <tholm/DmWorkAreaManager.h>

#include <grid/VSFlexGrid.h>
#include <grid/grid.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const unsigned int kProduct = 4001;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class OneDmSchema : public DmSchemaMasterManager {
public:
    explicit OneDmSchema(MANAGER_TYPE type) : DmSchemaMasterManager(type) {}
    void initialize() override {}
    void reInitialize() override {}
    SchemaMaster* getMaster(unsigned int) override { return master; }
    SchemaMaster* getMaster(const std::string&) override { return master; }
    SchemaMaster* master = nullptr;
};

class NoSchemas : public SchemaMasterManager {
public:
    explicit NoSchemas(MANAGER_TYPE type) : SchemaMasterManager(type) {}
    void initialize() override {}
    void reInitialize() override {}
    SchemaMaster* getMaster(unsigned int) override { return nullptr; }
    SchemaMaster* getMaster(const std::string&) override { return nullptr; }
};

class DrawingRules : public tarrow_test::OneRuleFactory {
public:
    using OneRuleFactory::OneRuleFactory;
    IRule* getDmIRuleByRorozID(unsigned int) override { return &rule; }
};

// The product's managers and a register of `n` drawings, every one on the save list.
struct World {
    explicit World(int n) {
        core->setActiveProductID(kProduct);
        add(MANAGER_LOGGING, new LoggingManager(MANAGER_TYPE{kProduct, MANAGER_LOGGING}));
        add(MANAGER_COMMAND_FACTORY, new TarrowCommandUtils(MANAGER_TYPE{kProduct, MANAGER_COMMAND_FACTORY}));
        add(MANAGER_CHANGE, new TarrowChangeManager(MANAGER_TYPE{kProduct, MANAGER_CHANGE}));
        add(MANAGER_WINDOW, new WndManager(MANAGER_TYPE{kProduct, MANAGER_WINDOW}));
        add(MANAGER_RESOURCE, new ResourceManager(MANAGER_TYPE{kProduct, MANAGER_RESOURCE}));
        add(MANAGER_COMMON_MASTER, new CommonMasterManager(MANAGER_TYPE{kProduct, MANAGER_COMMON_MASTER}));
        auto* reading = new WorkAreaManager(MANAGER_TYPE{kProduct, MANAGER_WORKAREA});
        reading->setProperties(new Properties());
        add(MANAGER_WORKAREA, reading);
        work = new DmWorkAreaManager(MANAGER_TYPE{kProduct, MANAGER_DM_WORKAREA});
        work->setProperties(new Properties());
        add(MANAGER_DM_WORKAREA, work);
        work->initSaveList();
        objects = new DmObjectManager(MANAGER_TYPE{kProduct, MANAGER_DM_OBJECT});
        add(MANAGER_DM_OBJECT, objects);
        tree = new DmHierarchyManager(MANAGER_TYPE{kProduct, MANAGER_DM_HIERARCHY});
        add(MANAGER_DM_HIERARCHY, tree);
        schemas = new OneDmSchema(MANAGER_TYPE{kProduct, MANAGER_DM_SCHEMA_MASTER});
        add(MANAGER_DM_SCHEMA_MASTER, schemas);
        add(MANAGER_SCHEMA_MASTER, new NoSchemas(MANAGER_TYPE{kProduct, MANAGER_SCHEMA_MASTER}));
        rules = new DrawingRules(MANAGER_TYPE{kProduct, MANAGER_RULES_FACTORY});
        add(MANAGER_RULES_FACTORY, rules);
        folder = rz::makePrivateFolder("register-bench-");
        const std::string schemaPath = rz::join(folder, "SCHEMA.XML");
        rz::writeFileAside(schemaPath, tarrow_test::drawingSchema(true));
        rz::writeFileAside(rz::join(folder, "STRUCT.XML"), tarrow_test::kRegisterStruct);
        schema = std::make_unique<SchemaMaster>(MASTER_TYPE{kProduct, MASTER_SCHEMA});
        schema->load(schemaPath, true);
        schemas->master = schema.get();
        auto* ruleSchema = new SchemaMaster(MASTER_TYPE{kProduct, MASTER_SCHEMA});
        ruleSchema->load(schemaPath, true);
        rules->rule.masters[MASTER_SCHEMA] = ruleSchema;
        auto* structure = new IMaster(MASTER_TYPE{kProduct, MASTER_STRUCT});
        structure->load(rz::join(folder, "STRUCT.XML"), true);
        rules->rule.masters[MASTER_STRUCT] = structure;

        IRoroz* root = objects->create(ROROZ_TYPE{kProduct, 2000, ROLE_FOLDER}, 0);
        tree->appendChild(root, nullptr);
        IRoroz* file = objects->create(ROROZ_TYPE{kProduct, tarrow_test::kRegisterKind, ROLE_CONTROLFILE | ROLE_XMLDATA}, 0);
        tree->appendChild(file, root->getTreeMainRef());
        for (int i = 0; i < n; ++i) {
            IRoroz* drawing = objects->create(ROROZ_TYPE{kProduct, tarrow_test::kDrawing, ROLE_REALFILE | ROLE_XMLDATA}, 0);
            auto& data = dynamic_cast<DmRorozXmlData&>(drawing->getRole(ROLE_XMLDATA));
            data.setSectionType(2);
            data.initData();
            data.setData("図面名", "図面" + std::to_string(i));
            data.setData("図面番号", std::to_string(i % 999 + 1));
            data.setData("ライフサイクル", std::string("D"));
            dynamic_cast<RorozRealFile&>(drawing->getRole(ROLE_REALFILE))
                .setPath(rz::join(folder, "D" + std::to_string(i) + ".P21"));
            tree->appendChild(drawing, root->getTreeMainRef());
        }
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

    CoreMain* core = CoreMain::getInstance();
    std::vector<std::pair<unsigned int, RorozManager*>> added;
    DmWorkAreaManager* work = nullptr;
    DmObjectManager* objects = nullptr;
    DmHierarchyManager* tree = nullptr;
    OneDmSchema* schemas = nullptr;
    DrawingRules* rules = nullptr;
    std::unique_ptr<SchemaMaster> schema;
    std::string folder;
};

struct Figures {
    int n;
    double open;
    double floor;
};

// One grid row of the floor's table.
struct Row {
    long id;
    std::vector<std::string> texts;
};

// The table of the rows as the grid shows them now: five pages of texts, every row's id.
std::vector<Row> tableOf(CVSFlexGrid& grid) {
    const long cols = grid.GetCols();
    const long page = grid.GetBottomRow() - grid.GetTopRow();
    std::vector<Row> table;
    for (long r = 1; r < grid.GetRows(); ++r) {
        Row row{grid.GetRowData(r).deref().asLong(), {}};
        if (r <= 5 * page + 1)
            for (long c = 1; c < cols; ++c) row.texts.push_back(std::string(grid.GetTextMatrix(r, c)));
        table.push_back(std::move(row));
    }
    return table;
}

// The floor's grid writes: the rows, their texts, data, tick and colour.
void writeTable(CVSFlexGrid& grid, const std::vector<Row>& table) {
    const long cols = grid.GetCols();
    grid.SetRows(static_cast<long>(table.size()) + 1);
    for (size_t i = 0; i < table.size(); ++i) {
        const long r = static_cast<long>(i) + 1;
        for (size_t c = 0; c < table[i].texts.size(); ++c)
            grid.SetTextMatrix(r, static_cast<long>(c) + 1, table[i].texts[c].c_str());
        grid.SetRowData(r, COleVariant::i4(table[i].id));
        grid.SetCell(rz::grid::kCellChecked, r, 0, r, 0, COleVariant::i4(rz::grid::kChecked));
        grid.SetCell(rz::grid::kCellForeColor, r, 2, r, cols - 1, COleVariant::i4(0x010101));
    }
}

struct SortFigures {
    int n;
    double text, textFloor, ticks, ticksFloor;
};

// A confirmed heading sort as the controller hands it to the subject: the next state, then the
// sort request, which sorts the list and refills the rows.
double sortBy(HacchuzuXmlSubject& subject, const std::string& element) {
    const auto t0 = Clock::now();
    subject.setSortDirection(1);
    CommandParameter bag(COMMAND_TYPE{kProduct, Command::DmSort, 0});
    bag.setParameter("ElementName", new TParameter<std::string>(element));
    subject.update(&bag);
    return msSince(t0);
}

// The floor of a sort: the same keys, prepared, stably sorted, then the grid written from the
// table of the sorted rows (taken from the grid beforehand).
template <class Key>
double sortFloor(CVSFlexGrid& grid, std::vector<std::pair<Key, unsigned int>> keys, const std::vector<Row>& sorted) {
    grid.SetRows(1);
    const auto t0 = Clock::now();
    std::stable_sort(keys.begin(), keys.end(),
                     [](const std::pair<Key, unsigned int>& a, const std::pair<Key, unsigned int>& b) { return a.first < b.first; });
    writeTable(grid, sorted);
    const double spent = msSince(t0);
    // the sorted keys are looked at, so the sort stays
    if (!keys.empty() && keys.front().second == 0) std::printf(" ");
    return spent;
}

SortFigures runSort(int n) {
    World world(n);
    tarrow::ResourceHandleGuard resources;
    CHacchuzuXmlViewDlg dialog;
    dialog.Create(CHacchuzuXmlViewDlg::IDD, nullptr);
    auto* subject = new HacchuzuXmlSubject(kProduct);
    auto* observer = new HacchuzuXmlObserver;
    subject->attachObserver(observer);
    observer->setTargetWindow(&dialog);
    subject->initUpdate();
    std::vector<unsigned int> half;
    std::vector<std::pair<std::string, unsigned int>> names;
    std::vector<std::pair<int, unsigned int>> ticks;
    for (unsigned int id : subject->getList()) {
        IRoroz* drawing = world.objects->getIRoroz(id);
        auto& data = dynamic_cast<DmRorozXmlData&>(drawing->getRole(ROLE_XMLDATA));
        names.emplace_back(data.getData("図面名"), id);
        const bool saved = id % 2 == 0;
        if (saved) half.push_back(id);
        ticks.emplace_back(saved ? 0 : 1, id);
    }
    world.work->setSaveList(half);

    SortFigures f{n, 0, 0, 0, 0};
    f.text = sortBy(*subject, "図面名");
    const std::vector<Row> byName = tableOf(dialog.m_grid);
    f.textFloor = sortFloor(dialog.m_grid, names, byName);
    subject->setSortDirection(0);
    f.ticks = sortBy(*subject, "対象");
    const std::vector<Row> byTick = tableOf(dialog.m_grid);
    f.ticksFloor = sortFloor(dialog.m_grid, ticks, byTick);
    delete subject;
    dialog.DestroyWindow();
    return f;
}

Figures run(int n) {
    World world(n);
    tarrow::ResourceHandleGuard resources;
    CHacchuzuXmlViewDlg dialog;
    dialog.Create(CHacchuzuXmlViewDlg::IDD, nullptr);
    auto* subject = new HacchuzuXmlSubject(kProduct);
    auto* observer = new HacchuzuXmlObserver;
    subject->attachObserver(observer);
    observer->setTargetWindow(&dialog);

    auto t0 = Clock::now();
    subject->initUpdate();
    const double open = msSince(t0);

    // the floor: the same grid, its headings, five pages of texts and every row's data and colour
    CVSFlexGrid& grid = dialog.m_grid;
    const std::vector<Row> table = tableOf(grid);
    grid.SetRows(1);
    t0 = Clock::now();
    writeTable(grid, table);
    const double floor = msSince(t0);
    delete subject;
    dialog.DestroyWindow();
    return Figures{n, open, floor};
}

struct RenumberFigures {
    int n;
    double renumber;
    double floor;
};

RenumberFigures runRenumber(int n) {
    World world(n);
    world.add(MANAGER_CONTROLLER, new ControllerManager(MANAGER_TYPE{kProduct, MANAGER_CONTROLLER}));
    tarrow::ResourceHandleGuard resources;
    CMediaReadSheet sheet;
    HacchuzuXmlWndFactory factory;
    WindowManager::WindowType record = factory.createWindow(0);
    auto* dialog = dynamic_cast<CHacchuzuXmlViewDlgEx*>(record.wnd);
    auto* controller = dynamic_cast<HacchuzuXmlWndController*>(record.mvc.controller);
    RenumberFigures f{n, 0, 0};
    if (dialog == nullptr || controller == nullptr) return f;
    dialog->setSheet(&sheet);
    dialog->Create(CHacchuzuXmlViewDlg::IDD, nullptr);

    // the floor: the numbers the renumbering gives, row by row, written into the data directly;
    // then the former numbers back, so that the renumbering changes every one of them again
    CVSFlexGrid& grid = dialog->m_grid;
    std::vector<std::pair<DmRorozXmlData*, std::string>> numbers, former;
    for (long r = 1; r < grid.GetRows(); ++r) {
        IRoroz* drawing = world.objects->getIRoroz(static_cast<unsigned int>(grid.GetRowData(r).deref().asLong()));
        auto& data = dynamic_cast<DmRorozXmlData&>(drawing->getRole(ROLE_XMLDATA));
        numbers.emplace_back(&data, std::to_string(r));
        former.emplace_back(&data, data.getData("図面番号"));
    }
    auto t0 = Clock::now();
    for (auto& number : numbers) number.first->setData("図面番号", number.second);
    f.floor = msSince(t0);
    for (auto& number : former) number.first->setData("図面番号", number.second);

    t0 = Clock::now();
    controller->onRenumber();
    f.renumber = msSince(t0);
    // the result is looked at, so that nothing of it is skipped
    if (numbers.back().first->getData("図面番号") != numbers.back().second) std::printf("renumbering incomplete\n");
    dialog->DestroyWindow();
    factory.destroyWindow(record);
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    const bool sorting = argc > 1 && std::string(argv[1]) == "sort";
    const bool renumbering = argc > 1 && std::string(argv[1]) == "renumber";
    for (int i = sorting || renumbering ? 2 : 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {5000, 20000};
    if (renumbering) {
        std::vector<RenumberFigures> all;
        for (int n : sizes) {
            // the best of three runs of each figure: the machine may be shared
            RenumberFigures f = runRenumber(n);
            for (int again = 0; again < 2; ++again) {
                const RenumberFigures g = runRenumber(n);
                f.renumber = std::min(f.renumber, g.renumber);
                f.floor = std::min(f.floor, g.floor);
            }
            all.push_back(f);
            std::printf("N=%d: renumber %.2f ms, floor %.2f ms, ratio %.2f (goal <= 5)\n", f.n, f.renumber, f.floor,
                        f.renumber / f.floor);
        }
        if (all.size() >= 2)
            std::printf("renumber(%d) / renumber(%d): %.2f (goal <= 4.5)\n", all.back().n, all.front().n,
                        all.back().renumber / all.front().renumber);
        return 0;
    }
    if (sorting) {
        std::vector<SortFigures> all;
        for (int n : sizes) {
            // the best of three runs of each figure: the machine may be shared
            SortFigures f = runSort(n);
            for (int again = 0; again < 2; ++again) {
                const SortFigures g = runSort(n);
                f.text = std::min(f.text, g.text);
                f.textFloor = std::min(f.textFloor, g.textFloor);
                f.ticks = std::min(f.ticks, g.ticks);
                f.ticksFloor = std::min(f.ticksFloor, g.ticksFloor);
            }
            all.push_back(f);
            std::printf("N=%d: by text %.2f ms, floor %.2f ms, ratio %.2f; by the ticks %.2f ms, floor %.2f ms, ratio %.2f"
                        " (goal <= 3)\n",
                        f.n, f.text, f.textFloor, f.text / f.textFloor, f.ticks, f.ticksFloor, f.ticks / f.ticksFloor);
        }
        if (all.size() >= 2)
            std::printf("sort(%d) / sort(%d): by text %.2f, by the ticks %.2f (goal <= 4.5)\n", all.back().n, all.front().n,
                        all.back().text / all.front().text, all.back().ticks / all.front().ticks);
        return 0;
    }
    std::vector<Figures> all;
    for (int n : sizes) {
        Figures f = run(n);
        for (int again = 0; again < 2; ++again) {
            const Figures g = run(n);
            f.open = std::min(f.open, g.open);
            f.floor = std::min(f.floor, g.floor);
        }
        all.push_back(f);
        std::printf("N=%d: open %.2f ms, floor %.2f ms, ratio %.2f (goal <= 3)\n", f.n, f.open, f.floor, f.open / f.floor);
    }
    if (all.size() >= 2)
        std::printf("open(%d) / open(%d): %.2f (goal <= 4.5)\n", all.back().n, all.front().n,
                    all.back().open / all.front().open);
    return 0;
}
