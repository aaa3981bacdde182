#include "SystemLogFile.h"

#include <garnox/CommonFunction.h>

#include <win32/fileapi.h>
#include <win32/path.h>

namespace garnox {

namespace {
std::string generationPath(const std::string& folder, int n) {
    std::string name = "Roroz";
    if (n != 0) {
        name += std::to_string(n);
    }
    name += ".log";
    return CommonFunction::getJoinPath(folder, name);
}
}  // namespace

SystemLogFile& SystemLogFile::instance() {
    // Never destroyed: the logging manager writes its last line while the process ends, after
    // the statics made since it started may already be gone. Every line is flushed as written.
    static SystemLogFile* file = new SystemLogFile();
    return *file;
}

void SystemLogFile::attach(const std::string& folder) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_writers++ == 0) {
        start(folder);
    }
}

void SystemLogFile::detach() {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_writers == 0) {
        return;
    }
    if (--m_writers == 0 && m_stream.is_open()) {
        m_stream.close();
    }
}

void SystemLogFile::writeLine(const std::string& line) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_stream.is_open()) {
        return;
    }
    m_stream << line << "\r\n";
    m_stream.flush();
}

void SystemLogFile::start(const std::string& folder) {
    if (folder.empty() || CommonFunction::isFileExist(CommonFunction::getJoinPath(folder, "MASTERPATH.TXT"))) {
        return;
    }
    for (int n = 2; n >= 0; --n) {
        const std::string source = generationPath(folder, n);
        if (!CommonFunction::isFileExist(source)) {
            continue;
        }
        const std::string target = generationPath(folder, n + 1);
        if (CommonFunction::isFileExist(target)) {
            DeleteFileA(target.c_str());
        }
        MoveFileA(source.c_str(), target.c_str());
    }
    m_stream.clear();
    m_stream.open(rz::osPath(generationPath(folder, 0)), std::ios::out | std::ios::trunc | std::ios::binary);
}

}  // namespace garnox
