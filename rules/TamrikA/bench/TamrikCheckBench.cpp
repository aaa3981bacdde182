// TamrikCheckBench: the survey last checks over 5k and 20k values in one run: the overlap check of
// type "Y" (each value once per folder, 50 folders) and the final-existence check's collections
// (the recorded paths of the survey information records and the declared folders compared with
// them), against the floor: the engine's overlap check of type "N" on the same values. No value
// repeats, so nothing is reported. Prints the best of 31 rounds (the machine may be shared) of each
// and the ratios against the goal (20k <= 4.5 x 5k); a round runs both sizes one after the other,
// so that a change in the machine's load falls on both.
#include "BenchManagers.h"

#include <tamrika/OverlapSurveyChecker.h>
#include <tamrika/SurveyLastExistChecker.h>

#include <garnox/CheckerItem.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/OverlapChecker.h>
#include <moldo/RuleImpl.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const unsigned int kFolders = 50;
const unsigned int kProduct = 4470;

class BenchRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return nullptr; }
};

CheckerParam* oneRow(const std::vector<std::pair<std::string, std::string>>& values) {
    auto* items = new CheckerItems();
    for (const auto& value : values) items->append(new CheckerItem(value.first, value.second));
    auto* param = new CheckerParam();
    param->append(items);
    return param;
}

// The records of one run: `count` records under 50 folders, each holding one value of "副題".
class Records {
public:
    Records(const std::string& folder, unsigned int count) {
        std::string xml = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<root>";
        for (unsigned int i = 0; i < count; ++i) xml += "<f><副題>V" + std::to_string(i) + "</副題></f>";
        xml += "</root>\r\n";
        const std::string path = rz::join(folder, "RECORDS" + std::to_string(count) + ".XML");
        rz::writeFileAtomic(path, xml);
        std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
        document->load(path, false);
        m_control.setDomData(document.release());
        auto& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
        auto& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
        TreeNode* root = hierarchy.getRoot();
        if (root == nullptr) root = hierarchy.appendChild(objects.create(ROROZ_TYPE{kProduct, 6099, ROLE_FOLDER}, 0), nullptr);
        std::vector<TreeNode*> folders;
        for (unsigned int i = 0; i < kFolders; ++i) {
            IRoroz* made = objects.create(ROROZ_TYPE{kProduct, 6110, ROLE_FOLDER | ROLE_XMLDATA}, 0);
            made->setName("DATA_" + std::to_string(i + 1));
            folders.push_back(hierarchy.appendChild(made, root));
        }
        const Xcs270XmlNodeList elements = m_control.getDomData()->getDocument().getElementsByTagName("f");
        for (unsigned int i = 0; i < count; ++i) {
            IRoroz* record = objects.create(ROROZ_TYPE{kProduct, 6112, ROLE_XMLDATA}, 0);
            m_control.setDataNode(record->getID(), elements.item(static_cast<int>(i)));
            dynamic_cast<RorozXmlData&>(record->getRole(ROLE_XMLDATA)).setControlFile(&m_control);
            hierarchy.appendChild(record, folders[i % kFolders]);
            targets.push_back(record);
        }
    }
    std::vector<IRoroz*> targets;

private:
    ControlXmlFile m_control;
};

// The final-existence check's collections opened.
class ExistenceProbe : public maff_doboku_sekkei_survey_depend_H15_09::SurveyLastExistChecker {
public:
    using SurveyLastExistChecker::SurveyLastExistChecker;
    void declare(unsigned int count) {
        for (unsigned int i = 0; i < count; ++i) {
            const std::string numbered = "KITEN/DATA/DATA_" + std::to_string(i + 1);
            m_seikaInfoList.push_back({{0u, "KITEN"}, {1u, "KITEN/DATA"}, {2u, numbered}});
        }
    }
    void record(const std::vector<std::string>& paths) const {
        for (const std::string& path : paths) setSurveyInfoMap(path);
    }
    bool compare() const { return checkMain(); }
};

// The best time of each of the two sizes over 31 rounds, the sizes taking turns.
void best(const std::function<double(int)>& run, double (&fastest)[2]) {
    fastest[0] = fastest[1] = 1e30;
    for (int round = 0; round < 31; ++round) {
        for (int s = 0; s < 2; ++s) fastest[s] = std::min(fastest[s], run(s));
    }
}

template <class Checker>
double overlap(BenchRule& rule, const Records& records, const char* type) {
    Checker checker(&rule, new CheckErrReporterImpl());
    checker.setParam(oneRow({{"項目名", "副題"}, {"チェックタイプ", type}}));
    for (IRoroz* target : records.targets) checker.appentTarget(target);
    const auto start = std::chrono::steady_clock::now();
    checker.action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double existence(BenchRule& rule, unsigned int count) {
    ExistenceProbe checker(&rule, new CheckErrReporterImpl());
    checker.declare(count);
    std::vector<std::string> paths;
    for (unsigned int i = 0; i < count; ++i) paths.push_back("SURVEY/KITEN/DATA/DATA_" + std::to_string(i + 1));
    const auto start = std::chrono::steady_clock::now();
    checker.record(paths);
    checker.compare();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: TamrikCheckBench <empty folder>\n");
        return 2;
    }
    const std::string folder = rz::absolutePath(argv[1]);
    CoreMain::getInstance()->setActiveProductID(kProduct);
    BenchManagers managers({new HierarchyManager(MANAGER_TYPE{kProduct, MANAGER_HIERARCHY}),
                            new ObjectManager(MANAGER_TYPE{kProduct, MANAGER_OBJECT})});
    BenchRule rule;
    auto* schema = new IMaster(MASTER_TYPE{kProduct, MASTER_SCHEMA});
    if (!schema->load(rz::join(SHIPPED_MASTER_DIR, "DOBOKU/SURVEY/H15_03/SCHEMAMST.XML"), true)) {
        std::fprintf(stderr, "the schema master cannot be read\n");
        return 1;
    }
    rule.setMaster(MASTER_SCHEMA, schema);
    const unsigned int sizes[] = {5000, 20000};
    double survey[2] = {0, 0};
    double exist[2] = {0, 0};
    double floors[2] = {0, 0};
    std::printf("%-34s %9s %9s %7s\n", "values in 50 folders", "ours s", "floor s", "ratio");
    // the collections first, before the records of the overlap checks fill the heap
    best([&](int s) { return existence(rule, sizes[s]); }, exist);
    const Records small(folder, sizes[0]);
    const Records large(folder, sizes[1]);
    const Records* records[2] = {&small, &large};
    best([&](int s) { return overlap<OverlapChecker>(rule, *records[s], "N"); }, floors);
    best([&](int s) { return overlap<mlit_doboku_sekkei_survey_H15_03::OverlapSurveyChecker>(rule, *records[s], "Y"); },
         survey);
    for (int s = 0; s < 2; ++s) {
        const std::string tag = std::to_string(sizes[s]);
        std::printf("%-34s %9.4f %9.4f %7.2f\n", ("overlap Y, " + tag + " values").c_str(), survey[s], floors[s],
                    survey[s] / floors[s]);
        std::printf("%-34s %9.4f %9.4f %7.2f\n", ("final existence, " + tag + " paths").c_str(), exist[s], floors[s],
                    exist[s] / floors[s]);
    }
    const double surveyScale = survey[1] / survey[0];
    const double existScale = exist[1] / exist[0];
    std::printf("%-34s ratio %5.2f  goal <= 4.5  %s\n", "overlap Y time(20k) / time(5k)", surveyScale,
                surveyScale <= 4.5 ? "met" : "MISSED");
    std::printf("%-34s ratio %5.2f  goal <= 4.5  %s\n", "existence time(20k) / time(5k)", existScale,
                existScale <= 4.5 ? "met" : "MISSED");
    std::printf("%-34s ratio %5.2f  (the floor's own)\n", "floor time(20k) / time(5k)", floors[1] / floors[0]);
    return 0;
}
