// The reporter of the ordering-documents checkers: each finding becomes one check report record
// of the same keys as the delivered data's (check types 0 file composition, 1 XML composition,
// 2 XML contents, 3 file contents), logged with "データチェック結果" at priority 300 to the check
// log of the ordering-documents logging manager (18), which keeps it. No state.
#pragma once

#include <axiomet/CheckErrReporter.h>

class DmCheckErrReporterImpl : public CheckErrReporter {
public:
    DmCheckErrReporterImpl();
    ~DmCheckErrReporterImpl() override;

    // Each answers true once the record is in the log; false, the record freed, when it could
    // not be logged (no logging manager 18, among others).
    bool createReport_FileComposition(IRoroz* object, const std::string& evaluation,
                                      const std::string& message) override;
    bool createReport_XMLComposition(IRoroz* object, const std::string& evaluation,
                                     const std::string& message) override;
    bool createReport_FileContents(IRoroz* object, const std::string& evaluation,
                                   const std::string& message) override;
    bool createReport_XMLContents(IRoroz* object, const std::string& evaluation, const std::string& itemName,
                                  const std::string& content, const std::string& message) override;
};
