#include <moldo/CheckerSupport.h>
#include <moldo/ListFile.h>

#include <brume/CoreMain.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <cstring>
#include <map>
#include <mutex>

namespace {

struct Stamp {
    uint64_t size = 0;
    uint64_t time = 0;
    bool operator==(const Stamp& other) const { return size == other.size && time == other.time; }
};

struct Kept {
    Stamp stamp;
    std::shared_ptr<const ListFile> file;
};

struct Cache {
    std::mutex lock;
    std::map<std::string, Kept> files;
};

Cache& cache() {
    static Cache* instance = new Cache;
    return *instance;
}

bool stampOf(const std::string& path, Stamp& stamp) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return false;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return false;
    stamp.size = (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    stamp.time = (uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    return true;
}

std::vector<std::string> splitLines(const std::string& content) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        size_t stop = end;
        if (stop > start && content[stop - 1] == '\r') --stop;
        lines.push_back(content.substr(start, stop - start));
        start = end + 1;
    }
    return lines;
}

// Lists up to this size are answered from their pieces, for values up to this length and pieces
// of up to this many lengths; others are read line by line.
const size_t kPiecesBytes = 128 * 1024;
const size_t kPiecesLength = 64;
const size_t kPiecesLengths = 4;

std::string removeQuotes(const std::string& field) {
    std::string out;
    out.reserve(field.size());
    for (char c : field) {
        if (c != '"') out += c;
    }
    return out;
}

const std::shared_ptr<const ListFile>& emptyFile() {
    static const std::shared_ptr<const ListFile> empty = std::make_shared<ListFile>(std::vector<std::string>(), false);
    return empty;
}

}  // namespace

ListFile::ListFile(std::vector<std::string> lines, bool found) : m_lines(std::move(lines)), m_found(found) {
    m_quoteFreeFields.reserve(m_lines.size());
    for (const std::string& line : m_lines) {
        m_bytes += line.size();
        std::vector<std::string> fields = moldo::splitText(line, ',');
        std::vector<std::string> quoteFree;
        if (!line.empty()) quoteFree.reserve(fields.size());
        for (std::string& field : fields) {
            // a quote is never the second byte of a double-byte character
            if (!line.empty()) quoteFree.push_back(removeQuotes(field));
            m_fields.insert(std::move(field));
        }
        m_quoteFreeFields.push_back(std::move(quoteFree));
    }
}

std::shared_ptr<const ListFile> ListFile::openInMaster(const std::string& file) {
    // a check asks the same few lists for every record: the paths of the last few are kept per
    // thread, each with the folder and the name it was made of
    struct Made {
        std::string folder, file, path;
    };
    thread_local Made made[4];
    thread_local size_t next = 0;
    std::string folder = CoreMain::getMasterPath(CoreMain::getInstance()->getActiveProductID());
    for (const Made& entry : made) {
        if (!entry.path.empty() && entry.file == file && entry.folder == folder) return open(entry.path);
    }
    Made& entry = made[next];
    next = (next + 1) % 4;
    entry.path = rz::join(folder, rz::normaliseSeparators(file));
    entry.folder = std::move(folder);
    entry.file = file;
    return open(entry.path);
}

std::shared_ptr<const ListFile> ListFile::open(const std::string& path) {
    std::shared_ptr<const ListFile> file = openReadable(path);
    return file ? file : emptyFile();
}

std::shared_ptr<const ListFile> ListFile::openReadable(const std::string& path) {
    Stamp stamp;
    if (!stampOf(path, stamp)) return nullptr;
    {
        std::lock_guard<std::mutex> guard(cache().lock);
        const auto found = cache().files.find(path);
        if (found != cache().files.end() && found->second.stamp == stamp) return found->second.file;
    }
    std::string content;
    if (!rz::readWholeFile(path, content)) return nullptr;
    auto file = std::make_shared<const ListFile>(splitLines(content));
    std::lock_guard<std::mutex> guard(cache().lock);
    cache().files[path] = Kept{stamp, file};
    return file;
}

void ListFile::clear() {
    std::lock_guard<std::mutex> guard(cache().lock);
    cache().files.clear();
}

bool ListFile::lineContains(const std::string& value) const {
    if (value.empty()) return !m_lines.empty();
    if (m_bytes > kPiecesBytes || value.size() > kPiecesLength) return scanContains(value);
    std::lock_guard<std::mutex> guard(m_piecesLock);
    auto found = m_pieces.find(value.size());
    if (found == m_pieces.end()) {
        if (m_pieces.size() >= kPiecesLengths) return scanContains(value);
        std::unordered_set<std::string_view>& pieces = m_pieces[value.size()];
        for (const std::string& line : m_lines) {
            for (size_t at = 0; at + value.size() <= line.size();) {
                pieces.insert(std::string_view(line).substr(at, value.size()));
                at += rz::isLeadByte(static_cast<unsigned char>(line[at])) ? 2 : 1;
            }
        }
        found = m_pieces.find(value.size());
    }
    return found->second.count(value) != 0;
}

bool ListFile::scanContains(const std::string& value) const {
    for (const std::string& line : m_lines) {
        // A match must begin at a character: the second byte of a double-byte character that
        // equals the value's first byte is no match.
        size_t boundary = 0;
        for (size_t at = line.find(value); at != std::string::npos; at = line.find(value, at + 1)) {
            while (boundary < at) boundary += rz::isLeadByte(static_cast<unsigned char>(line[boundary])) ? 2 : 1;
            if (boundary == at) return true;
        }
    }
    return false;
}

bool ListFile::hasField(const std::string& value) const { return m_fields.count(value) != 0; }
