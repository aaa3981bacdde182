// PedrelBench <empty folder>: the unlisted objects of BORING/TEST, 20 per data folder (its DTDs, data
// sheets and their exchange data, a test folder with graphs and sketches, other files), registered
// by the soil-test pack's reader of unlisted files and by the engine's reader alone (the floor) on
// the same rule, masters and medium, in the same run, for 50, 100 and 200 data folders. The data
// folders and their data sheets stand in the tree as the management file's reader leaves them.
// Goals: ours <= 2 x the floor; time(4,000 files) <= 4.5 x time(1,000 files). Best of nine rounds:
// the machine may be shared.
#include <pedrela/IrregularImageReader.h>
#include <pedrela/Rule.h>

#include "BenchManagers.h"
#include "BenchMaster.h"
#include "BenchRootItem.h"
#include "BenchTiming.h"

#include <rulepack/PackPaths.h>

#include <moldo/IrregularImageReaderImpl.h>
#include <moldo/IrregularImageReaderItem.h>
#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>
#include <moldo/SchemaMasterManagerImpl.h>

#include <brume/CoreMain.h>
#include <brume/StringUtil.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SPEC_INFO.h>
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

// A product with the shipped master, the managers a registration needs and the soil-test rule.
class Product {
public:
    explicit Product(const std::string& folder) {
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
        m_managers.reset(new BenchManagers({logging, hierarchy, objects, workArea, common, rules,
                                            new SchemaMasterManagerImpl(MANAGER_TYPE{kProduct, MANAGER_SCHEMA_MASTER})}));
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
    }
    ~Product() { rules->reInitialize(); }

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
        TreeNode* test = folder(boring, 5012, "BORING/TEST", copy);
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

    HierarchyManager* hierarchy = nullptr;
    ObjectManager* objects = nullptr;
    WorkAreaManager* workArea = nullptr;
    RulesFactoryImpl* rules = nullptr;
    std::unique_ptr<BenchManagers> m_managers;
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: PedrelBench <empty folder>\n");
        return 2;
    }
    const std::string folder = rz::programPath(fs::absolute(argv[1]).string());
    Product product(folder);
    if (product.rule == nullptr) {
        std::fprintf(stderr, "the soil-test rule did not load\n");
        return 1;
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
    return 0;
}
