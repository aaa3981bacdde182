// The process's one system-log file. The first attachment moves the older generations and starts
// a new Roroz.log; later attachments share it; the file closes with the last detachment.
#pragma once

#include <fstream>
#include <mutex>
#include <string>

namespace garnox {

class SystemLogFile {
public:
    static SystemLogFile& instance();

    // Attaches a writer. `folder` is used only by the first writer: no log is kept when it holds
    // MASTERPATH.TXT.
    void attach(const std::string& folder);
    void detach();
    // Writes one line and its CRLF and flushes; nothing when the log is off or closed.
    void writeLine(const std::string& line);

private:
    SystemLogFile() = default;
    void start(const std::string& folder);

    std::mutex m_lock;
    unsigned m_writers = 0;
    std::ofstream m_stream;
};

}  // namespace garnox
