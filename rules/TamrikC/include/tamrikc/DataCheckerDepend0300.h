// The check factory of the survey agency variant of edition H20_05, which later survey packs hand
// out as their role 2 and derive from: this pack's naming (3) and survey folder (104) checks per
// object, its overlap (1), extension (11) and final-existence (105) checks after reading, the
// first agency variant's result file check (103) after reading and the CAD drafting standard of
// survey drawings (1004) per medium; every other id goes to the first agency variant's factory
// (after reading) or the engine's, never through DataCheckerDepend0200's own choices.
#pragma once

#include <tamrikb/DataCheckerDepend0200.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_depend_H20_05 {

class RZ_EXPORT DataCheckerDepend0300 : public mlit_doboku_sekkei_survey_depend_H16_06::DataCheckerDepend0200 {
public:
    explicit DataCheckerDepend0300(IRule* rule);
    ~DataCheckerDepend0300() override;

protected:
    IDataLastChecker* createLastChecker(uint32_t checkID) override;
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override;
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_sekkei_survey_depend_H20_05
