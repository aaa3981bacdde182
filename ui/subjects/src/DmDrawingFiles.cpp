#include <tarrow/DmDrawingFiles.h>

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>

#include <brume/MasterData.h>

#include <win32/mbstring.h>

#include <exception>
#include <stdexcept>

namespace tarrow {

bool drawingFileNames(std::vector<std::string>& names) {
    std::vector<MasterData> records;
    try {
        CommonMasterOperator common(CommonFunction::getCommonMaster(MASTER_CAD_COMMON), false);
        if (!common.initData()) throw std::runtime_error("master 9");
        common.getData(records, "DRAWING管理ファイル", "");
    } catch (const std::exception&) {
        CommonFunction::errorLogging("CommonMasterの初期化に失敗しました｡");
        return false;
    }
    if (records.empty()) {
        CommonFunction::errorLogging("DRAWINGの種類を取得できませんでした｡");
        return false;
    }
    for (const MasterData& record : records)
        names.push_back(record.getParam(CommonMasterOperator::DRT_DATA).toString());
    return true;
}

std::string acceptedDrawingFileName(const std::string& name) {
    std::vector<std::string> names;
    if (!drawingFileNames(names)) return std::string();
    for (const std::string& accepted : names)
        if (accepted.size() == name.size() && rz::mbEqualsNoCase(accepted, name)) return accepted;
    return std::string();
}

bool isDrawingFileName(const std::string& name) { return !acceptedDrawingFileName(name).empty(); }

bool isDrawingFile(IRoroz* object) { return object != nullptr && isDrawingFileName(object->getName()); }

}  // namespace tarrow
