// LithonBench <folder>: the check of one boring exchange data file (disk-last check 1001 of the
// boring-log pack) on files of 5,000 and 20,000 records of the core information, with 300 boring
// records of BORING.XML in the delivery tree, through BoringDataFileChecker::check (the validated
// copy, the walk and the comparisons with the boring records); against `xmllint --valid --noout` of
// the same file beside the same DTD, in the same run. One standard penetration test in a hundred
// has a total that is not its sum, so the run makes reports as a real file does. The validated
// load alone (the file loaded by the engine's parser against the pack's DTD, no rule) is shown
// beside them: the part of the check that the rules do not make.
// Goals: each size <= 2 x the floor; time(20,000) <= 4.5 x time(5,000). Best of five rounds.
#include "BoringBench.h"
#include "BoringText.h"

#include <lithona/BoringDataFileChecker.h>

#include <brume/StringUtil.h>
#include <garnox/IRoroz.h>

#include <win32/path.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace boring_bench;

const int kBoringRecords = 300;
const char* const kTotalDepth = "900.00";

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
    text += colourAndArticleRecords(each, step);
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: LithonBench <empty folder>\n");
        return 2;
    }
    const std::string folder = rz::programPath(fs::absolute(argv[1]).string());
    useFolder(folder);
    {
        Product product(folder, "H15_07");
        if (product.rule == nullptr) {
            std::fprintf(stderr, "the boring-log rule did not load\n");
            return 1;
        }
        const std::string medium = rz::join(folder, "medium/DISK1/BORING");
        IRoroz* target = product.boringRecords(rz::join(medium, "BORING.XML"), kBoringRecords, [](int serial) {
            return boring_test::boringRecord(std::to_string(serial), {{"掘進長", kTotalDepth}});
        });
        const std::string dtd = rz::join(product.masters, "DOBOKU/BORING/H15_07/BORING-DATA/BED0201.DTD");

        measure<mlit_doboku_sekkei_BORING_H15_07::BoringDataFileChecker>(
            product, folder, medium, target, dtd, kBoringRecords,
            [](int records) { return boring_test::bedXml({{"総掘進長", kTotalDepth}}, coreRecords(records)); });
    }
    return 0;
}
