// The web view class: which pages it lets through and what it records of them. On screen the
// same checks guard WebKit's loads (see the display tests).
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/display.h>
#include <win32/window.h>

#include <string>

namespace ui = rz::test::ui;

namespace {

class WebView : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.view);
        root = rz::test::makeTempDir("pages");
        outside = rz::test::makeTempDir("outside");
        rz::test::writeFile(root + "/a.html", "<title>A</title>");
        rz::test::writeFile(outside + "/b.html", "<title>B</title>");
        rz::display::setWebRoots({root}, {});
    }
    void TearDown() override { rz::display::setWebRoots({}, {}); }

    ui::WebViewHost host{WS_POPUP};
    std::string root, outside;
};

TEST_F(WebView, ShowsPagesUnderItsRootsOnly) {
    const std::string page = root + "/a.html";
    struct Case {
        std::string asked;
        bool allowed;
    } cases[] = {
        {page, true},
        {"rzfile://" + page, true},
        {"about:blank", true},
        {root + "/../" + outside.substr(outside.rfind('/') + 1) + "/b.html", false},
        {"rzfile://" + root + "/%2E%2E/x.html", false},
        {outside + "/b.html", false},
        {"http://127.0.0.1/", false},
        {"file://" + page, false},
        {root + "/missing.html", false},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(host.navigate(c.asked), c.allowed ? TRUE : FALSE) << c.asked;
        ASSERT_EQ(host.notes.size(), 1u) << c.asked;
        EXPECT_EQ(host.notes[0], c.allowed ? RZWVN_LOADED : RZWVN_REFUSED) << c.asked;
        if (c.allowed) expected.push_back(c.asked == "about:blank" ? c.asked : "rzfile://" + page);
    }
    EXPECT_EQ(rz::display::webNavigations(host.view), expected);
    char uri[512] = {0};
    SendMessage(host.view, RZWV_GETURI, sizeof uri, reinterpret_cast<LPARAM>(uri));
    EXPECT_STREQ(uri, "about:blank");
}

}  // namespace
