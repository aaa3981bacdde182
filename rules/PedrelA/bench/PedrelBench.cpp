// PedrelBench <empty folder> [sheets]: the unlisted objects of BORING/TEST, 20 per data folder (its DTDs, data
// sheets and their exchange data, a test folder with graphs and sketches, other files), registered
// by the soil-test pack's reader of unlisted files and by the engine's reader alone (the floor) on
// the same rule, masters and medium, in the same run, for 50, 100 and 200 data folders. The data
// folders and their data sheets stand in the tree as the management file's reader leaves them.
// Goals: ours <= 2 x the floor; time(4,000 files) <= 4.5 x time(1,000 files). Best of nine rounds:
// the machine may be shared.
// Then (alone with "sheets") the data-sheet check (disk-last 1003): 200 grouped-test sheets of 250 and of 500 elements
// through TSFileChecker::check, against `xmllint --valid --noout` of the same sheets beside the same
// DTD (one run for all 200), in the same run. Goals: <= 4 x the floor; time(500) <= 2.25 x time(250).
#include <pedrela/IrregularImageReader.h>
#include <pedrela/Rule.h>
#include <pedrela/TSFileChecker.h>

#include "BenchManagers.h"
#include "BenchMaster.h"
#include "BenchRootItem.h"
#include "BenchTiming.h"

#include <rulepack/PackPaths.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/IrregularImageReaderImpl.h>
#include <moldo/IrregularImageReaderItem.h>
#include <moldo/RuleImpl.h>
#include <moldo/RuleStructure.h>
#include <moldo/RulesFactoryImpl.h>
#include <moldo/SchemaMasterManagerImpl.h>

#include <brume/CoreMain.h>
#include <brume/StringUtil.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/SPEC_INFO.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace pa = mlit_doboku_kouji_BORING_TEST_H15_07;

const char* const kSpecClass = "国土交通省/土木/設計";
const unsigned int kProduct = 4094;
const int kRounds = 9;
const unsigned int kFolderCounts[] = {50, 100, 200};
// Per data folder: 4 DTDs, 6 data sheets and exchange data, a test folder with 4 graphs and 2
// sketches, 3 other files: 20 objects.
const char* const kFiles[] = {"T_IND_01.DTD", "T_GRP_01.DTD", "A1202___.DTD", "B0521___.DTD", "TS001001.PDF",
                              "TS001001.XML", "TS001002.PDF", "TS001002.XML", "TS001003.PDF", "TS001003.XML",
                              "TS001001/GR0001.JPG", "TS001001/GR0002.JPG", "TS001001/GR0003.JPG",
                              "TS001001/GR0004.JPG", "TS001001/SK01.JPG", "TS001001/SK02.JPG", "README.TXT",
                              "MEMO.TXT", "NOTE.PDF"};

void writeAll(const std::string& path, const std::string& text) {
    rz::createFolderTree(rz::parentPath(path));
    rz::writeFileAtomic(path, text);
}

// A product with the shipped master, the managers a registration needs (the media information for
// a fresh work area) and the soil-test rule; objects get the roles of their kinds in its structure
// master, as a reading gives them (a data folder relates its sheets' records).
class Product {
public:
    explicit Product(const std::string& folder) : m_folder(folder) {
        setenv("XDG_DATA_HOME", rz::osPath(rz::join(folder, "data")).c_str(), 1);
        CoreMain::getInstance()->setActiveProductID(kProduct);
        const std::string masters = CoreMain::getMasterPath(kProduct);
        bench::copyShippedMaster(SHIPPED_MASTER_DIR, masters);
        auto* logging = new LoggingManager(MANAGER_TYPE{kProduct, MANAGER_LOGGING});
        hierarchy = new HierarchyManager(MANAGER_TYPE{kProduct, MANAGER_HIERARCHY});
        objects = new ObjectManager(MANAGER_TYPE{kProduct, MANAGER_OBJECT});
        workArea = new WorkAreaManager(MANAGER_TYPE{kProduct, MANAGER_WORKAREA});
        auto* common = new CommonMasterManager(MANAGER_TYPE{kProduct, MANAGER_COMMON_MASTER});
        rules = new RulesFactoryImpl(MANAGER_TYPE{kProduct, MANAGER_RULES_FACTORY});
        auto* media = new MediaInfoManager(MANAGER_TYPE{kProduct, MANAGER_MEDIA_INFO});
        media->setMediaInfoRootPath(rz::join(folder, "mediainfo"));
        m_managers.reset(new BenchManagers({logging, hierarchy, objects, workArea, common, rules,
                                            new SchemaMasterManagerImpl(MANAGER_TYPE{kProduct, MANAGER_SCHEMA_MASTER}),
                                            media}));
        bench::setConfiguredMasters(*common, SHIPPED_MASTER_DIR, masters);
        logging->initialize();
        workArea->initialize();
        workArea->initWorkArea(new Properties());
        workArea->getProperties().setProperty("SpecClass", MasterItem(std::string(kSpecClass)));
        SPEC_INFO info;
        info.fileName = "GRNDTST.XML";
        info.specClass = kSpecClass;
        info.specKey = "H15_07";
        info.controlName = "GRNDTST.XML";
        info.ruleID = "1";
        rule = dynamic_cast<pa::Rule*>(rules->loadRule(kSpecClass, &info));
        m_structure = moldo::openMasterOperator<StructMasterOperator>(moldo::ruleMaster(rule, MASTER_STRUCT));
    }
    ~Product() {
        m_structure.reset();
        rules->reInitialize();
    }

    // A fresh reading of medium 1 over `medium` with `folders` data folders: the work area's entries
    // (folders as their work copies, files where they lie), BORING, BORING/TEST and the data
    // folders with their data sheets in the tree; the node of BORING/TEST.
    TreeNode* freshReading(const std::string& medium, const std::string& work, unsigned int folders) {
        workArea->initWorkArea(new Properties());
        Properties& settings = workArea->getProperties();
        for (const char* key : {"ImagePath", "ImagePathDisk1"}) settings.setProperty(key, MasterItem(medium));
        settings.setProperty("WorkPath", MasterItem(work));
        settings.setProperty("MediaNum", MasterItem(std::string("1")));
        settings.setProperty("SpecClass", MasterItem(std::string(kSpecClass)));
        hierarchy->removeAll();
        objects->reInitialize();
        TreeNode* root = hierarchy->appendChild(objects->create(ROROZ_TYPE{kProduct, 0, ROLE_ROOTFOLDER | ROLE_FOLDER}, 0), nullptr);
        const std::string copy = rz::join(work, "WORK/DISK1");
        TreeNode* boring = folder(root, 5000, "BORING", copy);
        TreeNode* test = folder(boring, 5003, "BORING/TEST", copy);
        for (unsigned int i = 1; i <= folders; ++i) {
            const std::string name = formatString("BRG%04u", i);
            TreeNode* data = folder(test, 5018, "BORING/TEST/" + name, copy);
            for (const char* sheet : {"TS001001.PDF", "TS001002.PDF", "TS001003.PDF"}) {
                hierarchy->appendChild(object(5019, ROLE_REALFILE, sheet), data);
            }
            entry(rz::join(copy, "BORING/TEST/" + name + "/TS001001"), 0);
            for (const char* file : kFiles) entry(rz::join(medium, "BORING/TEST/" + name + "/" + file), 3);
        }
        return test;
    }

    // The sheets' exchange data as registered below one data folder, each naming its file.
    std::vector<IRoroz*> sheets(const std::vector<std::string>& paths) {
        TreeNode* test = freshReading(rz::join(m_folder, "medium"), rz::join(m_folder, "work"), 1);
        TreeNode* data = test->getFirstChild();
        std::vector<IRoroz*> made;
        for (const std::string& path : paths) {
            IRoroz* sheet = object(5032, ROLE_REALFILE, rz::fileName(path));
            hierarchy->appendChild(sheet, data);
            static_cast<RorozRealFile&>(sheet->getRole(ROLE_REALFILE)).setOnlyPath(path);
            made.push_back(sheet);
        }
        return made;
    }

    unsigned int count(unsigned int kind) const {
        RorozIDFilter filter(kind, true);
        NodeIterator walk(hierarchy->getRoot(), true, &filter);
        unsigned int found = 0;
        while (walk.getNext() != nullptr) ++found;
        return found;
    }

    pa::Rule* rule = nullptr;

private:
    IRoroz* object(unsigned int kind, unsigned int roles, const std::string& name) {
        if (m_structure) roles |= m_structure->getRoleType(kind);
        IRoroz* made = objects->create(ROROZ_TYPE{kProduct, kind, roles}, 0);
        made->setName(name);
        return made;
    }
    WorkAreaManager::WorkAreaObject* entry(const std::string& path, uint32_t kind) {
        auto* made = new WorkAreaManager::WorkAreaObject();
        made->path = rz::upperPath(path);
        made->kind = kind;
        made->mediaNo = 1;
        workArea->appendObject(made);
        return made;
    }
    // A registered folder of the kind: its object below `parent` and its work copy's entry.
    TreeNode* folder(TreeNode* parent, unsigned int kind, const std::string& relative, const std::string& copy) {
        IRoroz* made = object(kind, ROLE_FOLDER, rz::fileName(relative));
        TreeNode* node = hierarchy->appendChild(made, parent);
        workArea->setObjectID(made->getID(), entry(rz::join(copy, relative), 0)->path);
        return node;
    }

    std::string m_folder;
    HierarchyManager* hierarchy = nullptr;
    ObjectManager* objects = nullptr;
    WorkAreaManager* workArea = nullptr;
    RulesFactoryImpl* rules = nullptr;
    std::unique_ptr<BenchManagers> m_managers;
    std::unique_ptr<StructMasterOperator> m_structure;
};

// The medium's data folders on disk, and their work copies (folders only, as a reading makes them).
void writeMedium(const std::string& medium, const std::string& work, unsigned int folders) {
    for (unsigned int i = 1; i <= folders; ++i) {
        const std::string name = formatString("BORING/TEST/BRG%04u", i);
        for (const char* file : kFiles) writeAll(rz::join(medium, name + "/" + file), "x");
        rz::createFolderTree(rz::join(work, "WORK/DISK1/" + name + "/TS001001"));
    }
}

// The engine's reader alone on the folder the pack's reader lists: every object registered as one
// outside the guideline.
class EngineAlone : public IrregularImageReaderImpl {
public:
    using IrregularImageReaderImpl::IrregularImageReaderImpl;

protected:
    bool getSelectFolderName(std::string& folder) override {
        if (!IrregularImageReaderImpl::getSelectFolderName(folder)) return false;
        folder = rz::pack::withFolderAfterMedium(folder, "BORING");
        return true;
    }
};

// One reading of the unlisted objects with the reader; its seconds.
double readOnce(Product& product, const std::string& medium, const std::string& work, unsigned int folders,
                IrregularImageReaderImpl* reader) {
    TreeNode* test = product.freshReading(medium, work, folders);
    return bench::secondsOf([&] {
        BenchRootItem job;
        reader->setSpecNode(test);
        reader->setMediaNum(1);
        job.children().push_back(new IrregularImageReaderItem(&job, reader, 0));
        job.buildChildren(job.children());
        if (!job.action()) std::fprintf(stderr, "the unlisted objects were not read\n");
    });
}

// A grouped-test sheet of about `elements` elements: its base items and one graph whose series holds
// the XY values, each value three elements.
std::string groupedSheet(unsigned int elements) {
    std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
                       "<!DOCTYPE グループ試験データシート SYSTEM \"T_GRP_01.DTD\">\r\n<グループ試験データシート><基礎情報>"
                       "<試験コード>0521</試験コード><試験名称>三軸圧縮試験</試験名称><調査件名>A</調査件名>"
                       "<試験開始年月日>2003-08-10</試験開始年月日><試験終了年月日>2003-08-12</試験終了年月日>"
                       "<試験者>B</試験者><地点名>BOR-1</地点名><フォルダ名>BRG0001</フォルダ名></基礎情報>"
                       "<グラフ><グラフ番号>1</グラフ番号><グラフタイトル>t</グラフタイトル>"
                       "<軸><軸番号>1</軸番号><軸の位置>01</軸の位置><タイトル名>x</タイトル名><最小値>0</最小値><最大値>10</最大値></軸>"
                       "<データ系列><データ項目番号>1</データ項目番号><使用するX軸番号>1</使用するX軸番号>"
                       "<使用するY軸番号>1</使用するY軸番号>";
    for (unsigned int i = 1; i * 3 + 26 <= elements; ++i) {
        text += formatString("<データ><データ番号>%u</データ番号><XY値>%u.5,-%u</XY値></データ>", i, i, i);
    }
    return text + "</データ系列></グラフ></グループ試験データシート>\r\n";
}

// The seconds of the data-sheet check of every sheet.
double checkSheets(Product& product, const std::vector<std::string>& paths) {
    std::vector<IRoroz*> sheets = product.sheets(paths);
    return bench::secondsOf([&] {
        for (IRoroz* sheet : sheets) {
            pa::TSFileChecker checker(product.rule, new CheckErrReporterImpl());
            checker.check(sheet);
            if (checker.getReturnValue() != 1) std::fprintf(stderr, "%s was not examined\n", sheet->getName().c_str());
        }
    });
}

void benchSheets(Product& product, const std::string& folder) {
    const unsigned int sizes[] = {250, 500};
    double ours[2];
    double floor[2];
    for (int size = 0; size < 2; ++size) {
        const std::string sheets = rz::join(folder, formatString("sheets%u", sizes[size]));
        const std::string dtd = rz::join(SHIPPED_MASTER_DIR, "DOBOKU/BORING/H15_07/BORING-TEST-SHEET/T_GRP_01.DTD");
        std::string text;
        rz::readWholeFile(rz::programPath(dtd), text);
        writeAll(rz::join(sheets, "T_GRP_01.DTD"), text);
        std::vector<std::string> paths;
        std::vector<std::string> lint = {XMLLINT_PROGRAM, "--valid", "--noout"};
        for (unsigned int i = 1; i <= 200; ++i) {
            paths.push_back(rz::join(sheets, formatString("T%04u.XML", i)));
            writeAll(paths.back(), groupedSheet(sizes[size]));
            lint.push_back(rz::osPath(paths.back()));
        }
        ours[size] = floor[size] = 1e30;
        for (int round = 0; round < 5; ++round) {
            bool failed = false;
            floor[size] = std::min(floor[size], bench::runProgram(lint, &failed));
            if (failed) std::fprintf(stderr, "xmllint did not validate the sheets: no floor\n");
            ours[size] = std::min(ours[size], checkSheets(product, paths));
        }
        const double ratio = ours[size] / floor[size];
        std::printf("200 sheets of %u elements: ours %8.4f s  xmllint %8.4f s  ratio %5.2f  goal <= 4.0  %s\n", sizes[size],
                    ours[size], floor[size], ratio, ratio <= 4.0 ? "met" : "MISSED");
    }
    const double growth = ours[1] / ours[0];
    std::printf("time(500) / time(250): ours %5.2f  xmllint %5.2f  goal <= 2.25  %s\n", growth, floor[1] / floor[0],
                growth <= 2.25 ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    const bool sheetsOnly = argc == 3 && std::string(argv[2]) == "sheets";
    if (argc != 2 && !sheetsOnly) {
        std::fprintf(stderr, "usage: PedrelBench <empty folder> [sheets]\n");
        return 2;
    }
    const std::string folder = rz::programPath(fs::absolute(argv[1]).string());
    Product product(folder);
    if (product.rule == nullptr) {
        std::fprintf(stderr, "the soil-test rule did not load\n");
        return 1;
    }
    if (sheetsOnly) {
        benchSheets(product, folder);
        return 0;
    }
    const std::string medium = rz::join(folder, "medium");
    const std::string work = rz::join(folder, "work");
    writeMedium(medium, work, 200);
    double ours[3];
    double floor[3];
    for (int size = 0; size < 3; ++size) {
        const unsigned int folders = kFolderCounts[size];
        ours[size] = floor[size] = 1e30;
        unsigned int taken = 0;
        unsigned int outside = 0;
        for (int round = 0; round < kRounds; ++round) {
            // the best of alternating fresh readings: the machine may be shared
            floor[size] = std::min(floor[size], readOnce(product, medium, work, folders, new EngineAlone(product.rule)));
            ours[size] = std::min(ours[size], readOnce(product, medium, work, folders, new pa::IrregularImageReader(product.rule)));
            taken = product.count(5030) + product.count(5031) + product.count(5040) + product.count(5033) +
                    product.count(5035) + product.count(5037);
            outside = product.count(999000) + product.count(999001);
        }
        const double ratio = ours[size] / floor[size];
        std::printf("%4u data folders, %5u files: ours %8.4f s  engine %8.4f s  ratio %5.2f  goal <= 2.0  %s\n", folders,
                    folders * 20, ours[size], floor[size], ratio, ratio <= 2.0 ? "met" : "MISSED");
        std::printf("  ours: %u soil-test objects, %u outside the guideline\n", taken, outside);
    }
    const double growth = ours[2] / ours[0];
    std::printf("time(4,000) / time(1,000): ours %5.2f  engine %5.2f  goal <= 4.5  %s\n", growth, floor[2] / floor[0],
                growth <= 4.5 ? "met" : "MISSED");
    benchSheets(product, folder);
    return 0;
}
