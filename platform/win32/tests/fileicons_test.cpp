// File-type icons: HKEY_CLASSES_ROOT as a read-only view of the machine's classes, icon files read
// by ExtractIconEx, and SHGetFileInfo choosing a file's icon by its extension without opening it.
#include <testkit/testkit.h>

#include <win32/path.h>
#include <win32/registry.h>
#include <win32/shellapi.h>
#include <win32/wingdi.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A 16 x 16 icon file of one opaque colour.
std::string iconFile(uint8_t r, uint8_t g, uint8_t b) {
    auto u16 = [](std::string& s, unsigned v) { s += char(v & 0xFF); s += char(v >> 8); };
    auto u32 = [&](std::string& s, unsigned v) { u16(s, v & 0xFFFF); u16(s, v >> 16); };
    std::string image;
    u32(image, 40); u32(image, 16); u32(image, 32); u16(image, 1); u16(image, 32);
    for (int i = 0; i < 6; ++i) u32(image, 0);
    for (int i = 0; i < 256; ++i) { image += char(b); image += char(g); image += char(r); image += char(0xFF); }
    image += std::string(16 * 4, '\0');
    std::string file;
    u16(file, 0); u16(file, 1); u16(file, 1);
    file += char(16); file += char(16); file += '\0'; file += '\0';
    u16(file, 1); u16(file, 32); u32(file, static_cast<unsigned>(image.size())); u32(file, 22);
    return file + image;
}

// The colour of the icon's middle pixel as 0xRRGGBB; 0 without icon.
unsigned middle(HICON icon) {
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return 0;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, info.hbmColor);
    COLORREF c = GetPixel(dc, 8, 8);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

class FileIcons : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_CONFIG_HOME", "ROROZ_APP_DIR"}) {
            const char* v = std::getenv(name);
            saved_.emplace_back(name, v ? v : "");
        }
        config_ = rz::test::makeTempDir("iconcfg");
        app_ = rz::test::makeTempDir("iconapp");
        files_ = rz::test::makeTempDir("iconfiles");
        ::setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
        ::setenv("ROROZ_APP_DIR", app_.c_str(), 1);
        std::filesystem::create_directories(app_ + "/ICON");
        rz::test::writeFile(app_ + "/ICON/red.ico", iconFile(200, 0, 0));
        rz::test::writeFile(app_ + "/ICON/blue.ico", iconFile(0, 0, 200));
        rz::test::writeFile(app_ + "/registry-machine-defaults.txt",
                            "ROROZ-REGISTRY 1\n"
                            "[SOFTWARE\\Classes\\.pdf]\n=sz:T.Pdf\n"
                            "[SOFTWARE\\Classes\\T.Pdf\\DefaultIcon]\n=sz:ICON\\red.ico,0\n"
                            "[SOFTWARE\\Classes\\.p21]\n=sz:T.Cad\n"
                            "[SOFTWARE\\Classes\\T.Cad\\CurVer]\n=sz:T.Cad.1\n"
                            "[SOFTWARE\\Classes\\T.Cad.1\\DefaultIcon]\n=sz:ICON\\blue.ico,0\n"
                            "[SOFTWARE\\Classes\\.bad]\n=sz:T.Bad\n"
                            "[SOFTWARE\\Classes\\T.Bad\\DefaultIcon]\n=sz:ICON\\red.ico,3\n");
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value.empty()) ::unsetenv(name.c_str());
            else ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    // The small icon SHGetFileInfo gives, as its middle colour; ~0u when it gives none.
    static unsigned shellIcon(const std::string& path, UINT extra = 0) {
        SHFILEINFO info{};
        if (!SHGetFileInfo(path.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_SMALLICON | extra)) return ~0u;
        unsigned c = middle(info.hIcon);
        DestroyIcon(info.hIcon);
        return c;
    }

    std::vector<std::pair<std::string, std::string>> saved_;
    std::string config_, app_, files_;
};

TEST_F(FileIcons, ClassesRootReadsTheMachineClassesAndChangesNothing) {
    const unsigned long before = rz::reg::classesRootOpens();
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, ".PDF", 0, KEY_READ, &k), ERROR_SUCCESS);  // names ignore case
    char buf[64] = {};
    DWORD size = sizeof buf;
    ASSERT_EQ(RegQueryValueEx(k, nullptr, nullptr, nullptr, reinterpret_cast<LPBYTE>(buf), &size), ERROR_SUCCESS);
    EXPECT_STREQ(buf, "T.Pdf");
    EXPECT_EQ(RegSetValueEx(k, "x", 0, REG_SZ, reinterpret_cast<const BYTE*>("y"), 2), ERROR_ACCESS_DENIED);
    HKEY sub = nullptr;
    EXPECT_EQ(RegCreateKeyEx(k, "Sub", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr), ERROR_ACCESS_DENIED);
    RegCloseKey(k);
    // opened for writing, the handle still only reads
    ASSERT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, ".pdf", 0, KEY_ALL_ACCESS, &k), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueEx(k, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>("y"), 2), ERROR_ACCESS_DENIED);
    RegCloseKey(k);
    EXPECT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT, ".new", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "T.Pdf\\DefaultIcon"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, ".zzz", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(rz::reg::classesRootOpens() - before, 3u);
    // the same keys under the machine root
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\T.Pdf\\DefaultIcon", 0, KEY_READ, &k),
              ERROR_SUCCESS);
    RegCloseKey(k);
}

TEST_F(FileIcons, ExtractIconExReadsOneIconOfAnIconFile) {
    HICON small = nullptr, large = nullptr;
    EXPECT_EQ(ExtractIconEx("ICON\\red.ico", -1, nullptr, nullptr, 0), 1u);  // relative: the application folder
    ASSERT_EQ(ExtractIconEx((app_ + "/ICON/red.ico").c_str(), 0, &large, &small, 1), 1u);
    EXPECT_EQ(middle(small), 0xC80000u);
    EXPECT_EQ(middle(large), 0xC80000u);
    DestroyIcon(small);
    DestroyIcon(large);

    rz::test::writeFile(app_ + "/ICON/cut.ico", iconFile(1, 2, 3).substr(0, 30));
    rz::test::writeFile(app_ + "/ICON/text.ico", "not an icon");
    struct Case {
        std::string file;
        int index;
    } bad[] = {{"ICON/red.ico", 1}, {"ICON/red.ico", -2}, {"ICON/cut.ico", 0}, {"ICON/text.ico", 0},
               {"ICON/missing.ico", 0}, {"", 0}};
    for (const Case& c : bad) {
        small = nullptr;
        EXPECT_EQ(ExtractIconEx(c.file.c_str(), c.index, nullptr, &small, 1), 0u) << c.file << "," << c.index;
        EXPECT_EQ(small, nullptr);
    }
}

TEST_F(FileIcons, ShellIconComesFromTheFileTypeNeverFromTheFile) {
    const unsigned generic = shellIcon(files_, 0);  // a folder: the generic icon
    ASSERT_NE(generic, ~0u);
    struct Case {
        std::string name;
        unsigned colour;
    } cases[] = {{"a.pdf", 0xC80000u}, {"b.PDF", 0xC80000u}, {"c.p21", 0x0000C8u},  // through CurVer
                 {"d.unknown", generic}, {"noext", generic}, {"e.bad", generic}};
    for (const Case& c : cases) {
        const std::string path = rz::join(files_, c.name);
        rz::test::writeFile(path, "content");
        chmod(path.c_str(), 0);  // it is never opened
        EXPECT_EQ(shellIcon(path), c.colour) << c.name;
    }
    EXPECT_EQ(shellIcon(rz::join(files_, "gone.pdf")), ~0u);
    EXPECT_EQ(shellIcon(rz::join(files_, "gone.pdf"), SHGFI_USEFILEATTRIBUTES), 0xC80000u);
    SHFILEINFO info{};
    EXPECT_EQ(SHGetFileInfo(rz::join(files_, "a.pdf").c_str(), 0, &info, 4, SHGFI_ICON), 0u);
}

}  // namespace
