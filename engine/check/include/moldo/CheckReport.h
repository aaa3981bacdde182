// The check report record that both reporters build, the delivered data's and the ordering
// documents': keys "CheckType", "ObjectID", "ファイル名", "メッセージ", "メディア番号", "項目名", "評価",
// "要素内容", handed with the message "データチェック結果" at priority 300 to the reporter's check log.
#pragma once

#include <memory>
#include <string>

class IRoroz;
class Properties;

namespace moldo {

enum CheckReportType { FILE_COMPOSITION = 0, XML_COMPOSITION = 1, XML_CONTENTS = 2, FILE_CONTENTS = 3 };

// Where a record goes; the log takes it over unless it throws.
typedef void (*CheckLog)(const std::string& message, int priority, Properties* record);

// One record: "ObjectID" and "ファイル名" only with an object, "メディア番号" only with `withMedium`
// and an object that has the medium role, "項目名" and "要素内容" only when given. True once the
// log took it; false, the record freed, when anything threw.
bool reportCheck(CheckLog log, CheckReportType type, IRoroz* object, bool withMedium, const std::string* itemName,
                 const std::string* content, const std::string& evaluation, const std::string& message);

// The fields of a record that names its object and file as the check chooses (a last check that
// names a kind rather than an object): "ObjectID" and "ファイル名" when `named`, "メディア番号" from
// the medium role of `mediumOf` when it has one, "項目名" and "要素内容" when given.
struct CheckFields {
    CheckReportType type = XML_CONTENTS;
    bool named = false;
    unsigned int objectID = 0;
    std::string fileName;
    IRoroz* mediumOf = nullptr;
    const std::string* itemName = nullptr;
    const std::string* content = nullptr;
};
// The record of those fields with the evaluation and message.
std::unique_ptr<Properties> checkRecord(const CheckFields& fields, const std::string& evaluation,
                                        const std::string& message);
// The record handed to the log as reportCheck hands it; true once the log took it.
bool reportCheck(CheckLog log, const CheckFields& fields, const std::string& evaluation, const std::string& message);

}  // namespace moldo
