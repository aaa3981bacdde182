#include "HalfWidthScan.h"

#include <moldo/CharDataChecker.h>
#include <moldo/CheckerSupport.h>
#include <moldo/NamingChecker.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>

#include <win32/mbstring.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {


bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool isUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

NamingChecker::NamingChecker(IRule* rule, CheckErrReporter* reporter) : IDataChecker(rule, reporter) {}

NamingChecker::~NamingChecker() = default;

bool NamingChecker::check(IRoroz* object) const {
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
        const std::string item = row->getValue("項目名");
        const std::string type = row->getValue("チェックタイプ");
        std::vector<std::string> values;
        if (object != nullptr && object->hasRole(ROLE_XMLDATA)) {
            values = moldo::RecordData::of(object).all(item);
        } else if (object != nullptr) {
            values.push_back(object->getName());
        }

        for (const std::string& value : values) {
            const char* failure = nullptr;
            if (type.empty()) {
                if (value.empty()) continue;
                if (!check83Format(value)) {
                    failure = "2";
                } else if (!checkFixedString(value)) {
                    failure = "4";
                } else if (!checkChgString(value)) {
                    failure = "5";
                }
            } else if (type == "D") {
                // An empty name ends the whole check: it is the end of the names to check.
                if (value.empty()) return true;
                if (!checkFixedString(value)) {
                    failure = "4";
                } else if (!checkChgString(value)) {
                    failure = "5";
                }
            } else if (type == "F") {
                if (!value.empty() && !check83Format(value)) failure = "2";
            }
            if (failure != nullptr) {
                OutputErrMsg_NamingChecker(object, item, value, failure);
                result = false;
            }
        }
    }
    return result;
}

bool NamingChecker::check83Format(const std::string& name) const { return moldo::in83Form(name); }

bool NamingChecker::checkFixedString(const std::string& name) const { return fixedPartsMatch(name, true); }

bool NamingChecker::fixedPartsMatch(const std::string& name, bool runBeyondEndMatches) const {
    const std::list<std::string> rules = m_pCheckerItems ? m_pCheckerItems->getValues("命名規則") : std::list<std::string>();
    for (const std::string& rule : rules) {
        bool matches = true;
        for (const auto& run : getChgString(rule, false)) {
            const size_t position = static_cast<size_t>(run.second.first);
            const size_t length = static_cast<size_t>(run.second.second);
            // A run that begins at the end of the name is not compared; one beyond it as the caller says.
            if (name.size() == position || (name.size() < position && runBeyondEndMatches)) continue;
            if (name.size() < position + length || !rz::mbEqualsNoCase(name.substr(position, length), run.first)) {
                matches = false;
                break;
            }
        }
        if (!matches) continue;
        const size_t ruleUnderscore = rz::mbFind(rule, '_');
        if (ruleUnderscore == std::string::npos || rz::mbFind(name, '_') == ruleUnderscore) return true;
    }
    return false;
}

bool NamingChecker::checkChgString(const std::string& name) const { return changeablePartsPass(name, true); }

bool NamingChecker::changeablePartsPass(const std::string& name, bool withTypeD) const {
    if (m_pCheckerItems == nullptr) return true;
    return changeablePartsPass(name, m_pCheckerItems->getValue("命名規則"), m_pCheckerItems->getValue("その他"),
                               withTypeD);
}

bool NamingChecker::changeablePartsPass(const std::string& name, const std::string& pattern, const std::string& other,
                                        bool withTypeD) const {
    if (m_pCheckerItems == nullptr) return true;
    for (const auto& run : getChgString(pattern, true)) {
        const std::string code = m_pCheckerItems->getValue(run.first);
        if (code.empty()) continue;
        const size_t position = static_cast<size_t>(run.second.first);
        const size_t length = static_cast<size_t>(run.second.second);
        if (name.size() < position + length) return false;
        const std::string text = name.substr(position, length);
        bool passes = true;
        if (rz::mbEqualsNoCase(code, "N")) {
            passes = CheckTypeHalfNum(text);
        } else if (rz::mbEqualsNoCase(code, "C")) {
            passes = CheckTypeHalfCharBig(text);
        } else if (rz::mbEqualsNoCase(code, "NC")) {
            passes = CheckTypeHalfNumCharBig(text);
        } else if (rz::mbEqualsNoCase(code, "NCA")) {
            passes = CharDataChecker().CheckTypeHalfNumCharBig(text);
        } else if (withTypeD && rz::mbEqualsNoCase(code, "D")) {
            passes = CheckTypeHalfNumCharBigEx(text, other);
        }
        if (!passes) return false;
    }
    return true;
}

NamingChecker::ChgStringList NamingChecker::getChgString(const std::string& rule, bool lowerCase) const {
    ChgStringList runs;
    for (size_t i = 0; i < rule.size();) {
        const auto c = static_cast<unsigned char>(rule[i]);
        if (!(lowerCase ? isLower(c) : isUpper(c))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < rule.size() && rule[end] == rule[i]) ++end;
        runs.emplace_back(rule.substr(i, end - i), std::make_pair(static_cast<int>(i), static_cast<int>(end - i)));
        i = end;
    }
    return runs;
}

bool NamingChecker::OutputErrMsg_NamingChecker(IRoroz* object, const std::string& itemName, const std::string& value,
                                               const std::string& messageNumber) const {
    std::string message;
    if (!moldo::composeMessage(CheckErrMsgOperator::CDM_NAMING, messageNumber, {}, message)) return false;
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, itemName, value, message);
    return true;
}

bool NamingChecker::CheckTypeHalfNum(const std::string& text) const {
    return !text.empty() && moldo::scanHalfWidth(text, false, [](unsigned char c, size_t) { return isDigit(c) || c == '.'; });
}

bool NamingChecker::CheckTypeHalfCharBig(const std::string& text) const { return CharDataChecker().CheckTypeHalfCharBig(text); }

bool NamingChecker::CheckTypeHalfNumCharBig(const std::string& text) const {
    if (!moldo::scanHalfWidth(text, false, [](unsigned char c, size_t) { return !isLower(c); })) return false;
    // No double-byte character got through the scan: the last byte is a character of its own.
    const auto last = static_cast<unsigned char>(text.empty() ? 0 : text.back());
    return text.size() < 2 || last < 0x20 || last > 0x7E || isDigit(last);
}

bool NamingChecker::CheckTypeHalfNumCharBigEx(const std::string& text, const std::string& other) const {
    if (other.empty()) return true;
    const long from = std::strtol(other.c_str(), nullptr, 10);
    const bool digitsFrom = text.size() >= 2;
    return moldo::scanHalfWidth(text, false, [&](unsigned char c, size_t position) {
        if (isLower(c)) return false;
        return !digitsFrom || static_cast<long>(position) < from || isDigit(c);
    });
}

std::string NamingChecker::getFixedString(const std::string& rule, int& position, int& length) const {
    for (size_t i = 0; i < rule.size(); ++i) {
        if (!isUpper(static_cast<unsigned char>(rule[i]))) continue;
        size_t end = i;
        while (end < rule.size() && isUpper(static_cast<unsigned char>(rule[end]))) ++end;
        position = static_cast<int>(i);
        length = static_cast<int>(end - i);
        return rule.substr(i, end - i);
    }
    position = -1;
    length = -1;
    return std::string();
}
