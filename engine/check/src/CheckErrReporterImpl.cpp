#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CheckReport.h>
#include <moldo/MoldoUtils.h>

#include <string>

using moldo::FILE_COMPOSITION;
using moldo::FILE_CONTENTS;
using moldo::XML_COMPOSITION;
using moldo::XML_CONTENTS;

CheckErrReporterImpl::CheckErrReporterImpl() = default;

CheckErrReporterImpl::CheckErrReporterImpl(const CheckErrReporterImpl& other) = default;

CheckErrReporterImpl& CheckErrReporterImpl::operator=(const CheckErrReporterImpl& other) = default;

CheckErrReporterImpl::~CheckErrReporterImpl() = default;

bool CheckErrReporterImpl::createReport_FileComposition(IRoroz* object, const std::string& evaluation,
                                                        const std::string& message) {
    return report(FILE_COMPOSITION, object, false, nullptr, nullptr, evaluation, message);
}

bool CheckErrReporterImpl::createReport_XMLComposition(IRoroz* object, const std::string& evaluation,
                                                       const std::string& message) {
    return report(XML_COMPOSITION, object, true, nullptr, nullptr, evaluation, message);
}

bool CheckErrReporterImpl::createReport_FileContents(IRoroz* object, const std::string& evaluation,
                                                     const std::string& message) {
    return report(FILE_CONTENTS, object, true, nullptr, nullptr, evaluation, message);
}

bool CheckErrReporterImpl::createReport_XMLContents(IRoroz* object, const std::string& evaluation,
                                                    const std::string& itemName, const std::string& content,
                                                    const std::string& message) {
    return report(XML_CONTENTS, object, true, &itemName, &content, evaluation, message);
}

bool CheckErrReporterImpl::report(int checkType, IRoroz* object, bool withMedium, const std::string* itemName,
                                  const std::string* content, const std::string& evaluation,
                                  const std::string& message) {
    return moldo::reportCheck(&MoldoUtils::CH_Log, static_cast<moldo::CheckReportType>(checkType), object, withMedium,
                              itemName, content, evaluation, message);
}
