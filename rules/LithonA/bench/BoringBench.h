// What the benchmarks of the boring-log packs share: a product with a copy of the shipped master,
// the managers a check needs and the BORING.XML rule of one edition loaded through the rules
// factory; the boring records of BORING.XML as objects of the delivery tree; and the floor,
// `xmllint --valid --noout` on a copy of the file beside its DTD; and the rounds that time the check,
// the validated load alone and the floor on files of 5,000 and 20,000 records.
#pragma once

#include "BenchManagers.h"
#include "BenchMaster.h"
#include "BenchTiming.h"

#include <rulepack/ValidatedCopy.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>
#include <moldo/SchemaMasterManagerImpl.h>

#include <brume/CoreMain.h>
#include <brume/StringUtil.h>
#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SPEC_INFO.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace boring_bench {

const unsigned int kProduct = 4093;
const unsigned int kBoringRecord = 5005;

inline void writeText(const std::string& path, const std::string& text) {
    rz::createFolderTree(rz::parentPath(path));
    rz::writeFileAtomic(path, text);
}

inline std::string readText(const std::string& path) {
    std::string text;
    rz::readWholeFile(path, text);
    return text;
}

// The colour and observation-article records of the core information, `count` of each, their
// depths rising by `step`: the same in every version.
inline std::string colourAndArticleRecords(int count, double step) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += formatString("<色調><色調_下端深度>%.2f</色調_下端深度><色調_色調名>暗灰</色調_色調名></色調>", (i + 1) * step);
    }
    for (int i = 0; i < count; ++i) {
        text += formatString("<観察記事><観察記事_上端深度>%.2f</観察記事_上端深度><観察記事_下端深度>%.2f</観察記事_下端深度>"
                             "<観察記事_記事>細砂混じり、含水中位</観察記事_記事></観察記事>",
                             i * step, (i + 1) * step);
    }
    return text;
}

// A product with the shipped master, the managers a check needs and the rule of the edition's
// BORING.XML.
struct Product {
    Product(const std::string& folder, const std::string& specKey) {
        CoreMain* core = CoreMain::getInstance();
        core->setActiveProductID(kProduct);
        masters = CoreMain::getMasterPath(kProduct);
        bench::copyShippedMaster(SHIPPED_MASTER_DIR, masters);
        logging = new LoggingManager(MANAGER_TYPE{kProduct, MANAGER_LOGGING});
        hierarchy = new HierarchyManager(MANAGER_TYPE{kProduct, MANAGER_HIERARCHY});
        objects = new ObjectManager(MANAGER_TYPE{kProduct, MANAGER_OBJECT});
        workArea = new WorkAreaManager(MANAGER_TYPE{kProduct, MANAGER_WORKAREA});
        auto* common = new CommonMasterManager(MANAGER_TYPE{kProduct, MANAGER_COMMON_MASTER});
        rules = new RulesFactoryImpl(MANAGER_TYPE{kProduct, MANAGER_RULES_FACTORY});
        managers = std::make_unique<BenchManagers>(std::vector<RorozManager*>{
            logging, hierarchy, objects, workArea, common, rules,
            new SchemaMasterManagerImpl(MANAGER_TYPE{kProduct, MANAGER_SCHEMA_MASTER})});
        bench::setConfiguredMasters(*common, SHIPPED_MASTER_DIR, masters);
        logging->initialize();
        workArea->initialize();
        rz::createFolderTree(rz::join(folder, "work/WORK"));
        workArea->initWorkArea(new Properties());
        workArea->getProperties().setProperty("WorkPath", MasterItem(rz::join(folder, "work")));
        workArea->getProperties().setProperty("SpecClass", MasterItem(std::string("国土交通省/土木/設計")));
        SPEC_INFO info;
        info.fileName = "BORING.XML";
        info.specClass = "国土交通省/土木/設計";
        info.specKey = specKey;
        info.controlName = "BORING.XML";
        info.ruleID = "1";
        rule = dynamic_cast<RuleImpl*>(rules->loadRule(info.specClass, &info));
    }
    ~Product() {
        CoreMain::getInstance()->setActiveProductID(kProduct);
        rules->reInitialize();
    }

    // BORING.XML with the boring records of serials 1 to `count` (the first for the data file
    // checked), each an object of the boring-record kind under the root of the delivery tree.
    IRoroz* boringRecords(const std::string& path, int count, const std::function<std::string(int)>& record) {
        std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<BORING>";
        for (int i = 1; i <= count; ++i) text += record(i);
        writeText(path, text + "</BORING>\r\n");
        XmlDOMDocument* document = XmlDocumentFactory::createDocument();
        document->load(path, false);
        control.setPath(path);
        control.setDomData(document);
        hierarchy->appendChild(objects->create(ROROZ_TYPE{kProduct, 0, ROLE_FOLDER}, 0), nullptr);
        const Xcs270XmlNodeList list = document->getDocument().getDocumentElement().getElementsByTagName("ボーリング情報");
        IRoroz* first = nullptr;
        // the length walks the whole list and leaves the list's place at its end: asked once
        const int length = list.getLength();
        for (int i = 0; i < length; ++i) {
            IRoroz* object =
                objects->create(ROROZ_TYPE{kProduct, kBoringRecord, ROLE_REALFILE | ROLE_XMLDATA | ROLE_RELATE}, 0);
            object->setName("ボーリング情報");
            control.setDataNode(object->getID(), list.item(i));
            auto& data = dynamic_cast<RorozXmlData&>(object->getRole(ROLE_XMLDATA));
            data.setControlFile(&control);
            data.setSectionType(2);
            hierarchy->appendChild(object, hierarchy->getRoot());
            if (first == nullptr) first = object;
        }
        return first;
    }

    size_t reportCount() {
        Category* category = logging->getCategory(LoggingManager::CHECK_LOG);
        auto* list = category == nullptr ? nullptr
                                         : dynamic_cast<CheckLogAppender*>(category->getAppender(LoggingManager::CHECK_LOG));
        return list == nullptr ? 0 : list->copyErrList().size();
    }

    std::string masters;
    // BORING.XML; its objects go with the managers, before it
    ControlXmlFile control;
    std::unique_ptr<BenchManagers> managers;
    LoggingManager* logging = nullptr;
    HierarchyManager* hierarchy = nullptr;
    ObjectManager* objects = nullptr;
    WorkAreaManager* workArea = nullptr;
    RulesFactoryImpl* rules = nullptr;
    RuleImpl* rule = nullptr;
};

// The floor's copy of the file beside the guideline's DTD as shipped (its text declaration tells
// xmllint the encoding).
inline std::string floorCopy(const std::string& folder, const std::string& file, const std::string& dtd) {
    const std::string copy = rz::join(folder, rz::fileName(file));
    writeText(copy, readText(file));
    writeText(rz::join(folder, rz::fileName(dtd)), readText(dtd));
    return copy;
}

inline double lint(const std::string& file) {
    bool failed = false;
    const double seconds = bench::runProgram({XMLLINT_PROGRAM, "--valid", "--noout", rz::osPath(file)}, &failed);
    if (failed) std::fprintf(stderr, "xmllint did not validate %s: no floor\n", file.c_str());
    return seconds;
}

inline void compare(const std::string& what, double ours, double floor, double goal) {
    const double ratio = ours / floor;
    std::printf("%-44s ours %8.4f s  floor %8.4f s  ratio %5.2f  goal <= %.1f  %s\n", what.c_str(), ours, floor, ratio,
                goal, ratio <= goal ? "met" : "MISSED");
}

// Writes the data files of 5,000 and 20,000 records (`bedXml(records)`) into the medium and times,
// best of five rounds, the check of each by a checker of the kind given (with `target`, the first
// boring record, pointing at it), the validated load alone and the floor, then prints them against
// the goals: each size <= 2 x the floor, time(20,000) <= 4.5 x time(5,000).
template <class Checker>
void measure(Product& product, const std::string& folder, const std::string& medium, IRoroz* target,
             const std::string& dtd, int boringRecords, const std::function<std::string(int)>& bedXml) {
    auto& file = dynamic_cast<RorozRealFile&>(target->getRole(ROLE_REALFILE));
    const int sizes[2] = {5000, 20000};
    double ours[2] = {1e30, 1e30};
    double loads[2] = {1e30, 1e30};
    double floor[2] = {1e30, 1e30};
    std::string paths[2];
    std::string lintPaths[2];
    for (int s = 0; s < 2; ++s) {
        paths[s] = rz::join(medium, formatString("DATA%d/BED0001.XML", sizes[s]));
        writeText(paths[s], bedXml(sizes[s]));
        lintPaths[s] = floorCopy(rz::join(folder, formatString("lint%d", sizes[s])), paths[s], dtd);
    }
    for (int round = 0; round < 5; ++round) {
        for (int s = 0; s < 2; ++s) {
            floor[s] = std::min(floor[s], lint(lintPaths[s]));
            file.setOnlyPath(paths[s]);
            product.logging->reset();
            Checker checker(product.rule, new CheckErrReporterImpl);
            ours[s] = std::min(ours[s], bench::secondsOf([&] { checker.check(target); }));
            loads[s] = std::min(loads[s], bench::secondsOf([&] {
                rz::pack::ValidatedCopy copy;
                if (copy.load(paths[s], dtd, rz::fileName(dtd)) != rz::pack::ValidatedCopy::LOADED) {
                    std::fprintf(stderr, "the validated load failed\n");
                }
            }));
            if (round == 0) {
                std::printf("%d records: %s, %zu reports, %lld bytes\n", sizes[s],
                            checker.getReturnValue() == 1 ? "walked" : "NOT WALKED", product.reportCount(),
                            static_cast<long long>(rz::fileSize(paths[s])));
            }
        }
    }
    for (int s = 0; s < 2; ++s) {
        compare(formatString("check, %d records, %d boring records", sizes[s], boringRecords), ours[s], floor[s], 2.0);
        std::printf("%-44s load %8.4f s  floor %8.4f s  ratio %5.2f\n",
                    formatString("  of which the validated load, %d", sizes[s]).c_str(), loads[s], floor[s],
                    loads[s] / floor[s]);
    }
    compare("time(20,000) against 4.5 x time(5,000)", ours[1], 4.5 * ours[0], 1.0);
    std::printf("%-44s ours %8.2f    floor %8.2f\n", "time(20,000) / time(5,000)", ours[1] / ours[0],
                floor[1] / floor[0]);
}

// The benchmark's folders of data, configuration and temporary files, below its own folder.
inline void useFolder(const std::string& folder) {
    rz::createFolderTree(rz::join(folder, "tmp"));
    setenv("ROROZ_APP_DIR", APP_DIR, 1);
    setenv("XDG_DATA_HOME", rz::osPath(rz::join(folder, "data")).c_str(), 1);
    setenv("XDG_CONFIG_HOME", rz::osPath(rz::join(folder, "config")).c_str(), 1);
    setenv("TMPDIR", rz::osPath(rz::join(folder, "tmp")).c_str(), 1);
}

}  // namespace boring_bench
