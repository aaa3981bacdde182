#include <lithona/BoringVocabulary.h>

#include <lithona/BoringDataFileChecker.h>

#include <algorithm>

namespace mlit_doboku_sekkei_BORING_H15_07 {

namespace {
typedef BoringDataFileChecker C;
typedef BoringVocabulary V;
}  // namespace

// The value rules of July 2003 by element name.
V::ValueRules BoringVocabulary::july2003Rules() {
    V::ValueRules rules;
    auto plain = [&rules](std::initializer_list<const char*> names, V::ValueCheck check) {
        for (const char* name : names) rules[name].plain = check;
    };
    plain({"調査目的"}, &C::checkFrom01To18);
    plain({"取得方法コード"}, &C::checkAcquisitionMethodCode);
    plain({"調査対象"}, &C::checkFrom01To21);
    plain({"読取精度コード"}, &C::checkFrom0To4);
    plain({"測地系"}, &C::check0or1);
    plain({"ルジオン試験_ルジオン値区分"}, &C::check1or2);
    plain({"N値記録用具_コード", "地下水検層試験_試験方法コード", "ルジオン試験_圧力管理方法コード"}, &C::check1or2or9);
    plain({"ハンマー落下用具_コード", "孔内水位_掘削状況コード", "保孔管_種別コード"}, &C::checkFrom1To4_Or9);
    plain({"孔内水平載荷試験_試験方法コード"}, &C::checkFrom01To03_Or99);
    plain({"透水試験_試験コード"}, &C::checkFrom01To03_10or20or30or99);
    plain({"試錐機_方法"}, &C::checShisuiMachineMethod);
    plain({"相対密度_コード", "相対稠度_コード"}, &C::checkFrom0To5_Or9);
    plain({"経度_度"}, &C::checkKeido_Do);
    plain({"緯度_度"}, &C::checkIdo_Do);
    plain({"緯度_分", "経度_分"}, &C::checkIdoKeido_Fun);
    plain({"緯度_秒", "経度_秒"}, &C::checkIdoKeido_Byou);
    plain({"櫓種類コード"}, &C::checkYaguraKindCode);
    plain({"掘進角度"}, &C::checkFrom0To180);
    plain({"掘進方位", "掘進方向"}, &C::checkFrom360To360);
    plain({"地盤勾配"}, &C::checkFrom90To90);
    plain({"断層破砕帯区分_性状コード"}, &C::checkDansouHasaitaiKubun);
    plain({"硬軟区分_硬軟区分"}, &C::checkKounanKubun);
    for (const char* name : {"孔径孔壁保護_孔壁保護コード", "送水条件_送水種類コード", "柱状図様式"}) {
        rules[name].named = &C::checkFrom1To3_Or9;
    }
    rules["調査期間_終了年月日"].placed = &C::checkInvestigationPeriod;
    return rules;
}

V BoringVocabulary::makeJuly2003() {
    V v;
    v.dtdFileName = "BED0201.DTD";
    v.valueRules = july2003Rules();
    v.required = {"調査名", "調査目的", "調査対象", "ボーリング名", "ボーリング総数", "ボーリング連番", "経度_度",
                  "経度_分", "経度_秒", "緯度_度", "緯度_分", "緯度_秒", "取得方法コード", "読取精度コード", "測地系",
                  "調査位置住所", "コード1次", "コード2次", "コード3次", "発注機関名称", "テクリスコード",
                  "調査期間_開始年月日", "調査期間_終了年月日", "調査会社_名称", "調査会社_TEL", "調査会社_主任技師",
                  "調査会社_現場代理人", "調査会社_コア鑑定者", "調査会社_ボーリング責任者", "孔口標高", "総掘進長",
                  "柱状図様式", "試錐機_名称", "エンジン_名称", "ハンマー落下用具_コード", "ポンプ_名称",
                  "土質岩種区分_下端深度", "土質岩種区分_土質岩種区分1", "土質岩種区分_分類コード1"};
    v.bottomDepthsInRecord = {
        "観察記事_下端深度", "ルジオン試験_下端深度", "透水試験_下端深度", "P波試験_下端深度", "S波試験_下端深度",
        "その他原位置試験_下端深度", "試料採取_下端深度", "地質時代_下端深度", "地層岩体区分_下端深度",
        "断層破砕帯区分_下端深度", "計測機器_下端深度", "地下水検層試験_下端深度", "地下水検層試験判定結果_下端深度",
        "備考_下端深度"};
    // the bottom depths of every group, which its last record must not take beyond the total
    v.lastBottomDepths = {
        "土質岩種区分_下端深度", "色調_下端深度", "観察記事_下端深度", "観察記事枠線_下端深度", "ルジオン試験_下端深度",
        "相対密度稠度_下端深度", "硬軟区分_下端深度", "コア形状区分_下端深度", "割れ目区分_下端深度",
        "風化区分_下端深度", "変質区分_下端深度", "透水試験_下端深度", "P波試験_下端深度", "S波試験_下端深度",
        "その他原位置試験_下端深度", "試料採取_下端深度", "地盤分類_下端深度", "地質時代_下端深度",
        "地層岩体区分_下端深度", "掘削工程_ケーシング下端深度", "孔径孔壁保護_下端深度", "掘進速度_下端深度",
        "コアチューブビット_下端深度", "給圧条件_下端深度", "回転数_下端深度", "送水条件_下端深度",
        "断層破砕帯区分_下端深度", "コア採取率_下端深度", "最大コア長_下端深度", "RQD_下端深度", "岩級区分_下端深度",
        "保孔管_下端深度", "計測機器_下端深度", "地下水検層試験_下端深度", "地下水検層試験判定結果_下端深度",
        "備考_下端深度"};
    // and those that must not rise from one record to the next: the same, the upper depths of the
    // groups that have one, and the start of the penetration test
    v.beforeDepths = v.lastBottomDepths;
    v.beforeDepths.erase("地層岩体区分_下端深度");
    for (const char* name : {"観察記事_上端深度", "ルジオン試験_上端深度", "透水試験_上端深度", "P波試験_上端深度",
                             "S波試験_上端深度", "その他原位置試験_上端深度", "試料採取_上端深度", "地質時代_上端深度",
                             "地質岩体区分_上端深度", "地質岩体区分_下端深度", "断層破砕帯区分_上端深度",
                             "計測機器_上端深度", "地下水検層試験_上端深度", "地下水検層試験判定結果_上端深度",
                             "備考_上端深度", "標準貫入試験_開始深度"}) {
        v.beforeDepths.insert(name);
    }
    v.totalLength = "総掘進長";
    v.recordTotalLength = "掘進長";
    v.titleComparisons = {"経度_度", "経度_分", "経度_秒", "緯度_度", "緯度_分",
                          "緯度_秒", "測地系",  "孔口標高", "総掘進長", "柱状図様式"};
    v.numbered = {"地下水検層試験_試験番号", "ルジオン試験_試験番号"};
    v.groundwaterDetails = {"地下水検層試験詳細データ_試験番号", "地下水検層試験", "地下水検層試験詳細データ",
                            "地下水検層試験_試験番号", "11"};
    v.lugeonDetails = {"ルジオン試験詳細データ_試験番号", "ルジオン試験", "ルジオン試験詳細データ", "ルジオン試験_試験番号",
                       "12"};
    v.blows = {"標準貫入試験_合計打撃回数",
               {"標準貫入試験_0_10打撃回数", "標準貫入試験_10_20打撃回数", "標準貫入試験_20_30打撃回数"},
               "8"};
    v.penetration = {"標準貫入試験_合計貫入量",
                     {"標準貫入試験_0_10貫入量", "標準貫入試験_10_20貫入量", "標準貫入試験_20_30貫入量"},
                     "9"};
    v.relative = {"9", "10"};
    v.columnarPlans = {{"1", "土質"}, {"2", "岩盤"}, {"3", "地すべり"}};
    return v;
}

const BoringVocabulary& BoringVocabulary::july2003() {
    static const BoringVocabulary vocabulary = makeJuly2003();
    return vocabulary;
}

void BoringVocabulary::addJune2004Codes() {
    coreForm = {{{"011", "018"}, {"021", "026"}, {"901", "999"}}, "52"};
    crack = {{{"011", "014"}, {"901", "999"}}, "53"};
    weathering = {{{"011", "018"}, {"021", "025"}, {"031", "035"}, {"051", "056"}, {"901", "999"}}, "54"};
    deterioration = {{{"011", "014"}, {"021", "024"}, {"901", "999"}}, "55"};
    permeability = {"01", "04", {}, {"10", "20", "30", "99"}, "56", "49"};
    ordererCodes = "H1308発注者コード.CSV";
}

BoringVocabulary::Names BoringVocabulary::renamed(const Names& names, const Renames& renames) {
    Names result = names;
    for (const auto& rename : renames) {
        if (result.erase(rename.first) > 0) result.insert(rename.second);
    }
    return result;
}

void BoringVocabulary::rename(ValueRules& rules, const Renames& renames) {
    for (const auto& rename : renames) {
        const auto found = rules.find(rename.first);
        if (found == rules.end()) continue;
        const ValueRule rule = found->second;
        rules.erase(found);
        rules[rename.second] = rule;
    }
}

void BoringVocabulary::rename(std::list<std::string>& names, const Renames& renames) {
    for (std::string& name : names) {
        for (const auto& rename : renames) {
            if (name == rename.first) {
                name = rename.second;
                break;
            }
        }
    }
}

void BoringVocabulary::remove(std::list<std::string>& names, std::initializer_list<const char*> removed) {
    names.remove_if([&removed](const std::string& name) {
        return std::any_of(removed.begin(), removed.end(), [&name](const char* other) { return name == other; });
    });
}

void BoringVocabulary::replaceInFileNames(const std::string& from, const std::string& to) {
    for (std::string* file : {&periodList, &sedimentaryFacies.file, &metamorphicFacies.file, &igneousRocks1.file,
                              &igneousRocks2.file, &lists.igneousFacies, &lists.otherFacies, &lists.sedimentaryRocks,
                              &lists.igneousRocks, &lists.soils, &lists.otherRocks, &lists.metamorphicRocks}) {
        const size_t at = file->find(from);
        if (at != std::string::npos) file->replace(at, from.size(), to);
    }
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
