// A revised drawing added in the register on screen: 修正図面追加 over the first row, the question
// answered Yes, and the open dialog with its comment field below the list against its reference
// picture and a full repaint; the revised file's path typed and OK, and the old file comes back as
// a grey row.
#include "../support/RegisterModel.h"
#include "../support/RevisionCommands.h"

#include "COpenFileDialog.h"

#include <brume/MasterItem.h>

#include <testkit/uidriver.h>
#include <win32/commdlg.h>

#include <gtest/gtest.h>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

const UINT kAddRevision = 1055;
const long kGrey = 0xC0C0C0;

class RevisionOnScreen : public Register {
public:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        Register::SetUp();
        drop(MANAGER_COMMAND_FACTORY);
        auto* commands = new RevisionCommands(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        commands->makeCopy = copyMaker(product, dmObjects, dmTree);
        tarrowFactory = commands;
        add(MANAGER_COMMAND_FACTORY, commands);
    }
};

TEST_F(RevisionOnScreen, TheRevisionDialogShowsItsCommentAndTheOldFileTurnsGrey) {
    IRoroz* first = drawing("C0PL0010.P21", {{"図面名", "平面図"}, {"ライフサイクル", "C"}, {"整理番号", "0"},
                                             {"図面種類", "PL"}, {"図面番号", "1"}, {"改訂履歴", "0"},
                                             {"図面ファイル名", "C0PL0010.P21"}});
    drawing("C0PL0020.P21", {{"図面名", "縦断図"}, {"ライフサイクル", "C"}, {"整理番号", "0"}, {"図面種類", "PL"},
                             {"図面番号", "2"}, {"改訂履歴", "0"}, {"図面ファイル名", "C0PL0020.P21"}});
    const std::string disk = rz::test::makeTempDir("revisiondisk");
    work->getProperties().setProperty("TempPathDisk1", MasterItem(disk));
    const std::string folder = rz::test::makeTempDir("revisionshown");
    const std::string revised = rz::join(folder, "D0PL001A.P21");
    rz::test::writeFile(revised, "new");
    sheet.insertReached(12);
    CHacchuzuXmlViewDlgEx* dlg = openDialog();
    ASSERT_NE(dlg, nullptr);
    dlg->ShowWindow(SW_RESTORE);
    ui::pumpUntilIdle();
    CVSFlexGrid& grid = dlg->m_grid;
    for (long r = 1; r < grid.GetRows(); ++r) grid.SetIsSelected(r, r == 1 ? TRUE : FALSE);

    bool whole = false;
    std::string comment;
    ui::driveModal({
        [&](HWND d) {
            // into the folder of the revised file: the list shows it alone
            SetDlgItemText(d, RZ_OFN_NAME, folder.c_str());
            SendMessage(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        },
        [&](HWND d) {
            // the temporary folder's name changes from run to run
            SetDlgItemText(d, RZ_OFN_FOLDER, "/media/drawings");
            ui::pumpUntilIdle();
            EXPECT_TRUE(ui::matchesReference(ui::capture(d),
                                             std::string(ROROZ_TEST_SOURCE_DIR) + "/references/revision_dialog.png"));
            whole = ui::matchesFullRepaint(d, "revision dialog");
            char text[128] = {};
            GetDlgItemText(GetDlgItem(d, RZ_OFN_CHILD), COpenFileDialog::IDC_COMMENT, text, sizeof text);
            comment = text;
            SetDlgItemText(d, RZ_OFN_NAME, revised.c_str());
            SendMessage(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        },
    });
    scriptBoxes({IDYES, IDOK});
    CWnd* button = dlg->GetDlgItem(kAddRevision);
    ASSERT_NE(button, nullptr);
    ui::click(button->GetSafeHwnd(), POINT{8, 8});
    ui::pumpUntilIdle();
    EXPECT_TRUE(whole);
    EXPECT_EQ(comment, "第○○回設計変更により抹消");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "\"C0PL0010.P21\"は\"C0PL001Z.P21\"(破棄図面)としてファイル名を変更しました。");
    EXPECT_EQ(getRole<RorozRealFile>(first, ROLE_REALFILE)->getPath(), revised);
    ASSERT_EQ(grid.GetRows(), 4);
    long greyRows = 0;
    for (long r = 1; r < grid.GetRows(); ++r)
        if (grid.GetCell(rz::grid::kCellForeColor, r, 2, r, 2).deref().asLong() == kGrey) ++greyRows;
    EXPECT_EQ(greyRows, 1);
    EXPECT_TRUE(ui::matchesFullRepaint(dlg->GetSafeHwnd(), "register with a revision"));
}

}  // namespace
