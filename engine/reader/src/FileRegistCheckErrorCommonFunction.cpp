#include <moldo/CheckMessage.h>
#include <moldo/FileRegistCheckErrorCommonFunction.h>
#include <moldo/MoldoUtils.h>

#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <memory>

namespace {
// The master has no text for the code: the record still says what was found.
const char* const kFallbackText = "ファイルが重複して登録されています。";
}  // namespace

void FileRegistCheckErrorCommonFunction::loggingFileRegistOverlapCheckError(const std::string& fileName,
                                                                            unsigned int objectID,
                                                                            unsigned int mediaNum,
                                                                            const std::string& code) {
    CheckMessage::Text text;
    try {
        text = CheckMessage::find(CheckErrMsgOperator::CDM_OVERLAP, code);
    } catch (const BrumeException&) {
        return;
    }
    if (!text.masterReadable()) return;
    auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    std::unique_ptr<Properties> record(new Properties());
    record->setProperty("CheckType", MasterItem(std::string("0")));
    record->setProperty("ファイル名", MasterItem(fileName));
    record->setProperty("メディア番号", MasterItem(mediaNum));
    record->setProperty("評価", MasterItem(std::string("エラー")));
    record->setProperty("メッセージ", MasterItem(text.found() ? text.text : std::string(kFallbackText)));
    const unsigned int quillet = workArea.IsQuillet(objectID);
    if (quillet != 0) record->setProperty("QuilletObjectID", MasterItem(quillet));
    record->setProperty("ObjectID", MasterItem(objectID));
    MoldoUtils::CH_Log("データチェック結果", 300, record.get());
    record.release();
}
