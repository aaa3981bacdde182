/*
 * Feeds this edition's limits into the inherited name checks for graph and sketch files of
 * grouped-test sheets.
 */
#include <pedreld/TSGRPChecker0400.h>

#include <pedreld/Edition.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

TSGRPChecker0400::TSGRPChecker0400() = default;

TSGRPChecker0400::~TSGRPChecker0400() = default;

// The limit is four bytes, so an extension such as JPEG fits its length.
bool TSGRPChecker0400::checkGraphFileName(const std::string& name) {
    return graphFileNameWithin(name, kEdition.graphExtension);
}

bool TSGRPChecker0400::checkSketchFileName(const std::string& element, const std::string& name) {
    return sketchFileNameWithin(element, name, kEdition.sketchExtension, kEdition.sixByteSketchSH);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
