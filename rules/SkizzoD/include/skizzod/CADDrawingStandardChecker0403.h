// The CAD drafting-standard check (1004) of the drawing management file of March 2017: the June
// 2004 pack's, where a drawing's file name may run past eight characters ("-" and a free part
// before the extension): the drawing kind is its sixth and seventh characters.
#pragma once

#include <skizzob/CADDrawingStandardChecker0300.h>

namespace mlit_doboku_sekkei_drawing_H29_03 {

class RZ_EXPORT CADDrawingStandardChecker0403 : public mlit_doboku_sekkei_drawing_H16_06::CADDrawingStandardChecker0300 {
public:
    CADDrawingStandardChecker0403(IRule* rule, CheckErrReporter* reporter);
    ~CADDrawingStandardChecker0403() override;

protected:
    // Bytes 6 and 7 of the name; empty for a name before its extension shorter than 8 bytes or
    // with an extension longer than 4.
    std::string checkFormat(std::string fileName) const override;
};

}  // namespace mlit_doboku_sekkei_drawing_H29_03
