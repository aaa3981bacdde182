// The check factory of the drawing management file of March 2017: the May 2008 pack's, with the
// CAD naming (102) and CAD drafting-standard (1004) checks of this guideline's longer file names.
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
