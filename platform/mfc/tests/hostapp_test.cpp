// The host interface is found on the application object that implements it, with every flag at
// its default.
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

TEST(HostApp, TheWizardSettingsStartAtTheirDefaults) {
    HostedApp app;
    EXPECT_TRUE(app.holdSpecSelect());
    EXPECT_TRUE(app.holdCheckSelect());
    EXPECT_FALSE(app.specAutoSelect());
    EXPECT_FALSE(app.specAutoSelected());
    EXPECT_TRUE(app.checkEnabled());
    EXPECT_TRUE(app.stayOpen());
    EXPECT_FALSE(app.keepWizardOpen());
    EXPECT_TRUE(app.industryList().empty());
    EXPECT_TRUE(app.departmentList().empty());
    EXPECT_TRUE(app.indexPresetDone());
    EXPECT_TRUE(app.indexPreset().empty());
    app.setHoldCheckSelect(false);
    app.setIndustryList({"土木工事"});
    EXPECT_FALSE(app.holdCheckSelect());
    EXPECT_TRUE(app.holdSpecSelect());
    EXPECT_EQ(app.industryList().size(), 1u);
}

}  // namespace
