// LithonVersionBench <folder>: the check of one boring exchange data file of October 2016 (disk-last
// check 1001 of LithonD, DTD version 4.00) on files of 5,000 and 20,000 records of the core
// information, with 300 boring records of BORING.XML in the delivery tree, through
// BoringDataFileChecker0400::check (the validated copy, the walk, the lookups in the lists and
// combination masters beside the schema master, the comparisons with the boring records); against
// `xmllint --valid --noout` of the same file beside the same DTD, in the same run. The igneous facies
// and soil lists of the master copy hold 2,000 codes each; the layers name those 2,000 facies codes,
// every other layer a code of the sedimentary combination master, and a soil of the list. One
// standard penetration test in a hundred has a penetration that is not its sum, so the run makes
// reports as a real file does. The validated load alone (the private copy loaded by the engine's
// parser, no rule) is shown beside them: the part of the check that the rules do not make.
// Goals: each size <= 2 x the floor; time(20,000) <= 4.5 x time(5,000). Best of five rounds.
#include "BoringBench.h"

#include <lithond/BoringDataFileChecker0400.h>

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
const int kListCodes = 2000;
const char* const kTotalLength = "900.00";
const char* const kSedimentary[] = {"S10000000", "S20000000", "S30000000", "S31000000", "S40000000", "S41000000"};

std::string igneousFacies(int i) { return formatString("V%08d", 10000 + (i % kListCodes) * 7); }
std::string soil(int i) { return formatString("T%08d", 20000 + (i % kListCodes) * 3); }

// A list of the master copy: 2,000 codes with their names.
void writeList(const std::string& path, std::string (*code)(int), const char* name) {
    std::string text;
    for (int i = 0; i < kListCodes; ++i) text += code(i) + "," + name + std::to_string(i) + "\r\n";
    writeText(path, text);
}

std::string element(const std::string& name, const std::string& value) {
    return "<" + name + ">" + value + "</" + name + ">";
}

// The basic and title information: every value one that the checks accept.
std::string title() {
    std::string text = "<基礎情報><適用規格>JIS A 0205-2012</適用規格><適用規格>JIS A 0206-2013</適用規格><公開フラグ>"
                       "<公開フラグ_コード>1</公開フラグ_コード><公開フラグ_備考>公開してよい</公開フラグ_備考></公開フラグ>"
                       "</基礎情報><標題情報><調査基本情報>";
    const char* const basic[][2] = {{"事業工事名", "石狩川護岸工事"}, {"調査名", "石狩川護岸地質調査"}, {"調査目的", "01"},
                                    {"調査対象", "01"}, {"ボーリング名", "BV-1"}, {"ボーリング総数", "300"},
                                    {"ボーリング連番", "1"}};
    for (const auto& item : basic) text += element(item[0], item[1]);
    text += "</調査基本情報><経度緯度情報>";
    const char* const position[][2] = {{"経度_度", "141"}, {"経度_分", "20"},     {"経度_秒", "10.0"},
                                       {"緯度_度", "43"},  {"緯度_分", "5"},      {"緯度_秒", "20.25"},
                                       {"取得方法コード", "01"}, {"取得方法説明", "地形図から読み取り"},
                                       {"読取精度コード", "1"},  {"測地系", "02"}};
    for (const auto& item : position) text += element(item[0], item[1]);
    text += "</経度緯度情報><調査位置><調査位置住所>北海道札幌市</調査位置住所><コード1次>6441</コード1次><コード2次>12"
            "</コード2次><コード3次>34</コード3次></調査位置><発注機関><発注機関名称>札幌開発建設部</発注機関名称>"
            "<テクリスコード>81110000</テクリスコード></発注機関><調査期間><調査期間_開始年月日>2016-11-01"
            "</調査期間_開始年月日><調査期間_終了年月日>2017-02-28</調査期間_終了年月日></調査期間><調査会社>";
    const char* const company[][2] = {{"調査会社_名称", "株式会社高橋地質"},         {"調査会社_TEL", "011-000-0000"},
                                      {"調査会社_主任技師_氏名", "高橋一郎"},         {"調査会社_現場代理人_氏名", "高橋二郎"},
                                      {"調査会社_コア鑑定者_氏名", "高橋三郎"},       {"調査会社_ボーリング責任者_氏名", "高橋四郎"},
                                      {"調査会社_電子納品管理者_氏名", "高橋五郎"}};
    for (const auto& item : company) text += element(item[0], item[1]);
    text += "</調査会社><ボーリング基本情報><孔口標高>12.30</孔口標高>" + element("総削孔長", kTotalLength) +
            "<柱状図様式>21</柱状図様式><角度>90</角度><方位>0</方位><地盤勾配>0</地盤勾配></ボーリング基本情報>"
            "<試錐機><試錐機_名称>試錐機一号</試錐機_名称><試錐機_能力>100m</試錐機_能力><試錐機_方法>1</試錐機_方法></試錐機>"
            "<エンジン><エンジン_名称>発動機一号</エンジン_名称><エンジン_能力>5</エンジン_能力><エンジン_単位>kW</エンジン_単位>"
            "</エンジン><ポンプ><ポンプ_名称>送水ポンプ</ポンプ_名称><ポンプ_能力>40</ポンプ_能力><ポンプ_単位>L/min"
            "</ポンプ_単位></ポンプ><櫓種類><櫓種類コード>1</櫓種類コード><櫓種類名称>三脚櫓</櫓種類名称></櫓種類></標題情報>";
    return text;
}

// The records of the core information: four kinds in the order of the DTD, a quarter each, the
// depths of each kind rising to the total drilled length.
std::string coreRecords(int count) {
    const int each = count / 4;
    const double step = 880.0 / each;
    std::string text;
    text.reserve(static_cast<size_t>(count) * 450);
    const std::string L = "工学的地質区分名現場土質名";
    for (int i = 0; i < each; ++i) {
        const std::string facies = i % 2 == 0 ? igneousFacies(i / 2) : kSedimentary[(i / 2) % 6];
        text += "<" + L + ">" + element(L + "_下端深度", formatString("%.2f", (i + 1) * step)) +
                element(L + "_" + L, "砂岩") + element(L + "_" + L + "記号", "Ss-1") + "<" + L + "_岩石群>" +
                element(L + "_岩石群コード", "1") + "<" + L + "_岩石土コード>" + element(L + "_岩相", facies) +
                element(L + "_岩石", soil(i)) + "</" + L + "_岩石土コード></" + L + "_岩石群></" + L + ">";
    }
    text += colourAndArticleRecords(each, step);
    for (int i = 0; i < each; ++i) {
        text += formatString("<標準貫入試験><標準貫入試験_開始深度>%.2f</標準貫入試験_開始深度>"
                             "<標準貫入試験_0_100打撃回数>3</標準貫入試験_0_100打撃回数><標準貫入試験_0_100貫入量>100</標準貫入試験_0_100貫入量>"
                             "<標準貫入試験_100_200打撃回数>4</標準貫入試験_100_200打撃回数><標準貫入試験_100_200貫入量>100</標準貫入試験_100_200貫入量>"
                             "<標準貫入試験_200_300打撃回数>5</標準貫入試験_200_300打撃回数><標準貫入試験_200_300貫入量>100</標準貫入試験_200_300貫入量>"
                             "<標準貫入試験_合計打撃回数>12</標準貫入試験_合計打撃回数><標準貫入試験_合計貫入量>%d"
                             "</標準貫入試験_合計貫入量><標準貫入試験_備考>なし</標準貫入試験_備考></標準貫入試験>",
                             i * step + 0.15, i % 100 == 99 ? 310 : 300);
    }
    return text;
}

std::string bedXml(int count) {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE ボーリング情報 SYSTEM \"BED0400.DTD\">\r\n"
           "<ボーリング情報 DTD_version=\"4.00\">" +
           title() + "<コア情報>" + coreRecords(count) + "</コア情報></ボーリング情報>\r\n";
}

// A boring record of BORING.XML of October 2016.
std::string boringRecord(int serial) {
    const std::string number = std::to_string(serial);
    return "<ボーリング情報><ボーリング名>BV-" + number + "</ボーリング名><ボーリング連番>" + number +
           "</ボーリング連番><経度><経度_度>141</経度_度><経度_分>20</経度_分><経度_秒>10.0</経度_秒></経度><緯度><緯度_度>43"
           "</緯度_度><緯度_分>5</緯度_分><緯度_秒>20.25</緯度_秒></緯度><測地系>02</測地系><孔口標高>12.30</孔口標高>" +
           element("総削孔長", kTotalLength) + "<柱状図区分>岩盤</柱状図区分><ボーリング交換用データ>" +
           element("ボーリング交換用データファイル名", formatString("BED%04d.XML", serial)) +
           "<ボーリング交換用データ作成ソフトウェア名>作成</ボーリング交換用データ作成ソフトウェア名></ボーリング交換用データ>"
           "</ボーリング情報>";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: LithonVersionBench <empty folder>\n");
        return 2;
    }
    const std::string folder = rz::programPath(fs::absolute(argv[1]).string());
    useFolder(folder);
    {
        Product product(folder, "H28_10");
        if (product.rule == nullptr) {
            std::fprintf(stderr, "the boring-log rule of October 2016 did not load\n");
            return 1;
        }
        const std::string lists = rz::join(product.masters, "DOBOKU/BORING/H28_10/BORING");
        writeList(rz::join(lists, "BORING_KASEI_GANSOU_H28_10.csv"), igneousFacies, "火成岩岩相");
        writeList(rz::join(lists, "BORING_TUCHI_H28_10.csv"), soil, "土");
        const std::string medium = rz::join(folder, "medium/DISK1/BORING");
        IRoroz* target = product.boringRecords(rz::join(medium, "BORING.XML"), kBoringRecords, boringRecord);
        const std::string dtd = rz::join(product.masters, "DOBOKU/BORING/H28_10/BORING-DATA/BED0400.DTD");

        measure<mlit_doboku_sekkei_BORING_H28_10::BoringDataFileChecker0400>(product, folder, medium, target, dtd,
                                                                             kBoringRecords, bedXml);
    }
    return 0;
}
