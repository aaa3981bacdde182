// The check factory of the survey documents: this pack's document naming (3) per object and
// extensions (11) after reading, TamrikC's final existence (105); every other common id is the
// engine's, every other last id the first agency variant's, the disk-last ids TamrikC's.
#pragma once

#include <tamrikc/DataCheckerDepend0300.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_sruvey_DOC_H20_05 {

class RZ_EXPORT DataCheckerDepend0300 : public mlit_doboku_sekkei_survey_depend_H20_05::DataCheckerDepend0300 {
public:
    explicit DataCheckerDepend0300(IRule* rule);
    ~DataCheckerDepend0300() override;

protected:
    IDataLastChecker* createLastChecker(uint32_t checkID) override;
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
};

}  // namespace mlit_doboku_sekkei_sruvey_DOC_H20_05
