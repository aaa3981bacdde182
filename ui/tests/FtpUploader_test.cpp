// The storage's FTP transfer: settings, path mapping and uploads to the test kit's FTPS server.
#include "support/TransferServers.h"

#include <tarrow/CFtpIni.h>
#include <tarrow/FtpUploader.h>

#include <secrets/SecretStore.h>
#include <testkit/testkit.h>

#include <win32/debug.h>
#include <win32/path.h>

#include <gtest/gtest.h>


namespace {

using tarrow_test::LoopbackServer;
using tarrow_test::testCertificates;

const char kPassword[] = "Ftp-7c1d-secret";

class FtpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testCertificates().ok);
        tarrow_test::useTestTransferEnvironment();
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        folder_ = rz::makePrivateFolder("ftp");
        rz::setDebugSink([this](const std::string& line) { trace_ += line; });
    }
    void TearDown() override {
        rz::setDebugSink(nullptr);
        EXPECT_EQ(trace_.find(kPassword), std::string::npos) << trace_;
    }
    std::unique_ptr<LoopbackServer> startServer(const std::string& perms, const std::string& root, bool plain = false) {
        const auto& c = testCertificates();
        const std::string portFile = folder_ + "/port" + std::to_string(++servers_);
        EXPECT_TRUE(rz::createFolderTree(root));
        return std::make_unique<LoopbackServer>(
            "ftps_record_server.py",
            std::vector<std::string>{c.cert, c.key, portFile, root, log(), "store-user", kPassword, perms,
                                     plain ? "--plain" : "--tls"},
            portFile);
    }
    std::string log() const { return folder_ + "/server.log"; }
    std::string logText() const {
        std::string text;
        rz::readWholeFile(log(), text);
        return text;
    }
    std::string write(const std::string& relative, const std::string& bytes) {
        const std::string path = folder_ + "/" + relative;
        EXPECT_TRUE(rz::createFolderTree(rz::parentPath(path)));
        EXPECT_TRUE(rz::writeFileAtomic(path, bytes));
        return path;
    }

    std::string folder_;
    std::string trace_;
    int servers_ = 0;
};

TEST_F(FtpTest, UploadMakesTheFoldersAndStoresTheFile) {
    const std::string root = folder_ + "/served";
    auto server = startServer("elradfmw", root);
    ASSERT_GT(server->port(), 0);
    const std::string file = write("L/DISK01/DOC/a.pdf", std::string("%PDF\0\r\n\x82\xa0", 10));
    ASSERT_TRUE(rz::createFolderTree(root + "/store"));

    FtpUploader uploader;
    ASSERT_EQ(uploader.setRoots((folder_ + "/L").c_str(), "/store"), 0);
    const std::string server_ = "127.0.0.1:" + std::to_string(server->port());
    ASSERT_EQ(uploader.client().connect(server_.c_str(), "store-user", kPassword), 0);
    EXPECT_EQ(uploader.upload(file.c_str(), file.c_str()), 0) << trace_ << logText();
    EXPECT_EQ(uploader.remoteFolder(), "/store/DISK01/DOC/");
    EXPECT_EQ(uploader.remoteFile(), "/store/DISK01/DOC/a.pdf");
    std::string stored;
    ASSERT_TRUE(rz::readWholeFile(root + "/store/DISK01/DOC/a.pdf", stored));
    EXPECT_EQ(stored, std::string("%PDF\0\r\n\x82\xa0", 10));

    const std::string expected = "CWD /\nCWD /store/\nCWD /store/DISK01/\nMKD /store/DISK01/\nCWD /store/DISK01/\n"
                                 "CWD /store/DISK01/DOC/\nMKD /store/DISK01/DOC/\nCWD /store/DISK01/DOC/\n";
    const std::string text = logText();
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_NE(text.find("AUTH TLS\n"), std::string::npos) << text;
    EXPECT_NE(text.find("TYPE I\n"), std::string::npos) << text;
    EXPECT_NE(text.find("STOR /store/DISK01/DOC/a.pdf\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(kPassword), std::string::npos);

    // Outside the local root: nothing reaches the server.
    const std::string outside = write("L2/x", "x");
    const size_t before = logText().size();
    EXPECT_EQ(uploader.upload(outside.c_str(), outside.c_str()), -1);
    EXPECT_EQ(logText().size(), before);
    uploader.client().close();
}

TEST_F(FtpTest, RefusedFoldersAndStoresGiveTheirCodes) {
    const std::string file = write("L/DISK01/a.pdf", "a");
    struct Case {
        const char* name;
        const char* perms;
        int expected;
    } cases[] = {{"MKD refused", "elradfw", -2}, {"STOR refused", "elradfm", -3}};
    for (const Case& c : cases) {
        auto server = startServer(c.perms, folder_ + "/served-" + c.perms);
        ASSERT_GT(server->port(), 0) << c.name;
        FtpUploader uploader;
        ASSERT_EQ(uploader.setRoots((folder_ + "/L").c_str(), "/store"), 0);
        const std::string host = "127.0.0.1:" + std::to_string(server->port());
        ASSERT_EQ(uploader.client().connect(host.c_str(), "store-user", kPassword), 0) << c.name;
        EXPECT_EQ(uploader.upload(file.c_str(), file.c_str()), c.expected) << c.name;
    }
    FtpClient client;
    EXPECT_EQ(client.connect("127.0.0.1:1", "store-user", kPassword), -1);
    EXPECT_EQ(client.changeFolder("/store/"), -2);
    EXPECT_EQ(client.putFile(file.c_str(), "/a.pdf"), -1);
}

TEST_F(FtpTest, WrongPasswordOrUntrustedServerFailsTheLogin) {
    auto server = startServer("elr", folder_ + "/served");
    ASSERT_GT(server->port(), 0);
    const std::string host = "127.0.0.1:" + std::to_string(server->port());
    FtpClient client;
    EXPECT_EQ(client.connect(host.c_str(), "store-user", "wrong"), -1);
    ::setenv("SSL_CERT_FILE", testCertificates().otherCert.c_str(), 1);
    EXPECT_EQ(client.connect(host.c_str(), "store-user", kPassword), -1);
    EXPECT_EQ(logText().find("PASS"), logText().find("PASS ****"));
}

TEST_F(FtpTest, PlainFtpOnlyWhenTheMachineAllowsIt) {
    auto server = startServer("elr", folder_ + "/served", true);
    ASSERT_GT(server->port(), 0);
    const std::string host = "127.0.0.1:" + std::to_string(server->port());
    FtpClient client;
    EXPECT_EQ(client.connect(host.c_str(), "store-user", kPassword), -1);
    EXPECT_EQ(logText().find("PASS"), std::string::npos) << logText();
}

TEST(FtpUploaderMapPath, ComparesWholeComponents) {
    struct Case {
        const char* path;
        int result;
        const char* folder;
        const char* file;
    } cases[] = {
        {"/w/L/DISK01/DOC/a.pdf", 0, "/store/DISK01/DOC/", "/store/DISK01/DOC/a.pdf"},
        {"/w/L/a.pdf", 0, "/store/", "/store/a.pdf"},
        {"/w/L/\"DISK01\"/a.pdf", 0, "/store/DISK01/", "/store/DISK01/a.pdf"},
        {"/w/L//./DISK01/a.pdf", 0, "/store/DISK01/", "/store/DISK01/a.pdf"},
        {"/w/L2/x", -1, "", ""},
        {"/w/L", -1, "", ""},
        {"/w/L/../x", -1, "", ""},
        {"/w/L/DISK01/../../x", -1, "", ""},
        {"w/L/a.pdf", -1, "", ""},
        {"/w/l/a.pdf", -1, "", ""},
    };
    for (const Case& c : cases) {
        FtpUploader uploader;
        ASSERT_EQ(uploader.setRoots("/w/L/", "/store/"), 0);
        EXPECT_EQ(uploader.mapPath(c.path), c.result) << c.path;
        if (c.result != 0) continue;
        EXPECT_EQ(uploader.remoteFolder(), c.folder) << c.path;
        EXPECT_EQ(uploader.remoteFile(), c.file) << c.path;
    }
    FtpUploader uploader;
    EXPECT_EQ(uploader.setRoots(std::string(257, 'a').c_str(), "/store"), -1);
    EXPECT_EQ(uploader.setRoots("/w", std::string(257, 'a').c_str()), -1);
    ASSERT_EQ(uploader.setRoots("/w", "/s"), 0);
    EXPECT_EQ(uploader.mapPath(("/w/" + std::string(256, 'a')).c_str()), -1);
}

TEST_F(FtpTest, SettingsFileLines) {
    struct Case {
        const char* name;
        std::string text;
        int result;
        const char* server;
        const char* pw;
        const char* messageHas;
    } cases[] = {
        {"plain lines", "Server=host\r\nID=me\r\nFtpPath=/store\nPcPath=/w/L\n", 0, "host", "", ""},
        {"empty password", "Server=host\nPW=\n", 0, "host", "", ""},
        {"key without =", "Server=host\nServer\n", 0, "", "", ""},
        {"lower-case key", "server=x\n", 0, "", "", ""},
        {"value too long", "Server=" + std::string(64, 'h') + "\n", -1, "", "", "Server"},
        {"line too long", "FtpPath=" + std::string(120, 'p') + "\n", -1, "", "", "FtpPath"},
        {"unknown secret", "PW={secret}ftp-none\n", -1, "", "", "PW"},
    };
    for (const Case& c : cases) {
        const std::string path = write("DrevonKeepAddin.ini", c.text);
        CFtpIni ini;
        std::string message;
        EXPECT_EQ(ini.load(path.c_str(), &message), c.result) << c.name;
        EXPECT_STREQ(ini.m_server, c.server) << c.name;
        EXPECT_STREQ(ini.m_pw, c.pw) << c.name;
        EXPECT_NE(message.find(c.messageHas), std::string::npos) << c.name << ": " << message;
    }
    CFtpIni ini;
    EXPECT_EQ(ini.load((folder_ + "/absent.ini").c_str()), -1);
    const std::string path = write("full.ini", "Server=host\nID=me\nPW=x\nFtpPath=/s\nPcPath=/w\n");
    ASSERT_TRUE(rz::test::setFileMode(path, 0600));
    ASSERT_EQ(ini.load(path.c_str()), 0);
    EXPECT_STREQ(ini.m_id, "me");
    EXPECT_STREQ(ini.m_ftpPath, "/s");
    EXPECT_STREQ(ini.m_pcPath, "/w");
}

TEST_F(FtpTest, PlainPasswordMovesToTheSecretStore) {
    const std::string path = write("DrevonKeepAddin.ini", std::string("Server=host\r\nPW=") + kPassword + "\r\nID=me\r\n");
    ASSERT_TRUE(rz::test::setFileMode(path, 0644));
    CFtpIni refused;
    std::string message;
    EXPECT_EQ(refused.load(path.c_str(), &message), -1);
    EXPECT_NE(message.find("PW"), std::string::npos) << message;
    EXPECT_EQ(message.find(kPassword), std::string::npos);
    EXPECT_STREQ(refused.m_server, "");

    ASSERT_TRUE(rz::test::setFileMode(path, 0600));
    CFtpIni ini;
    ASSERT_EQ(ini.load(path.c_str()), 0);
    EXPECT_STREQ(ini.m_pw, kPassword);
    std::string text;
    ASSERT_TRUE(rz::readWholeFile(path, text));
    EXPECT_EQ(text.find(kPassword), std::string::npos) << text;
    ASSERT_EQ(text.rfind("Server=host\r\nPW={secret}ftp-", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 9), "\r\nID=me\r\n");

    CFtpIni again;
    ASSERT_EQ(again.load(path.c_str()), 0);
    EXPECT_STREQ(again.m_pw, kPassword);
    std::string after;
    ASSERT_TRUE(rz::readWholeFile(path, after));
    EXPECT_EQ(after, text);
}

}  // namespace
