// The engine's reporter for delivered data: each finding becomes one check report record (keys
// "CheckType", "メディア番号", "ファイル名", "項目名", "要素内容", "評価", "メッセージ", "ObjectID") that goes
// with the message "データチェック結果" at priority 300 to the check log, which keeps it. Check types:
// 0 file composition, 1 XML composition, 2 XML contents, 3 file contents. No state; rule packs
// construct it for their own checkers.
#pragma once

#include <axiomet/CheckErrReporter.h>

class Properties;

class CheckErrReporterImpl : public CheckErrReporter {
public:
    CheckErrReporterImpl();
    CheckErrReporterImpl(const CheckErrReporterImpl& other);
    CheckErrReporterImpl& operator=(const CheckErrReporterImpl& other);
    ~CheckErrReporterImpl() override;

    // Each answers true once the record is in the log, false when an exception ended it.
    bool createReport_FileComposition(IRoroz* object, const std::string& evaluation,
                                      const std::string& message) override;
    bool createReport_XMLComposition(IRoroz* object, const std::string& evaluation,
                                     const std::string& message) override;
    bool createReport_FileContents(IRoroz* object, const std::string& evaluation,
                                   const std::string& message) override;
    bool createReport_XMLContents(IRoroz* object, const std::string& evaluation, const std::string& itemName,
                                  const std::string& content, const std::string& message) override;

private:
    static bool report(int checkType, IRoroz* object, bool withMedium, const std::string* itemName,
                       const std::string* content, const std::string& evaluation, const std::string& message);
};
