#include <lithonc/BoringDraFileChecker0300.h>

namespace mlit_doboku_sekkei_BORING_H20_08 {

BoringDraFileChecker0300::BoringDraFileChecker0300(IRule* rule, CheckErrReporter* reporter)
    : BoringDrawingLayerChecker(rule, reporter) {}

BoringDraFileChecker0300::~BoringDraFileChecker0300() = default;

}  // namespace mlit_doboku_sekkei_BORING_H20_08
