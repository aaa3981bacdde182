#include <moldo/CheckReport.h>
#include <moldo/DmCheckErrReporterImpl.h>
#include <moldo/MoldoUtils.h>

DmCheckErrReporterImpl::DmCheckErrReporterImpl() = default;

DmCheckErrReporterImpl::~DmCheckErrReporterImpl() = default;

bool DmCheckErrReporterImpl::createReport_FileComposition(IRoroz* object, const std::string& evaluation,
                                                          const std::string& message) {
    return moldo::reportCheck(&MoldoUtils::DM_CH_Log, moldo::FILE_COMPOSITION, object, false, nullptr, nullptr,
                              evaluation, message);
}

bool DmCheckErrReporterImpl::createReport_XMLComposition(IRoroz* object, const std::string& evaluation,
                                                         const std::string& message) {
    return moldo::reportCheck(&MoldoUtils::DM_CH_Log, moldo::XML_COMPOSITION, object, true, nullptr, nullptr,
                              evaluation, message);
}

bool DmCheckErrReporterImpl::createReport_FileContents(IRoroz* object, const std::string& evaluation,
                                                       const std::string& message) {
    return moldo::reportCheck(&MoldoUtils::DM_CH_Log, moldo::FILE_CONTENTS, object, true, nullptr, nullptr,
                              evaluation, message);
}

bool DmCheckErrReporterImpl::createReport_XMLContents(IRoroz* object, const std::string& evaluation,
                                                      const std::string& itemName, const std::string& content,
                                                      const std::string& message) {
    return moldo::reportCheck(&MoldoUtils::DM_CH_Log, moldo::XML_CONTENTS, object, true, &itemName, &content,
                              evaluation, message);
}
