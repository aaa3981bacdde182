// Zipped drawings: the members of CSxfReader that unpack an archive into a folder of its own.
#include "CSxfReader.h"

#include "UnpackFolder.h"

#include <win32/fileapi.h>
#include <win32/filewriter.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/text.h>

#include <minizip/unzip.h>

#include <vector>

namespace {

const size_t kCopyBuffer = 65536;
// General-purpose flag: the member's name is UTF-8.
const unsigned long kUtf8Name = 0x800;

// The inner extension of an archive path: ".p21" for ".p2z", ".sfc" for ".sfz", else empty.
std::string innerExtension(const std::string& extension) {
    const std::string e = rz::mbLower(extension);
    if (e == ".p2z") return ".p21";
    if (e == ".sfz") return ".sfc";
    return std::string();
}

class ZipArchive {
public:
    explicit ZipArchive(const std::string& path) : file_(unzOpen64(rz::osPath(path).c_str())) {}
    ~ZipArchive() {
        if (file_) unzClose(file_);
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    unzFile get() const { return file_; }

private:
    unzFile file_;
};

// The member's name, in CP932, with only its file-name part ('/' and '\' both separate folders).
// Empty for folder entries and for names that are no file name.
bool memberFileName(unzFile zip, std::string& name) {
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    std::string raw(info.size_filename, '\0');
    if (unzGetCurrentFileInfo64(zip, &info, &raw[0], raw.size(), nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    if (info.flag & kUtf8Name) raw = rz::fromUtf8(raw);
    const std::string path = rz::normaliseSeparators(raw);
    name = path.empty() || path.back() == '/' ? std::string() : rz::fileName(path);
    if (name == "." || name == "..") name.clear();
    return true;
}

}  // namespace

bool CSxfReader::IsFolder(const char* path) { return path && PathIsDirectoryA(path); }

std::string CSxfReader::GetExtension(const char* path) { return path ? PathFindExtensionA(path) : std::string(); }

std::string CSxfReader::GetFileName(const char* path) { return path ? PathFindFileNameA(path) : std::string(); }

bool CSxfReader::GetBaseName(const char* path, std::string& base) {
    if (!path || !*path) return false;
    std::string name = GetFileName(path);
    base = name.substr(0, name.size() - GetExtension(name.c_str()).size());
    return true;
}

bool CSxfReader::PrepareInput(std::string& path, std::string* folder) const {
    const std::string inner = innerExtension(GetExtension(path.c_str()));
    if (inner.empty()) return true;
    std::string base;
    if (!GetBaseName(path.c_str(), base) || !folder) return false;
    const std::string made = draftlink::MakeUnpackFolder();
    if (made.empty()) return false;
    *folder += made;
    std::vector<std::string> files;
    if (ExtractArchive(path, made)) ListFolderFiles(made, files);
    const std::string wanted = rz::join(made, base + inner);
    const std::string* chosen = nullptr;
    for (const std::string& file : files)
        if (rz::mbEqualsNoCase(file, wanted)) {
            chosen = &file;
            break;
        }
    for (size_t i = 0; !chosen && i < files.size(); ++i)
        if (rz::mbEqualsNoCase(GetExtension(files[i].c_str()), inner)) chosen = &files[i];
    if (!chosen) {
        RemoveUnpackFolder(made);
        return false;
    }
    path = *chosen;
    return true;
}

bool CSxfReader::ExtractArchive(const std::string& archive, const std::string& folder) const {
    if (archive.empty() || folder.empty() || !IsFolder(folder.c_str())) return false;
    ZipArchive zip(archive);
    if (!zip.get()) return false;
    std::vector<char> buffer(kCopyBuffer);
    uint64_t written = 0;
    uint32_t members = 0;
    for (int step = UNZ_OK; step != UNZ_END_OF_LIST_OF_FILE; step = unzGoToNextFile(zip.get())) {
        std::string name;
        if (!memberFileName(zip.get(), name)) return false;
        if (++members > m_maxMembers) return false;
        if (name.empty()) continue;
        if (unzOpenCurrentFile(zip.get()) != UNZ_OK) return false;
        rz::FileWriter out;
        bool ok = out.create(rz::join(folder, name));
        while (ok) {
            int n = unzReadCurrentFile(zip.get(), buffer.data(), static_cast<unsigned>(buffer.size()));
            if (n == 0) break;
            // A member that does not inflate is damaged: it fails the unpacking like a wrong CRC.
            written += n > 0 ? static_cast<uint64_t>(n) : 0;
            ok = n > 0 && written <= m_maxBytes && out.write(buffer.data(), static_cast<size_t>(n));
        }
        ok = out.close() && ok;
        ok = unzCloseCurrentFile(zip.get()) == UNZ_OK && ok;
        if (!ok) return false;
    }
    return true;
}

void CSxfReader::ListFolderFiles(const std::string& folder, std::vector<std::string>& files) const {
    std::vector<rz::FolderEntry> entries;
    if (!rz::listFolder(folder, entries)) return;
    for (const rz::FolderEntry& entry : entries)
        if (!entry.folder) files.push_back(rz::join(folder, entry.name));
}

bool CSxfReader::RemoveUnpackFolder(const std::string& folder) const {
    if (draftlink::IsUnpackFolder(folder)) rz::removeTree(folder, rz::tempFolder());
    return true;
}
