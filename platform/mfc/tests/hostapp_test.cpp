// The host interface is found on the application object that implements it, with every flag clear.
#include <mfc/hostapp.h>
#include <mfc/winapp.h>
#include <testkit/testkit.h>

namespace {

class HostedApp : public CWinApp, public CHostApp {
public:
    HostedApp() : CWinApp("Hosted") {}
};

TEST(HostApp, FoundOnlyOnAnApplicationObjectThatImplementsIt) {
    EXPECT_EQ(AfxGetHostApp(), nullptr);
    {
        CWinApp plain("Plain");
        EXPECT_EQ(AfxGetHostApp(), nullptr);
    }
    HostedApp app;
    CHostApp* host = AfxGetHostApp();
    ASSERT_EQ(host, static_cast<CHostApp*>(&app));
    EXPECT_FALSE(host->firstPassDone());
    EXPECT_FALSE(host->keepRegistrySettings());
    EXPECT_FALSE(host->keepRegistryConversion());
    EXPECT_FALSE(host->keepMakerFolder());
    EXPECT_FALSE(host->keepProductFolder());
    EXPECT_FALSE(host->keepSettingsFolder());

    // Each setter reaches its own flag only.
    app.setKeepProductFolder(true);
    app.setFirstPassDone(true);
    EXPECT_TRUE(host->keepProductFolder());
    EXPECT_TRUE(host->firstPassDone());
    EXPECT_FALSE(host->keepMakerFolder());
    EXPECT_FALSE(host->keepSettingsFolder());
}

}  // namespace
