/*
 * Checks one PDF file by calling a function from a library loaded at run time and turning its
 * answer into reports. check looks for rows that list the object's kind and calls checkProcessing,
 * which fills an options array, receives a result array of the same layout and compares the two
 * byte by byte. The tables at the top tie message numbers to array positions. Message texts come
 * from an operator that is loaded once and also decides, through doPDFCheck, which tests are on.
 */
#include <moldo/CheckerSupport.h>
#include <moldo/PDFFileCheckerEx.h>
#include <moldo/RoleAccess.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <brume/StringUtil.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/WorkAreaManager.h>

#include <win32/mbstring.h>
#include <win32/module.h>
#include <win32/ownedmodule.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <list>
#include <vector>

namespace {

const unsigned int kMessageMaster = 7;
// The number the progress lines carry.
const unsigned int kProgressCode = 1006;
// Both progress texts take the target's name and then the code in hexadecimal, so 1006 shows as
// 0x3EE.
const char* const kChecking = "[%s]をチェック中...(0x%X)";
const char* const kChecked = "[%s]のチェックが完了しました。(0x%X)";
// The length of the options and result arrays: items use bytes up to 20, and byte 0 is kept for
// the overall state.
const size_t kRecord = 21;

// The function is reached through a cast pointer, so nothing verifies this signature when
// compiling. It must agree with what the library exports.
typedef unsigned char (*CheckPDFV)(const char*, const char*, const char*, unsigned char*, unsigned char*);

// Ties a message number to the item's name in the exemption list and to its byte in both arrays.
struct Item {
    const char* number;
    const char* name;
    int byte;
};
// In the order in which the options are set.
const Item kItems[] = {
    {"2", "しおり", 1},           {"3", "サムネール", 2},       {"7", "パスワード", 3},
    {"8", "印刷", 4},             {"9", "文書変更", 5},         {"10", "テキスト選択", 6},
    {"11", "注釈追加変更", 7},    {"4", "初期表示", 8},         {"12", "アセンブリ", 10},
    {"13", "コピー抽出", 11},     {"14", "アクセシビリティ", 12}, {"15", "注釈許可", 13},
    {"16", "フォームフィールド", 14}, {"17", "署名", 15},       {"18", "テンプレート", 16},
    {"19", "デジタル認証", 17},   {"23", "フォント埋め込み", 18}, {"24", "用紙サイズA4縦", 19},
    {"25", "用紙サイズA4縦A3横", 20},
};
// The items reported from the result, in this order.
const char* const kReported[] = {"2", "3", "4", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "24", "25"};

// Gives 0 for a number that is not in the table, a byte no item uses. For example "4" gives 8 and
// "24" gives 19. Every number in kReported has an entry, so the report loop never ends up at byte
// 0.
int byteOf(const std::string& number) {
    for (const Item& item : kItems) {
        if (number == item.number) return item.byte;
    }
    return 0;
}

WorkAreaManager& workArea() { return brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA); }

}  // namespace

PDFFileCheckerEx::PDFFileCheckerEx(IRule* rule, CheckErrReporter* reporter) : IDataDiskLastChecker(rule, reporter) {}

PDFFileCheckerEx::~PDFFileCheckerEx() = default;

void PDFFileCheckerEx::setResult(ReturnValue value) const {
    // The return value tells the reading what became of the run.
    const_cast<PDFFileCheckerEx*>(this)->setReturnValue(value);
}

CheckErrMsgOperator* PDFFileCheckerEx::getCheckErrMsgOperator() const {
    // The flag remembers a failed load as well, so a null answer is repeated without reading the
    // master again. It is set after getMaster and the construction, which means that an exception
    // from either leaves the next call free to try again.
    if (m_messagesTried) return m_pMessages.get();
    IMaster* master = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER)
                          .getMaster(MASTER_TYPE{brume::activeProductID(), kMessageMaster});
    auto messages = std::make_unique<CheckErrMsgOperator>(master);
    m_messagesTried = true;
    // A master whose records cannot be read gives no operator, now or later.
    if (messages->initData()) m_pMessages = std::move(messages);
    return m_pMessages.get();
}

// A test is on when its name is not listed under "例外" in the current row and the message master
// has a record for its number. Removing a message from the master therefore switches its test off.
bool PDFFileCheckerEx::doPDFCheck(std::string name, const std::string& number) const {
    if (m_pCheckerItems != nullptr) {
        const std::list<std::string> exempt = m_pCheckerItems->getValues("例外");
        if (std::find(exempt.begin(), exempt.end(), name) != exempt.end()) return false;
    }
    CheckErrMsgOperator* messages = getCheckErrMsgOperator();
    if (messages == nullptr) return false;
    std::vector<MasterData> records;
    return messages->getData(records, CheckErrMsgOperator::CDM_PDFFILE, number) > 0;
}

void PDFFileCheckerEx::createErrMessage(const std::string& number) const {
    CheckErrMsgOperator* messages = getCheckErrMsgOperator();
    std::vector<MasterData> records;
    if (messages == nullptr || messages->getData(records, CheckErrMsgOperator::CDM_PDFFILE, number) == 0) return;
    // The master decides the severity: a display value of "1" makes the finding a warning,
    // anything else an error.
    const std::string display = records.front().getParam(CommonMasterOperator::DRT_DISP).toString();
    m_pReporter->createReport_FileContents(m_pTarget, display == "1" ? Evaluation::Warning : Evaluation::Error,
                                           records.front().getParam(CommonMasterOperator::DRT_DATA).toString());
}

bool PDFFileCheckerEx::check(IRoroz* object) const {
    // The object only supplies the kind to match. The file that is examined and reported is
    // m_pTarget.
    const std::string kind = std::to_string(moldo::rorozIDOf(object));
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        // Here the kinds are matched as written; an empty list matches nothing.
        const std::list<std::string> targets = row->getValues("チェック対象");
        if (std::find(targets.begin(), targets.end(), kind) == targets.end()) continue;
        // True from checkProcessing means the file was dealt with, even if it produced findings or
        // was no PDF. What follows is for a file that could not be processed, such as one with an
        // empty path.
        if (checkProcessing() || getReturnValue() != RETURN_NOT_PROCESSED) continue;
        CheckErrMsgOperator* messages = getCheckErrMsgOperator();
        if (messages == nullptr) return false;
        std::vector<MasterData> records;
        if (messages->getData(records, CheckErrMsgOperator::CDM_PDFFILE, "2") == 0) return true;
        m_pReporter->createReport_FileContents(m_pTarget, Evaluation::Error, records.front().getParam(CommonMasterOperator::DRT_DATA).toString());
    }
    return true;
}

bool PDFFileCheckerEx::checkProcessing() const {
    WorkAreaManager& area = workArea();
    // Reset first, so that the outcome of an earlier row does not linger.
    setResult(RETURN_NOT_PROCESSED);
    RorozRealFile* file = getRole<RorozRealFile>(m_pTarget, ROLE_REALFILE);
    if (file == nullptr) return false;
    std::string path = file->getPath();
    if (path.empty()) return false;
    // Other file types are no error: the return value records that the file is not a target, and
    // true keeps check from adding a report.
    if (!rz::mbEqualsNoCase(FileInfoGetter::getExt(path), "PDF")) {
        setResult(RETURN_NOT_TARGET);
        return true;
    }
    if (!FileInfoGetter::isExist(path)) {
        setResult(RETURN_NOT_IN_MEDIUM);
        return true;
    }
    // The library hands the path to programs: a relative path starting with "-" must not look
    // like an option.
    if (!rz::isAbsolute(path)) path = "./" + path;
    CommonFunction::normalLogging(formatString(kChecking, m_pTarget->getName().c_str(), kProgressCode));

    const std::string extension = rz::join(CoreMain::getApplicationPath(), "EXTENSION");
    // loaded for one file and freed on every way out
    const rz::OwnedModule library(rz::join(extension, "Pagewarden.dll"));
    const auto checkPDFV = library.function<CheckPDFV>("checkPDFV");
    // Without the function the file still counts as dealt with. Message "20" goes out as a warning
    // if the master has it, and the closing progress line is logged as usual.
    if (checkPDFV == nullptr) {
        if (getCheckErrMsgOperator() == nullptr) return false;
        std::vector<MasterData> records;
        if (getCheckErrMsgOperator()->getData(records, CheckErrMsgOperator::CDM_PDFFILE, "20") > 0) {
            m_pReporter->createReport_FileContents(m_pTarget, Evaluation::Warning, records.front().getParam(CommonMasterOperator::DRT_DATA).toString());
        }
        CommonFunction::normalLogging(formatString(kChecked, m_pTarget->getName().c_str(), kProgressCode));
        return true;
    }

    unsigned char options[kRecord] = {};
    // Bytes without an item, such as 0 and 9, stay 0 from the initialisation.
    for (const Item& item : kItems) options[item.byte] = doPDFCheck(item.name, item.number) ? 1 : 0;
    Properties& settings = area.getProperties();
    // The work area settings can only switch tests off. They come after the loop because it would
    // otherwise overwrite them. The paper size setting governs bytes 19 and 20 together.
    if (!settings.getBoolProperty("PDF_BOOKMARK_CHECK")) options[1] = 0;
    if (!settings.getBoolProperty("PDF_FONT_CHECK")) options[18] = 0;
    if (!settings.getBoolProperty("PDF_YOUSHISIZE_CHECK")) options[19] = options[20] = 0;
    const std::string kettrel = rz::join(extension, "Kettrel.exe");
    const std::string fonts = rz::join(extension, "xpdf/pdffonts.exe");
    unsigned char result[kRecord] = {};
    // Starts as false so that an exception from the library call leads to the warning for an
    // unfinished check further down.
    bool flag = false;
    try {
        flag = checkPDFV(kettrel.c_str(), fonts.c_str(), path.c_str(), result, options) != 0;
        std::string message;
        std::string evaluation;
        // The size test does not depend on the library's answer, but an exception from the call
        // skips it.
        if (doPDFCheck("ファイルサイズ", "6") && !checkFileSize(message, evaluation)) {
            m_pReporter->createReport_FileContents(m_pTarget, evaluation, message);
        }
        if (result[0] == 1 && options[1] != 0 && result[1] == 0) createErrMessage("2");
        if (flag) {
            for (const char* number : kReported) {
                const int byte = byteOf(number);
                // A finding needs both sides: the test was asked for and the library left its byte
                // at 0.
                if (options[byte] != 0 && result[byte] == 0) createErrMessage(number);
            }
        } else if (options[3] != 0 && result[3] == 0 && result[17] != 0) {
            // Without a true answer the record only counts where it holds the file's security. A
            // check that failed before reading it leaves bytes 3 and 17 both 0, password and
            // certificate security at once, which no file has: that is a file not checked, not a
            // password.
            createErrMessage("7");
            flag = true;
        }
        // Message "23" is not part of kReported. It is tested apart because fonts are judged only
        // where the password byte is set.
        if (result[3] != 0 && options[18] != 0 && result[18] == 0) createErrMessage("23");
    } catch (...) {
        // The run ends by the flag as it stands.
    }
    if (!flag) {
        if (getCheckErrMsgOperator() == nullptr) return false;
        // True when any test besides the bookmarks in byte 1 was on.
        const bool others = std::any_of(options + 2, options + kRecord, [](unsigned char b) { return b != 0; });
        const char* number = nullptr;
        // Chooses the warning for an unfinished check. A first byte other than 1 gives "5".
        // Otherwise "22" stands for bookmarks together with other tests, and "21" for bookmarks
        // off. With bookmarks as the only test there is no warning, since that item is judged
        // above without needing the flag.
        if (result[0] != 1) {
            number = "5";
        } else if (others) {
            number = options[1] == 1 ? "22" : "21";
        } else if (options[1] == 0) {
            number = "21";
        }
        std::vector<MasterData> records;
        if (number != nullptr && getCheckErrMsgOperator()->getData(records, CheckErrMsgOperator::CDM_PDFFILE, number) > 0) {
            m_pReporter->createReport_FileContents(m_pTarget, Evaluation::Warning, records.front().getParam(CommonMasterOperator::DRT_DATA).toString());
        }
    }
    CommonFunction::normalLogging(formatString(kChecked, m_pTarget->getName().c_str(), kProgressCode));
    return true;
}

bool PDFFileCheckerEx::checkFileSize(std::string& message, std::string& evaluation) const {
    Properties& settings = workArea().getProperties();
    if (!settings.getBoolProperty("PDF_SIZE_CHECK")) return true;
    const long long megabytes = std::atoll(settings.getProperty("PDF_SIZE").toString().c_str());
    // The setting is in units of 1048576 bytes: "10" gives 10485760. A file of exactly that size
    // passes, one byte more does not.
    const long long limit = megabytes * 1048576LL;
    const std::string path = moldo::realFilePath(m_pTarget);
    if (getRole<RorozRealFile>(m_pTarget, ROLE_REALFILE) == nullptr) return false;
    if (!FileInfoGetter::isExist(path) || FileInfoGetter::getFileSize(path) <= limit) return true;
    CheckErrMsgOperator* messages = getCheckErrMsgOperator();
    if (messages == nullptr) return false;
    std::vector<MasterData> records;
    if (messages->getData(records, CheckErrMsgOperator::CDM_PDFFILE, "6") == 0) return true;
    // The message shows the limit as configured, not the byte count.
    message = CheckMessage::format(records.front().getParam(CommonMasterOperator::DRT_DATA).toString(), {megabytes});
    evaluation = records.front().getParam(CommonMasterOperator::DRT_DISP).toString() == "1" ? Evaluation::Warning : Evaluation::Error;
    return false;
}
