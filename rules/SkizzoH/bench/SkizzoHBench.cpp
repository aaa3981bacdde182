// SkizzoHBench <empty folder>: the file comparison (129) of the agency's own guideline on one
// management record listing n drawing files (with titles and WBS codes) and n drawing records of
// the compared kind, n = 5,000 and 20,000, beside its floor: the same values read from the records
// and each file name looked up in an ordered index of the records' names. One file in ten has no
// drawing of its name, one in ten another title. Prints the best of several rounds, the ratio to
// the floor and the growth from 5,000 to 20,000 (goal: at most 4.5).
#include "FileCompareChecker.h"

#include <skizzoh/Rule.h>

#include "BenchPackProduct.h"
#include "BenchTiming.h"
#include "CheckRows.h"
#include "RecordBuilder.h"

#include <moldo/CheckErrReporterImpl.h>

#include <garnox/CheckerParam.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/TreeNode.h>
#include <moldo/RoleAccess.h>
#include <garnox/RorozXmlData.h>

#include <win32/path.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace {

const char* const kClientClass = "発注者/土木/設計";
const unsigned int kProduct = 4095;
const int kRounds = 5;

struct Figures {
    double ours = 1e30;
    double floor = 1e30;
};

std::string fileName(unsigned int i) {
    char name[32];
    std::snprintf(name, sizeof(name), "DWG-%03u-%05u.P21", i % 1000, i);
    return name;
}

Figures measure(BenchPackProduct& product, RuleImpl* rule, unsigned int n) {
    product.hierarchy->removeAll();
    moldo_test::RecordBuilder records(kProduct, *product.objects, *product.hierarchy);
    product.hierarchy->appendChild(records.makeRecord(3000, "<図面/>", ROLE_XMLDATA | ROLE_FOLDER), nullptr);
    std::string xml = "<図面管理>";
    for (unsigned int i = 0; i < n; ++i) xml += "<図面ファイル名>" + fileName(i) + "</図面ファイル名>";
    for (unsigned int i = 0; i < n; ++i) xml += "<図面名>平面図" + std::to_string(i) + "</図面名>";
    char code[32];
    for (unsigned int i = 0; i < n; ++i) {
        std::snprintf(code, sizeof(code), "Y-ABC-DEF012-%05u", i % 1000);
        xml += std::string("<WBSコード>") + code + "</WBSコード>";
    }
    IRoroz* management = records.makeRecord(3001, xml + "</図面管理>", ROLE_XMLDATA, 3001, "ZUMEN.XML");
    for (unsigned int i = 0; i < n; ++i) {
        const std::string name = i % 10 == 3 ? "OTHER" + std::to_string(i) + ".SFC" : fileName(i);
        const std::string title = i % 10 == 7 ? "別図" : "平面図" + std::to_string(i);
        records.makeRecord(3003, "<図面><ファイル名>" + name + "</ファイル名><図面名>" + title + "</図面名></図面>",
                           ROLE_XMLDATA, 3003, name);
    }
    Figures figures;
    for (int round = 0; round < kRounds; ++round) {
        CheckerParam* param = moldo_test::makeParam(
            {{{"チェック対象", "3001"}, {"対象ファイル名", "図面ファイル名"}, {"対象名称", "図面名"},
              {"対象コード", "WBSコード"}, {"比較ファイル名", "ファイル名"}, {"比較名称", "図面名"},
              {"開始図面番号", "4"}, {"比較方法", "3003"}}});
        mlit_doboku_sekkei_drawing_vesk_H19_04::FileCompareChecker checker(rule, new CheckErrReporterImpl());
        checker.setParam(param);
        figures.ours = std::min(figures.ours, bench::secondsOf([&] { checker.check(management); }));
        // the floor: the same values read, every name found in an ordered index
        size_t found = 0;
        figures.floor = std::min(figures.floor, bench::secondsOf([&] {
            auto* data = getRole<RorozXmlData>(management, ROLE_XMLDATA);
            std::list<std::string> files, titles, codes;
            data->getData("図面ファイル名", files);
            data->getData("図面名", titles);
            data->getData("WBSコード", codes);
            std::map<std::string, size_t> names;
            size_t at = 0;
            RorozIDFilter filter(3003, true);
            NodeIterator walk(product.hierarchy->getRoot(), true, &filter);
            for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
                auto* own = getRole<RorozXmlData>(node->getReference(), ROLE_XMLDATA);
                names.emplace(own->getData("ファイル名"), at++);
                own->getData("図面名");
            }
            for (const std::string& file : files) found += names.count(file);
        }));
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: SkizzoHBench <empty folder>\n");
        return 2;
    }
    const std::string folder = rz::programPath(argv[1]);
    setenv("XDG_DATA_HOME", rz::join(folder, "data").c_str(), 1);
    BenchPackProduct product(kProduct, SHIPPED_MASTER_DIR, kClientClass);
    RuleImpl* rule = product.loadRule("ZUMEN.XML", "VESK_H19_04", "3");
    if (rule == nullptr) {
        std::fprintf(stderr, "the agency guideline pack did not load\n");
        return 1;
    }
    const Figures small = measure(product, rule, 5000);
    const Figures large = measure(product, rule, 20000);
    for (const auto& row : {std::make_pair(5000u, small), std::make_pair(20000u, large)}) {
        std::printf("file comparison on %6u files     ours %8.4f s  floor %8.4f s  ratio %5.2f\n", row.first,
                    row.second.ours, row.second.floor, row.second.ours / row.second.floor);
    }
    const double growth = large.ours / small.ours;
    std::printf("growth 5,000 -> 20,000: %5.2f  goal <= 4.5  %s\n", growth, growth <= 4.5 ? "met" : "MISSED");
    return 0;
}
