/*
 * Applies the edition's extension limit and its rule for six-byte SH names to the sketch file
 * names of grouped-test sheets, through the inherited sketchFileNameWithin.
 */
#include <pedrelc/TSGRPChecker0300.h>

#include <pedrelc/Edition.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

TSGRPChecker0300::TSGRPChecker0300() = default;

TSGRPChecker0300::~TSGRPChecker0300() = default;

bool TSGRPChecker0300::checkSketchFileName(const std::string& element, const std::string& name) {
    return sketchFileNameWithin(element, name, kEdition.sketchExtension, kEdition.sixByteSketchSH);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
