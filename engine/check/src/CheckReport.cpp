#include <moldo/CheckReport.h>
#include <moldo/RoleAccess.h>

#include <garnox/Properties.h>
#include <garnox/RorozMedia.h>

#include <memory>

namespace moldo {

namespace {

const unsigned int kMediumRole = 16;
const int kReportPriority = 300;

}  // namespace

bool reportCheck(CheckLog log, CheckReportType checkType, IRoroz* object, bool withMedium, const std::string* itemName,
                 const std::string* content, const std::string& evaluation, const std::string& message) {
    // Keys made once: a report is built for every finding of a reading.
    static const std::string kCheckType = "CheckType";
    static const std::string kMediumNumber = "メディア番号";
    static const std::string kFileName = "ファイル名";
    static const std::string kItemName = "項目名";
    static const std::string kContent = "要素内容";
    static const std::string kEvaluation = "評価";
    static const std::string kMessage = "メッセージ";
    static const std::string kObjectID = "ObjectID";
    static const std::string kLogMessage = "データチェック結果";
    std::unique_ptr<Properties> record;
    try {
        record = std::make_unique<Properties>();
        // Set in the byte order of the keys, in which the record keeps them: each lands at the end.
        Properties& keys = *record;
        keys.setProperty(kCheckType, MasterItem(static_cast<unsigned int>(checkType)));
        if (object != nullptr) keys.setProperty(kObjectID, MasterItem(object->getID()));
        if (object != nullptr) keys.setProperty(kFileName, MasterItem(object->getName()));
        keys.setProperty(kMessage, MasterItem(message));
        if (withMedium) {
            if (auto* medium = getRole<RorozMedia>(object, kMediumRole)) {
                keys.setProperty(kMediumNumber, MasterItem(medium->getMediaNum()));
            }
        }
        if (itemName != nullptr) keys.setProperty(kItemName, MasterItem(*itemName));
        keys.setProperty(kEvaluation, MasterItem(evaluation));
        if (content != nullptr) keys.setProperty(kContent, MasterItem(*content));
        // A missing manager throws before the log takes the record, which is then freed here.
        log(kLogMessage, kReportPriority, record.get());
        record.release();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace moldo
