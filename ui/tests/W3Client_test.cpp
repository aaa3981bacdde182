// The storage upload's HTTP client against the test kit's HTTPS recorder on 127.0.0.1.
#include "support/TransferServers.h"

#include <tarrow/W3Client.h>

#include <win32/debug.h>
#include <win32/registry.h>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using tarrow_test::LoopbackServer;
using tarrow_test::testCertificates;

// Put in as the login password so that a leak can be found by plain text search: TearDown looks
// for it in the debug trace, and the multipart test looks for it in the request's header lines.
const char kPassword[] = "Pw-9f3e-secret";

class W3ClientTest : public ::testing::Test {
protected:
    // The ASSERT lines leave SetUp at once, and googletest then skips the test body but still runs
    // TearDown. The sink holds this fixture's pointer, so TearDown has to take it out before the
    // fixture goes.
    void SetUp() override {
        ASSERT_TRUE(testCertificates().ok);
        tarrow_test::useTestTransferEnvironment();
        folder_ = rz::makePrivateFolder("w3");
        records_ = folder_ + "/records";
        ASSERT_TRUE(rz::createFolderTree(records_));
        rz::setDebugSink([this](const std::string& line) { trace_ += line; });
    }
    void TearDown() override {
        rz::setDebugSink(nullptr);
        // Checked after each test of the fixture, so a new test that passes kPassword gets the
        // check without asking for it.
        EXPECT_EQ(trace_.find(kPassword), std::string::npos) << trace_;
        // The registry value outlives a test, so it is set back to 0 here; otherwise the plain
        // HTTP test would leave HTTP allowed for the tests that run after it.
        setPlainAllowed(false);
    }

    // An untrusted server gets the other certificate and its key. The port file's name counts up
    // (port1, port2), so a second server in one test would not be mistaken for the first, while
    // the records folder is shared.
    std::unique_ptr<LoopbackServer> startServer(bool trusted) {
        const auto& c = testCertificates();
        const std::string portFile = folder_ + "/port" + std::to_string(++servers_);
        return std::make_unique<LoopbackServer>(
            "https_record_server.py",
            std::vector<std::string>{trusted ? c.cert : c.otherCert, trusted ? c.key : c.otherKey, portFile, records_},
            portFile);
    }
    // The n-th request as recorded, counted from 1. The read's result is not looked at: a missing
    // file is meant to come back as an empty string, which the tests take as "no such request
    // arrived".
    std::string record(int n) {
        std::string bytes;
        rz::readWholeFile(records_ + "/request-" + std::to_string(n) + ".bin", bytes);
        return bytes;
    }
    std::string writeFile(const std::string& name, const std::string& bytes) {
        const std::string path = folder_ + "/" + name;
        EXPECT_TRUE(rz::writeFileAtomic(path, bytes));
        return path;
    }
    // ASSERT_EQ needs a function that returns void, so a failure here ends this helper and not the
    // calling test.
    static void setPlainAllowed(bool allowed) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\Quibo", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                 &key, nullptr),
                  ERROR_SUCCESS);
        const DWORD value = allowed ? 1 : 0;
        RegSetValueEx(key, "AllowPlainHttp", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
        RegCloseKey(key);
    }
    // Reads until response gives 0 or less. The three-byte buffer makes even a short answer take
    // several calls: the six bytes of "OK 300" need two reads and a third that finds the end.
    static std::string answer(W3Client& client) {
        std::string all;
        unsigned char buffer[3];
        for (int n; (n = client.response(buffer, sizeof buffer)) > 0;) all.append(reinterpret_cast<char*>(buffer), n);
        return all;
    }

    std::string folder_;
    std::string records_;
    std::string trace_;
    int servers_ = 0;
};

TEST_F(W3ClientTest, MultipartBodyArrivesByteForByte) {
    auto server = startServer(true);
    ASSERT_GT(server->port(), 0);
    // The length 8 is given because the first byte is NUL, where a plain C string would end. The
    // line break and the two dashes resemble the start of a boundary inside the data.
    const std::string binary("\0\r\n--\xff\x81\x5c", 8);
    const std::string first = writeFile("a.xml", "<a/>\r\n");
    const std::string second = writeFile("b.bin", binary);

    W3Client client;
    ASSERT_TRUE(client.connect("127.0.0.1", server->port(), "user", kPassword, W3Client::HTTPS, "RorozTest"));
    client.addPostArgument("regist", "12", false);
    client.addPostArgument("file[]", first.c_str(), true);
    client.addPostArgument("file[]", second.c_str(), true);
    ASSERT_TRUE(client.request("/upload", W3Client::POST_MULTIPARTS, "Referer-Text"));

    // The delimiter lines carry four dashes: two from the multipart syntax and two that belong to
    // the boundary named in the Content-Type header. a.xml ends in a line break of its own, so two
    // stand before the next delimiter.
    const std::string body =
        "----MULTI-PARTS-FORM-DATA-BOUNDARY\r\nContent-Disposition: form-data; name=\"regist\"\r\n\r\n12\r\n"
        "----MULTI-PARTS-FORM-DATA-BOUNDARY\r\nContent-Disposition: form-data; name=\"file[]\"; filename=\"a.xml\"\r\n\r\n"
        "<a/>\r\n\r\n"
        "----MULTI-PARTS-FORM-DATA-BOUNDARY\r\nContent-Disposition: form-data; name=\"file[]\"; filename=\"b.bin\"\r\n\r\n" +
        binary + "\r\n----MULTI-PARTS-FORM-DATA-BOUNDARY--\r\n";
    const std::string request = record(1);
    // The head keeps the first two of the four separator bytes, so its last header line still ends
    // in a line break and can match below. The body starts after all four.
    const size_t split = request.find("\r\n\r\n");
    ASSERT_NE(split, std::string::npos);
    const std::string head = request.substr(0, split + 2);
    EXPECT_EQ(request.substr(split + 4), body);
    EXPECT_EQ(head.rfind("POST /upload HTTP/1.0\r\n", 0), 0u) << head;
    for (const std::string& line :
         {std::string("Accept: */*\r\n"), std::string("Referer: Referer-Text\r\n"), std::string("User-Agent: RorozTest\r\n"),
          "Content-Length: " + std::to_string(body.size()) + "\r\n",
          std::string("Content-Type: multipart/form-data; boundary=--MULTI-PARTS-FORM-DATA-BOUNDARY\r\n")}) {
        EXPECT_NE(head.find(line), std::string::npos) << line << head;
    }
    EXPECT_EQ(head.find(kPassword), std::string::npos);
    EXPECT_EQ(answer(client), "OK " + std::to_string(body.size()));
    // The first call has used up the answer, so a second one finds nothing.
    EXPECT_EQ(answer(client), "");
    client.close();
}

TEST_F(W3ClientTest, FailuresSendNothingOrAnswerFalse) {
    auto server = startServer(true);
    ASSERT_GT(server->port(), 0);
    const std::string good = writeFile("ok.txt", "x");
    const std::string quoted = writeFile("a\"b.txt", "x");
    W3Client client;
    ASSERT_TRUE(client.connect("127.0.0.1", server->port(), "", "", W3Client::HTTPS, ""));

    // This request does reach the server and takes record 1. The four after it are refused before
    // anything is sent, which is why record 2 is still missing.
    EXPECT_FALSE(client.request("/missing", W3Client::GET, ""));  // 404
    EXPECT_EQ(answer(client), "");
    EXPECT_FALSE(client.request("/upload", 3, ""));
    EXPECT_FALSE(client.request("upload", W3Client::GET, ""));
    EXPECT_FALSE(client.request("/up load", W3Client::GET, ""));
    EXPECT_FALSE(client.request("/upload", W3Client::GET, "a\r\nX-Injected: 1"));
    EXPECT_EQ(record(2), "");

    struct Case {
        const char* name;
        const char* field;
        std::string file;
    } cases[] = {{"unreadable file", "file[]", folder_ + "/absent.txt"},
                 {"quote in file name", "file[]", quoted},
                 {"quote in field name", "fi\"le", good},
                 {"line break in field name", "fi\r\nle", good}};
    for (const Case& c : cases) {
        // Starts each case from an empty list, so that an argument left from the case before
        // cannot be the reason for the refusal. The good file goes first to show that it is not
        // sent ahead of the bad one.
        client.clearPostArguments();
        client.addPostArgument("file[]", good.c_str(), true);
        client.addPostArgument(c.field, c.file.c_str(), true);
        EXPECT_FALSE(client.request("/upload", W3Client::POST_MULTIPARTS, "")) << c.name;
        EXPECT_EQ(record(2), "") << c.name;
    }

    // Redirects: to https on the same host only.
    EXPECT_TRUE(client.request("/redirect-same", W3Client::GET, ""));
    // The redirect itself was record 2 and the request that followed it is record 3. The two
    // refused redirects below take records 4 and 5, so a missing record 6 proves that neither was
    // followed.
    EXPECT_EQ(record(3).rfind("GET /upload HTTP/1.0\r\n", 0), 0u);
    EXPECT_FALSE(client.request("/redirect-plain", W3Client::GET, ""));
    EXPECT_FALSE(client.request("/redirect-elsewhere", W3Client::GET, ""));
    EXPECT_EQ(record(6), "");
    client.close();
    EXPECT_FALSE(client.request("/upload", W3Client::GET, ""));
    EXPECT_EQ(answer(client), "");
}

TEST_F(W3ClientTest, UntrustedCertificateSendsNothing) {
    auto server = startServer(false);
    ASSERT_GT(server->port(), 0);
    W3Client client;
    // connect answers true even for this server; the refusal comes with request. The empty record
    // shows that the form data had not gone out by then.
    ASSERT_TRUE(client.connect("127.0.0.1", server->port(), "user", kPassword, W3Client::HTTPS, ""));
    client.addPostArgument("name", "value", false);
    EXPECT_FALSE(client.request("/upload", W3Client::POST_MULTIPARTS, ""));
    EXPECT_EQ(record(1), "");
}

TEST_F(W3ClientTest, UrlEncodedPostEscapesValues) {
    auto server = startServer(true);
    ASSERT_GT(server->port(), 0);
    W3Client client;
    ASSERT_TRUE(client.connect("127.0.0.1", server->port(), "", "", W3Client::HTTPS, ""));
    // Names are escaped like values. A space becomes %20 and not a plus sign, "&" and "=" become
    // %26 and %3D, and bytes above 0x7F are written one by one with capital hex digits.
    client.addPostArgument("a b", "1&2=3", false);
    client.addPostArgument("c", "\x93\xfa", false);
    ASSERT_TRUE(client.request("/form", W3Client::POST, ""));
    const std::string request = record(1);
    EXPECT_NE(request.find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos) << request;
    EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), "a%20b=1%262%3D3&c=%93%FA");
}

TEST_F(W3ClientTest, PlainHttpOnlyWhenTheMachineAllowsIt) {
    W3Client client;
    EXPECT_FALSE(client.connect("127.0.0.1", 8080, "user", kPassword, W3Client::HTTP, ""));
    // A connection type of 5 is refused, and so are host texts that carry a user part or a path,
    // even with HTTPS.
    EXPECT_FALSE(client.connect("127.0.0.1", 0, "", "", 5, ""));
    EXPECT_FALSE(client.connect("user@127.0.0.1", 0, "", "", W3Client::HTTPS, ""));
    EXPECT_FALSE(client.connect("127.0.0.1/x", 0, "", "", W3Client::HTTPS, ""));
    setPlainAllowed(true);
    EXPECT_TRUE(client.connect("127.0.0.1", 0, "user", kPassword, W3Client::HTTP, ""));
    // The trace covers the whole test, so the setting's name may come from the refused connect or
    // from the allowed one.
    EXPECT_NE(trace_.find("AllowPlainHttp"), std::string::npos);
    client.close();
}

}  // namespace
