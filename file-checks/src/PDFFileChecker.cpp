#include <sentrel/PDFFileChecker.h>

#include "FileCheckSteps.h"

#include <PdfAnalysis.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/FileInfoGetter.h>
#include <brume/MasterItem.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozRealFile.h>
#include <garnox/WorkAreaManager.h>

#include <moldo/CheckMessage.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {
constexpr unsigned int kPdfCheckID = 1006;
}  // namespace

bool checkPDFFileInfo(std::string& path, PDFCHECKINFO& info) {
    info = PDFCHECKINFO{false, false, false};
    const pagewarden::PdfFacts facts = pagewarden::analysePdf(path, pagewarden::kStructure);
    if (facts.reading == pagewarden::Reading::CannotOpen) return false;
    info.outline = facts.outlineItems != 0;
    info.thumbNail = facts.firstPageThumbnail;
    info.equalZoom = facts.opensAt100Percent;
    return true;
}

PDFFileChecker::PDFFileChecker(IRule* rule, CheckErrReporter* reporter)
    : IDataDiskLastChecker(rule, reporter), m_pCheckerItems(nullptr), m_pMsgOperator(nullptr), m_msgOperatorMade(false) {}

PDFFileChecker::~PDFFileChecker() { delete m_pMsgOperator; }

bool PDFFileChecker::check(IRoroz* object) const {
    // The base's check is const; the run keeps its current group and message operator.
    auto* self = const_cast<PDFFileChecker*>(this);
    if (m_pParam == nullptr || object == nullptr) return true;
    for (uint32_t i = 0; i < m_pParam->getCount(); ++i) {
        CheckerItems* items = m_pParam->indexOf(i);
        if (items == nullptr) continue;
        self->m_pCheckerItems = items;
        if (!sentrel::targetsKindOf(*items, object)) continue;
        if (!self->checkProcessing() && m_returnValue == RETURN_NOT_PROCESSED) {
            if (self->getCheckErrMsgOperator() == nullptr) return false;
            self->report("2", Evaluation::Error);
        }
    }
    return true;
}

bool PDFFileChecker::checkProcessing() {
    setReturnValue(RETURN_NOT_PROCESSED);
    RorozRealFile* file = sentrel::realFileOf(getTarget());
    if (file == nullptr) return false;
    std::string path = file->getPath();
    if (path.empty()) return false;
    if (!FileInfoGetter::isExist(path)) {
        setReturnValue(RETURN_NOT_IN_MEDIUM);
        return true;
    }
    char line[1024];
    std::snprintf(line, sizeof line, "[%s]をチェック中...(0x%X)", file->getName().c_str(), kPdfCheckID);
    CommonFunction::normalLogging(line);

    PDFCHECKINFO info;
    if (checkPDFFileInfo(path, info)) {
        if (doPDFCheck("しおり") && !info.outline) createErrMessage_Outline();
        if (doPDFCheck("サムネール") && !info.thumbNail) createErrMessage_ThumbNail();
        if (doPDFCheck("初期表示") && !info.equalZoom) createErrMessage_EqualZoom();
        std::string message;
        if (doPDFCheck("ファイルサイズ") && !checkFileSize(message)) m_pReporter->createReport_FileContents(getTarget(), Evaluation::Error, message);
    } else {
        if (getCheckErrMsgOperator() == nullptr) return false;
        report("5", Evaluation::Warning);
    }
    std::snprintf(line, sizeof line, "[%s]のチェックが完了しました。(0x%X)", file->getName().c_str(), kPdfCheckID);
    CommonFunction::normalLogging(line);
    return true;
}

bool PDFFileChecker::checkFileSize(std::string& message) {
    WorkAreaManager& workArea = sentrel::activeWorkArea();
    Properties& properties = workArea.getProperties();
    if (!properties.getBoolProperty("PDF_SIZE_CHECK")) return true;
    const std::string limitText = static_cast<std::string>(properties.getProperty("PDF_SIZE"));
    const unsigned long long limit = std::strtoull(limitText.c_str(), nullptr, 10);
    RorozRealFile* file = sentrel::realFileOf(getTarget());
    if (file == nullptr) return false;
    const std::string path = file->getPath();
    if (!FileInfoGetter::isExist(path)) return true;
    int64_t size = 0;
    try {
        size = FileInfoGetter::getFileSize(path);
    } catch (const std::exception&) {
        return true;  // gone since it was found: nothing to measure
    }
    // In 64 bits: a limit of 4096 MB or more must not wrap round to a small one.
    if (limit > (UINT64_MAX >> 20) || static_cast<unsigned long long>(size) <= (limit << 20)) return true;
    if (getCheckErrMsgOperator() != nullptr)
        message = CheckMessage::format(messageOf("6"), {static_cast<long long>(limit)});
    return false;
}

void PDFFileChecker::createErrMessage_Outline() { report("2", Evaluation::Error); }
void PDFFileChecker::createErrMessage_ThumbNail() { report("3", Evaluation::Error); }
void PDFFileChecker::createErrMessage_EqualZoom() { report("4", Evaluation::Error); }

bool PDFFileChecker::doPDFCheck(const std::string& item) {
    if (m_pCheckerItems == nullptr) return true;
    for (const std::string& value : m_pCheckerItems->getValues("例外")) {
        if (value == item) return false;
    }
    return true;
}

CheckErrMsgOperator* PDFFileChecker::getCheckErrMsgOperator() {
    return sentrel::checkMessagesOnce(m_pMsgOperator, m_msgOperatorMade);
}

std::string PDFFileChecker::messageOf(const char* code) {
    CheckErrMsgOperator* messages = getCheckErrMsgOperator();
    return messages != nullptr ? messages->getErrMessage(CheckErrMsgOperator::CDM_PDFFILE, code) : std::string();
}

void PDFFileChecker::report(const char* code, const char* kind) {
    m_pReporter->createReport_FileContents(getTarget(), kind, messageOf(code));
}
