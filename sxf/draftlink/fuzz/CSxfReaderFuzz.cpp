// Fuzz target: Draftlink's drawing reader over a drawing and its attribute file (the input's two
// parts), plain (".sfc", ".p21") or zipped together (".sfz", ".p2z"), or over the input as an
// archive itself. The input's first byte chooses the form and the reading mode. A reading must
// answer one of the reader's results without catching an exception (result 6), and must leave no
// unpacking folder behind.
#include "CSxfReader.h"

#include <testkit/fuzzkit.h>

#include <win32/folders.h>
#include <win32/path.h>

#include <minizip/zip.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Member {
    std::string name;
    std::string data;
};

bool writeZip(const std::string& path, const std::vector<Member>& members) {
    zipFile zip = zipOpen64(rz::osPath(path).c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    bool ok = true;
    for (const Member& m : members) {
        zip_fileinfo info = {};
        ok = ok && zipOpenNewFileInZip64(zip, m.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, m.data.data(), static_cast<unsigned>(m.data.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = rz::fuzz::folder("draftlink");
    if (size == 0) return 0;
    const unsigned choice = data[0];
    const std::vector<std::string> parts = rz::fuzz::split(data + 1, size - 1, 2);
    const bool ap202 = choice & 1;
    const std::string inner = ap202 ? "D.p21" : "D.sfc";
    std::string path;
    switch ((choice >> 1) % 3) {
    case 0:  // the drawing with its attribute file beside it
        path = dir + "/" + inner;
        rz::fuzz::writeFile(path, parts[0]);
        rz::fuzz::writeFile(dir + "/D.SAF", parts[1]);
        break;
    case 1:  // both zipped
        path = dir + (ap202 ? "/D.p2z" : "/D.sfz");
        std::remove(rz::osPath(path).c_str());
        if (!writeZip(path, {{inner, parts[0]}, {"D.SAF", parts[1]}})) rz::fuzz::fail("the archive cannot be written");
        break;
    default:  // the input as an archive
        path = dir + (ap202 ? "/D.p2z" : "/D.sfz");
        rz::fuzz::writeFile(path, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
        break;
    }
    const int mode = static_cast<int>((choice >> 3) % 3);
    CSxfReader reader;
    reader.SetArchiveLimits(64, 16u << 20);
    const int result = reader.Read(path, mode);
    if (result == 6) rz::fuzz::fail("the reading caught an exception");
    if (result != 0 && result != 1 && result != 5 && result != 7)
        rz::fuzz::fail("the reading answers " + std::to_string(result));
    if (rz::fuzz::foldersStartingWith(rz::tempFolder(), "sxf") != 0)
        rz::fuzz::fail("an unpacking folder is left behind");
    return 0;
}
