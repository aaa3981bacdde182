/*
 * Checks a JPEG photograph for its Exif camera model and shooting date, and optionally asks an
 * external program whether it was altered. run decides which of the two checks are on, then calls
 * dateCheck first; if that ends early because the file cannot be examined, the credibility check
 * is skipped. The date path goes from getExifInfo to checkExifInfo, which compares the Exif date
 * with the one in the object's XML data. The credibility path exchanges INI files with the program
 * and turns its answers into reports and running totals. Findings go to the reporter, so a true
 * result does not mean that nothing was found.
 */
#include <sentrel/ExifChecker.h>

#include "FileCheckSteps.h"

#include <OutsidePass.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/CheckErrReporter.h>
#include <axiomet/RulesFactory.h>
#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/MANAGER_TYPE.h>
#include <brume/MASTER_TYPE.h>
#include <brume/MasterData.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <moldo/CheckMessage.h>

#include <win32/fileapi.h>
#include <win32/filereader.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/profile.h>

#include <libexif/exif-data.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

namespace {

// Shared by all checkers in the process and atomic, so it can be changed while a check runs;
// credibilityCheck reads it when it starts the program. The default is two minutes.
std::atomic<DWORD> g_hashWaitMs{120000};

// Larger photographs are not read for their Exif data, which sits at the start of the file.
constexpr int64_t kExifReadLimit = 256LL << 20;

// Keeps empty pieces and returns at least one element, so front() is valid on the result: "a::b"
// gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// A JPEG file: readable, at least 12 bytes, beginning with FF D8.
bool isJpegFile(const std::string& path) {
    rz::FileReader file;
    if (file.open(path) != 0) return false;
    int64_t size = 0;
    if (!file.size(size) || size < 12) return false;
    unsigned char head[2] = {0, 0};
    size_t got = 0;
    return file.read(head, 2, got) == 0 && got == 2 && head[0] == 0xFF && head[1] == 0xD8;
}

// Returns an empty string for a missing entry, which callers treat the same as an entry with empty
// text.
std::string entryText(ExifData* data, ExifIfd ifd, ExifTag tag) {
    ExifContent* content = data->ifd[ifd];
    ExifEntry* entry = content != nullptr ? exif_content_get_entry(content, tag) : nullptr;
    if (entry == nullptr) return std::string();
    // The raw value: ASCII up to its first zero, as it is written.
    if (entry->format == EXIF_FORMAT_ASCII && entry->data != nullptr) {
        const char* text = reinterpret_cast<const char*>(entry->data);
        // The data need not end in a zero, so the entry's size also bounds the scan.
        size_t length = 0;
        while (length < entry->size && text[length] != '\0') ++length;
        return std::string(text, length);
    }
    char value[256] = {0};
    // Entries of another format are rendered as text by libexif, cut to fit the buffer.
    exif_entry_get_value(entry, value, sizeof value);
    return value;
}

// A missing file, section or key gives an empty string; longer values are cut at 255 characters.
std::string profileText(const std::string& file, const char* section, const std::string& key) {
    char value[256] = {0};
    GetPrivateProfileString(section, key.c_str(), "", value, sizeof value, file.c_str());
    return value;
}

// An absent or non-numeric value gives 0, so a totals file that does not exist yet starts counting
// from zero.
long profileNumber(const std::string& file, const char* section, const std::string& key) {
    return std::strtol(profileText(file, section, key).c_str(), nullptr, 10);
}

// The order is tied to the index chosen in credibilityCheck: normal, altered, altered image,
// altered shooting date, not examined. Reordering would add new counts to the wrong stored totals.
const char* const kHashTotals[] = {"res1", "res2", "res3", "res4", "res5"};

}  // namespace

// m_msgOperatorMade records that loading was tried, which a null m_pMsgOperator alone could not
// tell from a load that failed.
ExifChecker::ExifChecker(IRule* rule, CheckErrReporter* reporter)
    : IDataDiskLastChecker(rule, reporter), m_pCheckerItems(nullptr), m_pMsgOperator(nullptr), m_msgOperatorMade(false) {}

// The message operator belongs to this object; deleting null is harmless if no message was ever
// needed.
ExifChecker::~ExifChecker() { delete m_pMsgOperator; }

void ExifChecker::setHashProgramWait(DWORD milliseconds) { g_hashWaitMs = milliseconds; }

// Because members change during a run, one checker object must not run two checks at the same
// time.
bool ExifChecker::check(IRoroz* object) const {
    // check is const in the base; a run keeps its current group and message operator.
    return const_cast<ExifChecker*>(this)->run(object);
}

// For a data check the date check stays on and a property decides on the credibility check.
// Otherwise records "12" and "13" of the settings master decide, "1" meaning on; a record that is
// absent leaves its default, date on and credibility off.
bool ExifChecker::run(IRoroz* object) {
    if (object == nullptr) return false;
    WorkAreaManager& workArea = sentrel::activeWorkArea();
    bool dateOn = true;
    bool credibilityOn = false;
    if (workArea.isDataCheck()) {
        credibilityOn = workArea.getProperties().getBoolProperty("CHECK_CREDIBILITY");
    } else {
        CoreMain* core = CoreMain::getInstance();
        const unsigned int product = core->getActiveProductID();
        auto* masters =
            dynamic_cast<CommonMasterManager*>(core->getManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER}));
        // Thrown outside the try block below, so a missing manager reaches the caller, while a
        // settings master that cannot be read is tolerated.
        if (masters == nullptr) throw BrumeException();
        // An exception part way through keeps whatever was already read: if record "13" fails, the
        // setting from "12" still applies.
        try {
            CommonMasterOperator settings(masters->getMaster(MASTER_TYPE{product, MASTER_COMMON}), false);
            if (settings.initData()) {
                std::vector<MasterData> records;
                if (settings.getData(records, "詳細設定", "12") > 0)
                    dateOn = static_cast<std::string>(records.front().getParam(CommonMasterOperator::DRT_DATA)) == "1";
                records.clear();
                if (settings.getData(records, "詳細設定", "13") > 0)
                    credibilityOn =
                        static_cast<std::string>(records.front().getParam(CommonMasterOperator::DRT_DATA)) == "1";
            }
        } catch (const BrumeException&) {
            // no settings master: the defaults hold
        }
    }
    if (dateOn) {
        bool returnedEarly = false;
        bool result = true;
        // The outcome comes through the two reference arguments; result counts only when
        // returnedEarly is set.
        dateCheck(object, returnedEarly, result);
        if (returnedEarly) return result;
    }
    if (credibilityOn) return credibilityCheck(object);
    return true;
}

// Goes through the parameter groups and examines the object once for each group that targets its
// kind, so two matching groups report the same finding twice. If no group matches, returnedEarly
// stays false and the caller carries on with the credibility check.
bool ExifChecker::dateCheck(IRoroz* object, bool& returnedEarly, bool& result) {
    if (m_pParam == nullptr) return true;
    for (uint32_t i = 0; i < m_pParam->getCount(); ++i) {
        CheckerItems* items = m_pParam->indexOf(i);
        if (items == nullptr) continue;
        m_pCheckerItems = items;
        if (!sentrel::targetsKindOf(*items, object)) continue;
        RorozRealFile* file = sentrel::realFileOf(object);
        // Set in advance so that each return below counts as early; it is cleared once the file
        // has passed the tests.
        returnedEarly = true;
        if (file == nullptr) {
            setReturnValue(RETURN_NOT_EXAMINABLE);
            // The one early exit that makes the check itself fail. An empty path, a missing file
            // or a file that is not a JPEG leaves result true and shows in the return value alone.
            result = false;
            return false;
        }
        const std::string path = file->getPath();
        if (path.empty()) {
            setReturnValue(RETURN_NOT_EXAMINABLE);
            return true;
        }
        if (!FileInfoGetter::isExist(path)) {
            setReturnValue(RETURN_NOT_IN_MEDIUM);
            return true;
        }
        if (!isJpegFile(path)) {
            setReturnValue(RETURN_NOT_EXAMINABLE);
            return true;
        }
        returnedEarly = false;
        EXIF_INFO info;
        getExifInfo(path, info);
        checkExifInfo(object, info);
        setReturnValue(RETURN_NOT_TARGET);  // 1: examined
    }
    return true;
}

// Returns true even if nothing could be read. On failure the fields of info stay as they were, and
// checkExifInfo reports those that are empty as missing.
bool ExifChecker::getExifInfo(const std::string& path, EXIF_INFO& info) {
    rz::FileReader file;
    if (file.open(path) != 0) return true;
    int64_t size = 0;
    // The upper limit of 268,435,456 bytes also keeps the length within the unsigned int that
    // libexif takes below.
    if (!file.size(size) || size <= 0 || size > kExifReadLimit) return true;
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    size_t have = 0;
    // A read may deliver less than was asked for. On an error or an early end the bytes read so
    // far are still parsed, since the Exif data may be complete in them.
    while (have < bytes.size()) {
        size_t got = 0;
        if (file.read(bytes.data() + have, bytes.size() - have, got) != 0 || got == 0) break;
        have += got;
    }
    ExifData* data = exif_data_new_from_data(bytes.data(), static_cast<unsigned int>(have));
    if (data == nullptr) return true;
    // Releases the data on leaving the method; entryText returns copies, so the strings outlive
    // it.
    std::unique_ptr<ExifData, void (*)(ExifData*)> owned(data, exif_data_unref);
    // Exif keeps the model in the main image directory and the original shooting time in the Exif
    // sub-directory, hence the two different directories.
    const std::string model = entryText(data, EXIF_IFD_0, EXIF_TAG_MODEL);
    const std::string date = entryText(data, EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL);
    if (!model.empty()) info.model = model;
    if (!date.empty()) info.dateTimeOriginal = date;
    return true;
}

// Reports a missing model as message "1", a missing date as "2" and a date that differs from the
// XML data as "3". The result is true in each case.
bool ExifChecker::checkExifInfo(IRoroz* object, const EXIF_INFO& info) {
    bool reported = false;
    if (info.model.empty()) {
        m_pReporter->createReport_FileContents(object, Evaluation::Warning, getExifCheckErrMsg("1"));
        reported = true;
    }
    if (info.dateTimeOriginal.empty()) {
        m_pReporter->createReport_FileContents(object, Evaluation::Warning, getExifCheckErrMsg("2"));
        reported = true;
    } else {
        const std::vector<std::string> parts = split(info.dateTimeOriginal, ' ');
        // A regular value such as "2024:05:01 10:20:30" has 19 characters and splits into two
        // parts. One like "2024:05:01T10:20:30" has the length but a single part: it is logged,
        // and the method ends without a comparison or the tag lines below. Other lengths go on
        // with the text before the first space.
        if (info.dateTimeOriginal.size() == 19 && parts.size() != 2) {
            CommonFunction::normalLogging("EXIFの撮影日情報のフォーマットが異なっている可能性があります。");
            return true;
        }
        std::string xmlDate;
        // Without a usable date in the XML data there is nothing to compare, and no finding is
        // made.
        if (getImgFileTimeFromXml(object, xmlDate)) {
            const std::vector<std::string> pieces = split(parts.front(), ':');
            // "2024:05:01" becomes "2024-05-01" to match the hyphens of the XML date. The
            // comparison is textual, so "2024-5-1" would count as different. A date without
            // exactly three pieces is not compared.
            if (pieces.size() == 3) {
                const std::string exifDate = pieces[0] + "-" + pieces[1] + "-" + pieces[2];
                if (!rz::mbEqualsNoCase(exifDate, xmlDate)) {
                    m_pReporter->createReport_FileContents(
                        object, Evaluation::Warning, CheckMessage::format(getExifCheckErrMsg("3"), {parts.front(), xmlDate}));
                    reported = true;
                }
            }
        }
    }
    // Logs the raw values beside a finding; 272 and 36867 are the Exif tag numbers of the model
    // and the original shooting time. snprintf cuts values that are too long for the line.
    if (reported) {
        char line[512];
        std::snprintf(line, sizeof line, "TAGID:%s Data:%s", "272", info.model.c_str());
        CommonFunction::normalLogging(line);
        std::snprintf(line, sizeof line, "TAGID:%s Data:%s", "36867", info.dateTimeOriginal.c_str());
        CommonFunction::normalLogging(line);
    }
    return true;
}

// Finds the name of the date element through the schema master of the object's type, then reads
// that element from the XML data. On false, date is left untouched.
bool ExifChecker::getImgFileTimeFromXml(IRoroz* object, std::string& date) {
    if (object == nullptr || !object->hasRole(ROLE_XMLDATA)) return false;
    RorozXmlData* xml = nullptr;
    try {
        // getRole returns a reference, so a role that cannot be delivered shows up as an
        // exception, not as null.
        xml = dynamic_cast<RorozXmlData*>(&object->getRole(ROLE_XMLDATA));
    } catch (const std::exception&) {
        return false;
    }
    if (xml == nullptr) return false;
    CoreMain* core = CoreMain::getInstance();
    auto* rules = dynamic_cast<RulesFactory*>(
        core->getManager(MANAGER_TYPE{core->getActiveProductID(), MANAGER_RULES_FACTORY}));
    // A missing factory is raised as an error, whereas a missing rule or master below just means
    // that no date is available.
    if (rules == nullptr) throw BrumeException();
    auto* rule = dynamic_cast<AbstractIRule*>(rules->getIRuleByRorozID(object->getType().rorozID));
    if (rule == nullptr) return false;
    IMaster* master = rule->getMaster(101);
    if (master == nullptr) return false;
    try {
        SchemaMasterOperator schema(master, false);
        if (!schema.initData()) return false;
        const MasterData element = schema.getSpecialElement(27u);
        if (element.isNull()) return false;
        const std::string value = xml->getData(static_cast<std::string>(element.getParam(SchemaMasterOperator::SCM_NAME)));
        const unsigned int length = element.getParam(SchemaMasterOperator::SCM_DATALENGTH);
        const std::string format = element.getParam(SchemaMasterOperator::SCM_FORMAT);
        // The length must match the schema exactly, and each hyphen in the format needs one at the
        // same place in the value. With format "YYYY-MM-DD" and length 10, "2024-05-01" passes and
        // "2024/05/01" does not; the other characters are not compared.
        if (value.size() != length) return false;
        for (size_t i = 0; i < format.size(); ++i) {
            // The index test covers a format that is longer than the value.
            if (format[i] == '-' && (i >= value.size() || value[i] != '-')) return false;
        }
        date = value;
        return true;
    } catch (const BrumeException&) {
        return false;
    }
}

// Gives an empty text if the messages cannot be loaded. credibilityCheck then leaves out its
// report, while checkExifInfo still makes one.
std::string ExifChecker::getExifCheckErrMsg(const std::string& code) {
    CheckErrMsgOperator* messages = getCheckErrMsgOperator();
    return messages != nullptr ? messages->getErrMessage(CheckErrMsgOperator::CDM_EXIFFILE, code) : std::string();
}

CheckErrMsgOperator* ExifChecker::getCheckErrMsgOperator() {
    return sentrel::checkMessagesOnce(m_pMsgOperator, m_msgOperatorMade);
}

// The format merely selects one of the two layouts and is never passed to snprintf, so it cannot
// disagree with the arguments. A null time gives an empty text.
std::string ExifChecker::getFormatTime(const tm* time, const std::string& format) {
    if (time == nullptr) return std::string();
    static const std::string full = "%04d/%02d/%02d %02d:%02d:%02d";
    char text[128] = {0};
    // The format is one of two fixed forms; anything else is taken as a date-only form.
    if (rz::mbEqualsNoCase(format, full)) {
        // struct tm counts years from 1900 and months from 0: tm_year 124 and tm_mon 4 print as
        // 2024/05.
        std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", time->tm_year + 1900, time->tm_mon + 1,
                      time->tm_mday, time->tm_hour, time->tm_min, time->tm_sec);
    } else {
        std::snprintf(text, sizeof text, "%04d/%02d/%02d", time->tm_year + 1900, time->tm_mon + 1, time->tm_mday);
    }
    return text;
}

// Cuts the text at the first byte outside ASCII: "AB", then byte 0x83, then "C" leaves "AB". The
// cast is needed because char may be signed, and 0x83 would then compare as negative.
bool ExifChecker::escapeExifData(std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            text.resize(i);
            break;
        }
    }
    return true;
}

// Returns false only if the object has no real file role. The later tests report what they find
// but still return true, so such a path is handed to the program as well.
bool ExifChecker::credibilityFileTests(IRoroz* object, std::string& path) {
    RorozRealFile* file = sentrel::realFileOf(object);
    if (file == nullptr) {
        m_pReporter->createReport_FileContents(object, Evaluation::Warning, "ファイルが存在しない");
        return false;
    }
    path = file->getPath();
    if (path.empty()) m_pReporter->createReport_FileContents(object, Evaluation::Warning, "ファイルが存在しない");
    if (path.empty() || !FileInfoGetter::isExist(path))
        m_pReporter->createReport_FileContents(object, Evaluation::Warning, "ファイルが存在しない");
    if (path.empty() || !isJpegFile(path)) m_pReporter->createReport_FileContents(object, Evaluation::Warning, "検査対象外");
    return true;
}

// Writes the paths to ARG.ini, runs the program, and reads its answers from RES.ini. Returns false
// if the exchange folder or files cannot be set up; findings about the photograph do not affect
// the result.
bool ExifChecker::credibilityCheck(IRoroz* object) {
    pagewarden::PassFolder pass;
    if (!pass.ok()) return false;
    const std::string argFile = pass.file("ARG.ini");
    const std::string resFile = pass.file("RES.ini");
    const uint32_t count = m_pParam != nullptr ? m_pParam->getCount() : 0;
    // The answer file starts out empty, so a photograph the program never reached reads as having
    // no answer.
    if (!pagewarden::writeExchangeFile(argFile, "[PIC]\r\n") || !pagewarden::writeExchangeFile(resFile, "")) return false;
    WritePrivateProfileString("PIC", "res", resFile.c_str(), argFile.c_str());
    // num counts the parameter groups, including those skipped below, and names carry the group's
    // position plus one. With three groups of which the second matches, num is 3, Name2 alone is
    // written, and ret2 is read back.
    WritePrivateProfileString("PIC", "num", std::to_string(count).c_str(), argFile.c_str());
    for (uint32_t i = 0; i < count; ++i) {
        CheckerItems* items = m_pParam->indexOf(i);
        if (items == nullptr || !sentrel::targetsKindOf(*items, object)) continue;
        std::string path;
        if (credibilityFileTests(object, path))
            WritePrivateProfileString("PIC", ("Name" + std::to_string(i + 1)).c_str(), path.c_str(), argFile.c_str());
    }

    const std::string program = rz::join(rz::join(CoreMain::getApplicationPath(), "EXTENSION"), "hashchker");
    DWORD exitCode = 0;
    const pagewarden::RunOutcome outcome = pagewarden::runBounded({program, argFile}, std::string(), g_hashWaitMs, exitCode);
    // A run that exceeded its time is not handled here: it goes on to the loop below, which uses
    // the answers written so far.
    if (outcome == pagewarden::RunOutcome::NotStarted) {
        const std::string text = getExifCheckErrMsg("4");
        if (!text.empty())
            m_pReporter->createReport_FileContents(object, Evaluation::Warning, CheckMessage::format(text, {"の前処理に失敗しました。"}));
        return true;
    }

    const std::string totalsFile = rz::join(rz::tempFolder(), "_DENHASH.ini");
    // This file lies outside the exchange folder and is not removed here, so its totals add up
    // over successive calls.
    long totals[5];
    for (int t = 0; t < 5; ++t) totals[t] = profileNumber(totalsFile, "HashRes", kHashTotals[t]);
    for (uint32_t i = 0; i < count; ++i) {
        CheckerItems* items = m_pParam->indexOf(i);
        if (items == nullptr || !sentrel::targetsKindOf(*items, object)) continue;
        // The file's own findings were reported when its path was handed over; a file without
        // one was not handed over at all.
        if (sentrel::realFileOf(object) == nullptr) continue;
        // A photograph without a result (none written, garbage, or a program that ran out of
        // time) was not examined: it is never counted as altered.
        const std::string answer = profileText(resFile, "PIC", "ret" + std::to_string(i + 1));
        char* end = nullptr;
        const long value = std::strtol(answer.c_str(), &end, 10);
        // The whole text must be a number. strtol also gives 0 for an empty text, which would
        // otherwise be taken for the answer 0, an altered photograph.
        const bool numeric = !answer.empty() && end != nullptr && *end == '\0';
        const char* kind = Evaluation::Warning;
        const char* result = "：対象外";
        // Index 4 and "not examined" hold unless a known answer replaces them, so an unexpected
        // number such as 7 ends up here too.
        int total = 4;
        // Each branch sets severity, wording and index together: "-2" gives an error about the
        // shooting date and index 3, which is stored as res4.
        if (numeric && value == 1) {
            kind = Evaluation::Info, result = "：正常", total = 0;
        } else if (numeric && value == 0) {
            kind = Evaluation::Error, result = "：異常", total = 1;
        } else if (numeric && value == -1) {
            kind = Evaluation::Error, result = "：異常（画像）", total = 2;
        } else if (numeric && value == -2) {
            kind = Evaluation::Error, result = "：異常（撮影日付）", total = 3;
        }
        // Counted before the message is looked up, so the totals are right even when no message
        // text is available.
        ++totals[total];
        const std::string text = getExifCheckErrMsg("4");
        if (!text.empty()) m_pReporter->createReport_FileContents(object, kind, CheckMessage::format(text, {result}));
    }
    // Writes back the old totals plus this call's results: a stored res1 of 12 and one normal
    // photograph give 13.
    for (int t = 0; t < 5; ++t)
        WritePrivateProfileString("HashRes", kHashTotals[t], std::to_string(totals[t]).c_str(), totalsFile.c_str());
    pass.remove(argFile);
    pass.remove(resFile);
    return true;
}
