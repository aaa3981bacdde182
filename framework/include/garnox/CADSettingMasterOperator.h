// The CAD settings master, of the common record layout; callers list the records of one of the
// two targets below with CommonMasterOperator::getData.
#pragma once

#include <garnox/CommonMasterOperator.h>

#include <string>

class IMaster;

class CADSettingMasterOperator : public CommonMasterOperator {
public:
    static const std::string CAD_RESP_SUBJECT;
    static const std::string CAD_SEL_DRAWING_KIND;

    CADSettingMasterOperator(IMaster* master, bool editable);
    CADSettingMasterOperator(const CADSettingMasterOperator&) = delete;
    CADSettingMasterOperator& operator=(const CADSettingMasterOperator&) = delete;
    ~CADSettingMasterOperator() override;
};
