#include "ListFile.h"

#include <win32/filereader.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <cstring>

bool ListFile::isInPlace(const std::string& path) {
    std::string folder = rz::tempFolder();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const std::string name = rz::fileName(path);
    return !folder.empty() && rz::isAbsolute(path) && rz::parentPath(path) == folder && rz::isPlainFileName(name) &&
           path.find('\0') == std::string::npos;
}

bool ListFile::read(const std::string& path, std::vector<ListLine>& lines) {
    lines.clear();
    if (!isInPlace(path)) return false;
    rz::FileReader reader;
    if (reader.openOwn(path) != 0) return false;
    std::string bytes;
    char block[65536];
    for (;;) {
        size_t got = 0;
        if (reader.read(block, sizeof block, got) != 0) return false;
        if (got == 0) break;
        if (bytes.size() + got > kLargestFile) return false;
        bytes.append(block, got);
    }
    split(bytes, lines);
    return true;
}

void ListFile::split(const std::string& bytes, std::vector<ListLine>& lines) {
    size_t at = 0;
    while (at < bytes.size()) {
        const size_t end = bytes.find('\n', at);
        const size_t stop = end == std::string::npos ? bytes.size() : end + 1;
        ListLine line;
        line.text.assign(bytes, at, stop - at);
        if (end != std::string::npos && line.text.size() >= 2 && line.text[line.text.size() - 2] == '\r')
            line.text.erase(line.text.size() - 2, 1);
        line.refused = line.text.size() > kLongestLine || line.text.find('\0') != std::string::npos;
        if (line.refused) line.text.clear();
        lines.push_back(std::move(line));
        at = stop;
    }
}
