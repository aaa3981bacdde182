// The registration of the numbered result and record folders that one survey information record
// of this pack names: the first survey pack's, under this pack's names of its steps.
// Messages: "%sの取得に失敗しました。" ("m_pSurvInfoRegOpe"), "初期化に失敗しました。",
// "%sの登録に失敗しました。", "DOMノードからデータの取得に失敗しました。".
#pragma once

#include <tamrika/SurveyRusultFolderRegister.h>

#include <string>

namespace mlit_doboku_sekkei_survey_H20_05 {

class RuleSurveyInfoFileRegisterOperator;

class SurveyRusultFolderRegister : public mlit_doboku_sekkei_survey_H15_03::SurveyRusultFolderRegister {
public:
    SurveyRusultFolderRegister(TreeNode* node, IRule* rule, IMaster* master,
                               RuleSurveyInfoFileRegisterOperator* owner);
    ~SurveyRusultFolderRegister() override;

    // Each folder value of the record goes through this step.
    bool registFolderPath(const std::string& folderPath) override;
    virtual bool registResultFolder(const std::string& folderValue);
    virtual std::string splitResultFolderName(const std::string& path, std::string& fileName, std::string& folderName);
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
