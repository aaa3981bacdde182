#include <lithond/BoringDataFileChecker0400.h>

#include <lithona/BoringDataNodes.h>

#include <rulepack/NumberText.h>

#include <garnox/Evaluation.h>

#include <algorithm>
#include <initializer_list>

namespace mlit_doboku_sekkei_BORING_H28_10 {

namespace {

typedef BoringDataFileChecker0400 C;
typedef mlit_doboku_sekkei_BORING_H20_08::BoringDataFileChecker0300 Earlier;
typedef C::BoringVocabulary V;

using mlit_doboku_sekkei_BORING_H15_07::isOneOf;

// The names that the guideline of October 2016 gives to the groups of December 2008, in every
// depth of theirs.
const V::Renames& renamedGroups() {
    static const V::Renames renames = {
        {"岩石土区分_下端深度", "工学的地質区分名現場土質名_下端深度"},
        {"コア形状区分_下端深度", "ボーリングコアの形状区分_下端深度"},
        {"割れ目区分_下端深度", "割れ目の状態区分_下端深度"},
        {"風化区分_下端深度", "風化の程度区分_下端深度"},
        {"変質区分_下端深度", "熱水変質の程度区分_下端深度"},
        {"掘削工程_ケーシング下端深度", "削孔工程_ケーシング下端深度"},
        {"掘進速度_下端深度", "削孔速度_下端深度"},
        {"地下水検層試験_上端深度", "トレーサーによる地下水流動層検層_上端深度"},
        {"地下水検層試験_下端深度", "トレーサーによる地下水流動層検層_下端深度"},
        {"地下水検層試験判定結果_上端深度", "トレーサーによる地下水流動層検層判定結果_上端深度"},
        {"地下水検層試験判定結果_下端深度", "トレーサーによる地下水流動層検層判定結果_下端深度"},
    };
    return renames;
}

}  // namespace

BoringDataFileChecker0400::BoringDataFileChecker0400(IRule* rule, CheckErrReporter* reporter)
    : BoringDataFileChecker0300(rule, reporter) {}

BoringDataFileChecker0400::~BoringDataFileChecker0400() = default;

V BoringDataFileChecker0400::makeVocabulary() {
    V v = Earlier::makeVocabulary();
    v.dtdFileName = "BED0400.DTD";

    auto plain = [&v](std::initializer_list<const char*> names, V::ValueCheck check) {
        for (const char* name : names) v.valueRules[name] = V::ValueRule{check, nullptr, nullptr};
    };
    for (const char* gone : {"N値記録用具_コード", "地下水検層試験_試験方法コード", "ハンマー落下用具_コード",
                             "孔内水平載荷試験_試験方法コード", "掘進方向"}) {
        v.valueRules.erase(gone);
    }
    V::rename(v.valueRules, {{"孔内水位_掘削状況コード", "孔内水位_削孔状況コード"},
                             {"岩石土区分_岩石土記号", "工学的地質区分名現場土質名_工学的地質区分名現場土質名記号"},
                             {"岩石土区分_岩石群コード", "工学的地質区分名現場土質名_岩石群コード"},
                             {"掘進角度", "角度"},
                             {"掘進方位", "方位"}});
    plain({"トレーサーによる地下水流動層検層_検層方法コード"}, &C::check1or2or9);
    plain({"公開フラグ_コード"}, &C::check0or1);
    plain({"調査目的"}, static_cast<V::ValueCheck>(&C::checkFrom01To17_19or99));
    plain({"調査対象"}, static_cast<V::ValueCheck>(&C::checkFrom01To20_22or99));
    plain({"測地系"}, static_cast<V::ValueCheck>(&C::check00or01or02));
    plain({"孔内載荷試験_試験方法コード"}, static_cast<V::ValueCheck>(&C::checkFrom11To13_Or99));
    plain({"送水条件_送水種類コード"}, static_cast<V::ValueCheck>(&C::checkFrom1To5_Or9));
    plain({"相対密度_コード", "相対稠度_コード"}, static_cast<V::ValueCheck>(&C::check00or10or20or30or40or50or99));
    plain({"破砕度判定表_コード"}, static_cast<V::ValueCheck>(&C::checkFrom901To999));
    v.valueRules["柱状図様式"] = V::ValueRule{nullptr, static_cast<V::NamedValueCheck>(&C::checkCyujyozuYoushiki), nullptr};
    V::rename(v.extensionRules, {{"コア形状区分_コア形状区分", "ボーリングコアの形状区分_ボーリングコアの形状区分"},
                                 {"割れ目区分_割れ目区分", "割れ目の状態区分_割れ目の状態区分"},
                                 {"風化区分_風化区分", "風化の程度区分_風化の程度区分"},
                                 {"変質区分_変質区分", "熱水変質の程度区分_熱水変質の程度区分"}});
    // named here as the guideline names it; the value rule of the element comes first
    v.extensionRules["透水試験_試験コード"].plain = static_cast<V::ValueCheck>(&C::checkTousuiCode);

    V::rename(v.required, {{"調査会社_主任技師", "調査会社_主任技師_氏名"},
                           {"調査会社_現場代理人", "調査会社_現場代理人_氏名"},
                           {"調査会社_コア鑑定者", "調査会社_コア鑑定者_氏名"},
                           {"調査会社_ボーリング責任者", "調査会社_ボーリング責任者_氏名"},
                           {"総掘進長", "総削孔長"}});
    v.required.insert(std::next(v.required.begin()), "公開フラグ_コード");
    v.required.insert(std::next(std::find(v.required.begin(), v.required.end(), "調査会社_ボーリング責任者_氏名")),
                      "調査会社_電子納品管理者_氏名");
    v.walk.afterValue.push_back(V::Step{static_cast<V::ElementCheck>(&C::checkKoukaiFlagBikou), Evaluation::Error});

    v.beforeDepths = V::renamed(v.beforeDepths, renamedGroups());
    v.beforeDepths.insert({"破砕度_上端深度", "破砕度_下端深度", "コア質量_下端深度"});
    v.lastBottomDepths = V::renamed(v.lastBottomDepths, renamedGroups());
    v.lastBottomDepths.insert({"破砕度_下端深度", "コア質量_下端深度"});
    v.totalLength = "総削孔長";
    v.recordTotalLength = "総削孔長";
    v.titleComparisons = V::renamed(v.titleComparisons, {{"総掘進長", "総削孔長"}});
    v.numbered = {"トレーサーによる地下水流動層検層_検層番号", "ルジオン試験_試験番号"};
    v.groundwaterDetails = {"トレーサーによる地下水流動層検層詳細データ_検層番号", "トレーサーによる地下水流動層検層",
                            "トレーサーによる地下水流動層検層詳細データ", "トレーサーによる地下水流動層検層_検層番号", "91"};
    v.penetration = {"標準貫入試験_合計貫入量",
                     {"標準貫入試験_0_100貫入量", "標準貫入試験_100_200貫入量", "標準貫入試験_200_300貫入量"},
                     "9"};
    v.relative = {"99", "84"};
    v.columnarPlans = {{"11", "土質（オールコア用）"},     {"12", "土質（標準貫入試験用）"}, {"21", "岩盤"},
                       {"31", "地すべり（オールコア用）"}, {"32", "地すべり（標準貫入試験用）"}, {"99", "その他"}};

    v.layer = {"工学的地質区分名現場土質名_下端深度",   "工学的地質区分名現場土質名_岩相",
               "工学的地質区分名現場土質名_岩石",       "工学的地質区分名現場土質名_変成岩岩相",
               "工学的地質区分名現場土質名_変成岩岩石", "工学的地質区分名現場土質名_岩石土コード"};
    v.replaceInFileNames("H20_08", "H28_10");
    v.standards = {"JIS A 0205-2012", "JIS A 0206-2013"};
    v.coreForm = {{{"011", "018"}, {"031", "036"}, {"901", "999"}}, "86"};
    v.crack = {{{"011", "014"}, {"021", "029"}, {"031", "036"}, {"041", "049"}, {"051", "059"}, {"061", "069"},
                {"071", "076"}, {"901", "999"}},
               "87"};
    v.weathering = {{{"011", "018"}, {"021", "025"}, {"031", "035"}, {"051", "056"}, {"061", "065"}, {"071", "076"},
                     {"081", "084"}, {"901", "999"}},
                    "88"};
    v.deterioration = {{{"011", "014"}, {"021", "024"}, {"031", "034"}, {"901", "999"}}, "89"};
    v.permeability = {"01", "03", {"10", "20", "30", "99"}, {}, nullptr, "92"};
    v.ordererCodes = "H2803発注者コード.CSV";
    return v;
}

const V& BoringDataFileChecker0400::vocabulary() const {
    static const V v = makeVocabulary();
    return v;
}

// A rule that fails writes its message; the caller formats it with the name and the value.
#define BED_RULE(passes, number) return passOr(passes, number, message)

bool BoringDataFileChecker0400::checkDansouHasaitaiKubun(std::string& message, const std::string& value) const {
    return checkFrom1To7_Or9(message, value);
}

bool BoringDataFileChecker0400::checkKounanKubun(std::string& message, const std::string& value) const {
    if (value.empty()) return true;
    for (const char* group : {"01", "02", "03", "04", "05", "06"}) {
        // groups 05 and 06 run to 7
        const int last = group[1] >= '5' ? 7 : 5;
        for (int code = 1; code <= last; ++code) {
            if (value == std::string(group) + static_cast<char>('0' + code)) return true;
        }
    }
    const int code = rz::pack::leadingInt(value);
    BED_RULE(value.size() == 3 && code >= 901 && code <= 999, "85");
}

bool BoringDataFileChecker0400::checkSampleExtractionCode(std::string& message, const std::string& value) const {
    BED_RULE(isOneOf(value, {"100", "200", "250", "300", "350", "400", "450", "999"}), "75");
}

bool BoringDataFileChecker0400::checkKoukaiFlagBikou(Xcs270XmlNode& element, const std::string& name,
                                                     std::string& message) const {
    if (name != "公開フラグ_コード") return true;
    const Xcs270XmlNode remark = element.getNextSibling();
    if (!mlit_doboku_sekkei_BORING_H15_07::isElement(remark) || remark.getValue() != "公開フラグ_備考") return true;
    std::string read;
    if (elementText(element, read) != "0" || !remark.getFirstChild().isNull()) return true;
    message = bedMessage("93", "公開フラグ_備考");
    return false;
}

bool BoringDataFileChecker0400::checkCyujyozuYoushiki(std::string& message, const std::string& name,
                                                      const std::string& value) const {
    if (name != "柱状図様式") return true;
    BED_RULE(isOneOf(value, {"11", "12", "21", "31", "32", "99"}), "76");
}

bool BoringDataFileChecker0400::check00or10or20or30or40or50or99(std::string& message, const std::string& value) const {
    BED_RULE(isOneOf(value, {"00", "10", "20", "30", "40", "50", "99"}), "77");
}

bool BoringDataFileChecker0400::check00or01or02(std::string& message, const std::string& value) const {
    BED_RULE(isOneOf(value, {"00", "01", "02"}), "78");
}

bool BoringDataFileChecker0400::checkFrom11To13_Or99(std::string& message, const std::string& value) const {
    BED_RULE(value == "99" || checkRange("11", "13", value), "79");
}

bool BoringDataFileChecker0400::checkFrom1To5_Or9(std::string& message, const std::string& value) const {
    BED_RULE(isOneOf(value, {"1", "2", "3", "4", "5", "9"}), "80");
}

bool BoringDataFileChecker0400::checkFrom1To7_Or9(std::string& message, const std::string& value) const {
    BED_RULE(value == "9" || checkRange("1", "7", value), "81");
}

bool BoringDataFileChecker0400::checkFrom01To17_19or99(std::string& message, const std::string& value) const {
    BED_RULE(isOneOf(value, {"19", "99"}) || checkRange("01", "17", value), "82");
}

bool BoringDataFileChecker0400::checkFrom01To20_22or99(std::string& message, const std::string& value) const {
    BED_RULE(isOneOf(value, {"22", "99"}) || checkRange("01", "20", value), "83");
}

bool BoringDataFileChecker0400::checkFrom901To999(std::string& message, const std::string& value) const {
    return checkCodeRanges(message, value, {{{"901", "999"}}, "90"});
}

#undef BED_RULE

}  // namespace mlit_doboku_sekkei_BORING_H28_10
