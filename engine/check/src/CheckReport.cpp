#include <moldo/CheckReport.h>
#include <moldo/RoleAccess.h>

#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozMedia.h>

#include <memory>

namespace moldo {

namespace {}  // namespace

std::unique_ptr<Properties> checkRecord(const CheckFields& fields, const std::string& evaluation,
                                        const std::string& message) {
    // Keys made once: a report is built for every finding of a reading.
    static const std::string kCheckType = "CheckType";
    static const std::string kMediumNumber = "メディア番号";
    static const std::string kFileName = "ファイル名";
    static const std::string kItemName = "項目名";
    static const std::string kContent = "要素内容";
    static const std::string kEvaluation = "評価";
    static const std::string kMessage = "メッセージ";
    static const std::string kObjectID = "ObjectID";
    auto record = std::make_unique<Properties>();
    // Set in the byte order of the keys, in which the record keeps them: each lands at the end.
    Properties& keys = *record;
    keys.setProperty(kCheckType, MasterItem(static_cast<unsigned int>(fields.type)));
    if (fields.named) keys.setProperty(kObjectID, MasterItem(fields.objectID));
    if (fields.named) keys.setProperty(kFileName, MasterItem(fields.fileName));
    keys.setProperty(kMessage, MasterItem(message));
    if (auto* medium = getRole<RorozMedia>(fields.mediumOf, ROLE_MEDIA)) {
        keys.setProperty(kMediumNumber, MasterItem(medium->getMediaNum()));
    }
    if (fields.itemName != nullptr) keys.setProperty(kItemName, MasterItem(*fields.itemName));
    keys.setProperty(kEvaluation, MasterItem(evaluation));
    if (fields.content != nullptr) keys.setProperty(kContent, MasterItem(*fields.content));
    return record;
}

bool reportCheck(CheckLog log, const CheckFields& fields, const std::string& evaluation, const std::string& message) {
    static const std::string kLogMessage = "データチェック結果";
    try {
        std::unique_ptr<Properties> record = checkRecord(fields, evaluation, message);
        // A missing manager throws before the log takes the record, which is then freed here.
        log(kLogMessage, PRIORITY_ERROR, record.get());
        record.release();
        return true;
    } catch (...) {
        return false;
    }
}

bool reportCheck(CheckLog log, CheckReportType checkType, IRoroz* object, bool withMedium, const std::string* itemName,
                 const std::string* content, const std::string& evaluation, const std::string& message) {
    try {
        CheckFields fields;
        fields.type = checkType;
        fields.named = object != nullptr;
        if (object != nullptr) {
            fields.objectID = object->getID();
            fields.fileName = object->getName();
        }
        fields.mediumOf = withMedium ? object : nullptr;
        fields.itemName = itemName;
        fields.content = content;
        return reportCheck(log, fields, evaluation, message);
    } catch (...) {
        return false;
    }
}

}  // namespace moldo
