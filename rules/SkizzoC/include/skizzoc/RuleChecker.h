// The check factory of the drawing management file of May 2008: the June 2004 pack's (its fixed
// values, comparisons, overlaps, CAD names and CAD drafting standard among them), with this
// guideline's standard check (0, the attribute and raster files' names among the values), existence
// check (2) and drawing file data check (109, through Draftlink).
#pragma once

#include <skizzob/RuleChecker.h>

namespace mlit_doboku_sekkei_drawing_H20_05 {

class RZ_EXPORT RuleChecker : public mlit_doboku_sekkei_drawing_H16_06::RuleChecker {
public:
    explicit RuleChecker(IRule* rule);
    ~RuleChecker() override;

protected:
    IDataLastChecker* createLastChecker(uint32_t checkID) override;
    // With the reporter of createCheckErrReporter; null when either cannot be made.
    IDataChecker* createCommonStandardCheker() override;
};

}  // namespace mlit_doboku_sekkei_drawing_H20_05
