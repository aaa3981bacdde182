// The check factory of the drawing management file of May 2008: the June 2004 pack's (its fixed
// values, comparisons, overlaps, CAD names and CAD drafting standard among them), with this
// guideline's existence check (2).
#pragma once

#include <skizzob/RuleChecker.h>

namespace mlit_doboku_sekkei_drawing_H20_05 {

class RZ_EXPORT RuleChecker : public mlit_doboku_sekkei_drawing_H16_06::RuleChecker {
public:
    explicit RuleChecker(IRule* rule);
    ~RuleChecker() override;

protected:
    IDataLastChecker* createLastChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_sekkei_drawing_H20_05
