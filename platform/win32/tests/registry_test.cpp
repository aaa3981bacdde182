#include <testkit/testkit.h>
#include <win32/registry.h>

#include <cstdlib>
#include <dirent.h>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Each test gets its own store folder and application folder; children inherit both.
class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        saveEnv("XDG_CONFIG_HOME", oldConfig_);
        saveEnv("ROROZ_APP_DIR", oldApp_);
        config_ = rz::test::makeTempDir("regcfg");
        app_ = rz::test::makeTempDir("regapp");
        ::setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
        ::setenv("ROROZ_APP_DIR", app_.c_str(), 1);
    }
    void TearDown() override {
        restoreEnv("XDG_CONFIG_HOME", oldConfig_);
        restoreEnv("ROROZ_APP_DIR", oldApp_);
    }

    std::string userFile() const { return config_ + "/roroz/registry-user.txt"; }
    std::string machineFile() const { return config_ + "/roroz/registry-machine.txt"; }

    // The names in the store folder that start with `prefix`.
    std::vector<std::string> storeFiles(const std::string& prefix) const {
        std::vector<std::string> out;
        if (DIR* d = ::opendir((config_ + "/roroz").c_str())) {
            while (dirent* e = ::readdir(d))
                if (std::string(e->d_name).compare(0, prefix.size(), prefix) == 0) out.push_back(e->d_name);
            ::closedir(d);
        }
        return out;
    }

    // The environment is changed only while no other thread runs: a child spawned meanwhile
    // would read it half-changed.
    static int runChild(const std::string& test) {
        ::setenv("ROROZ_REG_CHILD", "1", 1);
        int rc = spawnChild(test);
        ::unsetenv("ROROZ_REG_CHILD");
        return rc;
    }
    // For children started from threads: the caller sets ROROZ_REG_CHILD before they start.
    static int spawnChild(const std::string& test) {
        return rz::test::runProcess({rz::test::selfExe(), "--gtest_filter=RegistryChild." + test});
    }

    std::string config_, app_;

private:
    struct Saved {
        bool set = false;
        std::string value;
    };
    static void saveEnv(const char* name, Saved& s) {
        const char* v = std::getenv(name);
        s.set = v != nullptr;
        s.value = v ? v : "";
    }
    static void restoreEnv(const char* name, const Saved& s) {
        if (s.set)
            ::setenv(name, s.value.c_str(), 1);
        else
            ::unsetenv(name);
    }
    Saved oldConfig_, oldApp_;
};

HKEY create(HKEY root, const std::string& path, REGSAM access = KEY_ALL_ACCESS, DWORD* disposition = nullptr) {
    HKEY k = nullptr;
    EXPECT_EQ(RegCreateKeyEx(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &k,
                             disposition),
              ERROR_SUCCESS)
        << path;
    return k;
}

LONG setRaw(HKEY k, const std::string& name, DWORD type, const std::string& data) {
    return RegSetValueEx(k, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                         static_cast<DWORD>(data.size()));
}

LONG setString(HKEY k, const std::string& name, const std::string& text) {
    return setRaw(k, name, REG_SZ, std::string(text.c_str(), text.size() + 1));
}

// The value's type and data through the size protocol; the error when there is none.
LONG query(HKEY k, const std::string& name, DWORD& type, std::string& data) {
    DWORD size = 0;
    LONG rc = RegQueryValueEx(k, name.c_str(), nullptr, &type, nullptr, &size);
    if (rc != ERROR_SUCCESS) return rc;
    data.assign(size, '\0');
    rc = RegQueryValueEx(k, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data[0]), &size);
    data.resize(size);
    return rc;
}

std::string getString(HKEY k, const std::string& name) {
    DWORD type = 0;
    std::string data;
    if (query(k, name, type, data) != ERROR_SUCCESS || type != REG_SZ || data.empty()) return "<none>";
    return data.substr(0, data.size() - 1);
}

struct Sample {
    const char* what;
    std::string name;
    DWORD type;
    std::string data;
};

std::string sz(const std::string& text) { return std::string(text.c_str(), text.size() + 1); }

// Values of every type, with names and data that the store's text form must carry exactly.
std::vector<Sample> samples() {
    std::string allBytes;
    for (int i = 0; i < 256; ++i) allBytes += static_cast<char>(i);
    return {
        {"string", "Version", REG_SZ, sz("2.00")},
        {"CP932 with 0x5C second bytes", "表示", REG_SZ, sz("C:\\表\\ソフト\\能力")},
        {"text that does not survive UTF-8", "odd", REG_SZ, sz(std::string("A\xED\x40" "B\x81", 5))},
        {"control bytes and percent", "ctl", REG_SZ, sz(" a%41\tb\r\nc=d ")},
        {"string without its zero", "bare", REG_SZ, "abc"},
        {"expandable string", "Path", REG_EXPAND_SZ, sz("%APPDATA%\\x")},
        {"multi-string", "List", REG_MULTI_SZ, std::string("one\0二\0\0", 8)},
        {"empty multi-string", "NoList", REG_MULTI_SZ, std::string("\0\0", 2)},
        {"number", "Count", REG_DWORD, std::string("\x2a\x00\x00\x80", 4)},
        {"number of odd size", "Short", REG_DWORD, std::string("\x01\x02", 2)},
        {"binary", "Blob", REG_BINARY, allBytes},
        {"empty binary", "Nothing", REG_BINARY, ""},
        {"64-bit number", "Big", REG_QWORD, std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8)},
        {"default value", "", REG_SZ, sz("default")},
        {"name that looks like a key", "[x]", REG_SZ, sz("y")},
        {"name with '=' and spaces", " a=b ", REG_SZ, sz("z")},
        {"name like a comment", ";c", REG_DWORD, std::string(4, '\0')},
    };
}

const char kSampleKey[] = "SOFTWARE\\Orvane\\表示\\Samples";

void expectSamples(HKEY k) {
    for (const auto& s : samples()) {
        DWORD type = 0;
        std::string data;
        ASSERT_EQ(query(k, s.name, type, data), ERROR_SUCCESS) << s.what;
        EXPECT_EQ(type, s.type) << s.what;
        EXPECT_EQ(data, s.data) << s.what;
    }
}

}  // namespace

TEST_F(Registry, ValuesOfEveryTypeRoundTripThroughTheStore) {
    HKEY k = create(HKEY_CURRENT_USER, kSampleKey);
    for (const auto& s : samples()) ASSERT_EQ(setRaw(k, s.name, s.type, s.data), ERROR_SUCCESS) << s.what;
    expectSamples(k);
    RegCloseKey(k);

    // The store is readable text: UTF-8 where the text allows it.
    std::string file = rz::test::readFile(userFile());
    EXPECT_EQ(file.compare(0, 17, "ROROZ-REGISTRY 1\n"), 0);
    EXPECT_NE(file.find("Version=sz:2.00\n"), std::string::npos);
    EXPECT_NE(file.find(u8"\u8868\u793a=sz:C:\\\u8868\\"), std::string::npos);

    // Another process reads every value exactly, then changes one that this process sees.
    ASSERT_EQ(runChild("ReadsSamplesAndAnswers"), 0);
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kSampleKey, 0, KEY_READ, &k), ERROR_SUCCESS);
    EXPECT_EQ(getString(k, "Answer"), "from the child");
    EXPECT_EQ(getString(k, "version"), "3.00");
    RegCloseKey(k);
}

TEST(RegistryChild, ReadsSamplesAndAnswers) {
    if (!std::getenv("ROROZ_REG_CHILD")) GTEST_SKIP() << "started by Registry.ValuesOfEveryTypeRoundTripThroughTheStore";
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kSampleKey, 0, KEY_ALL_ACCESS, &k), ERROR_SUCCESS);
    expectSamples(k);
    if (HasFailure()) return;
    ASSERT_EQ(setString(k, "Answer", "from the child"), ERROR_SUCCESS);
    ASSERT_EQ(setString(k, "VERSION", "3.00"), ERROR_SUCCESS);
    RegCloseKey(k);
}

TEST_F(Registry, NamesIgnoreAsciiCaseOnlyAndKeepTheirSpelling) {
    DWORD disposition = 0;
    HKEY k = create(HKEY_CURRENT_USER, "Software\\MixedCase", KEY_ALL_ACCESS, &disposition);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
    ASSERT_EQ(setString(k, "Version", "1"), ERROR_SUCCESS);
    ASSERT_EQ(setString(k, "VERSION", "2"), ERROR_SUCCESS);
    RegCloseKey(k);

    HKEY again = create(HKEY_CURRENT_USER, "SOFTWARE\\mixedcase", KEY_ALL_ACCESS, &disposition);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    EXPECT_EQ(getString(again, "version"), "2");
    char name[64];
    DWORD size = sizeof(name);
    ASSERT_EQ(RegEnumValue(again, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(std::string(name), "Version");
    RegCloseKey(again);
    HKEY software = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "software", 0, KEY_READ, &software), ERROR_SUCCESS);
    size = sizeof(name);
    ASSERT_EQ(RegEnumKeyEx(software, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(std::string(name), "MixedCase");
    RegCloseKey(software);

    // ヂ (83 61) and ア (83 41) differ only in a second byte that looks like ASCII case.
    HKEY jp = create(HKEY_CURRENT_USER, "Software\\ヂ");
    ASSERT_EQ(setString(jp, "ヂ", "di"), ERROR_SUCCESS);
    ASSERT_EQ(setString(jp, "ア", "a"), ERROR_SUCCESS);
    EXPECT_EQ(getString(jp, "ヂ"), "di");
    EXPECT_EQ(getString(jp, "ア"), "a");
    RegCloseKey(jp);
    HKEY other = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\ア", 0, KEY_READ, &other), ERROR_FILE_NOT_FOUND);
    // 表 ends with 0x5C: it is one name, not a path separator.
    HKEY table = create(HKEY_CURRENT_USER, "Software\\表");
    RegCloseKey(table);
    DWORD subKeys = 0;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &software), ERROR_SUCCESS);
    ASSERT_EQ(RegQueryInfoKey(software, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subKeys, 3u);  // MixedCase, ヂ, 表
    RegCloseKey(software);
}

TEST_F(Registry, QueryFollowsTheBufferSizeProtocol) {
    HKEY k = create(HKEY_CURRENT_USER, "Software\\Sizes");
    ASSERT_EQ(setString(k, "s", "abc"), ERROR_SUCCESS);

    DWORD type = 0, size = 0;
    ASSERT_EQ(RegQueryValueEx(k, "s", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(size, 4u);  // the terminating zero counts
    char buf[8] = "zzzzzzz";
    size = 3;
    EXPECT_EQ(RegQueryValueEx(k, "s", nullptr, &type, reinterpret_cast<BYTE*>(buf), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 4u);
    size = 4;
    ASSERT_EQ(RegQueryValueEx(k, "s", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size), ERROR_SUCCESS);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(RegQueryValueEx(k, "s", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegQueryValueEx(k, "missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(RegDeleteValue(k, "S"), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueEx(k, "s", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValue(k, "s"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(k);
}

TEST_F(Registry, EnumerationIsSortedWithoutCaseAndSized) {
    HKEY k = create(HKEY_CURRENT_USER, "Software\\Enum");
    for (const char* sub : {"b", "表示", "A", "c"}) RegCloseKey(create(k, sub));
    ASSERT_EQ(setString(k, "zeta", "1"), ERROR_SUCCESS);
    ASSERT_EQ(setString(k, "Alpha", "22"), ERROR_SUCCESS);
    ASSERT_EQ(setRaw(k, "beta", REG_BINARY, std::string(7, 'x')), ERROR_SUCCESS);

    std::vector<std::string> keys;
    for (DWORD i = 0;; ++i) {
        char name[32];
        DWORD size = sizeof(name);
        LONG rc = RegEnumKeyEx(k, i, name, &size, nullptr, nullptr, nullptr, nullptr);
        if (rc == ERROR_NO_MORE_ITEMS) break;
        ASSERT_EQ(rc, ERROR_SUCCESS);
        EXPECT_EQ(size, std::string(name).size());
        keys.push_back(name);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"A", "b", "c", "表示"}));
    char small[4];
    DWORD size = 4;  // "表示" needs 5 bytes with its zero
    EXPECT_EQ(RegEnumKeyEx(k, 3, small, &size, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);

    std::vector<std::string> values;
    for (DWORD i = 0;; ++i) {
        char name[32];
        DWORD nameSize = sizeof(name), type = 0, dataSize = 0;
        LONG rc = RegEnumValue(k, i, name, &nameSize, nullptr, &type, nullptr, &dataSize);
        if (rc == ERROR_NO_MORE_ITEMS) break;
        ASSERT_EQ(rc, ERROR_SUCCESS);
        values.push_back(std::string(name) + ":" + std::to_string(type) + ":" + std::to_string(dataSize));
    }
    EXPECT_EQ(values, (std::vector<std::string>{"Alpha:1:3", "beta:3:7", "zeta:1:2"}));
    char name[32];
    DWORD nameSize = sizeof(name);
    BYTE data[2];
    DWORD dataSize = sizeof(data);
    EXPECT_EQ(RegEnumValue(k, 1, name, &nameSize, nullptr, nullptr, data, &dataSize), ERROR_MORE_DATA);
    EXPECT_EQ(dataSize, 7u);

    DWORD subKeys = 0, maxKey = 0, count = 0, maxName = 0, maxData = 0;
    ASSERT_EQ(RegQueryInfoKey(k, nullptr, nullptr, nullptr, &subKeys, &maxKey, nullptr, &count, &maxName, &maxData,
                              nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subKeys, 4u);
    EXPECT_EQ(maxKey, 4u);  // 表示
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(maxName, 5u);  // Alpha
    EXPECT_EQ(maxData, 7u);
    RegCloseKey(k);
}

TEST_F(Registry, DeletingKeysLikeWindows) {
    HKEY k = create(HKEY_CURRENT_USER, "Software\\Del\\Child");
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Del"), ERROR_ACCESS_DENIED);  // it has a sub-key
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Del\\Missing"), ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "software\\del\\CHILD"), ERROR_SUCCESS);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(k, "x", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
    EXPECT_EQ(setString(k, "x", "y"), ERROR_KEY_DELETED);
    RegCloseKey(k);
    ASSERT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Del"), ERROR_SUCCESS);
    HKEY gone = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Del", 0, KEY_READ, &gone), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(gone, nullptr);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, ""), ERROR_ACCESS_DENIED);  // never a root
}

TEST_F(Registry, HandlesAndAccessRights) {
    HKEY k = create(HKEY_CURRENT_USER, "Software\\Rights\\Sub");
    RegCloseKey(k);
    HKEY ro = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Rights", 0, KEY_READ, &ro), ERROR_SUCCESS);
    EXPECT_EQ(setString(ro, "x", "y"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValue(ro, "x"), ERROR_ACCESS_DENIED);
    HKEY sub = nullptr;
    EXPECT_EQ(RegCreateKeyEx(ro, "New", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr), ERROR_ACCESS_DENIED);
    ASSERT_EQ(RegCreateKeyEx(ro, "SUB", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(setString(sub, "x", "y"), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(sub), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(ro), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(ro), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegFlushKey(ro), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);

    // The roots that hold nothing.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, ".txt", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCreateKeyEx(HKEY_USERS, "x", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
              ERROR_ACCESS_DENIED);
    HKEY remote = nullptr;
    EXPECT_EQ(RegConnectRegistry(nullptr, HKEY_LOCAL_MACHINE, &remote), ERROR_SUCCESS);
    EXPECT_EQ(remote, HKEY_LOCAL_MACHINE);
    EXPECT_EQ(RegConnectRegistry("\\\\other", HKEY_LOCAL_MACHINE, &remote), ERROR_BAD_NETPATH);
}

TEST_F(Registry, CorruptStoreIsKeptAsideAndTheHiveStartsEmpty) {
    HKEY k = create(HKEY_CURRENT_USER, "Software\\Kept");
    ASSERT_EQ(setString(k, "v", "1"), ERROR_SUCCESS);
    RegCloseKey(k);

    // Damaged by something else while this process holds its cached copy.
    const std::string garbage = "ROROZ-REGISTRY 1\n[Software\\Kept]\nv=sz:%Z\ntrailing garbage\n";
    rz::test::writeFile(userFile(), garbage);
    HKEY again = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Kept", 0, KEY_READ, &again), ERROR_FILE_NOT_FOUND);
    std::vector<std::string> backups = storeFiles("registry-user.txt.corrupt-");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(rz::test::readFile(config_ + "/roroz/" + backups[0]), garbage);

    // The hive works again, and a second damage keeps both backups.
    k = create(HKEY_CURRENT_USER, "Software\\New");
    ASSERT_EQ(setString(k, "v", "2"), ERROR_SUCCESS);
    RegCloseKey(k);
    rz::test::writeFile(userFile(), "not a registry at all");
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\New", 0, KEY_READ, &again), ERROR_FILE_NOT_FOUND);
    backups = storeFiles("registry-user.txt.corrupt-");
    ASSERT_EQ(backups.size(), 2u);
    std::string both = rz::test::readFile(config_ + "/roroz/" + backups[0]) +
                       rz::test::readFile(config_ + "/roroz/" + backups[1]);
    EXPECT_NE(both.find(garbage), std::string::npos);
    EXPECT_NE(both.find("not a registry at all"), std::string::npos);
}

TEST_F(Registry, StoreCutShortIsKeptAsideLikeACorruptOne) {
    HKEY k = create(HKEY_CURRENT_USER, "Software\\Cut\\A");
    ASSERT_EQ(setString(k, "one", "1"), ERROR_SUCCESS);
    ASSERT_EQ(setString(k, "two", "2"), ERROR_SUCCESS);
    RegCloseKey(k);
    k = create(HKEY_CURRENT_USER, "Software\\Cut\\B");
    ASSERT_EQ(setString(k, "three", "3"), ERROR_SUCCESS);
    RegCloseKey(k);
    const std::string whole = rz::test::readFile(userFile());
    ASSERT_GT(whole.size(), 10u);

    // Every cut at a line end parses as a store; none may pass for the whole one.
    std::vector<size_t> cuts{0};
    for (size_t at = whole.find('\n'); at + 1 < whole.size(); at = whole.find('\n', at + 1)) cuts.push_back(at + 1);
    size_t kept = 0;
    for (size_t cut : cuts) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        rz::test::writeFile(userFile(), whole.substr(0, cut));
        HKEY again = nullptr;
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Cut", 0, KEY_READ, &again), ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(storeFiles("registry-user.txt.corrupt-").size(), ++kept);
    }

    // The whole store reads back.
    rz::test::writeFile(userFile(), whole);
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Cut\\A", 0, KEY_READ, &k), ERROR_SUCCESS);
    EXPECT_EQ(getString(k, "two"), "2");
    RegCloseKey(k);
}

TEST_F(Registry, LeftoversOfInterruptedWritesAreRemovedByTheNextWrite) {
    HKEY k = create(HKEY_CURRENT_USER, "Software\\Left");
    ASSERT_EQ(setString(k, "v", "1"), ERROR_SUCCESS);
    pid_t dead = fork();
    if (dead == 0) _exit(0);
    ASSERT_GT(dead, 0);
    waitpid(dead, nullptr, 0);
    const std::string folder = config_ + "/roroz/";
    const std::string stale = ".registry-user.txt." + std::to_string(dead) + ".3.tmp";
    const std::string live = ".registry-user.txt." + std::to_string(getppid()) + ".3.tmp";
    const std::string otherStore = ".registry-machine.txt." + std::to_string(dead) + ".3.tmp";
    for (const std::string& name : {stale, live, otherStore}) rz::test::writeFile(folder + name, "ROROZ-REGISTRY 1\n");

    ASSERT_EQ(setString(k, "v", "2"), ERROR_SUCCESS);
    RegCloseKey(k);
    EXPECT_FALSE(rz::test::fileExists(folder + stale));
    EXPECT_TRUE(rz::test::fileExists(folder + live));
    EXPECT_TRUE(rz::test::fileExists(folder + otherStore));
}

TEST_F(Registry, ConcurrentWritersLoseNothing) {
    HKEY k = create(HKEY_CURRENT_USER, "Software\\Race");
    RegCloseKey(k);
    int rc1 = -1, rc2 = -1;
    ::setenv("ROROZ_REG_CHILD", "1", 1);
    std::thread child1([&] { rc1 = spawnChild("WritesManyValues"); });
    std::thread child2([&] { rc2 = spawnChild("WritesManyValues"); });
    auto writeMany = [](const std::string& prefix) {
        HKEY h = nullptr;
        ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Race", 0, KEY_SET_VALUE, &h), ERROR_SUCCESS);
        for (int i = 0; i < 40; ++i) ASSERT_EQ(setString(h, prefix + std::to_string(i), "v"), ERROR_SUCCESS);
        RegCloseKey(h);
    };
    std::thread local([&] { writeMany("thread-"); });
    writeMany("main-");
    local.join();
    child1.join();
    child2.join();
    ::unsetenv("ROROZ_REG_CHILD");
    ASSERT_EQ(rc1, 0);
    ASSERT_EQ(rc2, 0);

    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Race", 0, KEY_READ, &k), ERROR_SUCCESS);
    DWORD count = 0;
    ASSERT_EQ(RegQueryInfoKey(k, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr, nullptr,
                              nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(count, 4u * 40u);
    RegCloseKey(k);
    EXPECT_TRUE(storeFiles(".registry-user.txt.").empty());
}

TEST(RegistryChild, WritesManyValues) {
    if (!std::getenv("ROROZ_REG_CHILD")) GTEST_SKIP() << "started by Registry.ConcurrentWritersLoseNothing";
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Race", 0, KEY_SET_VALUE, &k), ERROR_SUCCESS);
    std::string prefix = "child" + std::to_string(::getpid()) + "-";
    for (int i = 0; i < 40; ++i) ASSERT_EQ(setString(k, prefix + std::to_string(i), "v"), ERROR_SUCCESS);
    RegCloseKey(k);
}

TEST_F(Registry, MachineKeysReadThroughToTheShippedDefaults) {
    const std::string defaults =
        "ROROZ-REGISTRY 1\n"
        "[SOFTWARE\\Orvane\\Tamsk\\Rillow]\n"
        "4003=sz:Product\n"
        "[SOFTWARE\\Orvane\\Tamsk\\Rillow\\Product]\n"
        "Version=sz:2.00\n"
        "FAQ=sz:faq.html\n"
        "[SOFTWARE\\Orvane\\Tamsk\\Rillow\\Old]\n";
    const std::string defaultsFile = app_ + "/registry-machine-defaults.txt";
    rz::test::writeFile(defaultsFile, defaults);

    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\Tamsk\\Rillow", 0, KEY_READ, &k), ERROR_SUCCESS);
    EXPECT_EQ(getString(k, "4003"), "Product");
    RegCloseKey(k);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Orvane", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);

    // A change copies the key into the machine file; its other values stay.
    k = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\Tamsk\\Rillow\\Product");
    ASSERT_EQ(setString(k, "Version", "3.00"), ERROR_SUCCESS);
    EXPECT_EQ(getString(k, "Version"), "3.00");
    EXPECT_EQ(getString(k, "FAQ"), "faq.html");
    RegCloseKey(k);
    ASSERT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\Tamsk\\Rillow\\Old"), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\Tamsk\\Rillow\\Old", 0, KEY_READ, &k),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(rz::test::readFile(defaultsFile), defaults);
    EXPECT_TRUE(rz::test::fileExists(machineFile()));

    // A later defaults file adds a key: it shows, and what the machine file holds still wins.
    rz::test::writeFile(defaultsFile, defaults + "[SOFTWARE\\Orvane\\Added]\nx=dword:00000001\n");
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\Added", 0, KEY_READ, &k), ERROR_SUCCESS);
    RegCloseKey(k);
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\Tamsk\\Rillow\\Product", 0, KEY_READ, &k),
              ERROR_SUCCESS);
    EXPECT_EQ(getString(k, "Version"), "3.00");
    RegCloseKey(k);
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\Tamsk\\Rillow\\Old", 0, KEY_READ, &k),
              ERROR_FILE_NOT_FOUND);

    // Defaults that do not parse are left alone and refuse the machine hive.
    rz::test::writeFile(defaultsFile, "garbage");
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ, &k), ERROR_REGISTRY_CORRUPT);
    EXPECT_EQ(rz::test::readFile(defaultsFile), "garbage");
}
