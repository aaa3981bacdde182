// The boring data file of December 2008: its vocabulary, the rules that read it, and the codes of
// single values.
#include <lithonc/BoringDataFileChecker0300.h>

#include <lithona/BoringDataNodes.h>
#include <lithona/BoringVersionCodes.h>

#include <garnox/CommonMasterOperator.h>
#include <garnox/Evaluation.h>

#include <brume/IMaster.h>

#include <algorithm>

namespace mlit_doboku_sekkei_BORING_H20_08 {

namespace {
typedef BoringDataFileChecker0300 C;
typedef C::BoringVocabulary V;
}  // namespace

BoringDataFileChecker0300::BoringDataFileChecker0300(IRule* rule, CheckErrReporter* reporter)
    : BoringDataFileChecker(rule, reporter) {}

// the operator before the master it reads
BoringDataFileChecker0300::~BoringDataFileChecker0300() { m_pConbiMasterOperator.reset(); }

V BoringDataFileChecker0300::makeVocabulary() {
    V v = V::july2003();
    v.dtdFileName = "BED0300.DTD";
    v.addJune2004Codes();
    v.valueRules["適用規格"].plain = static_cast<V::ValueCheck>(&C::checkTekiyouKikaku);
    v.valueRules["岩石土区分_岩石土記号"].plain = static_cast<V::ValueCheck>(&C::checkGansekiTuchiKigou);
    v.valueRules["岩石土区分_岩石群コード"].plain = static_cast<V::ValueCheck>(&C::checkFrom1To3);
    v.valueRules["テクリスコード"].plain = static_cast<V::ValueCheck>(&C::checkTecrisCode);
    v.extensionRules.clear();
    v.addJune2004CodeRules<C>(v.extensionRules);

    // the standards first, the periods in place of the soil and rock layer of the earlier guideline
    V::remove(v.required, {"ハンマー落下用具_コード", "土質岩種区分_土質岩種区分1"});
    v.required.push_front("適用規格");
    const auto layer = std::find(v.required.begin(), v.required.end(), "土質岩種区分_下端深度");
    v.required.insert(layer, {"地質時代_上端深度", "地質時代_下端深度", "地質時代_地質時代名", "地質時代_形成年代上限",
                              "地質時代_形成年代下限"});
    v.required.erase(std::find(v.required.begin(), v.required.end(), "土質岩種区分_下端深度"));

    auto step = [](V::ElementCheck check) { return V::Step{check, Evaluation::Error}; };
    v.walk.afterDepths = {step(static_cast<V::ElementCheck>(&C::checkKeiseiNendaiUpAndBottom)),
                          step(static_cast<V::ElementCheck>(&C::checkGeoPiriodUnknown)),
                          step(static_cast<V::ElementCheck>(&C::checkKansatuKiji)),
                          step(static_cast<V::ElementCheck>(&C::checkGeoPeriodCode)),
                          step(static_cast<V::ElementCheck>(&C::checkGansouTagCode)),
                          step(static_cast<V::ElementCheck>(&C::checkGansekiTagCode)),
                          step(static_cast<V::ElementCheck>(&C::checkHenseiGansouTagCode)),
                          step(static_cast<V::ElementCheck>(&C::checkHenseiGansekiTagCode))};
    v.walk.emptyAfterValue = {step(static_cast<V::ElementCheck>(&C::checkExistGansouOrGnseki))};

    const V::Renames layers = {{"土質岩種区分_下端深度", "岩石土区分_下端深度"}};
    v.beforeDepths = V::renamed(v.beforeDepths, layers);
    v.beforeDepths.insert({"地質時代_形成年代上限", "地質時代_形成年代下限"});
    v.lastBottomDepths = V::renamed(v.lastBottomDepths, layers);

    v.layer = {"岩石土区分_下端深度",   "岩石土区分_岩相",       "岩石土区分_岩石",
               "岩石土区分_変成岩岩相", "岩石土区分_変成岩岩石", "岩石土区分_岩石土コード"};
    v.periodList = "BORING_GEOPRIOD_H20_08.csv";
    v.standards = {"JIS A 0205-2008", "JIS A 0206-2008"};
    v.sedimentaryFacies = {"BORING_TAISEKI_GANSOU_CONBI_H20_08.XML", 133, "堆積岩岩相コード組み合わせ"};
    v.metamorphicFacies = {"BORING_HENSEI_GANSOU_CONBI_H20_08.XML", 134, "変成岩岩相コード組み合わせ"};
    v.igneousRocks1 = {"BORING_KASEI_GANSEKI_CONBI_H20_08_1.XML", 135, "火成岩岩石コード組み合わせ"};
    v.igneousRocks2 = {"BORING_KASEI_GANSEKI_CONBI_H20_08_2.XML", 136, "火成岩岩石コード組み合わせ"};
    v.lists = {"BORING_KASEI_GANSOU_H20_08.csv",   "BORING_OTHER_GANSOU_H20_08.csv", "BORING_TAISEKI_GANSEKI_H20_08.csv",
               "BORING_KASEI_GANSEKI_H20_08.csv",  "BORING_TUCHI_H20_08.csv",        "BORING_OTHER_GANSEKI_H20_08.csv",
               "BORING_HENSEI_GANSEKI_H20_08.csv"};
    return v;
}

const V& BoringDataFileChecker0300::vocabulary() const {
    static const V v = makeVocabulary();
    return v;
}

// ---- the rules that read the vocabulary -------------------------------------------------------

bool BoringDataFileChecker0300::checkDataFile(Xcs270XmlNode& node) const {
    return walkDocument(node, vocabulary().walk);
}

bool BoringDataFileChecker0300::checkIndependData(Xcs270XmlNode& element, const std::string& name,
                                                  std::string& message, std::string& evaluation) const {
    return judgeValue(element, name, message, evaluation, vocabulary().valueRules);
}

bool BoringDataFileChecker0300::checkIndependDataExtention(const std::string& name, const std::string& value,
                                                           std::string& message) const {
    Xcs270XmlNode none;
    return runValueRule(vocabulary().extensionRules, none, name, value, message);
}

std::list<std::string> BoringDataFileChecker0300::checkIndependData_getTargetABElment() const {
    return vocabulary().required;
}

bool BoringDataFileChecker0300::checkEnteredQuantity(Xcs270XmlNode& element, const std::string& name,
                                                     std::string& message) const {
    return checkSumOf(element, name, message, vocabulary().penetration);
}

bool BoringDataFileChecker0300::checkSoutaiCode(Xcs270XmlNode& element, const std::string& name,
                                                std::string& message) const {
    return checkRelativeState(element, name, message, vocabulary().relative);
}

bool BoringDataFileChecker0300::checkExaminationNumber(Xcs270XmlNode& element, std::string& message) const {
    return checkDetailNumber(element, message, vocabulary());
}

bool BoringDataFileChecker0300::checkExaminationNumber_GroundwaterData(Xcs270XmlNode& element,
                                                                       std::string& message) const {
    return checkDetailsOf(element, message, vocabulary().groundwaterDetails);
}

bool BoringDataFileChecker0300::checkExaminationNumbere_RujionData(Xcs270XmlNode& element,
                                                                   std::string& message) const {
    return checkDetailsOf(element, message, vocabulary().lugeonDetails);
}

bool BoringDataFileChecker0300::checkConsecutiveNumbers(Xcs270XmlNode& element, std::string& message) const {
    return checkNumbering(element, message, vocabulary().numbered);
}

bool BoringDataFileChecker0300::checkBeforeDepth(Xcs270XmlNode& element, const std::string& name,
                                                 std::string& message) const {
    return checkBeforeDepthIn(element, name, message, vocabulary().beforeDepths);
}

bool BoringDataFileChecker0300::checkAllDepth(Xcs270XmlNode& element, const std::string& name,
                                              std::string& message) const {
    return checkAllDepthIn(element, name, message, vocabulary().lastBottomDepths, vocabulary().totalLength);
}

bool BoringDataFileChecker0300::checkBoringXmlCompare(RorozXmlData* record, Xcs270XmlNode& element,
                                                      const std::string& name, std::string& message) const {
    return compareTitle(record, element, name, message, vocabulary());
}

bool BoringDataFileChecker0300::checkColumnarPlanCompare(const std::string& managementValue, Xcs270XmlNode& element,
                                                         std::string& message) const {
    return checkColumnarPlanIn(managementValue, element, message, vocabulary().columnarPlans);
}

std::string BoringDataFileChecker0300::getBoringDataDTDFileName() const { return vocabulary().dtdFileName; }

// ---- the codes of single values -------------------------------------------------------------

bool BoringDataFileChecker0300::checkTekiyouKikaku(std::string& message, const std::string& value) const {
    if (m_nTekiyouKikakuCount == 0) {
        m_nTekiyouKikakuCount = 1;
        m_strFirstTekiyouKikaku = value;
    } else {
        m_nTekiyouKikakuCount = 2;
        m_strLastTekiyouKikaku = value;
    }
    const std::vector<std::string>& standards = vocabulary().standards;
    if (std::find(standards.begin(), standards.end(), value) == standards.end()) {
        message = bedMessage("63");
        return false;
    }
    // each later standard against the first one only
    if (m_nTekiyouKikakuCount == 2 && value == m_strFirstTekiyouKikaku) {
        message = bedMessage("64");
        return false;
    }
    return true;
}

bool BoringDataFileChecker0300::checkFrom1To3(std::string& message, const std::string& value) const {
    if (checkRange("1", "3", value)) return true;
    message = bedMessage("65");
    return false;
}

bool BoringDataFileChecker0300::checkGansekiTuchiKigou(std::string& message, const std::string& value) const {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    bool passes = !value.empty() && letter(value[0]);
    for (size_t i = 1; passes && i < value.size(); ++i) {
        const char c = value[i];
        passes = letter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-';
    }
    if (passes) return true;
    message = bedMessage("66");
    return false;
}

LITHON_VERSION_CODE_CHECKS(BoringDataFileChecker0300)

}  // namespace mlit_doboku_sekkei_BORING_H20_08
