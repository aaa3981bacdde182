#include <garnox/CheckResultFile.h>

#include <brume/ManagerAccess.h>
#include <garnox/WorkAreaFileIo.h>

#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/LoggingManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>

#include <quenta/Xcs270XmlNodeList.h>
#include <quenta/XmlStreamWriter.h>
#include <win32/fileapi.h>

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
    const std::string path = garnox::workFilePath(m_properties, FILE_NAME);
    try {
        CheckLogAppender* appender = checkList(brume::activeManager<LoggingManager>(MANAGER_LOGGING));
        if (appender == nullptr) {
            return false;
        }
        // written a part at a time: a reading may leave hundreds of thousands of reports
        XmlStreamWriter writer;
        if (path.empty() || !writer.open(path, kRoot, {})) {
            garnox::logSaveFailure(path.empty() ? std::string(FILE_NAME) : path, GetLastError());
            return false;
        }
        const bool written = appender->visitErrList([&writer](std::vector<Properties>& part) {
            for (Properties& report : part) {
                if (!writer.openElement(kItem, {})) return false;
                for (const auto& entry : report) {
                    const std::string value = entry.second.toString();
                    // an empty value as an empty element, as the whole document wrote it
                    const bool ok = value.empty() ? writer.openElement(entry.first, {}) && writer.closeElement(entry.first)
                                                  : writer.textElement(entry.first, value);
                    if (!ok) return false;
                }
                if (!writer.closeElement(kItem)) return false;
            }
            return true;
        });
        if (!written || !writer.finish()) {
            garnox::logSaveFailure(path, writer.lastError());
            return false;
        }
        return true;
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
