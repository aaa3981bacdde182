// Web views on screen: delivered pages run no scripts and reach nothing outside our scheme; pages
// under a script root run theirs; a link out is refused.
#include <testkit/LoopbackListener.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/display.h>
#include <win32/window.h>

#include <memory>
#include <string>

namespace ui = rz::test::ui;

namespace {

class WebViewOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(listener.ok());
        ASSERT_TRUE(screen);
        host = std::make_unique<ui::WebViewHost>(WS_OVERLAPPEDWINDOW);
        ASSERT_TRUE(host->view);
        ShowWindow(host->parent, SW_SHOW);
        delivered = rz::test::makeTempDir("delivered");
        master = rz::test::makeTempDir("master");
        rz::display::setWebRoots({delivered}, {master});
    }
    void TearDown() override {
        host.reset();
        ui::pumpUntilIdle();
        rz::display::setWebRoots({}, {});
    }
    // Loads the page and waits for its end (loaded or refused); the title it then has.
    std::string show(const std::string& path) {
        host->navigate(path);
        ui::pumpUntil([this] { return host->noted(RZWVN_LOADED) || host->noted(RZWVN_REFUSED); }, 15000);
        ui::pumpUntilIdle(200);
        char title[256] = {0};
        SendMessage(host->view, RZWV_GETTITLE, sizeof title, reinterpret_cast<LPARAM>(title));
        return title;
    }
    std::string page(const std::string& body) const {
        return "<html><head><title>A</title></head><body>" + body + "</body></html>";
    }

    ::testing::AssertionResult screen = ui::startScreen();
    LoopbackListener listener;
    std::unique_ptr<ui::WebViewHost> host;
    std::string delivered, master;
};

TEST_F(WebViewOnScreen, DeliveredPagesRunNoScriptAndReachNothing) {
    const std::string file = delivered + "/page.html";
    rz::test::writeFile(file, page("<script>document.title = 'B';</script><img src=\"" + listener.url("/x.png") +
                                   "\"><link rel=\"stylesheet\" href=\"" + listener.url("/s.css") + "\">"));
    EXPECT_EQ(show(file), "A");
    EXPECT_TRUE(listener.nobodyConnected());
}

TEST_F(WebViewOnScreen, PagesOfTheMasterRunTheirScripts) {
    const std::string file = master + "/page.html";
    rz::test::writeFile(file, page("<script>document.title = 'B';</script>"));
    EXPECT_EQ(show(file), "B");
}

TEST_F(WebViewOnScreen, ALinkOutIsRefused) {
    const std::string file = delivered + "/out.html";
    rz::test::writeFile(file, "<html><head><meta http-equiv=\"refresh\" content=\"0; url=" + listener.url("/") +
                                  "\"><title>A</title></head></html>");
    show(file);
    ui::pumpUntil([this] { return host->noted(RZWVN_REFUSED); }, 5000);
    EXPECT_TRUE(host->noted(RZWVN_REFUSED));
    EXPECT_TRUE(listener.nobodyConnected());
}

}  // namespace
