// The reader's log entries: the image-read and check logs (of the delivered data or of the
// ordering documents), the check records of the management file, the pending records and the
// file information the document gives.
#include <moldo/ImageReaderImpl.h>
#include <moldo/MoldoUtils.h>

#include <axiomet/AbstractIRule.h>
#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>
#include <brume/StringUtil.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/Properties.h>
#include <garnox/SpecOperator.h>
#include <garnox/WorkAreaManager.h>

#include <quenta/Xcs270XmlException.h>
#include <quenta/Xcs270XmlNodeList.h>
#include <quenta/XmlDOMDocument.h>

namespace {

// Takes line, column and message in this order, as loggingXmlCheckError passes them.
const char* const kParseError = "%d行目：%d文字目 / %s";
// This format and the next take the same two strings, control name and announcement date, so that
// queueGuidelineInfo can use either.
const char* const kReadOk = "管理ファイルの読込に成功しました。：%s %s";
const char* const kDetailResult = "%s %s：詳細チェック結果";
const char* const kCheckResult = "データチェック結果";
const int kHeadingPriority = 601;

}  // namespace

// m_dmLogs selects the log family here, in checkLog and in logOverlap. The three must agree, or
// the entries of one reading would be spread over two logs.
void ImageReaderImpl::imageReadLog(const std::string& message, int priority, Properties* properties) {
    if (m_dmLogs) {
        MoldoUtils::DM_IM_Log(message, priority, properties);
    } else {
        MoldoUtils::IM_Log(message, priority, properties);
    }
}

void ImageReaderImpl::checkLog(const std::string& message, int priority, Properties* properties) {
    if (m_dmLogs) {
        MoldoUtils::DM_CH_Log(message, priority, properties);
    } else {
        MoldoUtils::CH_Log(message, priority, properties);
    }
}

// The caller receives a raw pointer and owns it. File name and medium number are read now, so a
// record that waits in a queue keeps the values of this moment.
Properties* ImageReaderImpl::newCheckRecord(const std::string& evaluation, const std::string& message) {
    auto* record = new Properties();
    record->setProperty("CheckType", MasterItem(std::string("1")));
    record->setProperty("ファイル名", MasterItem(FileInfoGetter::getFileName(m_xmlPath)));
    record->setProperty("メディア番号", MasterItem(getMediaNum()));
    record->setProperty("評価", MasterItem(evaluation));
    record->setProperty("メッセージ", MasterItem(message));
    return record;
}

// Gives control name and announcement date. Both are empty when the rule is missing or is not an
// AbstractIRule; the date alone is empty when the spec class cannot be set or the lookup throws a
// BrumeException. Callers can therefore format the pair without testing it.
std::pair<std::string, std::string> ImageReaderImpl::specLine() {
    auto* rule = dynamic_cast<AbstractIRule*>(getIRule());
    if (rule == nullptr) return {};
    std::string date;
    try {
        SpecOperator spec;
        if (spec.setClassPath(rule->getSpecClass().c_str())) {
            date = spec.getAnnouncementDate(rule->getControlName(), rule->getSpecKey());
        }
    } catch (const BrumeException&) {
        date.clear();
    }
    return {rule->getControlName(), date};
}

void ImageReaderImpl::startLogging() {
    const auto line = specLine();
    imageReadLog(formatString("%s %s", line.first.c_str(), line.second.c_str()), kHeadingPriority, nullptr);
}

// Writes one check entry per parser error, in the order of the list. The list stays with the
// caller, and null is accepted.
void ImageReaderImpl::loggingXmlCheckError(std::list<XMLERROR_TYPE>* errors) {
    if (errors == nullptr) return;
    for (const XMLERROR_TYPE& error : *errors) {
        std::unique_ptr<Properties> record(
            newCheckRecord(Evaluation::Error, formatString(kParseError, error.line, error.column, error.message.c_str())));
        checkLog(kCheckResult, PRIORITY_ERROR, record.get());
        record.release();
    }
}

void ImageReaderImpl::loggingXmlCheckInfo() {
    queueGuidelineInfo(getWorkAreaManager()->isDataCheck() ? kDetailResult : kReadOk);
}

// The record is completed now except for its object ID. The queue holds a plain pointer until
// sendXmlCheckLog passes it on.
void ImageReaderImpl::queueGuidelineInfo(const char* format) {
    const auto line = specLine();
    m_checkReports.emplace_back(PRIORITY_INFO,
                                newCheckRecord(Evaluation::Info, formatString(format, line.first.c_str(), line.second.c_str())));
}

// Writes the queued records, oldest first, adding the ID of the object they belong to. The object
// must not be null if anything is queued; afterwards the queue is empty, so a second call writes
// nothing.
void ImageReaderImpl::sendXmlCheckLog(IRoroz* object) {
    while (!m_checkReports.empty()) {
        std::pair<int, Properties*>& pending = m_checkReports.front();
        pending.second->setProperty("ObjectID", MasterItem(object->getID()));
        checkLog(kCheckResult, pending.first, pending.second);
        // Removed only after the log call, because pending refers to the front entry and would
        // dangle otherwise.
        m_checkReports.pop_front();
    }
}

// Fills the info from the loaded document. On an exception it returns false with the fields set so
// far left in place.
bool ImageReaderImpl::getXmlFileInfo(XMLFILE_INFO& info) {
    if (m_xmlDom == nullptr) return false;
    try {
        Xcs270XmlDocument& document = m_xmlDom->getDocument();
        const Xcs270XmlNode root = document.getDocumentElement();
        // The first attribute with a value wins. If neither has one, dtdVersion keeps what the
        // caller had in it, unlike guidelineName, which is cleared below.
        for (const char* attribute : {"DTDバージョン", "DTD_version"}) {
            const std::string version = root.getAttribute(attribute);
            if (!version.empty()) {
                info.dtdVersion = version;
                break;
            }
        }
        info.encodeName = document.getEncodeName();
        info.dtdFileName = trimLeft(trimRight(document.getSchemaName()));
        info.styleSheetName = trimLeft(trimRight(document.getStylesheetName()));
        info.guidelineName.clear();
        // Only the first element of that name counts; if it is absent or has no child, the
        // guideline name stays empty.
        const Xcs270XmlNode first = document.getElementsByTagName("適用要領基準").item(0);
        const Xcs270XmlNode child = first.isNull() ? Xcs270XmlNode() : first.getFirstChild();
        if (!child.isNull()) info.guidelineName = trimLeft(trimRight(child.getValue()));
        return true;
    } catch (const Xcs270XmlException&) {
        return false;
    }
}
