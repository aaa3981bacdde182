// The reader of what the survey management files of edition H20_05 do not list (role 6): the
// engine's, except that what lies in the survey's class folders is regular and left alone, and the
// survey document folder "SURVEY/DOC" (6087) with its files (6088) is registered as survey
// documents only under the ministry's cadastral guideline versions; otherwise, and without a
// survey rule, they stay irregular.
// Message: "初期化に失敗しました。" (system log) when the survey class master cannot be read.
#pragma once

#include <moldo/IrregularImageReaderImpl.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_survey_H20_05 {

class RZ_EXPORT IrregularImageReader : public IrregularImageReaderImpl {
public:
    explicit IrregularImageReader(IRule* rule);
    ~IrregularImageReader() override;

protected:
    bool removeRegularObject() override;
    bool registXmlNotWrittenRegulationData(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                           WorkAreaManager::WorkAreaObject* object) override;

    bool createDocRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                   WorkAreaManager::WorkAreaObject* object, unsigned int kind);
    bool isDoc(WorkAreaManager::WorkAreaObject* object, unsigned int& kind);
    bool isDocFolder(const std::string& path);
    bool isDocFile(const std::string& path);
    bool chackDocFileName(const std::string& path);
    FileRegisterOperator* createRegisterOperator();
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
