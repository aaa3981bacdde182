#include <sentrel/OrgFileChecker.h>

#include "FileCheckSteps.h"
#include "OriginalText.h"

#include <sentrel/OrgCheckInfoManager.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/FileInfoGetter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/RorozRealFile.h>

#include <moldo/CharDataChecker.h>
#include <moldo/CheckMessage.h>
#include <moldo/MoldoUtils.h>

#include <win32/mbstring.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr unsigned int kOrgCheckID = 1005;
const char kUnsupported[] = "未対応のファイルフォーマットのため、%sチェックをスキップしました。%s";

bool extensionIs(const std::string& path, const char* extension) {
    return _mbsicmp(FileInfoGetter::getExt(path).c_str(), extension) == 0;
}

bool isExecutableLike(const std::string& path) {
    for (const char* extension : {"DLL", "BAT", "COM", "SYS", "OCX", "HLP", "REG"}) {
        if (extensionIs(path, extension)) return true;
    }
    return false;
}

std::string unsupportedText(const std::string& where) {
    char text[2048];
    std::snprintf(text, sizeof text, kUnsupported, "オリジナル禁則文字", where.c_str());
    return text;
}

}  // namespace

OrgFileChecker::OrgFileChecker(IRule* rule, CheckErrReporter* reporter, bool allowFullWidthAlnum)
    : IDataDiskLastChecker(rule, reporter), m_fileType(0), m_allowFullWidthAlnum(allowFullWidthAlnum), m_hasPages(false) {}

OrgFileChecker::~OrgFileChecker() = default;

bool OrgFileChecker::check(IRoroz*) const {
    // check is const in the base; a run keeps the text it read.
    auto* self = const_cast<OrgFileChecker*>(this);
    if (self->checkProcessing()) return true;
    std::unique_ptr<CheckErrMsgOperator> messages(sentrel::newCheckErrMsgOperator());
    if (!messages || !messages->initData()) return true;
    const char* code = m_returnValue == RETURN_NOT_PROCESSED ? "1" : m_returnValue == RETURN_NOT_EXAMINABLE ? "2" : nullptr;
    if (code != nullptr)
        m_pReporter->createReport_FileContents(m_pTarget, Evaluation::Warning,
                                               messages->getErrMessage(CheckErrMsgOperator::CDM_ORGFILE, code));
    return true;
}

bool OrgFileChecker::checkProcessing() {
    setReturnValue(RETURN_NOT_PROCESSED);
    RorozRealFile* file = sentrel::realFileOf(getTarget());
    if (file == nullptr) return false;
    const std::string path = file->getPath();
    if (path.empty()) return false;
    if (!FileInfoGetter::isExist(path)) {
        setReturnValue(RETURN_NOT_IN_MEDIUM);
        return true;
    }
    if (isExecutableLike(path)) return false;
    char line[1024];
    std::snprintf(line, sizeof line, "[%s]をチェック中...(0x%X)", file->getName().c_str(), kOrgCheckID);
    CommonFunction::normalLogging(line);

    // The kind comes first: only kinds whose text we can read are opened at all.
    if (!checkFileType(path)) {
        MoldoUtils::IM_Log(unsupportedText("[" + path + "]"), PRIORITY_WARNING, nullptr);
        setReturnValue(RETURN_NOT_IN_MEDIUM);
        return false;
    }
    if (!loadFile(path)) {
        setReturnValue(RETURN_NOT_EXAMINABLE);
        unLoadFile();
        return false;
    }
    OrgCheckInfoManager findings;
    const std::string name = getTarget()->getName();
    const eRetType result =
        m_fileType == 0 ? taskOrgCheckDoc(path, name, findings) : taskOrgCheckXls(path, name, findings);
    if (result == RET_OK && findings.getCount() > 0) {
        std::unique_ptr<CheckErrMsgOperator> messages(sentrel::newCheckErrMsgOperator());
        const bool readable = messages && messages->initData();
        const std::string text =
            readable ? messages->getErrMessage(CheckErrMsgOperator::CDM_ORGFILE, m_fileType == 0 ? "3" : "4")
                     : std::string();
        for (int i = 0; i < findings.getCount(); ++i) {
            const OrgCheckInfo* finding = findings.getItem(i);
            m_pReporter->createReport_FileContents(getTarget(), Evaluation::Warning,
                                                   CheckMessage::format(text, {finding->character, finding->position}));
        }
    }
    unLoadFile();
    std::snprintf(line, sizeof line, "[%s]のチェックが完了しました。(0x%X)", file->getName().c_str(), kOrgCheckID);
    CommonFunction::normalLogging(line);
    return true;
}

int OrgFileChecker::checkFileType(const std::string& path) {
    if (extensionIs(path, "TXT") || extensionIs(path, "DOCX")) {
        m_fileType = 0;
        return 1;
    }
    if (extensionIs(path, "XLSX")) {
        m_fileType = 1;
        return 1;
    }
    m_pReporter->createReport_FileContents(getTarget(), Evaluation::Info, unsupportedText(""));
    return 0;
}

int OrgFileChecker::loadFile(const std::string& path) {
    unLoadFile();
    if (m_fileType == 1) return sentrel::readXlsxSheets(path, m_sheets) ? 1 : 0;
    if (extensionIs(path, "TXT")) return sentrel::readTextFile(path, m_text) ? 1 : 0;
    sentrel::PagedText document;
    if (!sentrel::readDocxText(path, document)) return 0;
    m_text.swap(document.text);
    m_pageBreaks.swap(document.breaks);
    m_hasPages = true;
    return 1;
}

int OrgFileChecker::unLoadFile() {
    m_text.clear();
    m_pageBreaks.clear();
    m_sheets.clear();
    m_hasPages = false;
    return 1;
}

OrgFileChecker::eRetType OrgFileChecker::taskOrgCheckDoc(const std::string& path, const std::string& name,
                                                         OrgCheckInfoManager& findings) {
    std::string found;
    if (CharDataChecker().CheckProhibitionChar(m_text, found, m_allowFullWidthAlnum)) return RET_OK;
    std::vector<std::string> characters;
    getOperand(found, characters);
    // A character reported twice is looked for again after the place it was found before.
    std::map<std::string, size_t> searchFrom;
    for (const std::string& character : characters) {
        size_t& from = searchFrom[character];
        const size_t at = sentrel::findCharacters(m_text, character, from);
        std::string position = "不明";
        if (at != std::string::npos) {
            from = at + character.size();
            if (!m_pageBreaks.empty()) {
                const size_t before = static_cast<size_t>(
                    std::upper_bound(m_pageBreaks.begin(), m_pageBreaks.end(), at) - m_pageBreaks.begin());
                position = std::to_string(before + 1);
            }
        }
        findings.add(path, position, character, name);
    }
    return RET_OK;
}

OrgFileChecker::eRetType OrgFileChecker::taskOrgCheckXls(const std::string& path, const std::string& name,
                                                         OrgCheckInfoManager& findings) {
    for (size_t sheet = 0; sheet < m_sheets.size(); ++sheet) {
        std::string found;
        if (CharDataChecker().CheckProhibitionChar(m_sheets[sheet], found, m_allowFullWidthAlnum)) continue;
        std::vector<std::string> characters;
        getOperand(found, characters);
        for (const std::string& character : characters) findings.add(path, std::to_string(sheet + 1), character, name);
    }
    return RET_OK;
}

OrgFileChecker::eRetType OrgFileChecker::getOperand(const std::string& found, std::vector<std::string>& operands) {
    size_t at = 0;
    for (;;) {
        const size_t open = found.find('"', at);
        if (open == std::string::npos) break;
        const size_t close = found.find('"', open + 1);
        if (close == std::string::npos) break;
        operands.push_back(found.substr(open + 1, close - open - 1));
        at = close + 1;
    }
    return RET_OK;
}
