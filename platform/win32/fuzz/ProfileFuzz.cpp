// Fuzz target: private-profile (ini) files. Every section and key the file lists is read whole
// and cut short; then one key is written into the first section, which must read back and leave
// every other value as it was.
#include <win32/profile.h>

#include <testkit/fuzzkit.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

const char kAddedKey[] = "FuzzAddedKey";
const DWORD kBufferSize = 1 << 14;

bool isAddedKey(const std::string& key) {
    const std::string added = kAddedKey;
    if (key.size() != added.size()) return false;
    for (size_t i = 0; i < key.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(key[i])) != std::tolower(static_cast<unsigned char>(added[i])))
            return false;
    return true;
}

// The zero-separated names of a list answer.
std::vector<std::string> names(const std::vector<char>& buffer, DWORD length) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i < length; ++i) {
        if (buffer[i] == '\0') {
            out.emplace_back(buffer.data() + start, i - start);
            start = i + 1;
        }
    }
    return out;
}

std::string value(const std::string& section, const std::string& key, const std::string& file, DWORD size) {
    std::vector<char> buffer(size);
    const DWORD length = GetPrivateProfileString(section.c_str(), key.c_str(), "-", buffer.data(), size, file.c_str());
    if (length >= size) rz::fuzz::fail("a value longer than its buffer");
    return std::string(buffer.data(), length);
}

// Every (section, key) the file lists with its value.
std::map<std::pair<std::string, std::string>, std::string> readAll(const std::string& file) {
    std::map<std::pair<std::string, std::string>, std::string> out;
    std::vector<char> buffer(kBufferSize);
    const DWORD sectionsLength = GetPrivateProfileSectionNames(buffer.data(), kBufferSize, file.c_str());
    for (const std::string& section : names(buffer, sectionsLength)) {
        std::vector<char> keys(kBufferSize);
        const DWORD keysLength =
            GetPrivateProfileString(section.c_str(), nullptr, "", keys.data(), kBufferSize, file.c_str());
        std::vector<char> lines(kBufferSize);
        GetPrivateProfileSection(section.c_str(), lines.data(), kBufferSize, file.c_str());
        GetPrivateProfileSection(section.c_str(), lines.data(), 5, file.c_str());
        // every lookup reads the file again: the other calls only for the first keys
        int count = 0;
        for (const std::string& key : names(keys, keysLength)) {
            if (++count <= 4) {
                value(section, key, file, 4);
                GetPrivateProfileInt(section.c_str(), key.c_str(), -7, file.c_str());
            }
            out[{section, key}] = value(section, key, file, kBufferSize);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = rz::fuzz::folder("ini") + "/FUZZ.INI";
    rz::fuzz::writeFile(file, std::string(reinterpret_cast<const char*>(data), size));
    auto before = readAll(file);
    if (before.empty()) return 0;
    const std::string section = before.begin()->first.first;
    if (!WritePrivateProfileString(section.c_str(), kAddedKey, "added", file.c_str())) return 0;
    if (value(section, kAddedKey, file, 64) != "added") rz::fuzz::fail("a written key does not read back");
    auto after = readAll(file);
    for (const auto& entry : before) {
        if (isAddedKey(entry.first.second)) continue;
        auto found = after.find(entry.first);
        if (found == after.end() || found->second != entry.second)
            rz::fuzz::fail("writing a key changed [" + entry.first.first + "] " + entry.first.second);
    }
    return 0;
}
