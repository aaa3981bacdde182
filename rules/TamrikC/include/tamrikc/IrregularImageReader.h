// The reader of what the survey management files of edition H20_05 do not list (role 6): the
// first survey pack's, except that the survey document folder "SURVEY/DOC" (6087) with its files
// (6088) is registered as survey documents only under the ministry's cadastral guideline versions;
// otherwise, and without a survey rule, they stay irregular.
// Message: "初期化に失敗しました。" (system log) when the survey class master cannot be read.
#pragma once

#include <tamrika/IrregularImageReader.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_H20_05 {

class RZ_EXPORT IrregularImageReader : public mlit_doboku_sekkei_survey_H15_03::IrregularImageReader {
public:
    explicit IrregularImageReader(IRule* rule);
    ~IrregularImageReader() override;

protected:
    bool registXmlNotWrittenRegulationData(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                           WorkAreaManager::WorkAreaObject* object) override;
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
