// The inspection view of the survey agency variant, which later survey packs hand out as their
// role 3: per sub-division record a division folder under its area's folder (m_KuikiMap, else
// "測量/不明な区域"), under it a grade folder (master 120, else "未確定"), a scale-level folder
// ("縮尺レベル:n") or the sub-division's own folder, and under that the record and result folders
// that some medium holds with data; then one folder for the other documents under the certificates
// folder. Nodes of kind bit 8 are looked up by their path instead of being made.
#pragma once

#include <tamrika/InspectViewSurveyCreater.h>

#include <survey/SurveyCommonViewCreaterDepend.h>

#include <win32/module.h>

#include <string>

class RorozXmlData;

namespace maff_doboku_sekkei_survey_depend_H15_09 {

class RZ_EXPORT InspectViewCreaterDepend : public SurveyCommonViewCreaterDepend<InspectViewSurveyCreater> {
public:
    explicit InspectViewCreaterDepend(IRule* rule);
    ~InspectViewCreaterDepend() override;

protected:
    // Kind bit 8: the existing node at the path; otherwise a new node. Null (logged, the view rolled
    // back) when there is none.
    ViewNode* createViewNode(const std::string& name, unsigned int id, ViewNode::NodeKind kind, IRoroz* reference,
                             const std::string& path) override;
    IMaster* getViewDefMasterExtend() override;
    bool setSaikubunInfo(IRoroz* record, ViewDefMasterOperator& op) override;

    // A division listed in master 120: the grade's folder, else "縮尺レベル:<level>", else "未確定".
    virtual bool setSaikubunFolder_KtnSuj(RorozXmlData* xml, const std::string& divisionPath,
                                          const std::string& division, ViewDefMasterOperator& op, std::string& outPath);
    // Any other division: the sub-division's own folder ("不明な細区分" without a name).
    virtual bool setSaikubunFolder(RorozXmlData* xml, const std::string& divisionPath, ViewDefMasterOperator& op,
                                   std::string& outPath);
    virtual bool setMikakuteiFolder(const std::string& divisionPath, MasterData record, std::string& outPath);
    // The record or result folder `name` under `parentPath` when some medium holds the folder with data.
    virtual bool setSaikakubunSubFolder(const std::string& pathValue, const std::string& name,
                                        const std::string& parentPath, ViewDefMasterOperator& op);
    // The other-documents folder under "測量/各種証明書・説明書等" when the delivery holds them; false
    // (logged) when the master names no kind for it.
    virtual bool setOthrsFolder(ViewDefMasterOperator& op);
};

}  // namespace maff_doboku_sekkei_survey_depend_H15_09
