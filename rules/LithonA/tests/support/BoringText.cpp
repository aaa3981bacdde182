#include "BoringText.h"

#include <utility>
#include <vector>

namespace boring_test {

namespace {

// The title information in DTD order: group, element, a value the checks accept.
const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>& titleElements() {
    static const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> title = {
        {"調査基本情報", {{"事業工事名", "石狩川護岸工事"}, {"調査名", "石狩川護岸地質調査"}, {"調査目的", "01"},
                    {"調査対象", "01"}, {"ボーリング名", "BV-1"}, {"ボーリング総数", "3"}, {"ボーリング連番", "1"}}},
        {"経度緯度情報", {{"経度_度", "141"}, {"経度_分", "20"}, {"経度_秒", "10.0"}, {"緯度_度", "43"}, {"緯度_分", "5"},
                    {"緯度_秒", "20.25"}, {"取得方法コード", "01"}, {"読取精度コード", "1"},
                    {"測地系", "1"}}},
        {"調査位置", {{"調査位置住所", "北海道札幌市"}, {"コード1次", "6441"}, {"コード2次", "12"}, {"コード3次", "34"}}},
        {"発注機関", {{"発注機関名称", "札幌開発建設部"}, {"テクリスコード", "12345678"}}},
        {"調査期間", {{"調査期間_開始年月日", "2003-08-01"}, {"調査期間_終了年月日", "2003-09-30"}}},
        {"調査会社", {{"調査会社_名称", "株式会社高橋地質"}, {"調査会社_TEL", "011-000-0000"}, {"調査会社_主任技師", "高橋一郎"},
                  {"調査会社_現場代理人", "高橋二郎"}, {"調査会社_コア鑑定者", "高橋三郎"},
                  {"調査会社_ボーリング責任者", "高橋四郎"}}},
        {"ボーリング基本情報", {{"孔口標高", "12.30"}, {"総掘進長", "25.00"}, {"柱状図様式", "1"}, {"掘進角度", "90"},
                       {"掘進方向", "0"}, {"地盤勾配", "0"}}},
        {"試錐機", {{"試錐機_名称", "試錐機一号"}, {"試錐機_能力", "100m"}, {"試錐機_方法", "1"}}},
        {"エンジン", {{"エンジン_名称", "発動機一号"}, {"エンジン_能力", "5"}, {"エンジン_単位", "kW"}}},
        {"ハンマー落下用具", {{"ハンマー落下用具_コード", "1"}, {"ハンマー落下用具_名称", "半自動落下装置"}}},
        {"N値記録用具", {{"N値記録用具_コード", "1"}, {"N値記録用具_名称", "記録紙"}}},
        {"ポンプ", {{"ポンプ_名称", "送水ポンプ"}, {"ポンプ_能力", "40"}, {"ポンプ_単位", "L/min"}}},
        {"港湾局指定コード", {{"櫓種類コード", "01"}}},
    };
    return title;
}

std::string element(const std::string& name, const std::string& value) {
    return value.empty() ? "<" + name + "/>" : "<" + name + ">" + value + "</" + name + ">";
}

}  // namespace

std::string layerRecord() {
    return "<土質岩種区分><土質岩種区分_下端深度>25.00</土質岩種区分_下端深度><土質岩種区分_土質岩種区分1>砂"
           "</土質岩種区分_土質岩種区分1><土質岩種区分_土質岩種記号1>S</土質岩種区分_土質岩種記号1>"
           "<土質岩種区分_分類コード1>02100</土質岩種区分_分類コード1><土質岩種区分_土質岩種区分2>礫"
           "</土質岩種区分_土質岩種区分2><土質岩種区分_土質岩種記号2>G</土質岩種区分_土質岩種記号2>"
           "<土質岩種区分_分類コード2>01100</土質岩種区分_分類コード2></土質岩種区分>";
}

std::string bedXml(const std::map<std::string, std::string>& title, const std::string& core, const std::string& doctype) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n" + doctype +
                      "\r\n<ボーリング情報 DTD_version=\"2.01\">\r\n<標題情報>";
    for (const auto& group : titleElements()) {
        xml += "<" + group.first + ">";
        for (const auto& leaf : group.second) {
            const auto replaced = title.find(leaf.first);
            xml += element(leaf.first, replaced == title.end() ? leaf.second : replaced->second);
        }
        xml += "</" + group.first + ">";
    }
    xml += "</標題情報>\r\n<コア情報>";
    xml += core.empty() ? layerRecord() + "<色調><色調_下端深度>25.00</色調_下端深度><色調_色調名>暗灰</色調_色調名></色調>"
                        : core;
    return xml + "</コア情報>\r\n</ボーリング情報>\r\n";
}

std::string boringRecord(const std::string& serial, const std::map<std::string, std::string>& values) {
    std::map<std::string, std::string> v = {{"ボーリング名", "BV-" + serial}, {"ボーリング連番", serial},
                                            {"経度_度", "141"}, {"経度_分", "20"}, {"経度_秒", "10.0"}, {"緯度_度", "43"},
                                            {"緯度_分", "5"}, {"緯度_秒", "20.25"}, {"測地系", "1"}, {"孔口標高", "12.30"},
                                            {"掘進長", "25.00"}, {"柱状図区分", "土質"},
                                            {"ボーリング交換用データファイル名", "BED000" + serial + ".XML"}};
    for (const auto& value : values) v[value.first] = value.second;
    std::string xml = "<ボーリング情報>" + element("ボーリング名", v["ボーリング名"]) +
                      element("ボーリング連番", v["ボーリング連番"]) + "<経度>" + element("経度_度", v["経度_度"]) +
                      element("経度_分", v["経度_分"]) + element("経度_秒", v["経度_秒"]) + "</経度><緯度>" +
                      element("緯度_度", v["緯度_度"]) + element("緯度_分", v["緯度_分"]) + element("緯度_秒", v["緯度_秒"]) +
                      "</緯度>" + element("測地系", v["測地系"]) + element("孔口標高", v["孔口標高"]) +
                      element("掘進長", v["掘進長"]) + element("柱状図区分", v["柱状図区分"]) +
                      "<ボーリング交換用データ>" +
                      element("ボーリング交換用データファイル名", v["ボーリング交換用データファイル名"]) +
                      "<ボーリング交換用データ作成ソフトウェア名>作成</ボーリング交換用データ作成ソフトウェア名></ボーリング交換用データ>";
    if (!v["電子柱状図ファイル名"].empty()) {
        xml += "<電子柱状図>" + element("電子柱状図ファイル名", v["電子柱状図ファイル名"]) +
               "<電子柱状図作成ソフトウェア名>作成</電子柱状図作成ソフトウェア名></電子柱状図>";
    }
    return xml + "</ボーリング情報>";
}

}  // namespace boring_test
