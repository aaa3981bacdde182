// The inspection list's build and transformation at 10,000 listed files and 10,000 check records.
// The list is made by the real operator and builder (its rule parts come from a bench rule instead
// of a loaded pack); the transformation of its XML by the shipped KENSA.XSL through our XSLT call
// is compared with xsltproc on the same two files, each the best of several rounds taken in turns.
#include "XsltBench.h"

#include "BenchManagers.h"
#include "DeliveryTree.h"

#include <moldo/InspectListCreateOperator.h>
#include <moldo/InspectListCreaterImpl.h>
#include <moldo/LeafItem.h>
#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IThread.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XsltPlatform.h>

#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>
#include <win32/text.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace {

const unsigned int kProduct = 4093;
const unsigned int kFiles = 10000;
const unsigned int kReports = 10000;
const int kRounds = 5;

class BenchRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return nullptr; }
    using RuleImpl::setControlName;
};

// The list with the bench rule's builders in place of the loaded packs' ones.
class BenchList : public InspectListCreateOperator {
public:
    BenchList(const std::string& path, IRule* rule) : InspectListCreateOperator(path, SAVE_XML), m_rule(rule) {
        getProperties().setProperty("検査結果出力", MasterItem(1u));
        getProperties().setProperty("検査済のみ", MasterItem(1u));
    }

protected:
    // No loaded pack, so no guideline to name: the guideline master is not needed.
    bool createApplyRules(Xcs270XmlNode*) override { return true; }
    int _createChildren(std::list<IImageReadItem*>& children) override {
        Xcs270XmlNode root = rootElement();
        createInspectionList(&root, children);  // the condition text; no pack adds an item here
        for (const char* key : {"検査範囲", "検査リスト"}) {
            auto* builder = new InspectListCreaterImpl(m_rule);
            builder->setInfoKey(key);
            builder->setRootNode(root);
            builder->setProperties(&getProperties());
            children.push_back(new LeafItem<InspectListCreaterImpl>(this, builder, 1000));
        }
        return static_cast<int>(children.size());
    }

private:
    IRule* m_rule;
};

IMaster* loadMaster(const std::string& path, unsigned int number, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    auto* master = new IMaster(MASTER_TYPE{kProduct, number});
    if (!master->load(path, true)) std::fprintf(stderr, "cannot load %s\n", path.c_str());
    return master;
}

double secondsOf(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

namespace xslt_bench {

int run(const std::string& folder) {
    setenv("XDG_DATA_HOME", rz::join(folder, "data").c_str(), 1);
    CoreMain* core = CoreMain::getInstance();
    core->setActiveProductID(kProduct);
    const std::string master = CoreMain::getMasterPath(kProduct);
    rz::createFolderTree(rz::join(master, "CONF"));
    CopyFileA((std::string(SHIPPED_MASTER_DIR) + "/CONF/KENSA.XSL").c_str(), rz::join(master, "CONF/KENSA.XSL").c_str(), FALSE);

    auto* logging = new LoggingManager(MANAGER_TYPE{kProduct, MANAGER_LOGGING});
    auto* hierarchy = new HierarchyManager(MANAGER_TYPE{kProduct, MANAGER_HIERARCHY});
    auto* objects = new ObjectManager(MANAGER_TYPE{kProduct, MANAGER_OBJECT});
    auto* workArea = new WorkAreaManager(MANAGER_TYPE{kProduct, MANAGER_WORKAREA});
    auto* rules = new RulesFactoryImpl(MANAGER_TYPE{kProduct, MANAGER_RULES_FACTORY});
    BenchManagers managers({logging, hierarchy, objects, workArea, rules});
    logging->initialize();
    workArea->initialize();
    workArea->initWorkArea(new Properties());
    workArea->getProperties().setProperty("DataCheck", MasterItem(1u));
    auto* checkList = new CheckLogAppender(LoggingManager::CHECK_LOG);
    logging->removeCategory(LoggingManager::CHECK_LOG);
    logging->setAppender(LoggingManager::CHECK_LOG, checkList);
    {
        BenchRule rule;
        rule.setControlName("INDEX_B.XML");
        rule.setMaster(MASTER_STRUCT,
                       loadMaster(rz::join(folder, "STRUCT.XML"), MASTER_STRUCT,
                                  "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<StructMaster><example><roroz_object>"
                                  "<rorozID/><typename/><roletype/><regulation/></roroz_object></example>"
                                  "<roroz_object><rorozID>1202</rorozID><typename>管理ファイル</typename><roletype>5</roletype>"
                                  "<regulation>INDEX_B.XML</regulation></roroz_object>"
                                  "<roroz_object><rorozID>1205</rorozID><typename>成果データ</typename><roletype>1</roletype>"
                                  "</roroz_object></StructMaster>\n"));
        moldo_test::DeliveryTree tree(kProduct, *objects, *hierarchy);
        TreeNode* index = tree.add(nullptr, 1202, ROLE_REALFILE | ROLE_CONTROLFILE | ROLE_INSPECTIONINFO, "INDEX_B.XML");
        TreeNode* data = tree.add(index, 1203, ROLE_FOLDER, "DATA");
        std::vector<unsigned int> ids;
        for (unsigned int i = 0; i < kFiles; ++i) {
            IRoroz* file = tree.add(data, 1205, ROLE_REALFILE | ROLE_INSPECTIONINFO, "図面" + std::to_string(i) + ".P21")->getReference();
            auto& info = dynamic_cast<RorozInspectionInfo&>(file->getRole(ROLE_INSPECTIONINFO));
            info.setInspectionFlag(true);
            if (i % 3 == 0) info.setLabelInfo("確認済み" + std::to_string(i));
            info.setExistRedInfo(i % 7 == 0);
            ids.push_back(file->getID());
        }
        CheckLogAppender::ErrList reports;
        static const char* const evaluations[] = {Evaluation::Error, Evaluation::Warning, Evaluation::Info};
        for (unsigned int i = 0; i < kReports; ++i) {
            auto* record = new Properties();
            record->setProperty("CheckType", MasterItem(std::to_string(i % 4)));
            record->setProperty("NO", MasterItem(i + 1));
            record->setProperty("評価", MasterItem(std::string(evaluations[i % 3])));
            record->setProperty("メディア番号", MasterItem(1u));
            record->setProperty("ファイル名", MasterItem("図面" + std::to_string(i % kFiles) + ".P21"));
            record->setProperty("項目名", MasterItem(std::string("工事名称")));
            record->setProperty("要素内容", MasterItem(std::string("道路改良工事")));
            record->setProperty("メッセージ", MasterItem(std::string("値が基準に合っていません。")));
            record->setProperty("ObjectID", MasterItem(ids[i % kFiles]));
            reports.push_back(record);
        }
        checkList->replaceErrList(reports);

        const std::string xml = rz::join(folder, "KENSA.XML");
        const std::string xsl = rz::join(master, "CONF/KENSA.XSL");
        double build = 1e30, ours = 1e30, floor = 1e30;
        for (int round = 0; round < kRounds; ++round) {
            build = std::min(build, secondsOf([&] {
                BenchList list(xml, &rule);
                if (list.action(nullptr) != IThread::STATE_SUCCESS) std::fprintf(stderr, "the list was not written\n");
            }));
            floor = std::min(floor, secondsOf([&] {
                HANDLE child = rz::startHiddenProgram({XSLTPROC_PROGRAM, "-o", rz::osPath(rz::join(folder, "FLOOR.HTML")),
                                                       rz::osPath(xsl), rz::osPath(xml)});
                if (child == nullptr) {
                    std::fprintf(stderr, "xsltproc cannot be started\n");
                    return;
                }
                WaitForSingleObject(child, INFINITE);
                CloseHandle(child);
            }));
            ours = std::min(ours, secondsOf([&] {
                std::list<std::string> messages;
                if (!quenta::transformFile(xml, xsl, rz::join(folder, "KENSA.HTML"), messages))
                    for (const std::string& m : messages) std::fprintf(stderr, "%s\n", rz::toUtf8(m).c_str());
            }));
        }
        std::printf("inspection list, %u files and %u records, best of %d rounds\n", kFiles, kReports, kRounds);
        std::printf("%-44s ours %9.4f s\n", "document built and written as XML", build);
        const double ratio = ours / floor;
        std::printf("%-44s ours %9.4f s  floor %9.4f s  ratio %5.2f  goal <= 2.0  %s\n", "KENSA.XSL to HTML (xsltproc floor)",
                    ours, floor, ratio, ratio <= 2.0 ? "met" : "MISSED");
    }
    hierarchy->removeAll();
    objects->removeAll();
    return 0;
}

}  // namespace xslt_bench
