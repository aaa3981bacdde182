// The check factory of the drawing management file of June 2004: the base drawing pack's switches
// of the CAD checks, its existence check with the declared sub-folders (2); the engine's checks
// for every other id, the CAD drafting-standard check (1004) among them.
#pragma once

#include <skizzoa/RuleChecker.h>

namespace mlit_doboku_sekkei_drawing_H16_06 {

class RZ_EXPORT RuleChecker : public mlit_doboku_sekkei_drawing_H15_07::RuleChecker {
public:
    explicit RuleChecker(IRule* rule);
    ~RuleChecker() override;

protected:
    IDataLastChecker* createLastChecker(uint32_t checkID) override;
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_sekkei_drawing_H16_06
