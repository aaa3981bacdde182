// The check factory of the survey agency variant of edition H16_06, which later survey packs hand
// out as their role 2: the first agency variant's checks, with the survey overlap check (1) and
// this edition's final-existence check (105) after reading and the CAD drafting standard of
// survey drawings (1004) per medium.
#pragma once

#include <tamrika/DataCheckerDepend.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_depend_H16_06 {

class RZ_EXPORT DataCheckerDepend0200 : public maff_doboku_sekkei_survey_depend_H15_09::DataCheckerDepend {
public:
    explicit DataCheckerDepend0200(IRule* rule);
    ~DataCheckerDepend0200() override;

protected:
    IDataLastChecker* createLastChecker(uint32_t checkID) override;
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_sekkei_survey_depend_H16_06
