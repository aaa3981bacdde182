// The inspection view of the survey guideline of edition H20_05 (role 3): the first edition's view
// (a folder per survey area under "測量" kept in the shared area map, the fixed folders last), but
// user files are hidden below the later kinds as well: 6209 and the survey document folder 6087.
#pragma once

#include <tamrika/InspectViewSurveyCreater.h>

class RorozXmlData;

namespace mlit_doboku_sekkei_survey_H20_05 {

class RZ_EXPORT InspectViewCreater : public InspectViewSurveyCreater {
public:
    explicit InspectViewCreater(IRule* rule);
    ~InspectViewCreater() override;

protected:
    bool checkTargetNode(TreeNode* node) override;
    using InspectViewSurveyCreater::checkTargetNode;
    IMaster* getViewDefMasterExtend() override;
    bool sortFolder(ViewDefMasterOperator& op) override;
    virtual bool setFieldInfo(RorozXmlData* xml, ViewDefMasterOperator& op);
    // False for a user file at or below an object of a kind that hides user files here.
    virtual bool checkRegistUserFile(TreeNode* node);
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
