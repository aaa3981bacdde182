#include <lithond/BoringDraFileChecker0400.h>

namespace mlit_doboku_sekkei_BORING_H28_10 {

BoringDraFileChecker0400::BoringDraFileChecker0400(IRule* rule, CheckErrReporter* reporter)
    : BoringDrawingLayerChecker(rule, reporter) {}

BoringDraFileChecker0400::~BoringDraFileChecker0400() = default;

}  // namespace mlit_doboku_sekkei_BORING_H28_10
