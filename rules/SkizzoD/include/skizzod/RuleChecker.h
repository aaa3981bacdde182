// The check factory of the drawing management file of March 2017: the May 2008 pack's, but the
// engine's CAD naming (102) and CAD drafting-standard (1004) checks: this guideline's file names
// may be longer than 8.3, which the June 2004 checkers of those ids take apart by position.
#pragma once

#include <skizzoc/RuleChecker.h>

namespace mlit_doboku_sekkei_drawing_H29_03 {

class RZ_EXPORT RuleChecker : public mlit_doboku_sekkei_drawing_H20_05::RuleChecker {
public:
    explicit RuleChecker(IRule* rule);
    ~RuleChecker() override;

protected:
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_sekkei_drawing_H29_03
