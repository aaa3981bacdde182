// The image view of the survey agency variant, which later survey packs hand out as their role 4:
// a working copy of the image view master (117) in memory, one folder record per sub-folder that a
// sub-division's record or result folder holds on some medium with data of its kind (named by the
// sub-division, "未入力" without one), numbered on from the certificates folder record; numbered
// sub-division folders take their guideline names.
#pragma once

#include <survey/SurveyCommonViewCreaterDepend.h>

#include <moldo/ImageViewCreaterImpl.h>
#include <moldo/ViewCreateFilterEx.h>
#include <win32/module.h>

#include <string>

class IMaster;

namespace maff_doboku_sekkei_survey_depend_H15_09 {

class RZ_EXPORT ImageViewCreaterDepend : public SurveyCommonViewCreaterDepend<ImageViewCreaterImpl> {
public:
    explicit ImageViewCreaterDepend(IRule* rule);
    // A copy holds its own handle on the same extended master.
    ImageViewCreaterDepend(const ImageViewCreaterDepend& other);
    ImageViewCreaterDepend& operator=(const ImageViewCreaterDepend& other);
    ~ImageViewCreaterDepend() override;

protected:
    // The engine's folder filter that honours the record's base element and value.
    Filter* createFilterNomalFolder(MasterData& record) override;
    // The extended master, owned by the builder; null after a failure (logged).
    IMaster* getViewDefMasterExtend() override;
    // The regulation name of a structure type of this rule, else of the survey rule when its first
    // structure record is of that type.
    bool getRegulationName(const std::string& typeName, std::string& regulation) override;
    using ImageViewCreaterImpl::getRegulationName;
    bool setSaikubunInfo(IRoroz* record, ViewDefMasterOperator& op) override;

    // Adds the record of the sub-folder at `pathValue` under the record or result folder `kind`.
    virtual bool setSaikakubunSubFolder(const std::string& pathValue, const std::string& label, const std::string& kind,
                                        ViewDefMasterOperator& op);
    virtual bool ImportData(const std::string& path, const std::string& name, MasterData& record,
                            ViewCreateFilterEx::BaseInfo base, unsigned int rorozID);
    // The regulation of a type name under the rule; "X_12" is looked up as the pattern "X_?"
    // followed by "12".
    virtual std::string getRegulationName(IRule* rule, const std::string& typeName);
    // The regulation of the first structure record of exactly that type name; empty without one.
    virtual std::string getRegulationNameEx(IRule* rule, const std::string& typeName);

    // Drops the extended master after a failed build; null for the caller to return.
    IMaster* dropViewDefMaster();
    // A new extended master (102 of the rule's product) when none is held.
    void createViewDefMaster();

    IMaster* m_pViewDefMasterExtend = nullptr;
    unsigned int m_nNodeID = 0;
};

}  // namespace maff_doboku_sekkei_survey_depend_H15_09
