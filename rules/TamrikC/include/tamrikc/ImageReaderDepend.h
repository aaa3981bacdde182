// The reader of a survey sub-management file under the agency variant of edition H20_05, made by
// later packs as their role 1: the first agency variant's reader (version check, folder paths,
// result classes) with this pack's parked survey information operators, result-file operators and
// items in place of the first survey pack's.
#pragma once

#include <tamrika/ImageReaderDepend.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_H20_05 {
class RuleSurveyResultFileRegisterOperator;
}

namespace mlit_doboku_sekkei_survey_depend_H20_05 {

class RZ_EXPORT ImageReaderDepend : public maff_doboku_sekkei_survey_depend_H15_09::ImageReaderDepend {
public:
    explicit ImageReaderDepend(IRule* rule);
    ~ImageReaderDepend() override;

protected:
    int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) override;
    bool registFileNode(Xcs270XmlNode& node) override;
    // Claims the operators that this pack's survey management file reader parked under this
    // file's result key; always true.
    bool getRuleSurveyInfoFileRegisterOperator() override;
    bool registDependFile(unsigned int section, Xcs270XmlNode& element) override;

    virtual mlit_doboku_sekkei_survey_H20_05::RuleSurveyResultFileRegisterOperator* createSurveyResultFileRegisterOperator0300();
};

}  // namespace mlit_doboku_sekkei_survey_depend_H20_05
