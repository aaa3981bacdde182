#include <sxf/SxfArchive.h>

#include <win32/fileapi.h>
#include <win32/filewriter.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/text.h>

#include <minizip/unzip.h>

#include <vector>

namespace sxf {

namespace {

const char kPrefix[] = "sxf";
const size_t kCopyBuffer = 65536;
// General-purpose flag: the member's name is UTF-8.
const unsigned long kUtf8Name = 0x800;

std::string withoutFinalSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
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

// The member's name, in CP932, with only its file-name part. Empty for folder entries and for
// names that are no file name.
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

std::string innerExtension(const std::string& path) {
    const std::string e = rz::mbLower(PathFindExtensionA(path.c_str()));
    if (e == ".p2z") return ".p21";
    if (e == ".sfz") return ".sfc";
    return std::string();
}

std::string makeUnpackFolder() { return rz::makePrivateFolder(kPrefix); }

bool isUnpackFolder(const std::string& path) {
    const std::string temp = withoutFinalSeparators(rz::tempFolder());
    const std::string folder = withoutFinalSeparators(path);
    if (temp.empty() || folder.empty()) return false;
    const std::string name = rz::fileName(folder);
    return rz::parentPath(folder) == temp && name.size() > 3 && name.compare(0, 3, kPrefix) == 0 &&
           rz::folderExists(folder);
}

void removeUnpackFolder(const std::string& folder) {
    if (isUnpackFolder(folder)) rz::removeTree(folder, rz::tempFolder());
}

bool extractArchive(const std::string& archive, const std::string& folder, const UnpackLimits& limits) {
    if (archive.empty() || folder.empty() || !PathIsDirectoryA(folder.c_str())) return false;
    ZipArchive zip(archive);
    if (!zip.get()) return false;
    std::vector<char> buffer(kCopyBuffer);
    uint64_t written = 0;
    uint32_t members = 0;
    for (int step = UNZ_OK; step != UNZ_END_OF_LIST_OF_FILE; step = unzGoToNextFile(zip.get())) {
        if (step != UNZ_OK) return false;
        std::string name;
        if (!memberFileName(zip.get(), name)) return false;
        if (++members > limits.members) return false;
        if (name.empty()) continue;
        if (unzOpenCurrentFile(zip.get()) != UNZ_OK) return false;
        rz::FileWriter out;
        bool ok = out.create(rz::join(folder, name));
        while (ok) {
            int n = unzReadCurrentFile(zip.get(), buffer.data(), static_cast<unsigned>(buffer.size()));
            if (n == 0) break;
            // A member that does not inflate is damaged: it fails the unpacking like a wrong CRC.
            written += n > 0 ? static_cast<uint64_t>(n) : 0;
            ok = n > 0 && written <= limits.bytes && out.write(buffer.data(), static_cast<size_t>(n));
        }
        ok = out.close() && ok;
        ok = unzCloseCurrentFile(zip.get()) == UNZ_OK && ok;
        if (!ok) return false;
    }
    return true;
}

bool unpackDrawing(const std::string& archive, std::string& folder, std::string& drawing, const UnpackLimits& limits) {
    folder.clear();
    drawing.clear();
    const std::string inner = innerExtension(archive);
    const std::string name = rz::fileName(archive);
    if (inner.empty() || name.empty()) return false;
    const std::string made = makeUnpackFolder();
    if (made.empty()) return false;
    folder = made;
    std::vector<std::string> files;
    if (extractArchive(archive, made, limits)) {
        std::vector<rz::FolderEntry> entries;
        if (rz::listFolder(made, entries))
            for (const rz::FolderEntry& entry : entries)
                if (!entry.folder) files.push_back(rz::join(made, entry.name));
    }
    const std::string wanted = rz::join(made, name.substr(0, name.size() - inner.size()) + inner);
    for (const std::string& file : files)
        if (rz::mbEqualsNoCase(file, wanted)) drawing = file;
    for (size_t i = 0; drawing.empty() && i < files.size(); ++i)
        if (rz::mbEqualsNoCase(PathFindExtensionA(files[i].c_str()), inner)) drawing = files[i];
    if (drawing.empty()) {
        removeUnpackFolder(made);
        return false;
    }
    return true;
}

}  // namespace sxf
