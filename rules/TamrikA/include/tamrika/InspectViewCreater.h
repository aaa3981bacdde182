// The inspection view of the survey guideline (role 3): under "測量" a folder per survey area
// recorded in the delivery (its name, else "区域" and its key), the certificate, consultation and
// outside folders last in that order, no record of node id 99999, and user files below the
// survey regulation kinds that hide them (tamrik::isUserHidingKind) left out.
#pragma once

#include <tamrika/InspectViewSurveyCreater.h>

class RorozXmlData;

namespace mlit_doboku_sekkei_survey_H15_03 {

class RZ_EXPORT InspectViewCreater : public InspectViewSurveyCreater {
public:
    explicit InspectViewCreater(IRule* rule);
    ~InspectViewCreater() override;

protected:
    bool checkTargetNode(TreeNode* node) override;
    using InspectViewSurveyCreater::checkTargetNode;
    IMaster* getViewDefMasterExtend() override;
    bool sortFolder(ViewDefMasterOperator& op) override;
    // Adds the folder record of one survey area under "測量" and keeps its view path by area key;
    // false when the schema master cannot be read.
    virtual bool setFieldInfo(RorozXmlData* xml, ViewDefMasterOperator& op);
    // False for a user file at or below an object of a kind that hides user files.
    virtual bool checkRegistUserFile(TreeNode* node);
};

}  // namespace mlit_doboku_sekkei_survey_H15_03
