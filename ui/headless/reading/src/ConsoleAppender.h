// The log on the terminal, as the wizard's status line and message boxes show it: the progress
// lines of the "imageread" category on standard output, the errors of the "system" category
// (which every image-read line reaches as well) on standard error; check reports are findings,
// not failures, and are left to the count at the end. It never touches a record.
// A person sees each failure once: a line that names the same file again, in the medium or in its
// work copy ("WORK/DISK<n>"), is not repeated. Two lines that a normal reading writes are left to
// the log: the ledger pages' failure ("【DAITYO】以下のHTML作成に失敗しました。") when the medium
// has no ledger folder, and the failed load of a media register ("DOrder.XML") that a rolled-back
// reading never wrote.
#pragma once

#include <garnox/Appender.h>

#include <mutex>
#include <set>
#include <string>

class ConsoleAppender : public Appender {
public:
    enum Lines {
        PROGRESS,  // every line above the error priority
        ERRORS,    // errors and check reports only
    };
    // `mediumFolder` is the medium being read.
    ConsoleAppender(Lines lines, const std::string& mediumFolder);
    void open() override;
    void reopen() override;
    void close() override;

    // Whether an error line is one that a normal reading of the medium writes (see above).
    static bool isExpected(const std::string& message, const std::string& mediumFolder);
    // What two error lines about one failure share: the text with the medium folder and the work
    // copy's folder taken off the path it names, letter case ignored.
    static std::string failureKey(const std::string& message, const std::string& mediumFolder);

protected:
    void append(LoggingEvent* event) override;

private:
    Lines m_lines;
    std::string m_mediumFolder;
    std::mutex m_lock;
    std::set<std::string> m_shown;
};
