// The survey guideline's part of the catalogue, on the survey inspection view: the area folder
// "不明な区域" and all below it left out; each folder directly below the view's root a plain class
// ("成果分類" with an empty "タイトル") counting every real file of the rule but schema and user
// files; a folder of folders summarised by its sub-folders only; a folder of survey data objects
// counting the real files below them; survey-area records (6003) without file-name and
// media-number columns.
#pragma once

#include <moldo/MokurokuCreaterImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_H15_03 {

class RZ_EXPORT MokurokuCreater : public MokurokuCreaterImpl {
public:
    explicit MokurokuCreater(IRule* rule);
    ~MokurokuCreater() override;

protected:
    bool createSeikaInfo(ViewNode* node, Xcs270XmlNode& seika, unsigned int& cols) override;
    bool createMokurokuInfo(ViewNode* node, Xcs270XmlNode& mokuroku) override;
    bool _createMokurokuInfo(ViewNode* start, Xcs270XmlNode& mokuroku) override;
    Xcs270XmlNode createSeikaClass(ViewNode* node, Xcs270XmlNode& mokuroku, std::vector<std::string>& items) override;
    bool check_createSeikaFileNameClass(IRoroz* object) override;
    bool check_createSeikaMediaNumClass(IRoroz* object) override;
    // The real files below the rule root node that are neither schema nor user files.
    virtual unsigned int getUnderRuleRealFileCount();

    using MokurokuCreaterImpl::createMokurokuInfo;
    using MokurokuCreaterImpl::createSeikaInfo;
};

}  // namespace mlit_doboku_sekkei_survey_H15_03
