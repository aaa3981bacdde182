#include <testkit/fuzzkit.h>
#include <testkit/sandbox.h>

#include <win32/fileapi.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace rz::fuzz {

const char* const kSeparator = "\n--8<--\n";

namespace {
std::string g_sandbox;

void removeAtExit() {
    if (!std::getenv("ROROZ_KEEP_FUZZ_TMP")) rz::test::removeSandbox(g_sandbox);
}
}  // namespace

std::string folder(const std::string& name) {
    if (g_sandbox.empty()) {
        g_sandbox = rz::test::makeSandbox(ROROZ_FUZZ_APP_DIR);
        std::atexit(removeAtExit);
    }
    const std::string path = g_sandbox + "/work/" + name;
    ::mkdir(path.c_str(), 0700);
    return path;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f) fail("cannot write " + path);
}

std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> split(const uint8_t* data, size_t size, size_t parts) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string separator = kSeparator;
    std::vector<std::string> out;
    size_t start = 0;
    while (out.size() + 1 < parts) {
        const size_t found = input.find(separator, start);
        if (found == std::string::npos) break;
        out.push_back(input.substr(start, found - start));
        start = found + separator.size();
    }
    out.push_back(input.substr(start < input.size() ? start : input.size()));
    out.resize(parts);
    return out;
}

std::vector<std::string> writeParts(const std::string& folder, const std::vector<std::string>& names,
                                    const uint8_t* data, size_t size) {
    std::vector<std::string> parts = split(data, size, names.size());
    for (size_t i = 0; i < names.size(); ++i) writeFile(folder + "/" + names[i], parts[i]);
    return parts;
}

size_t foldersStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<rz::FolderEntry> entries;
    rz::listFolder(folder, entries);
    size_t found = 0;
    for (const rz::FolderEntry& e : entries)
        if (e.folder && e.name.compare(0, prefix.size(), prefix) == 0) ++found;
    return found;
}

void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

}  // namespace rz::fuzz
