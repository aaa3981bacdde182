#include "DraftlinkFixtures.h"

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <minizip/zip.h>

namespace fixture {

// Archives -----------------------------------------------------------------------------------------

void writeZip(const std::string& path, const std::vector<Member>& members, bool store) {
    zipFile zip = zipOpen64(rz::osPath(path).c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const Member& m : members) {
        zip_fileinfo info = {};
        ASSERT_EQ(zipOpenNewFileInZip4_64(zip, m.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                          store ? 0 : Z_DEFLATED, store ? 0 : Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS,
                                          DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, m.utf8 ? 0x800 : 0, 0),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, m.data.data(), static_cast<unsigned>(m.data.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

void breakCrcs(const std::string& path) {
    std::string bytes = rz::test::readFile(path);
    auto flip = [&bytes](const std::string& signature, size_t crcOffset) {
        for (size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 4))
            bytes[at + crcOffset] = static_cast<char>(bytes[at + crcOffset] ^ 0x5A);
    };
    flip(std::string("PK\x03\x04", 4), 14);
    flip(std::string("PK\x01\x02", 4), 16);
    rz::test::writeFile(path, bytes);
}

std::vector<std::string> unpackFolders() {
    std::vector<std::string> found;
    std::vector<rz::FolderEntry> entries;
    rz::listFolder(rz::tempFolder(), entries);
    for (const rz::FolderEntry& e : entries)
        if (e.folder && e.name.compare(0, 3, "sxf") == 0) found.push_back(e.name);
    return found;
}

void LoadedDraftlink::SetUp() {
    module_ = LoadLibrary(DRAFTLINK_PATH);
    ASSERT_NE(module_, nullptr);
    folder_ = rz::test::makeTempDir("draftlink");
}

void LoadedDraftlink::TearDown() {
    if (module_) FreeLibrary(module_);
    EXPECT_TRUE(unpackFolders().empty());
}

std::string LoadedDraftlink::write(const std::string& name, const std::string& text) {
    std::string path = folder_ + "/" + name;
    rz::test::writeFile(path, text);
    return path;
}

}  // namespace fixture
