#include <skizzoc/ExistDrawingChecker.h>

namespace mlit_doboku_sekkei_drawing_H20_05 {

ExistDrawingChecker::ExistDrawingChecker(IRule* rule, CheckErrReporter* reporter)
    : mlit_doboku_sekkei_drawing_H16_06::ExistDrawingChecker(rule, reporter) {}

ExistDrawingChecker::~ExistDrawingChecker() = default;

bool ExistDrawingChecker::checkFileExist(IRoroz* object) const { return ExistChecker::checkFileExist(object); }

}  // namespace mlit_doboku_sekkei_drawing_H20_05
