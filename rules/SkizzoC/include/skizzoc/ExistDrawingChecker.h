// The existence check of the drawing management file of May 2008 (last check 2): the June 2004
// pack's, with the engine's file test.
#pragma once

#include <skizzob/ExistDrawingChecker.h>

namespace mlit_doboku_sekkei_drawing_H20_05 {

class RZ_EXPORT ExistDrawingChecker : public mlit_doboku_sekkei_drawing_H16_06::ExistDrawingChecker {
public:
    ExistDrawingChecker(IRule* rule, CheckErrReporter* reporter);
    ~ExistDrawingChecker() override;

protected:
    bool checkFileExist(IRoroz* object) const override;
};

}  // namespace mlit_doboku_sekkei_drawing_H20_05
