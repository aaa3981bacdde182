// Where a checker sends its findings: one operation per check type (file composition, XML
// composition, file contents, XML contents). The base accepts and drops every report; the
// engine's reporters turn each call into a check-log record.
#pragma once

#include <string>

class IRoroz;

class CheckErrReporter {
public:
    CheckErrReporter();
    CheckErrReporter(const CheckErrReporter& other);
    CheckErrReporter& operator=(const CheckErrReporter& other);

    virtual ~CheckErrReporter();
    virtual bool createReport_FileComposition(IRoroz* object, const std::string& evaluation,
                                              const std::string& message);
    virtual bool createReport_XMLComposition(IRoroz* object, const std::string& evaluation,
                                             const std::string& message);
    virtual bool createReport_FileContents(IRoroz* object, const std::string& evaluation,
                                           const std::string& message);
    virtual bool createReport_XMLContents(IRoroz* object, const std::string& evaluation,
                                          const std::string& itemName, const std::string& content,
                                          const std::string& message);
};
