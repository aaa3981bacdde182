// The file list on screen: six rows with boxes, label marks and type icons, sorted descending by
// header clicks through the X server, against the reference picture; a box clicked in a
// selection of three marks all three in one macro; the wheel fills the rows it brings into view.
#include "../support/FileListWindow.h"

#include <tarrow/Edition.h>

#include <testkit/uidriver.h>

#include <tarrow/Command.h>

namespace ui = rz::test::ui;

namespace {

using tarrow_test::Ran;

class FileListOnScreen : public tarrow_test::FileListWindow {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        FileListWindow::SetUp();
        frame->MoveWindow(20, 20, 420, 190);
        list->MoveWindow(0, 0, 400, 150);
        list->SetFont(CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
        ui::pumpUntilIdle();
    }
    // The header's point over column `column`.
    POINT headerPoint(int column) {
        CRect r;
        list->GetHeaderCtrl()->GetItemRect(column, &r);
        return POINT{r.left + r.Width() / 2, r.top + r.Height() / 2};
    }
    // The list's point over the check box of the row.
    POINT boxPoint(int row) {
        CRect icon;
        list->GetItemRect(row, &icon, LVIR_ICON);
        CRect bounds;
        list->GetItemRect(row, &bounds, LVIR_BOUNDS);
        return POINT{bounds.left + 8, (bounds.top + bounds.bottom) / 2};
    }
};

TEST_F(FileListOnScreen, SixRowsSortedDescendingLookAsTheyShould) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the general edition's columns (the client's: filewindow_client.png)";
    std::vector<IRoroz*> rows;
    for (int i = 0; i < 6; ++i) {
        // records of delivered files, so that the type column shows their files' icons
        const std::map<std::string, std::string> values{{"A", std::to_string(i * 7 % 6)}, {"B", "1"}, {"T", "記録" + std::to_string(i)}};
        IRoroz* r = make(tarrow_test::kRecord, ROLE_XMLDATA | ROLE_RELATE | ROLE_INSPECTIONINFO | ROLE_REALFILE, "R", &values);
        const std::string path = rz::join(folder, "R" + std::to_string(i) + (i % 2 ? ".PDF" : ".XML"));
        rz::test::writeFile(path, "x");
        dynamic_cast<RorozRealFile&>(r->getRole(ROLE_REALFILE)).setPath(path);
        auto& info = dynamic_cast<RorozInspectionInfo&>(r->getRole(ROLE_INSPECTIONINFO));
        if (i % 3 == 0) info.setLabelInfo("付箋");
        if (i % 2 == 0) info.setExistRedInfo(true);
        info.setInspectionFlag(i % 2 == 1);
        rows.push_back(r);
    }
    listNode(rows);
    subject->setSortDirection(SORT_NONE);
    for (int click = 0; click < 2; ++click) {
        ui::click(list->GetHeaderCtrl()->GetSafeHwnd(), headerPoint(3));
        ui::pumpUntilIdle(700);  // longer than a double click
    }
    ASSERT_EQ(subject->getSortDirection(), SORT_DESCENDING);
    EXPECT_EQ(list->GetItemText(0, 3), "5");
    list->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ui::pumpUntilIdle();
    EXPECT_TRUE(ui::matchesReference(ui::capture(frame->GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/filelist.png"));
}

TEST_F(FileListOnScreen, ABoxClickedInASelectionOfThreeMarksThemInOneMacro) {
    std::vector<IRoroz*> files;
    for (int i = 0; i < 5; ++i) files.push_back(realFile("F" + std::to_string(i) + ".PDF", 10));
    listNode(files);
    select({1, 2, 3});
    ui::pumpUntilIdle();
    recorder->ran_.clear();
    ui::click(list->GetSafeHwnd(), boxPoint(2));
    ui::pumpUntilIdle();
    std::vector<Ran> marks = ranOf(Command::CheckItem);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].macroCount, 3u);
    for (int row = 1; row <= 3; ++row) EXPECT_TRUE(list->GetCheck(row)) << row;
    EXPECT_FALSE(list->GetCheck(0));
}

TEST_F(FileListOnScreen, TheWheelFillsTheRowsItBringsIntoView) {
    std::vector<IRoroz*> files;
    for (int i = 0; i < 80; ++i) files.push_back(make(tarrow_test::kFile, ROLE_REALFILE | ROLE_INSPECTIONINFO, "F" + std::to_string(i)));
    listNode(files);
    const int page = list->GetCountPerPage();
    ASSERT_GT(page, 2);
    EXPECT_FALSE(filled(2 * page + 3));
    list->SetFocus();  // the wheel turns the focused window
    ui::pumpUntilIdle();
    for (int turn = 0; turn < 6 && list->GetTopIndex() < page + 3; ++turn) {
        ui::wheel(list->GetSafeHwnd(), POINT{100, 60}, -3);
        ui::pumpUntilIdle();
    }
    ASSERT_GT(list->GetTopIndex(), page);
    const int top = list->GetTopIndex();
    for (int row = top; row < std::min(top + page, 80); ++row) EXPECT_TRUE(filled(row)) << row;
}

}  // namespace
