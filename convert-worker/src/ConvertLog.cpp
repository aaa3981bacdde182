#include "ConvertLog.h"

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

const char* const ConvertLog::kName = "XTQ_Morphex.log";

std::string ConvertLog::path() {
    const std::string folder = rz::tempFolder();
    return folder.empty() ? std::string() : rz::join(folder, kName);
}

bool ConvertLog::open() {
    const std::string name = path();
    if (name.empty()) return false;
    if (rz::pathExists(name) || rz::isSymbolicLink(name)) DeleteFileA(name.c_str());
    return file_.create(name);
}

void ConvertLog::line(const std::string& text) {
    if (!file_.isOpen()) return;
    const std::string entry = text + "\r\n";
    file_.write(entry.data(), entry.size());
}

void ConvertLog::close() { file_.close(); }
