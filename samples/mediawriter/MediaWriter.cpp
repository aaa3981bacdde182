#include "MediaWriter.h"

#include <win32/fileapi.h>
#include <win32/filewriter.h>
#include <win32/path.h>
#include <win32/text.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace moldo_test {

namespace fs = std::filesystem;

MediaWriter::MediaWriter(std::string folder) : m_root(std::move(folder)) {}

std::string MediaWriter::withCrlf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

bool MediaWriter::fail(const std::string& message) {
    m_error = message;
    return false;
}

bool MediaWriter::place(const std::string& path, std::string& full) {
    const std::string relative = rz::normaliseSeparators(path);
    const std::string shown = rz::toUtf8(path);
    if (relative.empty()) return fail("empty path");
    // a drive letter or a leading separator: the medium's files are all relative to its root
    if (relative[0] == '/' || (relative.size() >= 2 && relative[1] == ':')) return fail("absolute path: " + shown);
    size_t start = 0;
    while (start <= relative.size()) {
        const size_t end = std::min(relative.find('/', start), relative.size());
        if (relative.compare(start, end - start, "..") == 0 && end - start == 2) {
            return fail("path leaves the medium: " + shown);
        }
        start = end + 1;
    }
    full = rz::join(m_root, relative);
    return true;
}

std::string MediaWriter::pathOf(const std::string& path) const {
    MediaWriter probe(m_root);
    std::string full;
    return probe.place(path, full) ? full : std::string();
}

bool MediaWriter::put(const std::string& full, const std::string& content, const std::string& shown) {
    if (!rz::createFolderTree(rz::parentPath(full))) return fail("cannot make the folder of " + shown);
    rz::FileWriter file;
    if (!file.create(full) || !file.write(content.data(), content.size()) || !file.close()) {
        return fail("cannot write " + shown);
    }
    return true;
}

bool MediaWriter::text(const std::string& path, const std::string& cp932) { return bytes(path, withCrlf(cp932)); }

bool MediaWriter::textUtf16(const std::string& path, const std::string& cp932) {
    const std::u16string wide = rz::toUtf16(withCrlf(cp932));
    std::string content("\xFF\xFE", 2);
    for (char16_t c : wide) {
        content.push_back(static_cast<char>(c & 0xFF));
        content.push_back(static_cast<char>(c >> 8));
    }
    return bytes(path, content);
}

bool MediaWriter::textFromUtf8(const std::string& path, const std::string& utf8) {
    std::string converted;
    if (!rz::utf8ToCp932(utf8, converted)) return fail("not convertible to CP932: " + rz::toUtf8(path));
    return text(path, converted);
}

bool MediaWriter::bytes(const std::string& path, const std::string& content) {
    std::string full;
    return place(path, full) && put(full, content, rz::toUtf8(path));
}

bool MediaWriter::sized(const std::string& path, std::uint64_t size) {
    std::string full;
    if (!place(path, full)) return false;
    const std::string shown = rz::toUtf8(path);
    if (!rz::createFolderTree(rz::parentPath(full))) return fail("cannot make the folder of " + shown);
    rz::FileWriter file;
    if (!file.create(full)) return fail("cannot write " + shown);
    // filler of a fixed pattern: the size is what a check sees, not the bytes
    const std::string block(64 * 1024, '\0');
    for (std::uint64_t left = size; left > 0;) {
        const size_t piece = static_cast<size_t>(std::min<std::uint64_t>(left, block.size()));
        if (!file.write(block.data(), piece)) return fail("cannot write " + shown);
        left -= piece;
    }
    return file.close() || fail("cannot write " + shown);
}

bool MediaWriter::folder(const std::string& path) {
    std::string full;
    if (!place(path, full)) return false;
    return rz::createFolderTree(full) || fail("cannot make the folder " + rz::toUtf8(path));
}

bool MediaWriter::write(const MediaRow& row) {
    switch (row.kind) {
    case MediaRow::Text: return text(row.path, row.content);
    case MediaRow::Bytes: return bytes(row.path, row.content);
    case MediaRow::Sized: return sized(row.path, row.size);
    case MediaRow::Folder: return folder(row.path);
    }
    return fail("unknown kind of entry: " + rz::toUtf8(row.path));
}

bool MediaWriter::write(const std::vector<MediaRow>& rows) {
    for (const MediaRow& row : rows) {
        if (!write(row)) return false;
    }
    return true;
}

bool MediaWriter::tree(const std::string& source, bool crlf) {
    std::error_code failure;
    fs::recursive_directory_iterator it(source, failure);
    if (failure) return fail("cannot read " + source);
    for (const fs::directory_entry& entry : it) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = fs::relative(entry.path(), source).generic_string();
        std::string content;
        std::string converted;
        if (!rz::readWholeFile(rz::programPath(entry.path().string()), content)) return fail("cannot read " + relative);
        if (!rz::utf8ToCp932(content, converted)) return fail("not convertible to CP932: " + relative);
        if (!bytes(rz::programPath(relative), crlf ? withCrlf(converted) : converted)) return false;
    }
    return true;
}

}  // namespace moldo_test
