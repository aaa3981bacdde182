// The ordering-documents wizard's 特記仕様書 page: the files of the medium's 特記仕様書 folder
// with the names they get, adding within the limit of 359, moving and removing the
// selection as one macro each, the lazy filling of the rows and the files beyond the limit.
#include "support/TestEdition.h"
#include "support/SpecPageWizard.h"

#include <tarrow/DmSpecSelectPageController.h>
#include <tarrow/DmSpecSelectPageObserver.h>
#include <tarrow/DmSpecSelectPageSubject.h>

#include "CDmWizardPages.h"

#include <garnox/Properties.h>
#include <garnox/RorozRealFile.h>
#include <tholm/DmHierarchyManager.h>

#include <grid/VSFlexGrid.h>

#include <cctype>

using namespace tarrow_test;

namespace {

// The page exists while onPage runs its function, so what it shows is copied into these locals and
// compared after the page has gone.
TEST_F(SpecPage, AnEmptyFolderGuidesOnAndAddedFilesAreNumbered) {
    SKIP_IN_CLIENT_EDITION("its ordering-documents pages");
    std::string guidance;
    long emptyRows = 0;
    bool focusOnNext = false;
    std::vector<std::string> names, numbered;
    onPage([&](CDmSpecSelectPage& page, CVSFlexGrid& grid, DmSpecSelectPageController& controller,
               DmSpecSelectPageObserver& observer) {
        CString text;
        page.GetDlgItemText(1078, text);
        guidance = std::string(text);
        // The grid counts its heading row, so 1 means that no file is listed.
        emptyRows = grid.GetRows();
        // an empty list hands the focus to Next
        ::SetFocus(grid.GetSafeHwnd());
        // The focus was put on the grid just before, so finding it on Next afterwards is the work
        // of this call.
        EXPECT_TRUE(observer.updateList());
        focusOnNext = ::GetFocus() == ::GetDlgItem(sheet()->GetSafeHwnd(), 12324);
        // The files have to be chosen before onFileAppend is called, which then registers them in
        // this order.
        choose({file("特記仕様書.pdf"), file("特別仕様書.doc"), file("数量表.xls")});
        EXPECT_TRUE(controller.onFileAppend());
        names = column(grid, 0);
        numbered = column(grid, 1);
    });
    EXPECT_EQ(guidance,
              "特記仕様書、または特別仕様書を登録してください。\n特に必要でなければ「次へ」をクリックしてください。");
    EXPECT_EQ(emptyRows, 1);
    EXPECT_TRUE(focusOnNext);
    // One registration command for each file, not one for the whole choice.
    EXPECT_EQ(commands->count(Command::FileRegister), 3u);
    // The new name is built from the row number in two digits and the upper-cased extension of the
    // source: the second file, a .doc, becomes SPEC02.DOC.
    EXPECT_EQ(numbered, (std::vector<std::string>{"SPEC01.PDF", "SPEC02.DOC", "SPEC03.XLS"}));
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(inFolder().size(), 3u);
}

// The program holds a path as its upper-cased key; the page shows the path as the disk spells it.
TEST_F(SpecPage, ThePathColumnShowsTheFileAsTheDiskSpellsIt) {
    SKIP_IN_CLIENT_EDITION("its ordering-documents pages");
    // Mixed case matters here: the upper-cased key has to differ from the spelling on disk, or the
    // test would prove nothing. The assertion below makes sure of it.
    const std::string onDisk = file("Tokki_Shiyou.pdf");
    std::string key = onDisk;
    // The cast keeps the argument in the range toupper accepts; a byte of a Japanese path could
    // otherwise reach it as a negative number.
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ASSERT_NE(key, onDisk);
    // The entry is built by hand, without the page's own add: created, named, given the
    // upper-cased path and hung into the folder, all before the page opens and reads it.
    IRoroz* made = dmObjects->create(ROROZ_TYPE{product, DmSpecSelectPageSubject::kSpecKind, ROLE_REALFILE}, 0);
    made->setName("Tokki_Shiyou.pdf");
    // A cast to a reference throws if the role is of another type, so a wrong object can't slip
    // through as null.
    dynamic_cast<RorozRealFile&>(made->getRole(ROLE_REALFILE)).setPath(key);
    dmHierarchy->appendChild(made, spec->getTreeMainRef());
    std::vector<std::string> paths;
    onPage([&](CDmSpecSelectPage&, CVSFlexGrid& grid, DmSpecSelectPageController&, DmSpecSelectPageObserver&) {
        paths = column(grid, 2);
    });
    EXPECT_EQ(paths, (std::vector<std::string>{onDisk}));
}

TEST_F(SpecPage, AddingStaysWithinTheLimitAndNeedsTheWorkFolder) {
    SKIP_IN_CLIENT_EDITION("its ordering-documents pages");
    // 350 files leave room for nine more under the limit of 359.
    listed(350);
    std::vector<std::string> more;
    for (int i = 0; i < 10; ++i) more.push_back(file("ADD" + std::to_string(i) + ".pdf"));
    long rowsAfterNine = 0;
    onPage(
        [&](CDmSpecSelectPage&, CVSFlexGrid& grid, DmSpecSelectPageController& controller, DmSpecSelectPageObserver&) {
            choose(more);  // ten: one too many
            // 350 + 10 = 360 is over the limit, and the choice is refused as a whole: not even the
            // nine that would fit are registered.
            EXPECT_FALSE(controller.onFileAppend());
            EXPECT_EQ(commands->count(Command::FileRegister), 0u);
            choose(std::vector<std::string>(more.begin(), more.begin() + 9));
            // 350 + 9 = 359 reaches the limit exactly and is still accepted.
            EXPECT_TRUE(controller.onFileAppend());
            rowsAfterNine = grid.GetRows();
            // The work folder is now one that does not exist. The list is full as well, yet the
            // limit message is counted once in all, so the missing folder ends this call before
            // that message could appear again.
            dmWorkArea->getProperties().setProperty("TempPathDisk1", MasterItem(rz::join(work, "gone")));
            EXPECT_FALSE(controller.onFileAppend());
        });
    EXPECT_EQ(commands->count(Command::FileRegister), 9u);
    // 359 files and the heading row.
    EXPECT_EQ(rowsAfterNine, 360);
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "ファイル登録数の上限[359]を超えるファイル数が設定されました。"),
              1);
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(),
                         "作業フォルダが見つかりません。\nファイルの追加ができませんでした。\n作業フォルダ:[" +
                             rz::join(work, "gone") + "]"),
              1);
}

TEST_F(SpecPage, MovesAndRemovalsAsOneMacroEach) {
    SKIP_IN_CLIENT_EDITION("its ordering-documents pages");
    // The three calls together give five rows, SRC0001 to SRC0005, with the one .doc in row 3. The
    // differing extension makes a move visible in the numbered names too.
    listed(2, "pdf");
    listed(1, "doc", 3);
    listed(2, "pdf", 4);
    std::vector<std::string> afterUp, afterUpNames, afterDown, afterRemove;
    onPage(
        [&](CDmSpecSelectPage&, CVSFlexGrid& grid, DmSpecSelectPageController& controller, DmSpecSelectPageObserver&) {
            // row 3 up before row 2: the numbered names stay in row order, their extensions move
            grid.Select(3, 0, 3, 0);
            // Rows 2 and 3 change places. The numbers belong to the rows, so SPEC02.pdf and
            // SPEC03.doc turn into SPEC02.doc and SPEC03.pdf.
            EXPECT_TRUE(controller.onMoveUp());
            afterUp = column(grid, 1);
            afterUpNames = column(grid, 0);
            // the second-to-last moved down goes to the end
            grid.Select(4, 0, 4, 0);
            // Row 4 is the last but one, so its file has to land behind the final row; afterwards
            // SRC0005 stands before SRC0004.
            EXPECT_TRUE(controller.onMoveDown());
            afterDown = column(grid, 0);
            // the first row cannot go up
            grid.Select(1, 0, 2, 0);
            // The selection covers rows 1 and 2. Row 2 could move by itself, but the first row
            // stops the whole selection and a message says so.
            EXPECT_FALSE(controller.onMoveUp());
            // rows 5 up to 2 removed, the file on disk stays
            answers = {IDYES};
            // The selection is given from bottom to top, so the removal has to cope with a start
            // row greater than its end row. The answer to its question is set beforehand.
            grid.Select(5, 0, 2, 0);
            EXPECT_TRUE(controller.onFileRemove());
            afterRemove = column(grid, 0);
        });
    // Two moves were carried out; the refused one adds no command.
    EXPECT_EQ(commands->count(Command::FileMove), 2u);
    EXPECT_EQ(afterUpNames,
              (std::vector<std::string>{"SRC0001.pdf", "SRC0003.doc", "SRC0002.pdf", "SRC0004.pdf", "SRC0005.pdf"}));
    EXPECT_EQ(afterUp,
              (std::vector<std::string>{"SPEC01.pdf", "SPEC02.doc", "SPEC03.pdf", "SPEC04.pdf", "SPEC05.pdf"}));
    EXPECT_EQ(afterDown,
              (std::vector<std::string>{"SRC0001.pdf", "SRC0003.doc", "SRC0002.pdf", "SRC0005.pdf", "SRC0004.pdf"}));
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "これ以上選択行を上に移動できません。"), 1);
    EXPECT_EQ(afterRemove, (std::vector<std::string>{"SRC0001.pdf"}));
    // The folder's contents have to agree with what the grid shows after the removal.
    EXPECT_EQ(inFolder(), (std::vector<std::string>{"SRC0001.pdf"}));
    // Rows 2 to 5 make four remove commands, one for each file.
    EXPECT_EQ(commands->count(Command::FileRemove), 4u);
}

TEST_F(SpecPage, RowsFillAsTheyScrollIntoViewAndFilesBeyondTheLimitAreIgnored) {
    SKIP_IN_CLIENT_EDITION("its ordering-documents pages");
    // One more than the limit of 359, the smallest number that brings up the message about ignored
    // files.
    listed(360);
    long rows = 0, loaded = 0, span = 0;
    std::string message, firstUnfilled, afterScroll;
    onPage([&](CDmSpecSelectPage& page, CVSFlexGrid& grid, DmSpecSelectPageController& controller,
               DmSpecSelectPageObserver& observer) {
        rows = grid.GetRows();
        // Read before any scrolling, so it tells how far the rows are filled when the page opens.
        loaded = observer.lastLoadedRow();
        // The distance between the first and last visible row, one less than the number of rows in
        // view. It depends on the grid's size, so the expectations are worked out from it.
        span = grid.GetBottomRow() - grid.GetTopRow();
        CString text;
        page.GetDlgItemText(1094, text);
        message = std::string(text);
        firstUnfilled = std::string(grid.GetTextMatrix(loaded + 1, 0));
        // Scrolls close enough to the end of the filled rows that the view reaches past them. With
        // a span of 10 and 16 rows loaded it goes to row 12; row 17 was blank before, and row 26
        // must be filled afterwards.
        controller.scrollList(loaded - span / 2 + 1, true);
        afterScroll = std::string(grid.GetTextMatrix(loaded + span, 0));
    });
    // 359 files and the heading row; the 360th file gets no row.
    EXPECT_EQ(rows, 360);
    EXPECT_EQ(message, "最大登録数を超える分のファイルは無視されました。");
    // One and a half views and one row, rounded down: a span of 10 gives 10 + 5 + 1 = 16, a span
    // of 11 gives 17.5 and so 17.
    EXPECT_EQ(loaded, static_cast<long>(span + span / 2.0 + 1));
    EXPECT_EQ(firstUnfilled, "");
    EXPECT_FALSE(afterScroll.empty());
}

}  // namespace
