// The register operator of one survey information record (6007) of this pack's survey management
// file: the first survey pack's, with this pack's result-file operators, items and folder
// register. It registers the record under its survey area and the numbered result folders the
// record names and, as the children of its item, one result-file operator of this pack per result
// record of the claiming sub-management file whose folder it registered, then the survey file's
// checker when "DataCheck" is on. The sub-file reader that claims it gives it its rule, medium and
// document.
// Messages: "Survey.xmlのIRule取得に失敗しました。" and "%sの登録を行うことができませんでした。"
// (image-read log), "初期化に失敗しました。", "DOMノードからデータの取得に失敗しました。",
// "DenoIDの取得に失敗しました。マスタに不備がある可能性があります。｢名称:%s｣" (system log).
#pragma once

#include <tamrika/RuleSurveyInfoFileRegisterOperator.h>

#include <win32/module.h>

#include <memory>

namespace mlit_doboku_sekkei_survey_H20_05 {

class RZ_EXPORT RuleSurveyInfoFileRegisterOperator
    : public mlit_doboku_sekkei_survey_H15_03::RuleSurveyInfoFileRegisterOperator {
public:
    // The master argument is not used: the rule's structure master is taken.
    RuleSurveyInfoFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    ~RuleSurveyInfoFileRegisterOperator() override;

protected:
    // This pack's result-file operator, with the rule.
    mlit_doboku_sekkei_survey_H15_03::RuleSurveyResultFileRegisterOperator*
    createSurveyResultFileRegisterOperator() override;
    mlit_doboku_sekkei_survey_H15_03::SurveyInfoFileRegisterItem* createSurveyInfoFileRegisterItem(
        IImageReadItem* parent, mlit_doboku_sekkei_survey_H15_03::RuleSurveyResultFileRegisterOperator* op) override;
    std::unique_ptr<mlit_doboku_sekkei_survey_H15_03::SurveyRusultFolderRegister> createResultFolderRegister() override;
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
