// SkizzoEBench <empty folder>: the records of a drawing management file of 5,000 drawings under the
// client class, each checked as the reading checks it (a rule checker per object) by the client rule
// checker (the client scope from the pair master, the client checks 102 and 128 with their message
// master) and by SkizzoB's rule checker on the same rule, masters, records and switches, in the same
// run. One drawing name in fifty holds a
// comma and every fifth drawing carries the added kind ED with adjustment number 5, so the client
// messages are looked up for many records. Prints both and their ratio.
#include <skizzob/RuleChecker.h>
#include <skizzoe/Rule.h>
#include <skizzoe/RuleChecker_Vesk.h>

#include "BenchFiles.h"
#include "BenchPackProduct.h"
#include "BenchTiming.h"
#include "RecordBuilder.h"

#include <garnox/CheckLogAppender.h>
#include <garnox/Category.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/IRoroz.h>

#include <win32/path.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::readAll;
using bench::writeAll;

const char* const kClientClass = "発注者/土木/設計";
const unsigned int kProduct = 4094;
const unsigned int kDrawings = 5000;
const int kRounds = 9;

// DRAWING/DRAWING.XML with the June 2004 DTD beside it: construction types 3 and the added 101,
// drawings of type 3 and, every fifth, 101.
std::string writeManagementFile(const std::string& folder, const std::string& masterFolder) {
    const std::string drawings = rz::join(folder, "DRAWING");
    writeAll(rz::join(drawings, "DRAW03.DTD"), readAll(rz::join(masterFolder, "VESK/DRAWING/H19_04/DRAW03.DTD")));
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE drawingdata SYSTEM \"DRAW03.DTD\">\n"
        "<drawingdata DTD_version=\"03\">\n  <共通情報>\n    <適用要領基準>土木200406-01</適用要領基準>\n"
        "    <対象工種-数値>3</対象工種-数値>\n    <対象工種-数値>101</対象工種-数値>\n    <追加対象工種>\n"
        "      <追加対象工種-数値>101</追加対象工種-数値>\n      <追加対象工種-名称>護岸付帯工</追加対象工種-名称>\n"
        "    </追加対象工種>\n  </共通情報>\n";
    char name[32];
    for (unsigned int i = 1; i <= kDrawings; ++i) {
        const bool added = i % 5 == 0;
        std::snprintf(name, sizeof(name), "D%cPL%03uZ.P21", added ? '5' : '1', i % 1000);
        const std::string record = std::string("  <図面情報>\n    <図面名>") + (i % 50 == 0 ? "平面図,その" : "平面図その") + std::to_string(i) +
               "</図面名>\n    <図面ファイル名>" + name + "</図面ファイル名>\n    <作成者名>株式会社高橋設計</作成者名>\n"
               "    <図面番号>" + std::to_string(i) + "</図面番号>\n    <図面種類>平面図</図面種類>\n    <尺度>1:500</尺度>\n"
               "    <対象工種-数値>" + (added ? "101" : "3") + "</対象工種-数値>\n" +
               (added ? "    <追加図面種類>\n      <追加図面種類-略語>ED</追加図面種類-略語>\n"
                        "      <追加図面種類-概要>電子納品図</追加図面種類-概要>\n    </追加図面種類>\n"
                      : "") +
               "  </図面情報>\n";
        xml += record;
    }
    xml += "</drawingdata>\n";
    const std::string path = rz::join(drawings, "DRAWING.XML");
    writeAll(path, xml);
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: SkizzoEBench <empty folder>\n");
        return 2;
    }
    const std::string folder = rz::programPath(argv[1]);
    setenv("XDG_DATA_HOME", rz::join(folder, "data").c_str(), 1);
    auto* controls = new ControlXmlManager(MANAGER_TYPE{kProduct, MANAGER_CONTROL_XML});
    BenchPackProduct product(kProduct, SHIPPED_MASTER_DIR, kClientClass, {controls});
    // the drawings named after their element, so that the records are made as the reader makes
    // them: objects of the management file's own document
    const std::string structure = rz::join(product.masters, "VESK/DRAWING/H19_04/STRUCT.XML");
    std::string kinds = readAll(structure);
    const std::string drawingKind = "<typename>図面ファイル</typename>";
    kinds.replace(kinds.find(drawingKind), drawingKind.size(), "<typename>図面情報</typename>");
    writeAll(structure, kinds);
    RuleImpl* rule = product.loadRule("DRAWING.XML", "H19_04", "2");
    if (dynamic_cast<mlit_doboku_sekkei_drawing_vi_vesk_H19_04::Rule*>(rule) == nullptr) {
        std::fprintf(stderr, "the client drawing pack did not load\n");
        return 1;
    }
    Properties& settings = product.workArea->getProperties();
    for (unsigned int id : {0u, 1u, 2u, 3u, 5u, 8u, 11u}) {
        settings.setProperty("CheckID:" + std::to_string(id), MasterItem(std::string("1")));
    }
    const std::string xml = writeManagementFile(rz::join(folder, "medium"), product.masters);
    moldo_test::RecordBuilder records(kProduct, *product.objects, *product.hierarchy);
    if (!records.readManagementFile(rule, xml)) {
        std::fprintf(stderr, "the management file was not read\n");
        return 1;
    }
    const std::vector<IRoroz*>& drawings = records.records();
    if (drawings.size() != kDrawings) {
        std::fprintf(stderr, "%zu drawing records were made\n", drawings.size());
        return 1;
    }
    Category* checkLog = product.logging->getCategory(LoggingManager::CHECK_LOG);
    auto* results = checkLog != nullptr ? dynamic_cast<CheckLogAppender*>(checkLog->getAppender(LoggingManager::CHECK_LOG))
                                        : nullptr;
    const auto checkOnce = [&](const std::function<RuleCheckerImpl*()>& make, size_t& reported) {
        if (results != nullptr) results->replaceErrList({});
        // as the reading does: one rule checker for the management file, then one for each record
        const double seconds = bench::secondsOf([&] {
            std::unique_ptr<RuleCheckerImpl> checker(make());
            checker->setIRoroz(records.managementFile());
            checker->action();
            for (IRoroz* record : drawings) {
                std::unique_ptr<RuleCheckerImpl> each(make());
                each->setIRoroz(record);
                each->action();
            }
        });
        reported = results != nullptr ? results->copyErrList().size() : 0;
        return seconds;
    };
    double ours = 1e30, floor = 1e30;
    size_t oursReported = 0, floorReported = 0;
    for (int round = 0; round < kRounds; ++round) {
        // the best of alternating runs: the machine may be shared
        floor = std::min(floor, checkOnce([&] { return new mlit_doboku_sekkei_drawing_H16_06::RuleChecker(rule); },
                                          floorReported));
        ours = std::min(ours, checkOnce([&] { return new mlit_doboku_sekkei_drawing_vi_vesk_H19_04::RuleChecker_Vesk(rule); },
                                        oursReported));
    }
    std::printf("%-58s ours %8.4f s  SkizzoB %8.4f s  ratio %5.2f  goal <= 1.3  %s\n",
                "client rule checker on 5,000 drawing records", ours, floor, ours / floor,
                ours / floor <= 1.3 ? "met" : "MISSED");
    std::printf("  results: ours %zu, SkizzoB %zu\n", oursReported, floorReported);
    return 0;
}
