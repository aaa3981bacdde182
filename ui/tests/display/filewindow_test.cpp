// The file-list window on screen as command Command::ShowFileList builds it: in list mode against the reference
// picture; a right click through the X server shows the file menu on screen (its items against
// their picture), and its last item, 関連表示, clicked there, opens the related pane.
#include "../support/TestEdition.h"
#include "../support/FileListFrames.h"

#include <SplitterWndEx.h>
#include <FileListCtrl.h>

#include <testkit/uidriver.h>
#include <win32/menu.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace ui = rz::test::ui;

namespace {

class FileWindowOnScreen : public tarrow_test::FileListFrames {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        // the times of the files as the list shows them
        ::setenv("TZ", "UTC", 1);
        tzset();
        FileListFrames::SetUp();
        resources->setToolBar(1, 1, getExtension()->getModuleHandle());
        mainFrame->MoveWindow(20, 20, 560, 320);
        ui::pumpUntilIdle();
    }
};

// The first visible menu pop-up on screen, or null.
HWND shownPopup() {
    HWND popup = ui::findWindow("#32768", nullptr);
    return popup != nullptr && IsWindowVisible(popup) ? popup : nullptr;
}

TEST_F(FileWindowOnScreen, AListAndItsMenuOnScreen) {
    std::vector<IRoroz*> files;
    for (const char* name : {"DRAWING.P21", "REPORT.PDF", "PHOTO.JPG"}) {
        files.push_back(file(name));
        ASSERT_TRUE(rz::test::setFileTimes(rz::join(folder, name), 1711965600));  // 2024/04/01 10:00
    }
    listed(files);
    ASSERT_TRUE(show(10));
    auto* list = part<FileListCtrl>(10, 2);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemCount(), 3);
    ui::pumpUntilIdle();
    // the client edition's list: the icon column alone before the data, no check boxes
    EXPECT_TRUE(ui::matchesReference(ui::capture(mainFrame->GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/" +
                                         (tarrow::kClientEdition ? "filewindow_client.png" : "filewindow_list.png")));

    // one real file, no conversion: 印刷, separator, コピー, プレビュー, APP起動, 付箋, 関連表示 (the
    // client's 印刷, separator, APP起動, 関連表示)
    bool popupShown = false;
    ui::driveModal({[&](HWND) {
        HWND popup = shownPopup();
        popupShown = popup != nullptr;
        if (popup == nullptr) {
            EndMenu();
            return;
        }
        EXPECT_TRUE(ui::matchesReference(ui::capture(popup),
                                         std::string(ROROZ_TEST_SOURCE_DIR) + "/references/" +
                                             tarrow_test::editionPicture("filewindow_menu")));
        RECT client{};
        GetClientRect(popup, &client);
        ui::click(popup, POINT{client.right / 2, client.bottom - 12});
    }});
    CRect row;
    list->GetItemRect(1, &row, LVIR_BOUNDS);
    mainFrame->commands.clear();
    ui::click(list->GetSafeHwnd(), POINT{row.left + 30, row.CenterPoint().y}, ui::Button::Right);
    ASSERT_TRUE(ui::pumpUntil([&] { return !mainFrame->commands.empty(); }, 3000));
    ui::pumpUntilIdle();
    EXPECT_TRUE(popupShown) << "the menu was on screen";
    EXPECT_EQ(mainFrame->commands, (std::vector<unsigned int>{40999}));
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 1) << "the right click selected its row";
    EXPECT_FALSE(part<SplitterWndEx>(10, 0)->isSecondColumnHidden()) << "関連表示 opened the pane";
    EXPECT_EQ(shownPopup(), nullptr);
}

}  // namespace
