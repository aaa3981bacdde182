// LithonBench <folder>: the check of one boring exchange data file (disk-last check 1001 of the
// boring-log pack) on files of 5,000 and 20,000 records of the core information, with 300 boring
// records of BORING.XML in the delivery tree, through BoringDataFileChecker::check (the validated
// copy, the walk and the comparisons with the boring records); against `xmllint --valid --noout` of
// the same file beside the same DTD, in the same run. One standard penetration test in a hundred
// has a total that is not its sum, so the run makes reports as a real file does. The validated
// load alone (the private copy loaded by the engine's parser, no rule) is shown beside them: the
// part of the check that the rules do not make.
// Goals: each size <= 2 x the floor; time(20,000) <= 4.5 x time(5,000). Best of five rounds.
#include "BenchManagers.h"
#include "BoringText.h"

#include <lithona/BoringDataFileChecker.h>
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
#include <win32/handle.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const unsigned int kProduct = 4093;
const unsigned int kBoringRecord = 5005;
const int kBoringRecords = 300;
const char* const kTotalDepth = "900.00";

double secondsOf(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void writeText(const std::string& path, const std::string& text) {
    rz::createFolderTree(rz::parentPath(path));
    rz::writeFileAtomic(path, text);
}

std::string readText(const std::string& path) {
    std::string text;
    rz::readWholeFile(path, text);
    return text;
}

// The records of the core information: four kinds in the order of the DTD, a quarter each, the
// depths of each kind rising to the total drilled length.
std::string coreRecords(int count) {
    const int each = count / 4;
    const double step = 880.0 / each;
    std::string text;
    text.reserve(static_cast<size_t>(count) * 400);
    for (int i = 0; i < each; ++i) {
        text += formatString(
            "<土質岩種区分><土質岩種区分_下端深度>%.2f</土質岩種区分_下端深度><土質岩種区分_土質岩種区分1>砂"
            "</土質岩種区分_土質岩種区分1><土質岩種区分_土質岩種記号1>S</土質岩種区分_土質岩種記号1>"
            "<土質岩種区分_分類コード1>02100</土質岩種区分_分類コード1><土質岩種区分_土質岩種区分2>礫"
            "</土質岩種区分_土質岩種区分2><土質岩種区分_土質岩種記号2>G</土質岩種区分_土質岩種記号2>"
            "<土質岩種区分_分類コード2>01100</土質岩種区分_分類コード2></土質岩種区分>",
            (i + 1) * step);
    }
    for (int i = 0; i < each; ++i) {
        text += formatString("<色調><色調_下端深度>%.2f</色調_下端深度><色調_色調名>暗灰</色調_色調名></色調>", (i + 1) * step);
    }
    for (int i = 0; i < each; ++i) {
        text += formatString("<観察記事><観察記事_上端深度>%.2f</観察記事_上端深度><観察記事_下端深度>%.2f</観察記事_下端深度>"
                             "<観察記事_記事>細砂混じり、含水中位</観察記事_記事></観察記事>",
                             i * step, (i + 1) * step);
    }
    for (int i = 0; i < each; ++i) {
        text += formatString("<標準貫入試験><標準貫入試験_開始深度>%.2f</標準貫入試験_開始深度>"
                             "<標準貫入試験_0_10打撃回数>3</標準貫入試験_0_10打撃回数><標準貫入試験_0_10貫入量>10</標準貫入試験_0_10貫入量>"
                             "<標準貫入試験_10_20打撃回数>4</標準貫入試験_10_20打撃回数><標準貫入試験_10_20貫入量>10</標準貫入試験_10_20貫入量>"
                             "<標準貫入試験_20_30打撃回数>5</標準貫入試験_20_30打撃回数><標準貫入試験_20_30貫入量>10</標準貫入試験_20_30貫入量>"
                             "<標準貫入試験_合計打撃回数>%d</標準貫入試験_合計打撃回数><標準貫入試験_合計貫入量>30"
                             "</標準貫入試験_合計貫入量><標準貫入試験_備考>なし</標準貫入試験_備考></標準貫入試験>",
                             i * step + 0.15, i % 100 == 99 ? 13 : 12);
    }
    return text;
}

// A product with the shipped master, the managers a check needs and the boring-log rule.
struct Product {
    explicit Product(const std::string& folder) {
        CoreMain* core = CoreMain::getInstance();
        core->setActiveProductID(kProduct);
        masters = CoreMain::getMasterPath(kProduct);
        const std::string shipped = SHIPPED_MASTER_DIR;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
            if (!entry.is_regular_file()) continue;
            writeText(rz::join(masters, rz::programPath(fs::relative(entry.path(), shipped).generic_string())),
                      readText(rz::programPath(entry.path().string())));
        }
        logging = new LoggingManager(MANAGER_TYPE{kProduct, MANAGER_LOGGING});
        hierarchy = new HierarchyManager(MANAGER_TYPE{kProduct, MANAGER_HIERARCHY});
        objects = new ObjectManager(MANAGER_TYPE{kProduct, MANAGER_OBJECT});
        workArea = new WorkAreaManager(MANAGER_TYPE{kProduct, MANAGER_WORKAREA});
        auto* common = new CommonMasterManager(MANAGER_TYPE{kProduct, MANAGER_COMMON_MASTER});
        rules = new RulesFactoryImpl(MANAGER_TYPE{kProduct, MANAGER_RULES_FACTORY});
        managers = std::make_unique<BenchManagers>(std::vector<RorozManager*>{
            logging, hierarchy, objects, workArea, common, rules,
            new SchemaMasterManagerImpl(MANAGER_TYPE{kProduct, MANAGER_SCHEMA_MASTER})});
        const std::string config = readText(rz::join(masters, "ROROZ.XML"));
        const std::regex element("<master id=\"([0-9]+)\" mgrid=\"3\">([^<]*)</master>");
        for (std::sregex_iterator it(config.begin(), config.end(), element), end; it != end; ++it) {
            common->setMasterType(static_cast<unsigned int>(std::stoul((*it)[1])),
                                  rz::join(masters, rz::normaliseSeparators((*it)[2])));
        }
        logging->initialize();
        workArea->initialize();
        rz::createFolderTree(rz::join(folder, "work/WORK"));
        workArea->initWorkArea(new Properties());
        workArea->getProperties().setProperty("WorkPath", MasterItem(rz::join(folder, "work")));
        workArea->getProperties().setProperty("SpecClass", MasterItem(std::string("国土交通省/土木/設計")));
        SPEC_INFO info;
        info.fileName = "BORING.XML";
        info.specClass = "国土交通省/土木/設計";
        info.specKey = "H15_07";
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
    IRoroz* boringRecords(const std::string& path, int count) {
        std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<boringdata>";
        for (int i = 1; i <= count; ++i) {
            text += boring_test::boringRecord(std::to_string(i), {{"掘進長", kTotalDepth}});
        }
        writeText(path, text + "</boringdata>\r\n");
        XmlDOMDocument* document = XmlDocumentFactory::createDocument();
        document->load(path, false);
        control.setPath(path);
        control.setDomData(document);
        hierarchy->appendChild(objects->create(ROROZ_TYPE{kProduct, 0, ROLE_FOLDER}, 0), nullptr);
        const Xcs270XmlNodeList list = document->getDocument().getDocumentElement().getElementsByTagName("ボーリング情報");
        IRoroz* first = nullptr;
        for (int i = 0; i < list.getLength(); ++i) {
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

// xmllint reads a DTD without a text declaration as UTF-8: the floor's copy of the guideline's DTD
// (Shift_JIS) gets one, beside a copy of the file.
std::string floorCopy(const std::string& folder, const std::string& file, const std::string& dtd) {
    const std::string copy = rz::join(folder, rz::fileName(file));
    writeText(copy, readText(file));
    writeText(rz::join(folder, rz::fileName(dtd)), "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n" + readText(dtd));
    return copy;
}

double lint(const std::string& file) {
    DWORD exitCode = 1;
    const double seconds = secondsOf([&] {
        HANDLE child = rz::startHiddenProgram({XMLLINT_PROGRAM, "--valid", "--noout", rz::osPath(file)});
        if (child == nullptr) return;
        WaitForSingleObject(child, INFINITE);
        GetExitCodeProcess(child, &exitCode);
        CloseHandle(child);
    });
    if (exitCode != 0) std::fprintf(stderr, "xmllint did not validate %s: no floor\n", file.c_str());
    return seconds;
}

void compare(const std::string& what, double ours, double floor, double goal) {
    const double ratio = ours / floor;
    std::printf("%-44s ours %8.4f s  floor %8.4f s  ratio %5.2f  goal <= %.1f  %s\n", what.c_str(), ours, floor, ratio,
                goal, ratio <= goal ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: LithonBench <empty folder>\n");
        return 2;
    }
    const std::string folder = rz::programPath(fs::absolute(argv[1]).string());
    rz::createFolderTree(rz::join(folder, "tmp"));
    setenv("ROROZ_APP_DIR", APP_DIR, 1);
    setenv("XDG_DATA_HOME", rz::osPath(rz::join(folder, "data")).c_str(), 1);
    setenv("XDG_CONFIG_HOME", rz::osPath(rz::join(folder, "config")).c_str(), 1);
    setenv("TMPDIR", rz::osPath(rz::join(folder, "tmp")).c_str(), 1);
    {
        Product product(folder);
        if (product.rule == nullptr) {
            std::fprintf(stderr, "the boring-log rule did not load\n");
            return 1;
        }
        const std::string medium = rz::join(folder, "medium/DISK1/BORING");
        IRoroz* target = product.boringRecords(rz::join(medium, "BORING.XML"), kBoringRecords);
        auto& file = dynamic_cast<RorozRealFile&>(target->getRole(ROLE_REALFILE));
        const std::string dtd = rz::join(product.masters, "DOBOKU/BORING/H15_07/BORING-DATA/BED0201.DTD");

        const int sizes[2] = {5000, 20000};
        double ours[2] = {1e30, 1e30};
        double loads[2] = {1e30, 1e30};
        double floor[2] = {1e30, 1e30};
        std::string paths[2];
        std::string lintPaths[2];
        for (int s = 0; s < 2; ++s) {
            paths[s] = rz::join(medium, formatString("DATA%d/BED0001.XML", sizes[s]));
            writeText(paths[s], boring_test::bedXml({{"総掘進長", kTotalDepth}}, coreRecords(sizes[s])));
            lintPaths[s] = floorCopy(rz::join(folder, formatString("lint%d", sizes[s])), paths[s], dtd);
        }
        for (int round = 0; round < 5; ++round) {
            for (int s = 0; s < 2; ++s) {
                floor[s] = std::min(floor[s], lint(lintPaths[s]));
                file.setOnlyPath(paths[s]);
                product.logging->reset();
                mlit_doboku_sekkei_BORING_H15_07::BoringDataFileChecker checker(product.rule, new CheckErrReporterImpl);
                ours[s] = std::min(ours[s], secondsOf([&] { checker.check(target); }));
                loads[s] = std::min(loads[s], secondsOf([&] {
                    rz::pack::ValidatedCopy copy("bedbench-");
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
            compare(formatString("check, %d records, %d boring records", sizes[s], kBoringRecords), ours[s], floor[s], 2.0);
            std::printf("%-44s load %8.4f s  floor %8.4f s  ratio %5.2f\n",
                        formatString("  of which the validated load, %d", sizes[s]).c_str(), loads[s], floor[s],
                        loads[s] / floor[s]);
        }
        compare("time(20,000) against 4.5 x time(5,000)", ours[1], 4.5 * ours[0], 1.0);
        std::printf("%-44s ours %8.2f    floor %8.2f\n", "time(20,000) / time(5,000)", ours[1] / ours[0],
                    floor[1] / floor[0]);
    }
    return 0;
}
