#include <skizzob/ExistDrawingChecker.h>

#include <moldo/CheckMessage.h>
#include <moldo/CheckerSupport.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <cstdlib>
#include <vector>

namespace mlit_doboku_sekkei_drawing_H16_06 {

namespace {
const char* const kSubFolderItem = "追加サブフォルダ名称";
}  // namespace

ExistDrawingChecker::ExistDrawingChecker(IRule* rule, CheckErrReporter* reporter)
    : mlit_doboku_sekkei_drawing_H15_07::CADExistDrawingChecker(rule, reporter) {}

ExistDrawingChecker::~ExistDrawingChecker() = default;

bool ExistDrawingChecker::checkFolderExist(IRoroz* object, const std::string& itemName, const std::string& subPath,
                                           std::string& missing) const {
    if (itemName != kSubFolderItem) return ExistChecker::checkFolderExist(object, itemName, subPath, missing);
    const moldo::RecordData data = moldo::RecordData::of(object);
    if (!data) return true;
    for (const std::string& folder : data.all(itemName)) {
        if (checkSubFolderExist(object, subPath, folder)) continue;
        const CheckMessage::Text text = CheckMessage::find(CheckErrMsgOperator::CDM_EXIST, "3");
        if (!text.masterReadable()) continue;
        m_pReporter->createReport_FileComposition(object, Evaluation::Error, CheckMessage::format(text.text, {itemName, folder}));
    }
    return true;
}

bool ExistDrawingChecker::checkSubFolderExist(IRoroz*, const std::string& subPath, const std::string& folder) const {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (folder.empty()) return true;
    const int media = std::atoi(workArea.getProperties().getProperty("MediaMaxNum").toString().c_str());
    for (int medium = 1; medium <= media; ++medium) {
        std::string candidate = workArea.getWorkDiskPath(static_cast<unsigned int>(medium));
        if (!subPath.empty()) candidate = CommonFunction::getJoinPath(candidate, subPath);
        candidate = CommonFunction::getJoinPath(candidate, folder);
        if (workArea.isExistObject(static_cast<unsigned int>(medium), candidate)) return true;
    }
    return false;
}

}  // namespace mlit_doboku_sekkei_drawing_H16_06
