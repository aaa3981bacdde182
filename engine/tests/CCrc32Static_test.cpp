// CRC-32 of texts and files: the four file operations against zlib on sizes around the old view
// size, and the codes of files that cannot be read.
#include <moldo/CCrc32Static.h>

#include <testkit/testkit.h>

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class Crc : public CCrc32Static {
public:
    using CCrc32Static::CalcCrc32;
};

typedef DWORD (*FileOperation)(const char*, DWORD&);

struct Operation {
    const char* name;
    FileOperation run;
};

const Operation kOperations[] = {
    {"Streams", &CCrc32Static::FileCrc32Streams},
    {"Win32", &CCrc32Static::FileCrc32Win32},
    {"Filemap", &CCrc32Static::FileCrc32Filemap},
    {"Assembly", &CCrc32Static::FileCrc32Assembly},
};

DWORD zlibCrc(const std::string& bytes) {
    return static_cast<DWORD>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// Bytes without a zero, so that the same bytes serve as a text.
std::string pattern(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(1 + (i * 7919 + i / 251) % 255);
    return bytes;
}

}  // namespace

TEST(MoldoCrc32, FilesAndTextsGiveZlibsValue) {
    const std::string folder = rz::test::makeTempDir("crc");
    for (size_t size : {size_t(0), size_t(1), size_t(10485760), size_t(10485761)}) {
        const std::string bytes = pattern(size);
        const std::string path = folder + "/F" + std::to_string(size) + ".BIN";
        rz::test::writeFile(path, bytes);
        for (const Operation& op : kOperations) {
            DWORD crc = 0x12345678;
            EXPECT_EQ(op.run(path.c_str(), crc), 0u) << op.name << " " << size;
            EXPECT_EQ(crc, zlibCrc(bytes)) << op.name << " " << size;
        }
        DWORD crc = 0x12345678;
        EXPECT_EQ(CCrc32Static::StringCrc32(bytes.c_str(), crc), 0u);
        EXPECT_EQ(crc, zlibCrc(bytes)) << "text of " << size;
    }
    DWORD crc = 1;
    EXPECT_EQ(CCrc32Static::StringCrc32(nullptr, crc), 0u);
    EXPECT_EQ(crc, 0u);
    // The case of the name does not matter, as for every file the system opens.
    rz::test::writeFile(folder + "/Mixed.Dat", "abc");
    EXPECT_EQ(CCrc32Static::FileCrc32Assembly((folder + "/MIXED.DAT").c_str(), crc), 0u);
    EXPECT_EQ(crc, zlibCrc("abc"));
}

TEST(MoldoCrc32, OneStepOfTheRegister) {
    // The register step written out from the polynomial, independent of zlib.
    auto step = [](unsigned char byte, DWORD crc) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1u) ? 0xEDB88320u : 0u);
        return crc;
    };
    DWORD ours = 0xFFFFFFFFu;
    DWORD reference = 0xFFFFFFFFu;
    for (unsigned char byte : std::string("123456789\xFF")) {
        Crc::CalcCrc32(byte, ours);
        reference = step(byte, reference);
        EXPECT_EQ(ours, reference) << int(byte);
    }
    DWORD check = 0xFFFFFFFFu;
    for (unsigned char byte : std::string("123456789")) Crc::CalcCrc32(byte, check);
    EXPECT_EQ(~check, 0xCBF43926u) << "the check value of CRC-32";
}

TEST(MoldoCrc32, FilesThatCannotBeReadGiveTheirCodeAndCrcZero) {
    const std::string folder = rz::test::makeTempDir("crcbad");
    struct Case {
        const char* name;
        std::string path;
        DWORD code;  // of every operation but Streams after opening
        DWORD streams;
    };
    std::vector<Case> cases = {
        {"missing file", folder + "/NONE.BIN", ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND},
        {"missing folder", folder + "/NONE/X.BIN", ERROR_PATH_NOT_FOUND, ERROR_PATH_NOT_FOUND},
        {"a folder", folder, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED},
        // Opens, then every read fails.
        {"read failure", "/proc/self/mem", ERROR_READ_FAULT, ERROR_CRC},
    };
    const std::string locked = folder + "/LOCKED.BIN";
    rz::test::writeFile(locked, "secret");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    if (!std::ifstream(locked)) cases.push_back({"unreadable file", locked, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED});
    for (const Case& c : cases) {
        for (const Operation& op : kOperations) {
            DWORD crc = 0x12345678;
            const DWORD expected = std::string(op.name) == "Streams" ? c.streams : c.code;
            EXPECT_EQ(op.run(c.path.c_str(), crc), expected) << c.name << " " << op.name;
            EXPECT_EQ(crc, 0u) << c.name << " " << op.name;
        }
    }
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}
