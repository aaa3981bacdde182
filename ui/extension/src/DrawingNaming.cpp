#include <tarrow/DrawingNaming.h>

#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include <win32/mbstring.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace tarrow {

std::unique_ptr<CommonMasterOperator> drawingCommonMaster() {
    IMaster* master = CommonFunction::getCommonMaster(MASTER_CAD_COMMON);
    std::unique_ptr<CommonMasterOperator> common;
    try {
        if (master != nullptr) common = std::make_unique<CommonMasterOperator>(master, false);
        if (common != nullptr && !common->initData()) common.reset();
    } catch (const BrumeException&) {
        common.reset();
    }
    if (common == nullptr) CommonFunction::errorLogging("CommonMasterの初期化に失敗しました｡");
    return common;
}

bool isDrawingNameNewType(SPEC_INFO spec) {
    const std::unique_ptr<CommonMasterOperator> common = drawingCommonMaster();
    if (common == nullptr) return false;
    std::vector<MasterData> records;
    common->getData(records, "DRAWING_NAME_NEW_TYPE", "");
    const std::string& key = spec.specKey;
    for (const MasterData& record : records) {
        std::list<MasterItem> values;
        record.getParam(CommonMasterOperator::DRT_CONDITION, values);
        if (values.empty()) values.push_back(record.getParam(CommonMasterOperator::DRT_CONDITION));
        for (const MasterItem& value : values) {
            const std::string text = value.toString();
            if (text.size() == key.size() && rz::mbEqualsNoCase(text, key)) return true;
        }
    }
    return false;
}

}  // namespace tarrow
