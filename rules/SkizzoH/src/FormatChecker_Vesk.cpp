/*
 * Checks the values of an item of type "FKW" as WBS codes and declines other types. checkOwnType
 * hands the values one by one to check_WBS, which tests form, characters, both code lists and last
 * the serial. A fault in form or characters ends the check of that value, while a code absent from
 * a list still lets the later tests run. m_takenPositions links the steps: checkOwnType empties it
 * and marks the current position before check_WBSSerial searches the other values.
 */
#include "FormatChecker_Vesk.h"

#include <veskmoldo/VeskCheckMessage.h>

#include <moldo/CheckMessage.h>
#include <moldo/CheckerSupport.h>
#include <moldo/ListFile.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/StringUtil.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/LogPriority.h>

#include <win32/mbstring.h>

#include <algorithm>
#include <mutex>
#include <set>

namespace mlit_doboku_sekkei_drawing_vesk_H19_04 {

namespace {
const char* const kWbsType = "FKW";
// Counted in bytes: "Y-" is 2, then 3, a dash, 6, a dash and 5 make 18, so the serial fills
// positions 13 to 17.
const size_t kWbsLength = 18;
const size_t kSerialAt = 13;
const size_t kSerialLength = 5;

// Whether `text` from `from` has its first '-' at `at` (relative to `from`).
bool dashAt(const std::string& text, size_t from, size_t at) {
    // find returns an absolute index, hence from + at: in Y-ABC-DEF012-00001 the dash sought from
    // 2 is at 5, the one sought from 6 at 12.
    return from <= text.size() && text.find('-', from) == from + at;
}

// An unreadable list counts as listing nothing; said once per file in the system log.
void sayUnreadable(const std::string& path) {
    // Shared by all checkers, so the lock guards the set; insert yields false for a path already
    // logged.
    static std::mutex lock;
    static std::set<std::string> said;
    std::lock_guard<std::mutex> guard(lock);
    if (said.insert(path).second) {
        CommonFunction::generalLogging(formatString("WBSコードの一覧ファイルを読めません。[File]%s", path.c_str()),
                                       PRIORITY_WARNING, nullptr);
    }
}
}  // namespace

FormatChecker_Vesk::FormatChecker_Vesk(IRule* rule, CheckErrReporter* reporter) : FormatChecker(rule, reporter) {}

FormatChecker_Vesk::~FormatChecker_Vesk() = default;

bool FormatChecker_Vesk::checkOwnType(IRoroz* object, const std::string& type, const std::vector<std::string>& values,
                                      CheckerItems& row, bool& passed) const {
    if (type != kWbsType) return false;
    // Positions left from an earlier record would hide values of this one from the serial search.
    m_takenPositions.clear();
    const std::list<std::string> exceptions = row.getValues("例外");
    const bool fileName = rz::mbFind(m_itemName, std::string("ファイル名")) != std::string::npos;
    for (unsigned int position = 0; position < values.size(); ++position) {
        std::string value = values[position];
        if (value.empty() || std::find(exceptions.begin(), exceptions.end(), value) != exceptions.end()) continue;
        if (fileName) {
            const std::vector<std::string> pieces = moldo::splitText(value, '|');
            if (pieces.size() == 2) value = pieces[0];
        }
        // a value is never the duplicate of its own serial
        if (std::find(m_takenPositions.begin(), m_takenPositions.end(), position) == m_takenPositions.end()) {
            m_takenPositions.push_back(position);
        }
        if (!check_WBS(object, value, m_itemName)) passed = false;
    }
    return true;
}

bool FormatChecker_Vesk::check_WBS(IRoroz* object, const std::string& value, const std::string& item) const {
    if (value.empty()) return true;
    if (!check_WBSFormat(value)) {
        report(object, value, "24", std::string());
        return false;
    }
    // These offsets rely on the form check above: Y-ABC-DEF012-00001 gives ABC, DEF012 and 00001.
    const std::string partA = value.substr(2, 3);
    const std::string partB = value.substr(6, 6);
    const std::string serial = value.substr(kSerialAt, kSerialLength);
    const bool partsPass = check_WBSPart(partA) & check_WBSPart(partB) & check_WBSPart(serial);
    if (!partsPass) {
        report(object, value, "25", std::string());
        return false;
    }
    bool result = true;
    if (!check_WBSList(partA, m_pCheckerItems->getValue("施設ファイル"))) {
        // An unreadable message text ends the check at once; otherwise the work list and the
        // serial are still tested, so one value can bring two reports 26 and one 27.
        if (!report(object, value, "26", "施設WBS")) return false;
        result = false;
    }
    if (!check_WBSList(partB, m_pCheckerItems->getValue("作業ファイル"))) {
        if (!report(object, value, "26", "作業WBS")) return false;
        result = false;
    }
    if (!check_WBSSerial(object, serial, item)) {
        report(object, value, "27", "連番");
        return false;
    }
    return result;
}

bool FormatChecker_Vesk::check_WBSFormat(const std::string& value) {
    // The size is in bytes, so a double-byte letter with one digit fills the part of 3 and is left
    // for check_WBSPart to refuse.
    if (value.size() != kWbsLength || value.compare(0, 2, "Y-") != 0) return false;
    return dashAt(value, 2, 3) && dashAt(value, 6, 6) && value.find('-', kSerialAt) == std::string::npos;
}

bool FormatChecker_Vesk::check_WBSPart(const std::string& part) {
    if (part.empty()) return false;
    return std::all_of(part.begin(), part.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
}

bool FormatChecker_Vesk::check_WBSList(const std::string& code, const std::string& listPath) const {
    if (code.empty() || listPath.empty()) return true;
    const std::shared_ptr<const ListFile> list = ListFile::openInMaster(listPath);
    if (!list || !list->found()) {
        sayUnreadable(listPath);
        return false;
    }
    const std::vector<std::string>& lines = list->lines();
    for (size_t i = 1; i < lines.size(); ++i) {
        const size_t comma = lines[i].find(',');
        if (comma == std::string::npos) continue;
        // The code may stand anywhere in the first column: a line "XABC1,last" lists ABC.
        if (rz::mbFind(lines[i].substr(0, comma), code) != std::string::npos) return true;
    }
    return false;
}

// A failing search takes the position it found, so the next value of that serial looks further on.
// With 00007 at positions 6, 7 and 8, the check of 6 takes 7 and fails, that of 7 takes 8 and
// fails, and that of 8 finds none left and passes.
bool FormatChecker_Vesk::check_WBSSerial(IRoroz* object, const std::string& serial, const std::string& item) const {
    if (serial.empty() || item.empty()) return true;
    const moldo::RecordData data = moldo::RecordData::of(object);
    if (!data) return false;
    const std::vector<std::string> values = data.all(item);
    for (unsigned int position = 0; position < values.size(); ++position) {
        if (std::find(m_takenPositions.begin(), m_takenPositions.end(), position) != m_takenPositions.end()) continue;
        // The length test goes first because compare throws when kSerialAt lies beyond the end of
        // the text.
        if (values[position].size() != kWbsLength || values[position].compare(kSerialAt, kSerialLength, serial) != 0) {
            continue;
        }
        m_takenPositions.push_back(position);
        return false;
    }
    return true;
}

bool FormatChecker_Vesk::report(IRoroz* object, const std::string& value, const char* number,
                                const std::string& second) const {
    std::string text;
    if (!VeskCheckMessage::reportText(CheckErrMsgOperator::CDM_FORMAT, number, text)) return false;
    const std::string message = second.empty() ? CheckMessage::format(text, {m_itemName})
                                               : CheckMessage::format(text, {m_itemName, second});
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, m_itemName, value, message);
    return true;
}

}  // namespace mlit_doboku_sekkei_drawing_vesk_H19_04
