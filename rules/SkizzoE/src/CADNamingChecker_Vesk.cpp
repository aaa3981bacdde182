#include <skizzoe/CADNamingChecker_Vesk.h>

#include <moldo/CheckerSupport.h>

#include <garnox/RorozXmlData.h>

#include <map>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

namespace {
const unsigned int kDrawingKind = 3003;
const unsigned int kConstructionType = 1211;
const char* const kAnyConstructionType = "100";
const char* const kDigitsAndCapitals = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const char* const kNonZeroDigits = "123456789";

// A character of the set at a character start: the second byte of a double-byte character (a
// full-width digit ends in a capital letter's byte) is no character of its own.
bool holdsOneOf(const std::string& text, const char* characters) {
    for (const char* c = characters; *c != '\0'; ++c) {
        if (moldo::containsChar(text, *c)) return true;
    }
    return false;
}
}  // namespace

CADNamingChecker_Vesk::CADNamingChecker_Vesk(IRule* rule, CheckErrReporter* reporter)
    : CADNamingChecker0300(rule, reporter) {}

CADNamingChecker_Vesk::~CADNamingChecker_Vesk() = default;

bool CADNamingChecker_Vesk::check_CADNamingRule(const std::string& name) const {
    std::map<std::string, std::string> fields;
    if (!DrawAnalysisStr(name, fields)) return false;
    if (!check_LifeCycleNamingRule(fields["ライフサイクル"])) return false;
    if (!check_DrawingKindNamingRule(fields["図面種類"])) return false;
    if (!check_AdjustNoNamingRule(fields["整理番号"])) return false;
    return checkChgString(name);
}

bool CADNamingChecker_Vesk::check_AdjustNoNamingRule(const std::string& adjustNo) const {
    RorozXmlData* data = moldo::xmlDataOf(m_current);
    if (data == nullptr || getSchemaMasterOperator() == nullptr) return false;
    const std::string element = m_masters.elementName(kDrawingKind, kConstructionType);
    if (element.empty()) return false;
    const bool anyType = data->getData(element) == kAnyConstructionType;
    return holdsOneOf(adjustNo, anyType ? kDigitsAndCapitals : kNonZeroDigits);
}

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
