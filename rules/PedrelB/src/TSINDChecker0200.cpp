/*
 * Moves the individual-sheet checks from the plain acquisition-method element to the coded one,
 * and compares the sample-taking value unchanged.
 */
#include <pedrelb/TSINDChecker0200.h>

#include <moldo/CheckMessage.h>

namespace mlit_doboku_kouji_BORING_TEST_H16_06 {

namespace {
const char* const kMethod = "経緯度取得方法";
const char* const kMethodCode = "経緯度取得方法_コード";
}  // namespace

TSINDChecker0200::TSINDChecker0200() = default;

TSINDChecker0200::~TSINDChecker0200() = default;

// Both names are answered here, with opposite results, so the base is never asked about either.
bool TSINDChecker0200::checkMust_TargetElment(const std::string& name) {
    if (name == kMethodCode) return false;
    if (name == kMethod) return true;
    return TSINDChecker::checkMust_TargetElment(name);
}

// The plain element passes whatever it holds, and an empty code passes too. Otherwise
// checkFrom01To03 judges the code, and on failure its format is filled with the element's name and
// text, in that order.
bool TSINDChecker0200::checkDataRange(Xcs270XmlNode& element, std::string& message) {
    const std::string& name = texts(element).name;
    if (name == kMethod) return true;
    if (name != kMethodCode) return TSINDChecker::checkDataRange(element, message);
    const std::string& text = texts(element).text();
    std::string format;
    if (text.empty() || checkFrom01To03(format, text)) return true;
    message = CheckMessage::format(format, {name, text});
    return false;
}

const std::string TSINDChecker0200::checkSameTag_ShiryouSaishuInfo(const std::string& value) const { return value; }

}  // namespace mlit_doboku_kouji_BORING_TEST_H16_06
