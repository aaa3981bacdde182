// The output dialogs on screen after a real reading of the sample (../support/RealRead.h), each
// opened as the output menu opens it and the reference picture: the catalogue, where a click on
// an item's box unticks it and キャンセル closes it without writing anything, and the
// inspection-result list, where unticking the list disables its choices.
#include "../support/RealRead.h"
#include "../support/TestEdition.h"

#include <tarrow/Command.h>
#include <brume/CoreMain.h>
#include <mfc/checklistbox.h>
#include <testkit/uidriver.h>
#include <win32/listbox.h>
#include <win32/modal.h>
#include <win32/path.h>

#include <gtest/gtest.h>

#include <filesystem>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

TEST(CatalogueOnScreenAfterARealRead, TheDialogLooksAsItShould) {
    runRealReadChild("CatalogueOnScreenAfterARealReadChild.*");
}

TEST(CatalogueOnScreenAfterARealReadChild, TheDialogLooksAsItShould) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by CatalogueOnScreenAfterARealRead";
    ASSERT_TRUE(ui::startScreen());
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    ui::pumpUntilIdle();
    int before = -1, after = -1;
    ui::driveModal({[&](HWND dialog) {
        ui::pumpUntilIdle();
        EXPECT_TRUE(ui::matchesReference(ui::capture(dialog), std::string(ROROZ_TEST_SOURCE_DIR) + "/references/catalogue.png"));
        HWND list = GetDlgItem(dialog, 1037);
        auto* box = dynamic_cast<CCheckListBox*>(CWnd::FromHandle(list));
        ASSERT_NE(box, nullptr);
        RECT item{};
        SendMessage(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
        before = box->GetCheck(0);
        // the box is drawn at the item's left end
        ui::click(list, POINT{item.left + 6, (item.top + item.bottom) / 2});
        ui::pumpUntilIdle();
        after = box->GetCheck(0);
        PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
    }});
    EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::Catalogue, 0), 1);
    rz::setModalHook(nullptr);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    const std::string html = rz::join(CoreMain::getMasterPath(kProduct), "TEMP/MOKUROKU.HTML");
    EXPECT_FALSE(std::filesystem::exists(rz::osPath(html)));
}

TEST(InspectionListOnScreenAfterARealRead, TheDialogLooksAsItShould) {
    runRealReadChild("InspectionListOnScreenAfterARealReadChild.*");
}

TEST(InspectionListOnScreenAfterARealReadChild, TheDialogLooksAsItShould) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by InspectionListOnScreenAfterARealRead";
    ASSERT_TRUE(ui::startScreen());
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    ui::pumpUntilIdle();
    std::vector<int> enabled;
    ui::driveModal({[&](HWND dialog) {
        ui::pumpUntilIdle();
        EXPECT_TRUE(ui::matchesReference(ui::capture(dialog), std::string(ROROZ_TEST_SOURCE_DIR) + "/references/" + tarrow_test::editionPicture("inspectionlist")));
        HWND listAdd = GetDlgItem(dialog, 1013);
        RECT box{};
        GetClientRect(listAdd, &box);
        ui::click(listAdd, POINT{6, (box.top + box.bottom) / 2});
        ui::pumpUntilIdle();
        for (int id : {1013, 1014, 1015, 1016, 1017}) enabled.push_back(IsDlgButtonChecked(dialog, id) * 10 + IsWindowEnabled(GetDlgItem(dialog, id)));
        PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
    }});
    EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::InspectionOutput, 0), 1);
    rz::setModalHook(nullptr);
    // 1013 unticked, and with it its four choices disabled (1014, 1016 and 1017 keep their ticks)
    EXPECT_EQ(enabled, std::vector<int>({1, 10, 0, 10, 10}));
}

}  // namespace
