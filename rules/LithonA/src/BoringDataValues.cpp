// The value rules of single elements of the boring data file and the codes that stand for any other
// kind, whose name element must then be written out.
#include <lithona/BoringDataNodes.h>

#include <lithona/BoringDataFileChecker.h>

#include <rulepack/NumberText.h>

#include <axiomet/AbstractIRule.h>
#include <win32/mbstring.h>

#include <algorithm>
#include <initializer_list>

namespace mlit_doboku_sekkei_BORING_H15_07 {

bool BoringDataFileChecker::checkRange(const std::string& min, const std::string& max, const std::string& value) const {
    return rz::pack::sameWidthInRange(min, max, value);
}

// A rule that fails writes its message; the caller formats it with the name and the value.
#define BED_RULE(passes, number) return passOr(passes, number, message)

bool BoringDataFileChecker::passOr(bool passes, const char* number, std::string& message) const {
    if (passes) return true;
    message = bedMessage(number);
    return false;
}

bool BoringDataFileChecker::checkFrom1To4(std::string& message, const std::string& value) const {
    BED_RULE(checkRange("1", "4", value), "26");
}

bool BoringDataFileChecker::checkFrom1To6(std::string& message, const std::string& value) const {
    BED_RULE(checkRange("1", "6", value), "48");
}

bool BoringDataFileChecker::checkFrom01To13_Or99(std::string& message, const std::string& value) const {
    BED_RULE(value == "99" || checkRange("01", "13", value), "33");
}

bool BoringDataFileChecker::checkFrom90To90(std::string& message, const std::string& value) const {
    BED_RULE(rz::pack::decimalInRange(value, -90, 90), "30");
}

bool BoringDataFileChecker::checkFrom01To03_10or20or30or99(std::string& message, const std::string& value) const {
    BED_RULE(isOneOf(value, {"10", "20", "30", "99"}) || checkRange("01", "03", value), "35");
}

bool BoringDataFileChecker::checkFrom01To03(std::string& message, const std::string& value) const {
    BED_RULE(isOneOf(value, {"01", "02", "03"}), "36");
}

bool BoringDataFileChecker::check1or2or9(std::string& message, const std::string& value) const {
    BED_RULE(isOneOf(value, {"1", "2", "9"}), "18");
}

bool BoringDataFileChecker::checkFrom1To8(std::string& message, const std::string& value) const {
    BED_RULE(checkRange("1", "8", value), "32");
}

bool BoringDataFileChecker::checkFrom1To6_Or9(std::string& message, const std::string& value) const {
    BED_RULE(value == "9" || checkRange("1", "6", value), "31");
}

bool BoringDataFileChecker::checkFrom0To180(std::string& message, const std::string& value) const {
    BED_RULE(rz::pack::decimalInRange(value, 0, 180), "29");
}

bool BoringDataFileChecker::checkFrom360To360(std::string& message, const std::string& value) const {
    BED_RULE(rz::pack::decimalInRange(value, -360, 360), "74");
}

bool BoringDataFileChecker::checkFrom01To04(std::string& message, const std::string& value) const {
    BED_RULE(checkRange("01", "04", value), "34");
}

bool BoringDataFileChecker::checkFrom0To5_Or9(std::string& message, const std::string& value) const {
    BED_RULE(value == "9" || checkRange("0", "5", value), "28");
}

bool BoringDataFileChecker::checkFrom1To3_Or9(std::string& message, const std::string& name,
                                              const std::string& value) const {
    if (name == "試錐機_方法") BED_RULE(isOneOf(value, {"1", "2", "3", "4"}), "26");
    BED_RULE(value == "9" || checkRange("1", "3", value), "27");
}

bool BoringDataFileChecker::checkFrom01To03_Or99(std::string& message, const std::string& value) const {
    BED_RULE(value == "99" || checkRange("01", "03", value), "25");
}

bool BoringDataFileChecker::checkFrom1To4_Or9(std::string& message, const std::string& value) const {
    BED_RULE(value == "9" || checkRange("1", "4", value), "24");
}

bool BoringDataFileChecker::check1or2(std::string& message, const std::string& value) const {
    BED_RULE(isOneOf(value, {"1", "2"}), "23");
}

bool BoringDataFileChecker::check0or1(std::string& message, const std::string& value) const {
    BED_RULE(isOneOf(value, {"0", "1"}), "22");
}

bool BoringDataFileChecker::checkFrom0To4(std::string& message, const std::string& value) const {
    BED_RULE(checkRange("0", "4", value), "21");
}

bool BoringDataFileChecker::checkFrom01To21(std::string& message, const std::string& value) const {
    BED_RULE(checkRange("01", "21", value), "20");
}

bool BoringDataFileChecker::checkFrom01To18(std::string& message, const std::string& value) const {
    auto* rule = dynamic_cast<AbstractIRule*>(m_pRule);
    const std::string specClass = rule == nullptr ? std::string() : rule->getSpecClass();
    if (rz::mbFind(specClass, "農林水産省") != std::string::npos) {
        BED_RULE(value == "99" || checkRange("51", "85", value), "57");
    }
    BED_RULE(checkRange("01", "18", value), "19");
}

bool BoringDataFileChecker::checkAcquisitionMethodCode(std::string& message, const std::string& value) const {
    return checkFrom01To18(message, value);
}

bool BoringDataFileChecker::checShisuiMachineMethod(std::string& message, const std::string& value) const {
    return checkFrom1To4(message, value);
}

bool BoringDataFileChecker::checkYaguraKindCode(std::string& message, const std::string& value) const {
    return checkFrom01To04(message, value);
}

bool BoringDataFileChecker::checkDansouHasaitaiKubun(std::string& message, const std::string& value) const {
    return checkFrom1To6(message, value);
}

bool BoringDataFileChecker::checkKeido_Do(std::string& message, const std::string& value) const {
    const int degrees = rz::pack::leadingInt(value);
    BED_RULE(value.size() == 3 && degrees >= 122 && degrees <= 153, "37");
}

bool BoringDataFileChecker::checkIdo_Do(std::string& message, const std::string& value) const {
    const int degrees = rz::pack::leadingInt(value);
    BED_RULE(degrees >= 20 && degrees <= 45, "38");
}

bool BoringDataFileChecker::checkIdoKeido_Fun(std::string& message, const std::string& value) const {
    const int minutes = rz::pack::leadingInt(value);
    BED_RULE(minutes >= 0 && minutes <= 59, "39");
}

bool BoringDataFileChecker::checkIdoKeido_Byou(std::string& message, const std::string& value) const {
    BED_RULE(rz::pack::decimalInRange(value, 0, 59.9999), "40");
}

bool BoringDataFileChecker::checkDay(std::string& message, const std::string& value) const {
    message = bedMessage("41");
    if (value.size() == 1) return checkRange("1", "9", value);
    return value.size() == 2 && checkRange("01", "31", value);
}

bool BoringDataFileChecker::checkMonth(std::string& message, const std::string& value) const {
    message = bedMessage("42");
    if (value.size() == 1) return checkRange("1", "9", value);
    return value.size() == 2 && checkRange("01", "12", value);
}

bool BoringDataFileChecker::checkYear(std::string& message, const std::string& value) const {
    const int year = rz::pack::leadingInt(value);
    BED_RULE(value.size() == 4 && year >= 1900 && year <= 9999, "43");
}

bool BoringDataFileChecker::checkCyujyozuKubun(std::string& message, const std::string& value) const {
    BED_RULE(isOneOf(value, {"土質", "岩盤", "地すべり", "その他"}), "44");
}

bool BoringDataFileChecker::checkKounanKubun(std::string& message, const std::string& value) const {
    if (value.empty()) return true;
    for (const char* group : {"01", "02", "03", "04"}) {
        for (const char* last : {"1", "2", "3", "4", "5"}) {
            if (value == std::string(group) + last) return true;
        }
    }
    const int code = rz::pack::leadingInt(value);
    BED_RULE(value.size() == 3 && code >= 901 && code <= 999, "51");
}

bool BoringDataFileChecker::checkInvestigationPeriod(Xcs270XmlNode& element, std::string& message,
                                                     const std::string& value) const {
    const Xcs270XmlNode previous = element.getPreviousSibling();
    const Xcs270XmlNode first = previous.isNull() ? Xcs270XmlNode() : previous.getFirstChild();
    const std::string start = first.isNull() ? std::string() : first.getValue();
    // CCYY-MM-DD: the order of the texts is the order of the dates
    BED_RULE(start.empty() || !(value < start), "46");
}

bool BoringDataFileChecker::checkSampleExtractionCode(std::string& message, const std::string& value) const {
    if (isOneOf(value, {"100", "200", "250", "300", "350", "400", "500", "999"})) return true;
    // "501" to "510", written with three digits
    BED_RULE(rz::pack::onlyOf(value, kDigits) && rz::pack::sameWidthInRange("501", "510", value), "50");
}

// ---- what the later versions share ------------------------------------------------------------

BoringDataFileChecker::CHECK_RESULT BoringDataFileChecker::checkRange_NumberBeamCondition(const std::string& value,
                                                                                         const std::string& low,
                                                                                         const std::string& high,
                                                                                         size_t width) const {
    if (width == 0 || low.size() > width || high.size() > width || !rz::pack::onlyOf(low, kDigits) ||
        !rz::pack::onlyOf(high, kDigits) || rz::pack::leadingInt(low) > rz::pack::leadingInt(high)) {
        return RANGE_UNUSABLE;
    }
    // one of the numbers from low to high written with `width` digits, leading zeros
    if (value.size() != width || !rz::pack::onlyOf(value, kDigits)) return OUT_OF_RANGE;
    const int number = rz::pack::leadingInt(value);
    return rz::pack::leadingInt(low) <= number && number <= rz::pack::leadingInt(high) ? IN_RANGE : OUT_OF_RANGE;
}

bool BoringDataFileChecker::checkCodeRanges(std::string& message, const std::string& value,
                                            const BoringVocabulary::CodeRanges& codes) const {
    for (const auto& range : codes.ranges) {
        if (checkRange_NumberBeamCondition(value, range.first, range.second, 3) != OUT_OF_RANGE) return true;
    }
    message = bedMessage(codes.message);
    return false;
}

bool BoringDataFileChecker::checkTestCodes(std::string& message, const std::string& value,
                                           const BoringVocabulary::TestCodes& codes) const {
    if (checkRange_NumberBeamCondition(value, codes.low, codes.high, codes.low.size()) != OUT_OF_RANGE) return true;
    if (std::find(codes.accepted.begin(), codes.accepted.end(), value) != codes.accepted.end()) return true;
    const bool earlier = std::find(codes.earlier.begin(), codes.earlier.end(), value) != codes.earlier.end();
    message = bedMessage(earlier ? codes.earlierMessage : codes.message);
    return false;
}

bool BoringDataFileChecker::from01To03Or09(std::string& message, const std::string& value) const {
    BED_RULE(isOneOf(value, {"01", "02", "03", "09"}), "49");
}

bool BoringDataFileChecker::from1To3Or9(std::string& message, const std::string& value) const {
    BED_RULE(isOneOf(value, {"1", "2", "3", "9"}), "49");
}

bool BoringDataFileChecker::checkOrdererCode(std::string& message, const std::string& value,
                                             const std::string& fileName) const {
    BED_RULE(inListField(value, fileName), "45");
}

#undef BED_RULE

// ---- codes for any other kind -------------------------------------------------------------------

namespace {

// The code of "any other kind" needs the name element that follows it written out, not as a number.
bool otherKindNamed(Xcs270XmlNode& element, const char* otherCode, const char* nameElement) {
    if (textOf(element) != otherCode) return true;
    const Xcs270XmlNode next = element.getNextSibling();
    if (!isElement(next) || nameOf(next) != nameElement) return true;
    const Xcs270XmlNode child = next.getFirstChild();
    if (child.isNull()) return false;
    return !(child.getNodeType() == Xcs270XmlNode::TEXT_NODE && rz::pack::onlyOf(child.getValue(), kDepthCharacters));
}

}  // namespace

bool BoringDataFileChecker::checkOthersCode(Xcs270XmlNode& element, const std::string& name, std::string& message) const {
    if (name == "ハンマー落下用具_コード") return checkOthersCode_HammerFallToolsCode(element, message);
    if (name == "N値記録用具_コード") return checkOthersCode_NValueRecordToolsCode(element, message);
    if (name == "試料採取_採取方法コード") return checkOthersCode_SampleExtractionCode(element, message);
    if (name == "ルジオン試験_圧力管理方法コード") return checkOthersCode_LugeonMethodCode(element, message);
    return true;
}

bool BoringDataFileChecker::checkOthersCode_HammerFallToolsCode(Xcs270XmlNode& element, std::string& message) const {
    if (nameOf(element) != "ハンマー落下用具_コード") return true;
    if (otherKindNamed(element, "9", "ハンマー落下用具_名称")) return true;
    message = bedMessage("5");
    return false;
}

bool BoringDataFileChecker::checkOthersCode_NValueRecordToolsCode(Xcs270XmlNode& element, std::string& message) const {
    if (otherKindNamed(element, "9", "N値記録用具_名称")) return true;
    message = bedMessage("6");
    return false;
}

bool BoringDataFileChecker::checkOthersCode_SampleExtractionCode(Xcs270XmlNode& element, std::string& message) const {
    if (nameOf(element) != "試料採取_採取方法コード") return true;
    if (otherKindNamed(element, "500", "試料採取_採取方法")) return true;
    message = bedMessage("7");
    return false;
}

bool BoringDataFileChecker::checkOthersCode_LugeonMethodCode(Xcs270XmlNode& element, std::string& message) const {
    if (otherKindNamed(element, "9", "ルジオン試験_圧力管理方法")) return true;
    message = bedMessage("47", "ルジオン試験_圧力管理方法");
    return false;
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
