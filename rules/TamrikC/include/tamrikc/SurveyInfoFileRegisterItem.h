// The reading items of this pack's survey register operators: the first survey pack's items,
// numbered from this pack's own item counter, whose children the held operator makes (a survey
// information record's result files, a result's original, attribute and raster files and the
// checker). An operator that makes no children of its own gets the engine's.
#pragma once

#include <tamrika/SurveyInfoFileRegisterItem.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_H20_05 {

class RuleSurveyResultFileRegisterOperator;

class RZ_EXPORT SurveyInfoFileRegisterItem : public mlit_doboku_sekkei_survey_H15_03::SurveyInfoFileRegisterItem {
public:
    // Takes the operator over; expected time 1000.
    SurveyInfoFileRegisterItem(IImageReadItem* parent, FileRegisterOperator* op);
    ~SurveyInfoFileRegisterItem() override;
};

// The same item for a result-file operator; made by later packs.
class RZ_EXPORT SurveyResultFileRegisterItem : public SurveyInfoFileRegisterItem {
public:
    SurveyResultFileRegisterItem(IImageReadItem* parent, RuleSurveyResultFileRegisterOperator* op);
    ~SurveyResultFileRegisterItem() override;
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
