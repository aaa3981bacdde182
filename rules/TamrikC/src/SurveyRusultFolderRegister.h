// The registration of the numbered result and record folders that one survey information record
// names (its 6007/1074 and 6007/1075 values), as folder objects, for the record's operator, which
// keeps the full paths of the registered folders. Made for one registration and dropped after it.
// Messages: "%sの取得に失敗しました。" ("m_pSurvInfoRegOpe"), "初期化に失敗しました。",
// "%sの登録に失敗しました。", "DOMノードからデータの取得に失敗しました。".
#pragma once

#include <tamrikc/RuleSurveyInfoFileRegisterOperator.h>
#include <tamrika/SurveySteps.h>

#include <memory>

namespace mlit_doboku_sekkei_survey_H20_05 {

class SurveyRusultFolderRegister : public RuleSurveyInfoFileRegisterOperator, private tamrik::ResultFolderSite {
public:
    SurveyRusultFolderRegister(TreeNode* node, IRule* rule, IMaster* master,
                               RuleSurveyInfoFileRegisterOperator* owner);
    ~SurveyRusultFolderRegister() override;

    virtual bool registResultFolder(const std::string& folderValue);
    virtual bool registResultFolders();
    virtual std::string splitResultFolderName(const std::string& path, std::string& fileName, std::string& folderName);

private:
    StructMasterOperator* folderStructure() override;
    TreeNode* hangFolder(IRoroz* folder, unsigned int kind) override;
    bool fillFolderRoles(IRoroz* folder) override;
    bool relateFolder(IRoroz* folder) override;
    void keepResultFolder(const std::string& fullPath) override;

    RuleSurveyInfoFileRegisterOperator* m_pSurvInfoRegOpe = nullptr;
    std::unique_ptr<StructMasterOperator> m_structure;
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
