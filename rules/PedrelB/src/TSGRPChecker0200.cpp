/*
 * Adds two sketch elements to the grouped-sheet checks. Each has to appear both in the list of
 * target elements and in the naming rules, which is why both methods use the same two constants.
 */
#include <pedrelb/TSGRPChecker0200.h>

#include <win32/mbstring.h>

namespace mlit_doboku_kouji_BORING_TEST_H16_06 {

namespace {
const char* const kSampleState = "試料状態スケッチ";
const char* const kTestMethod = "試験方法スケッチ";
}  // namespace

TSGRPChecker0200::TSGRPChecker0200() = default;

TSGRPChecker0200::~TSGRPChecker0200() = default;

std::vector<std::string> TSGRPChecker0200::checkSketchImageFile_getTargetElement() {
    std::vector<std::string> elements = TSGRPChecker::checkSketchImageFile_getTargetElement();
    elements.push_back(kSampleState);
    elements.push_back(kTestMethod);
    return elements;
}

// The new elements are tested first, ignoring letter case; any other name gets the base's rule.
const std::string TSGRPChecker0200::checkSketchFileName_getNamingRule(const std::string& element) {
    if (rz::mbEqualsNoCase(element, kSampleState)) return "SJ";
    if (rz::mbEqualsNoCase(element, kTestMethod)) return "SH";
    return TSGRPChecker::checkSketchFileName_getNamingRule(element);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H16_06
