// The check factory of the survey agency variant, which later survey packs hand out as their
// role 2 and derive from: 3 survey file naming and 104 survey folders per object; 11 survey file
// extensions, 103 survey result files and 105 final existence after reading; 1004 the CAD
// drafting standard of survey drawings per medium. Every other check is the engine's.
#pragma once

#include <moldo/RuleCheckerImpl.h>
#include <win32/module.h>

namespace maff_doboku_sekkei_survey_depend_H15_09 {

class RZ_EXPORT DataCheckerDepend : public RuleCheckerImpl {
public:
    explicit DataCheckerDepend(IRule* rule);
    ~DataCheckerDepend() override;

protected:
    IDataLastChecker* createLastChecker(uint32_t checkID) override;
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override;
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
};

}  // namespace maff_doboku_sekkei_survey_depend_H15_09
