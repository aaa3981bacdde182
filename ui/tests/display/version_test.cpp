// The version dialog on screen, filled as the Help menu's version command fills it: the title and
// product lines, the maker's line, the version read from the product's machine key when it
// opens and two guideline entries. Its picture is the reference one.
#include <sabrel/VersionView.h>

#include <brume/CRegistryKey.h>

#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/modal.h>

#include <gtest/gtest.h>

namespace ui = rz::test::ui;

namespace {

TEST(VersionOnScreen, TheFilledDialogIsTheReferencePicture) {
    ASSERT_TRUE(ui::startScreen());
    const char* const key = "SOFTWARE\\Orvane\\Tamsk\\Rillow\\OrderVesk";
    CRegistryKey(HKEY_LOCAL_MACHINE).CreateOrOpenKey(key).SetValue("Version", "1.0.0");
    CVersionView::m_specList.clear();
    CVersionView::setSpecData("国土交通省 土木設計業務等の電子納品要領(案)", "2008/05");
    CVersionView::setSpecData("国土交通省 CAD製図基準", "2017/03");
    CVersionView view("", 0);
    view.setValue(CVersionView::VT_TITLE, "Rillow 電子納品 発注者版のバージョン情報");
    view.setValue(CVersionView::VT_PRODUCT, "Rillow 電子納品 発注者版");
    view.setValue(CVersionView::VT_MAKER, "Orvane");
    view.setValue(CVersionView::VT_VERSION, HKEY_LOCAL_MACHINE, key, "Version");
    std::string version, caption;
    ui::driveModal({[&](HWND dialog) {
        ui::pumpUntilIdle();
        char text[64] = {};
        GetDlgItemText(dialog, CVersionView::kLineBase + CVersionView::VT_VERSION, text, sizeof text);
        version = text;
        GetWindowText(dialog, text, sizeof text);
        caption = text;
        EXPECT_TRUE(ui::matchesReference(ui::capture(dialog), std::string(ROROZ_TEST_SOURCE_DIR) + "/references/version.png"));
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    }});
    EXPECT_EQ(view.DoModal(), IDOK);
    rz::setModalHook(nullptr);
    EXPECT_EQ(version, "1.0.0");
    EXPECT_EQ(caption, "Rillow 電子納品 発注者版のバージョン情報");
    CVersionView::m_specList.clear();
}

}  // namespace
