#include <moldo/CheckMessage.h>
#include <moldo/FileRegistCheckErrorCommonFunction.h>
#include <moldo/MoldoUtils.h>

#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/Evaluation.h>
#include <garnox/LogPriority.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <memory>

namespace {
// The master has no text for the code: the record still says what was found.
const char* const kFallbackText = "ファイルが重複して登録されています。";
}  // namespace

namespace {

// The record of one overlap; null when the error-message master cannot be read.
std::unique_ptr<Properties> overlapRecord(const std::string& fileName, unsigned int mediaNum, const std::string& code,
                                          const std::string& fallback) {
    CheckMessage::Text text;
    try {
        text = CheckMessage::find(CheckErrMsgOperator::CDM_OVERLAP, code);
    } catch (const BrumeException&) {
        return nullptr;
    }
    if (!text.masterReadable()) return nullptr;
    std::unique_ptr<Properties> record(new Properties());
    record->setProperty("CheckType", MasterItem(std::string("0")));
    record->setProperty("ファイル名", MasterItem(fileName));
    record->setProperty("メディア番号", MasterItem(mediaNum));
    record->setProperty("評価", MasterItem(std::string(Evaluation::Error)));
    record->setProperty("メッセージ", MasterItem(text.found() ? text.text : fallback));
    return record;
}

}  // namespace

void FileRegistCheckErrorCommonFunction::loggingFileRegistOverlapCheckError(const std::string& fileName,
                                                                            unsigned int objectID,
                                                                            unsigned int mediaNum,
                                                                            const std::string& code) {
    std::unique_ptr<Properties> record = overlapRecord(fileName, mediaNum, code, kFallbackText);
    if (!record) return;
    auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const unsigned int quillet = workArea.IsQuillet(objectID);
    if (quillet != 0) record->setProperty("QuilletObjectID", MasterItem(quillet));
    record->setProperty("ObjectID", MasterItem(objectID));
    MoldoUtils::CH_Log("データチェック結果", PRIORITY_ERROR, record.get());
    record.release();
}

void FileRegistCheckErrorCommonFunction::loggingDmFileRegistOverlapCheckError(const std::string& fileName,
                                                                              unsigned int objectID,
                                                                              unsigned int mediaNum,
                                                                              const std::string& code) {
    std::unique_ptr<Properties> record = overlapRecord(fileName, mediaNum, code, std::string());
    if (!record) return;
    record->setProperty("ObjectID", MasterItem(objectID));
    MoldoUtils::DM_CH_Log("データチェック結果", PRIORITY_ERROR, record.get());
    record.release();
}
