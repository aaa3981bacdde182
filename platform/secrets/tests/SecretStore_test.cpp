#include <secrets/SecretStore.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

class SecretStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The file store is what is tested: no session bus, so no Secret Service is asked.
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        folder_ = std::string(std::getenv("XDG_CONFIG_HOME")) + "/ROROZ/secrets";
    }
    static int mode(const std::string& path) {
        struct stat st {};
        return lstat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
    }
    std::string folder_;
};

TEST_F(SecretStoreTest, StoresPrivatelyAndReadsBack) {
    const std::string id = rz::secrets::newId("ftp");
    ASSERT_TRUE(rz::secrets::isValidId(id)) << id;
    ASSERT_TRUE(rz::secrets::store(id, "pa=ss word\xe3\x81\x82"));
    EXPECT_EQ(mode(folder_), 0700);
    EXPECT_EQ(mode(folder_ + "/" + id), 0600);
    std::string secret;
    ASSERT_TRUE(rz::secrets::lookup(id, secret));
    EXPECT_EQ(secret, "pa=ss word\xe3\x81\x82");
    ASSERT_TRUE(rz::secrets::store(id, ""));
    ASSERT_TRUE(rz::secrets::lookup(id, secret));
    EXPECT_EQ(secret, "");
    EXPECT_TRUE(rz::secrets::remove(id));
    EXPECT_FALSE(rz::secrets::lookup(id, secret));
    EXPECT_TRUE(rz::secrets::remove(id));
    EXPECT_NE(rz::secrets::newId("ftp"), rz::secrets::newId("ftp"));
}

TEST_F(SecretStoreTest, RefusesInvalidIds) {
    std::string secret;
    for (const std::string& id : std::vector<std::string>{"", "../x", "a/b", "a b", std::string(65, 'a'), "{secret}"}) {
        EXPECT_FALSE(rz::secrets::isValidId(id)) << id;
        EXPECT_FALSE(rz::secrets::store(id, "x")) << id;
        EXPECT_FALSE(rz::secrets::lookup(id, secret)) << id;
    }
}

TEST_F(SecretStoreTest, RefusesWhatOthersMayUse) {
    ASSERT_TRUE(rz::secrets::store("loose", "s3cret"));
    const std::string file = folder_ + "/loose";
    std::string secret, error;

    ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    EXPECT_FALSE(rz::secrets::lookup("loose", secret, &error));
    EXPECT_NE(error.find("others"), std::string::npos) << error;
    EXPECT_EQ(error.find("s3cret"), std::string::npos);
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);

    ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
    EXPECT_FALSE(rz::secrets::lookup("loose", secret, &error));
    EXPECT_FALSE(rz::secrets::store("other", "x", &error));
    EXPECT_EQ(mode(folder_ + "/other"), -1);
    ASSERT_EQ(chmod(folder_.c_str(), 0700), 0);

    // A link in place of the file is never followed.
    const std::string target = folder_ + "/../target";
    std::ofstream(target) << "elsewhere";
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    ASSERT_EQ(symlink(target.c_str(), (folder_ + "/linked").c_str()), 0);
    EXPECT_FALSE(rz::secrets::lookup("linked", secret));
    EXPECT_TRUE(rz::secrets::lookup("loose", secret));
    EXPECT_EQ(secret, "s3cret");
}

}  // namespace
