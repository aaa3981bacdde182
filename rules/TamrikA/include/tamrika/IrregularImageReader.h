// The reader of what the survey management files do not list (role 6): the engine's, except that
// what lies in the survey's class folders (level-1 records of the survey class master) is regular
// and left alone, and the survey document folder "SURVEY/DOC" (6087) with the files in it (6088)
// is registered as survey documents instead of as irregular objects.
// Message: "初期化に失敗しました。" (system log) when the survey class master cannot be read.
#pragma once

#include <moldo/IrregularImageReaderImpl.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_survey_H15_03 {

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
    // The folder "DOC" in "SURVEY" right below the medium's folder.
    bool isDocFolder(const std::string& path);
    // A file with an extension in a folder "DOC" of a folder "SURVEY".
    bool isDocFile(const std::string& path);
    bool chackDocFileName(const std::string& path);
    FileRegisterOperator* createRegisterOperator();
};

}  // namespace mlit_doboku_sekkei_survey_H15_03
