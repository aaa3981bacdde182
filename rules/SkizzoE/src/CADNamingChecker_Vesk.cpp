#include <skizzoe/CADNamingChecker_Vesk.h>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

namespace {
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

bool adjustNumberPasses(RorozXmlData* drawing, const std::string& element, const std::string& adjustNo) {
    if (drawing == nullptr || element.empty()) return false;
    const bool anyType = drawing->getData(element) == kAnyConstructionType;
    return holdsOneOf(adjustNo, anyType ? kDigitsAndCapitals : kNonZeroDigits);
}

CADNamingChecker_Vesk::CADNamingChecker_Vesk(IRule* rule, CheckErrReporter* reporter)
    : VeskCADNamingChecker(rule, reporter) {}

CADNamingChecker_Vesk::~CADNamingChecker_Vesk() = default;

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
