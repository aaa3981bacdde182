// The text form of requests, and the addresses of local sockets.
#include <testkit/testkit.h>

#include <net/Request.h>
#include <net/RequestAnalyser.h>
#include <net/socket_address.h>

#include <win32/localsocket.h>

#include <memory>

namespace {

TEST(RequestAnalyser, TextsAndTheirRequests) {
    struct Case {
        const char* name;
        std::string text;
        bool valid;
        const char* code;
        std::string body;
    };
    const Case cases[] = {
        {"code and fields", "#FE#1\tC:/A.PDF\t\t", true, "#FE#", "1\tC:/A.PDF\t\t"},
        {"code alone", "#CE#", true, "#CE#", ""},
        {"three bytes", "#CE", false, "", ""},
        {"empty", "", false, "", ""},
        {"any four bytes count as a code", "abcdefg", true, "abcd", "efg"},
        {"double-byte body", "#FS#" + std::string("表/ソ.TXT"), true, "#FS#", std::string("表/ソ.TXT")},
    };
    RequestAnalyser analyser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Request> request(analyser.analyse(c.text));
        ASSERT_EQ(request != nullptr, c.valid);
        if (!request) continue;
        EXPECT_EQ(request->code, c.code);
        EXPECT_EQ(request->body, c.body);
        EXPECT_EQ(analyser.toText(request.get()), c.text);
    }
    std::unique_ptr<Request> made(analyser.makeRequest("#FS#", "/tmp/DPR1.tmp"));
    EXPECT_EQ(analyser.toText(made.get()), "#FS#/tmp/DPR1.tmp");
}

// A derived analyser that refuses a body gives no request and leaks nothing.
TEST(RequestAnalyser, ARefusedBodyGivesNoRequest) {
    struct Strict : RequestAnalyser {
        bool setBody(Request* request, const std::string& body) override {
            return body.empty() && RequestAnalyser::setBody(request, body);
        }
    } strict;
    EXPECT_EQ(strict.analyse("#CE#x"), nullptr);
    std::unique_ptr<Request> ok(strict.analyse("#CE#"));
    EXPECT_NE(ok, nullptr);
}

TEST(SocketAddress, PathsAndAnnouncedNames) {
    const std::string folder = "/run/user/1000/MorphexAbC123";
    struct Case {
        const char* name;
        std::string announced;
        std::string expected;
    };
    const Case cases[] = {
        {"plain name", "worker.sock", folder + "/worker.sock"},
        {"double-byte name", std::string("変換.sock"), folder + "/" + std::string("変換.sock")},
        {"folder part", "../client.sock", ""},
        {"absolute", "/tmp/evil.sock", ""},
        {"dot", ".", ""},
        {"dot dot", "..", ""},
        {"empty", "", ""},
        {"tab", "a\tb", ""},
        {"line end", "a.sock\r\n", ""},
        {"zero byte", std::string("a\0b", 3), ""},
        {"too long for a socket", std::string(rz::maxLocalSocketPath(), 'x'), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(network::socket_address::inFolder(folder, c.announced).path(), c.expected);
    }
    EXPECT_TRUE(network::socket_address::parse("relative.sock").empty());
    EXPECT_TRUE(network::socket_address::parse("").empty());
    EXPECT_EQ(network::socket_address::parse(folder + "/c.sock").path(), folder + "/c.sock");
    EXPECT_TRUE(network::socket_address::parse("/" + std::string(rz::maxLocalSocketPath(), 'x')).empty());
}

}  // namespace
