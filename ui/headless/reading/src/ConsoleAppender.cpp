/*
 * Filters log events for the terminal: a PROGRESS appender passes on what lies below error
 * priority, an ERRORS appender only errors that are neither expected nor already shown. Repeats
 * are found by reducing each message to a key and keeping the keys in m_shown for the appender's
 * lifetime.
 */
#include "ConsoleAppender.h"

#include <readcheck/Console.h>

#include <brume/StringUtil.h>
#include <garnox/LogPriority.h>
#include <garnox/LoggingEvent.h>
#include <garnox/Properties.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

namespace {
const char kLedgerFailed[] = "【DAITYO】以下のHTML作成に失敗しました。";
const char kLedgerFolder[] = "DAITYO";
const char kDeserializeFailed[] = "のデシリアライズに失敗しました。";
const char kMediaRegister[] = "DOrder.XML";
const char kWorkCopy[] = "/WORK/DISK";

bool endsWith(const std::string& text, const std::string& tail) {
    // The size test comes first, as the unsigned subtraction would wrap for a shorter text.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

ConsoleAppender::ConsoleAppender(Lines lines, const std::string& mediumFolder)
    : Appender("console"), m_lines(lines), m_mediumFolder(mediumFolder) {}

void ConsoleAppender::open() {}
void ConsoleAppender::reopen() {}
void ConsoleAppender::close() {}

bool ConsoleAppender::isExpected(const std::string& message, const std::string& mediumFolder) {
    if (message == kLedgerFailed) return !rz::folderExists(rz::join(mediumFolder, kLedgerFolder));
    if (endsWith(message, kDeserializeFailed)) {
        const std::string path = message.substr(0, message.size() - (sizeof(kDeserializeFailed) - 1));
        // A register that exists but fails to load is still reported.
        return rz::isAbsolute(path) && rz::mbEqualsNoCase(rz::fileName(path), kMediaRegister) && !rz::pathExists(path);
    }
    return false;
}

std::string ConsoleAppender::failureKey(const std::string& message, const std::string& mediumFolder) {
    std::string key = rz::upperPath(message);
    std::string medium = rz::upperPath(mediumFolder);
    while (!medium.empty() && medium.back() == '/') medium.pop_back();
    // With medium "/M", "/M/A.XML" becomes "A.XML"; an empty medium folder is skipped, or every
    // slash would go.
    if (!medium.empty()) key = replaceAll(key, medium + "/", "");
    // a work copy, "<work folder>/WORK/DISK<n>/<path>", names the medium's "<path>"
    const size_t copy = key.find(kWorkCopy);
    const size_t start = key.find('/');
    // "/W/WORK/DISK1/A.XML" is cut from its first slash through the one after the digits, leaving
    // "A.XML", the same key as the medium's file.
    if (copy != std::string::npos && start <= copy) {
        size_t end = copy + sizeof(kWorkCopy) - 1;
        while (end < key.size() && key[end] >= '0' && key[end] <= '9') ++end;
        if (end < key.size() && key[end] == '/') key.erase(start, end + 1 - start);
    }
    return key;
}

void ConsoleAppender::append(LoggingEvent* event) {
    if (event == nullptr) return;
    // a check report is a finding of the medium, counted at the end, not a failure of the run
    if (event->properties != nullptr && event->properties->isExistPropety("CheckType")) return;
    // A lower number is a more severe priority.
    const bool error = event->priority <= PRIORITY_ERROR;
    if (m_lines == PROGRESS && !error) console::say(event->message);
    if (m_lines != ERRORS || !error || isExpected(event->message, m_mediumFolder)) return;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // insert tells in one step whether the key is new; the lock is released before the
        // terminal is written to.
        if (!m_shown.insert(failureKey(event->message, m_mediumFolder)).second) return;
    }
    console::fail(event->message);
}
