#include <garnox/CADSettingMasterOperator.h>

const std::string CADSettingMasterOperator::CAD_RESP_SUBJECT = "責任主体";
const std::string CADSettingMasterOperator::CAD_SEL_DRAWING_KIND = "対象工種";

CADSettingMasterOperator::CADSettingMasterOperator(IMaster* master, bool editable)
    : CommonMasterOperator(master, editable) {}

CADSettingMasterOperator::~CADSettingMasterOperator() = default;
