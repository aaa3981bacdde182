#include <garnox/CheckResultFile.h>

#include <brume/ManagerAccess.h>
#include <garnox/WorkAreaFileIo.h>

#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/LoggingManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>

#include <quenta/Xcs270XmlNodeList.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {
const char* const kRoot = "DataCheckResult";
const char* const kItem = "ResultItem";

CheckLogAppender* checkList(LoggingManager& logging) {
    Category* category = logging.getCategory(LoggingManager::CHECK_LOG);
    if (category == nullptr) {
        return nullptr;
    }
    return dynamic_cast<CheckLogAppender*>(category->getAppender(LoggingManager::CHECK_LOG));
}
}  // namespace

const char* const CheckResultFile::FILE_NAME = "CHECKRESULT.DXML";

CheckResultFile::CheckResultFile(Properties& properties) : m_properties(properties) {}

bool CheckResultFile::saveCheckResult() {
    try {
        CheckLogAppender* appender = checkList(brume::activeManager<LoggingManager>(MANAGER_LOGGING));
        if (appender == nullptr) {
            return false;
        }
        std::unique_ptr<XmlDOMDocument> document = garnox::newWorkDocument(kRoot);
        if (!document) {
            throw std::runtime_error(kRoot);
        }
        Xcs270XmlDocument& doc = document->getDocument();
        Xcs270XmlNode root = doc.getDocumentElement();
        // a copy taken under the list's lock
        for (Properties& report : appender->copyErrList()) {
            Xcs270XmlNode item = doc.createElement(kItem);
            root.appendChild(item);
            for (auto& entry : report) {
                Xcs270XmlNode element = doc.createElement(entry.first);
                item.appendChild(element);
                const std::string value = entry.second.toString();
                if (!value.empty()) {
                    element.appendChild(doc.createTextNode(value));
                }
            }
        }
        return garnox::saveWorkDocument(*document, garnox::workFilePath(m_properties, FILE_NAME));
    } catch (...) {
        garnox::logFailure(garnox::kSerializeFailed, "CheckResult");
        return false;
    }
}

bool CheckResultFile::loadCheckResult() {
    std::unique_ptr<XmlDOMDocument> document =
        garnox::loadWorkDocument(garnox::workFilePath(m_properties, FILE_NAME));
    if (!document) {
        return false;
    }
    CheckLogAppender* appender = checkList(brume::activeManager<LoggingManager>(MANAGER_LOGGING));
    if (appender == nullptr) {
        return false;
    }
    std::vector<std::unique_ptr<Properties>> reports;
    Xcs270XmlNodeList items = document->getDocument().getDocumentElement().getElementsByTagName(kItem);
    const int count = items.getLength();
    for (int i = 0; i < count; ++i) {
        auto report = std::make_unique<Properties>();
        for (Xcs270XmlNode child = garnox::firstChildElement(items.item(i)); !child.isNull();
             child = garnox::nextSiblingElement(child)) {
            report->setProperty(child.getValue(), MasterItem(garnox::elementText(child)));
        }
        reports.push_back(std::move(report));
    }
    CheckLogAppender::ErrList list;
    list.reserve(reports.size());
    for (auto& report : reports) {
        list.push_back(report.release());
    }
    appender->replaceErrList(std::move(list));
    return true;
}
