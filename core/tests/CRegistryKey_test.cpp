#include <brume/CRegistryKey.h>
#include <testkit/testkit.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {
const char kTestRoot[] = "Software\\RorozTests";

// A fresh key under the current user for one test.
CRegistryKey freshKey(const std::string& name) {
    CRegistryKey root = CRegistryKey(HKEY_CURRENT_USER).CreateOrOpenKey(kTestRoot);
    if (root.HasSubkey(name.c_str())) root.DeleteKeyAndSubkeys(name.c_str());
    return root.CreateKey(name.c_str());
}

std::string readText(const CRegistryKey& key, const char* name) {
    const char* text = nullptr;
    if (!key.QueryValue(name, &text)) return "<not a string>";
    std::string result(text);
    std::free(const_cast<char*>(text));
    return result;
}

const char kChildMark[] = "ROROZ_BRUME_REGISTRY_CHILD";
}  // namespace

TEST(RegistryAcrossProcesses, ValuesWrittenHereAreReadInTheNext) {
    if (std::getenv(kChildMark)) GTEST_SKIP() << "the child side runs only the child test";
    CRegistryKey key = freshKey("Cross");
    key.SetValue("Text", "日本語の値");
    key.SetValue("Number", DWORD(0x12345678));
    const unsigned char bytes[] = {0x00, 0x5c, 0xff};
    key.SetValue("Bytes", bytes, sizeof bytes);

    setenv(kChildMark, "1", 1);
    const int status =
        rz::test::runProcess({rz::test::selfExe(), "--gtest_filter=RegistryAcrossProcesses.ChildSide"});
    unsetenv(kChildMark);
    ASSERT_EQ(status, 0) << "the child did not read what this process wrote";

    // And what the child wrote is read here.
    EXPECT_EQ(readText(key, "FromChild"), "子プロセス");
    EXPECT_FALSE(key.HasSubkey("ChildGone"));
}

TEST(RegistryAcrossProcesses, ChildSide) {
    if (!std::getenv(kChildMark)) GTEST_SKIP() << "started by ValuesWrittenHereAreReadInTheNext";
    CRegistryKey key(HKEY_CURRENT_USER, "Software\\RorozTests\\Cross", KEY_ALL_ACCESS);
    EXPECT_EQ(readText(key, "TEXT"), "日本語の値") << "names ignore case";
    DWORD number = 0;
    EXPECT_TRUE(key.QueryValue("Number", number));
    EXPECT_EQ(number, 0x12345678u);
    unsigned char* data = nullptr;
    DWORD size = 0;
    ASSERT_TRUE(key.QueryValue("Bytes", &data, &size));
    EXPECT_EQ(std::vector<unsigned char>(data, data + size), (std::vector<unsigned char>{0x00, 0x5c, 0xff}));
    std::free(data);
    key.SetValue("FromChild", "子プロセス");
}

TEST(CRegistryKey, FailuresCarryPlaceAndCode) {
    CRegistryKey key = freshKey("Errors");
    key.CreateKey("Parent").CreateKey("Child");
    key.SetValue("Text", "text");
    key.SetValue(CRegistryKey::Value("Short", reinterpret_cast<const unsigned char*>("\x01\x02"), 2, REG_DWORD));
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* where;
        DWORD code;
    } cases[] = {
        {"missing key", [] { CRegistryKey(HKEY_CURRENT_USER, "Software\\RorozTests\\Errors\\None", KEY_READ); },
         "CRegistryKey::CRegistryKey(HKEY hKey ...)", 2},
        {"missing sub-key", [&] { key.OpenKey("None"); }, "CRegistryKey::CRegistryKey(HKEY hKey ...)", 2},
        {"missing value", [&] { key.QueryValue("None"); }, "CRegistryKey::QueryValue()", 2},
        {"missing text value", [&] { readText(key, "None"); }, "CRegistryKey::QueryValue()", 2},
        {"missing value to delete", [&] { key.DeleteValue("None"); }, "CRegistryKey::DeleteValue()", 2},
        {"text as a number type", [&] { key.SetValue("Written", "text", REG_DWORD); }, "CRegistryKey::SetValue()", 1004},
        {"number as a text type", [&] { key.SetValue("Written", DWORD(1), REG_SZ); }, "CRegistryKey::SetValue()", 1004},
        {"key that exists", [&] { key.CreateKey("Parent"); }, "CRegistryKey::CreateKey()", 183},
        {"key with sub-keys", [&] { key.DeleteKey("Parent"); }, "CRegistryKey::DeleteKey()", 5},
        {"number of two bytes", [&] {
             DWORD n;
             key.QueryValue("Short", n);
         },
         "CRegistryKey::QueryValue()", 0},
        {"text value as a number", [&] { (void)static_cast<DWORD>(key.QueryValue("Text")); },
         "CRegistryKey::Value::Exception", 87},
        {"text value with a number type", [] { CRegistryKey::Value("v", "text", REG_BINARY); },
         "CRegistryKey::Value::Exception", 87},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const CRegistryKey::Exception& e) {
            EXPECT_STREQ(e.GetWhere(), c.where) << c.name;
            EXPECT_EQ(e.GetError(), c.code) << c.name;
        }
    }
    // Nothing was written or deleted by the refused calls.
    EXPECT_THROW(key.QueryValue("Written"), CRegistryKey::Exception);
    EXPECT_TRUE(key.OpenKey("Parent").HasSubkey("Child"));
    CRegistryKey::Exception missing("x", 2);
    EXPECT_FALSE(missing.GetErrorText().empty());
}

TEST(CRegistryKey, ValuesByType) {
    CRegistryKey key = freshKey("Types");
    key.SetValue("Text", "値");
    key.SetValue("Number", DWORD(42));
    const unsigned char bytes[] = {1, 171};
    key.SetValue("Bytes", bytes, 2);

    const char* text = reinterpret_cast<const char*>(0x1);
    EXPECT_FALSE(key.QueryValue("Number", &text)) << "a number is not a text";
    EXPECT_EQ(text, reinterpret_cast<const char*>(0x1)) << "nothing handed out";
    DWORD number = 0;
    EXPECT_FALSE(key.QueryValue("Text", number));
    EXPECT_TRUE(key.QueryValue("Number", number));
    EXPECT_EQ(number, 42u);

    const CRegistryKey::Value value = key.QueryValue("Bytes");
    EXPECT_EQ(value.Name(), "Bytes");
    EXPECT_EQ(value.AsString(), "01ab");
    EXPECT_EQ(key.QueryValue("Number").AsString(), "A number");
    EXPECT_EQ(key.QueryValue("Text").AsString(), "値");
    EXPECT_STREQ(static_cast<const char*>(key.QueryValue("Text")), "値");
    EXPECT_EQ(static_cast<DWORD>(key.QueryValue("Number")), 42u);

    // A value object written back keeps name, type and data.
    key.SetValue(CRegistryKey::Value("Copy", DWORD(7), REG_DWORD_BIG_ENDIAN));
    EXPECT_EQ(key.QueryValue("Copy").Type(), static_cast<DWORD>(REG_DWORD_BIG_ENDIAN));
    EXPECT_EQ(static_cast<DWORD>(key.QueryValue("Copy")), 7u);
    key.DeleteValue("Copy");
    EXPECT_THROW(key.QueryValue("Copy"), CRegistryKey::Exception);
}

TEST(CRegistryKey, CopiesShareTheKey) {
    CRegistryKey copy(HKEY_CURRENT_USER);
    {
        CRegistryKey original = freshKey("Shared");
        original.SetValue("V", "1");
        copy = original;
        copy = copy;
    }
    EXPECT_EQ(readText(copy, "V"), "1") << "the handle outlives the first copy";
    CRegistryKey third(copy);
    third.SetValue("W", "2");
    EXPECT_EQ(readText(copy, "W"), "2");

    DWORD disposition = 0;
    CRegistryKey root = CRegistryKey(HKEY_CURRENT_USER).CreateOrOpenKey(kTestRoot);
    root.CreateOrOpenKey("Shared\\New", &disposition);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
    root.CreateOrOpenKey("Shared\\New", &disposition);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
}

TEST(CRegistryKey, WalkingValuesAndSubkeys) {
    CRegistryKey key = freshKey("Walk");
    EXPECT_TRUE(key.BeginValueIteration() == key.EndValueIteration()) << "no values";
    EXPECT_TRUE(key.BeginSubkeyIteration() == key.EndSubkeyIteration()) << "no sub-keys";

    key.SetValue("A", "first");
    key.SetValue("B", DWORD(2));
    const unsigned char bytes[] = {1, 171};
    key.SetValue("C", bytes, 2);
    std::vector<std::string> seen;
    for (auto it = key.BeginValueIteration(); it != key.EndValueIteration(); ++it) {
        seen.push_back(it->GetName() + "=" + it->AsString());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A=first", "B=A number", "C=01ab"}));

    key.CreateKey("K1");
    key.CreateKey("K2");
    std::vector<std::string> names;
    for (auto it = key.BeginSubkeyIteration(); it != key.EndSubkeyIteration(); ++it) names.push_back(it->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"K1", "K2"}));
}

TEST(CRegistryKey, AValueThatGrowsDuringAWalkIsFetchedWhole) {
    CRegistryKey key = freshKey("Grow");
    key.SetValue("First", "x");
    key.SetValue("Second", "y");
    auto it = key.BeginValueIteration();
    ASSERT_EQ(it->GetName(), "First");
    const std::string grown(5000, 'g');
    key.SetValue("Second", grown.c_str());
    const std::string longName = "Z" + std::string(299, 'n');  // sorts after the others
    key.SetValue(longName.c_str(), "long name");
    ++it;
    ASSERT_TRUE(it != key.EndValueIteration());
    EXPECT_EQ(it->GetName(), "Second");
    EXPECT_EQ(it->AsString(), grown);
    const CRegistryKey::Value value = *it;
    EXPECT_EQ(value.Size(), 5001u);
    ++it;
    ASSERT_TRUE(it != key.EndValueIteration());
    EXPECT_EQ(it->GetName(), longName);
    EXPECT_EQ(it->AsString(), "long name");
    ++it;
    EXPECT_TRUE(it == key.EndValueIteration());
}

TEST(CRegistryKey, DeletingATreeDeepestFirst) {
    CRegistryKey key = freshKey("Tree");
    CRegistryKey top = key.CreateKey("Top");
    for (const char* path : {"A\\A1\\A11", "A\\A2", "B", "C\\C1"}) top.CreateOrOpenKey(path).SetValue("v", "1");
    EXPECT_TRUE(key.HasSubkey("Top\\A\\A1\\A11"));
    key.DeleteKeyAndSubkeys("Top");
    EXPECT_FALSE(key.HasSubkey("Top"));
    EXPECT_TRUE(key.BeginSubkeyIteration() == key.EndSubkeyIteration());
    EXPECT_THROW(key.DeleteKeyAndSubkeys("Top"), CRegistryKey::Exception);
}
