// The registration of the numbered result and record folders that one survey information record
// names (its 6007/1074 and 6007/1075 values), as folder objects, for the record's operator, which
// keeps the full paths of the registered folders. Made for one registration and dropped after it.
// Messages: "%sの取得に失敗しました。" ("m_pSurvInfoRegOpe"), "初期化に失敗しました。",
// "%sの登録に失敗しました。", "DOMノードからデータの取得に失敗しました。".
#pragma once

#include <tamrika/RuleSurveyInfoFileRegisterOperator.h>
#include <tamrika/SurveySteps.h>

#include <win32/module.h>

#include <memory>

namespace mlit_doboku_sekkei_survey_H15_03 {

class RZ_EXPORT SurveyRusultFolderRegister : public RuleSurveyInfoFileRegisterOperator,
                                             private tamrik::ResultFolderSite {
public:
    SurveyRusultFolderRegister(TreeNode* node, IRule* rule, IMaster* master,
                               RuleSurveyInfoFileRegisterOperator* owner);
    ~SurveyRusultFolderRegister() override;

    virtual bool registFolderPath(const std::string& folderPath);
    virtual bool registResultFolders();
    virtual std::string splitFolderPath(const std::string& path, std::string& last, std::string& parent);

private:
    StructMasterOperator* folderStructure() override;
    TreeNode* hangFolder(IRoroz* folder, unsigned int kind) override;
    bool fillFolderRoles(IRoroz* folder) override;
    bool relateFolder(IRoroz* folder) override;
    void keepResultFolder(const std::string& fullPath) override;

    RuleSurveyInfoFileRegisterOperator* m_pSurvInfoRegOpe = nullptr;
    std::unique_ptr<StructMasterOperator> m_structure;
};

}  // namespace mlit_doboku_sekkei_survey_H15_03
