// The check factory of the drawing management file of June 2004: the base drawing pack's switches
// of the CAD checks and its own checkers: fixed values with the facility code (5), comparisons of
// the declared work types and sub-folders (8), CAD file names by the drawing's work type (102),
// overlaps with the drawing kinds (1), existence with the declared sub-folders (2) and the CAD
// drafting standard by the drawing's work type (1004); the engine's for every other id.
#pragma once

#include <skizzoa/RuleChecker.h>

namespace mlit_doboku_sekkei_drawing_H16_06 {

class RZ_EXPORT RuleChecker : public mlit_doboku_sekkei_drawing_H15_07::RuleChecker {
public:
    explicit RuleChecker(IRule* rule);
    ~RuleChecker() override;

protected:
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
    IDataLastChecker* createLastChecker(uint32_t checkID) override;
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_sekkei_drawing_H16_06
