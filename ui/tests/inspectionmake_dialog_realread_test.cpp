// The inspection-document dialog on a real reading without the data check (support/RealRead.h):
// offered once the sample is read, it lists the sample's management files with their tabs and
// items; an item unticked in the grid and 出力 with an own catalogue name build the inspection
// view on a worker, write the element master and the catalogue without that item and open it;
// キャンセル after a change asks whether to save, and each answer does what it says; the move
// buttons, すべて選択 and 初期設定に戻す change the grid and the master as they say; a catalogue that
// cannot be written is said once and leaves 出力 disabled; closing while the view is built stops it.
#include "support/OutputDialogs.h"
#include "support/RealRead.h"

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/InspectionMakeSubject.h>
#include <tarrow/InspectionMakeWndController.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>

#include <brume/CoreMain.h>
#include <brume/MasterCopy.h>
#include <fennix/CommandParameter.h>
#include <fennix/MVC_Type.h>
#include <fennix/Observer.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <grid/VSFlexGrid.h>
#include <grid/grid.h>
#include <testkit/uidriver.h>
#include <win32/commdlg.h>
#include <win32/listview.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/shellapi.h>
#include <win32/tab.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

// A snapshot of what the dialog shows, copied out of its controls so that it can be compared after
// the dialog has ended. items and checks run in step: index i of both belongs to grid row i + 1,
// because row 0 is the header.
struct Shown {
    std::vector<std::string> files;
    std::vector<std::string> tabs;
    std::vector<std::string> items;  // the grid's names under the header
    std::vector<long> checks;
};

// Reads the live controls, so it must run inside a modal handler while the dialog exists. The list
// and the grid are tested in their loop conditions: a control that is not of the expected class
// leaves its vectors empty, and the comparison in the test then fails instead of the helper.
Shown shown(HWND dialog) {
    Shown s;
    auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandle(GetDlgItem(dialog, 1018)));
    for (int i = 0; list != nullptr && i < list->GetItemCount(); ++i)
        s.files.push_back(std::string(list->GetItemText(i, 0)));
    HWND tab = GetDlgItem(dialog, 1014);
    const int tabs = static_cast<int>(SendMessage(tab, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < tabs; ++i) {
        // The buffer is new and zeroed on each pass, so a tab that gives no text is recorded as an
        // empty string and not as the caption of the tab before it.
        char text[256] = {};
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessage(tab, TCM_GETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        s.tabs.push_back(text);
    }
    auto* grid = dynamic_cast<CVSFlexGrid*>(CWnd::FromHandle(GetDlgItem(dialog, 1045)));
    // Starts at 1 to leave out the header. Column 1 holds the item's name, column 0 its check
    // state.
    for (long r = 1; grid != nullptr && r < grid->GetRows(); ++r) {
        s.items.push_back(std::string(grid->GetTextMatrix(r, 1)));
        s.checks.push_back(grid->GetCell(rz::grid::kCellChecked, r, 0, r, 0).asLong());
    }
    return s;
}

// Dereferences the cast directly, so the dialog must be open and hold the grid; shown() is the
// reader that tolerates a grid that is not there.
CVSFlexGrid& gridOf(HWND dialog) { return *dynamic_cast<CVSFlexGrid*>(CWnd::FromHandle(GetDlgItem(dialog, 1045))); }

// A real click on the check cell of the row.
void clickCheck(HWND dialog, long row) {
    CVSFlexGrid& grid = gridOf(dialog);
    // The order matters: the row is scrolled into view and made current first, because the left
    // and top read below are those of the current cell.
    grid.ShowCell(row, 0);
    grid.SetRow(row);
    grid.SetCol(0);
    // The grid gives the position in twips; 1440 twips to the inch at 96 pixels to the inch make
    // 15 twips a pixel. A cell left of 300 becomes 20, and the click goes to 26: the 6 extra
    // pixels put it inside the cell and not on its border.
    const long left = grid.InvokeHelper(rz::grid::kCellLeft).asLong() / 15;
    const long top = grid.InvokeHelper(rz::grid::kCellTop).asLong() / 15;
    ui::click(grid.GetSafeHwnd(), POINT{static_cast<LONG>(left + 6), static_cast<LONG>(top + 6)});
    ui::pumpUntilIdle();
}

// The subject belongs to the window type, not to the caller. The cast gives null when the window
// type has no subject or one of another class.
InspectionMakeSubject* subjectOf(RealReadFrame& real) {
    return dynamic_cast<InspectionMakeSubject*>(real.windows->getWndType(53, 0).mvc.subject);
}

// The first row of a shown item that is not fixed; 0 without one.
long shownRow(RealReadFrame& real, const Shown& s) {
    // Goes through the names on the screen and looks each up in the current section's item list,
    // so the result is a grid row and not a place in the list. With a first item whose show value
    // is not 1 and a second whose value is 1, index 1 gives row 2. Row 0 is the header and so is
    // free to mean that nothing was found.
    InspectionMakeSubject* subject = subjectOf(real);
    unsigned int section = 0;
    if (subject == nullptr || !subject->currentSection(section)) return 0;
    InspectItemDataList* items = subject->getItemDataListMap().get(section);
    for (size_t i = 0; items != nullptr && i < s.items.size(); ++i) {
        InspectItemData* item = items->find(s.items[i]);
        if (item != nullptr && item->getShow() == 1) return static_cast<long>(i + 1);
    }
    return 0;
}

// The show flag the element master's record of the item holds; empty without a record.
std::string showFlag(const std::string& master, const std::string& item) {
    // The flag is searched from the item's name onwards and has to come before the end of the same
    // record. Without that limit a record that lacks the flag would return the flag of the next
    // record. A record with <表示フラグ>0</表示フラグ> gives "0".
    const size_t at = master.find("<項目名>" + item + "</項目名>");
    if (at == std::string::npos) return std::string();
    const size_t flag = master.find("<表示フラグ>", at), end = master.find("</elementdata>", at);
    if (flag == std::string::npos || flag > end) return std::string();
    const size_t from = flag + std::string("<表示フラグ>").size();
    return master.substr(from, master.find('<', from) - from);
}

bool viewBuilt() {
    // A view that is registered but not yet created counts as not built, just like one that is
    // missing.
    ViewHierarchy* view =
        brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY).getView(ViewHierarchy::INSPECTION_VIEW);
    return view != nullptr && view->isCreate();
}

TEST(RealRead, TheInspectionDocumentDialogBuildsTheViewAndTheCatalogue) {
    // The second argument names the sample that the child reads; the partner tests that leave it
    // out take the default sample.
    runRealReadChild("RealReadChild.TheInspectionDocumentDialogBuildsTheViewAndTheCatalogue", "design_h20_05_findings");
}

TEST(RealReadChild, TheInspectionDocumentDialogBuildsTheViewAndTheCatalogue) {
    // Without the variable there is no medium to read, so a plain run of all tests passes over
    // this body and it does its work only when its RealRead partner starts it.
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    EXPECT_FALSE(isCommandAvailable(MenuCommand::InspectionMake)) << "nothing read yet";
    // Read without the data check, which leaves the inspection view unbuilt, as the assertion
    // below confirms. The first 出力 therefore has to build the view itself; after a plain read()
    // the view is already there.
    ASSERT_TRUE(real.read(false));
    ASSERT_TRUE(isCommandAvailable(MenuCommand::InspectionMake));
    EXPECT_FALSE(isCommandAvailable(MenuCommand::Catalogue)) << "no inspection view yet";
    ASSERT_FALSE(viewBuilt());
    const HWND main = real.frame->GetSafeHwnd();

    // an item of the report's first tab unticked, 1010 ticked, 出力, the HTML filter chosen
    const std::string folder = rz::test::makeTempDir("documents");
    // Emptied before each run of the dialog, since both the waiting loop and the count of opens
    // below must see only what this run opened.
    rz::shell::clearRecordedOpens();
    Shown before, after;
    std::string unticked, elementPath;
    // The handlers take the dialogs in the order they appear: first the inspection dialog, then
    // the Save As dialog it opens. They have to be given before the command is sent, because
    // SendMessage does not return to this code while the modal dialog is being shown.
    ui::driveModal({[&](HWND d) {
                        ui::pumpUntilIdle();
                        before = shown(d);
                        const long row = shownRow(real, before);
                        ASSERT_GT(row, 0) << "a shown item that may be unticked";
                        unticked = before.items[static_cast<size_t>(row - 1)];
                        clickCheck(d, row);
                        after = shown(d);
                        InspectionMakeSubject* subject = subjectOf(real);
                        ASSERT_NE(subject, nullptr);
                        // Asked for while the dialog is open, as the path depends on the rule of
                        // the management file selected at this moment.
                        elementPath = FileDataList::elementMasterPath(subject->getRule());
                        // CheckDlgButton only sets the mark and notifies nobody; the click posted
                        // after it is what tells the dialog. The click on 1015 is posted too, so
                        // that this handler can return before Save As opens and the next handler
                        // takes over.
                        CheckDlgButton(d, 1010, BST_CHECKED);
                        postClick(d, 1010);
                        postClick(d, 1015);
                    },
                    [&](HWND d) { answerSaveAs(d, 1, folder + "/mokuroku.html"); }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::InspectionMake, 0), 1);
    // the dialog ends once the catalogue is opened
    for (int i = 0; i < 3000 && rz::shell::recordedOpens().empty(); ++i) {
        // Messages are handled during the wait, so that work finishing through the message queue
        // can go on. The limit is 3000 rounds of 10 ms, about 30 seconds of sleep; running out of
        // time shows as a wrong number of opens below.
        pump();
        Sleep(10);
    }
    // The handlers capture local variables by reference, so the hook is taken away once the dialog
    // is done and no later dialog is driven by them.
    rz::setModalHook(nullptr);
    EXPECT_EQ(before.files, std::vector<std::string>({"REPORT.XML", "PHOTO.XML"}));
    EXPECT_FALSE(before.tabs.empty());
    ASSERT_FALSE(before.items.empty());
    for (long check : before.checks) EXPECT_TRUE(check == rz::grid::kChecked || check == rz::grid::kUnchecked) << check;
    ASSERT_EQ(after.items, before.items);
    // The expected states are the old ones with the one item changed. From checked, checked,
    // unchecked with the first item clicked, the result must be unchecked, checked, unchecked; a
    // click that landed on another row fails here.
    std::vector<long> expected = before.checks;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (before.items[i] == unticked) expected[i] = rz::grid::kUnchecked;
    }
    EXPECT_EQ(after.checks, expected) << "only the clicked item changed";

    EXPECT_TRUE(viewBuilt());
    EXPECT_EQ(real.reading().getProperty("InspectCreate").toString(), "1");
    EXPECT_TRUE(isCommandAvailable(MenuCommand::Catalogue)) << "the inspection view is built";
    const std::vector<rz::shell::OpenRequest> opens = rz::shell::recordedOpens();
    ASSERT_EQ(opens.size(), 1u);
    // Save As was answered with mokuroku.html: the file name is expected in upper case, while the
    // folder keeps its spelling.
    EXPECT_EQ(opens[0].target, folder + "/MOKUROKU.HTML");
    ASSERT_TRUE(std::filesystem::exists(folder + "/MOKUROKU.HTML"));
    std::string err;
    EXPECT_EQ(xmllint({"--html", folder + "/MOKUROKU.HTML"}, err), 0) << err;
    const std::string html = rz::test::readFile(folder + "/MOKUROKU.HTML");
    EXPECT_NE(html.find("<h3>報告書管理ファイル</h3>"), std::string::npos);
    EXPECT_EQ(html.find("<th>" + unticked + "</th>"), std::string::npos) << "unticked: not a column";
    // without the file name its size and time go too: every row has its headings' cells
    const size_t table = html.find("<h3>報告書管理ファイル/報告書</h3>");
    ASSERT_NE(table, std::string::npos);
    // The first table row after the heading holds the column headings and the next one the first
    // file. Each is limited by its own closing tag, so cells of later rows are not counted.
    const size_t heads = html.find("<tr>", table), headsEnd = html.find("</tr>", heads);
    const size_t cells = html.find("<tr>", headsEnd), cellsEnd = html.find("</tr>", cells);
    // Counts how often the opening text of a tag begins between from and to. The tag is passed
    // without its closing bracket so that cells with attributes count as well; a row with three
    // headings gives 3, as the closing tags start with "</".
    const auto count = [&](const std::string& tag, size_t from, size_t to) {
        int n = 0;
        for (size_t at = html.find(tag, from); at != std::string::npos && at < to; at = html.find(tag, at + 1)) ++n;
        return n;
    };
    // Needed beside the comparison that follows, which two empty rows would also pass with 0 equal
    // to 0.
    EXPECT_GT(count("<th", heads, headsEnd), 0);
    EXPECT_EQ(count("<td", cells, cellsEnd), count("<th", heads, headsEnd)) << html.substr(heads, cellsEnd - heads);
    // An item left ticked must still be a column: the first item, or the second when the first is
    // the one unticked. This tells the removal of one column from the loss of all of them.
    EXPECT_NE(html.find("<th>" + before.items[before.items[0] == unticked ? 1 : 0] + "</th>"), std::string::npos);
    EXPECT_EQ(showFlag(rz::test::readFile(rz::osPath(elementPath)), unticked), "0");
    EXPECT_EQ(xmllint({rz::osPath(elementPath)}, err), 0) << err;

    // opened again: 1010 is still ticked; the XML filter and a name ending in .html give the XML
    // file with its style sheet beside it, and the XML file is opened; no inspection view is built
    rz::shell::clearRecordedOpens();
    // Neither the checked nor the unchecked value, so a handler that never ran cannot pass for
    // either state.
    int saveTicked = -1;
    ui::driveModal({[&](HWND d) {
                        ui::pumpUntilIdle();
                        // Read before this run touches the box, so the value can only come from
                        // what the previous run left behind.
                        saveTicked = IsDlgButtonChecked(d, 1010);
                        postClick(d, 1015);
                    },
                    [&](HWND d) { answerSaveAs(d, 2, folder + "/list.html"); }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::InspectionMake, 0), 1);
    for (int i = 0; i < 3000 && rz::shell::recordedOpens().empty(); ++i) {
        pump();
        Sleep(10);
    }
    rz::setModalHook(nullptr);
    EXPECT_EQ(saveTicked, BST_CHECKED);
    const std::vector<rz::shell::OpenRequest> xmlOpens = rz::shell::recordedOpens();
    ASSERT_EQ(xmlOpens.size(), 1u);
    // The chosen filter decides the format and the extension: list.html under the XML filter
    // becomes LIST.XML, and no LIST.HTML may appear beside it.
    EXPECT_EQ(xmlOpens[0].target, folder + "/LIST.XML");
    EXPECT_FALSE(std::filesystem::exists(folder + "/LIST.HTML"));
    ASSERT_TRUE(std::filesystem::exists(folder + "/MOKUROKU.XSL"));
    EXPECT_EQ(xmllint({folder + "/LIST.XML"}, err), 0) << err;
    // the style sheet's result is the catalogue, without the unticked column
    std::string transformed;
    // Runs the style sheet as a browser would, because the XML file alone does not show whether
    // the unticked column is missing from the page that the user sees.
    EXPECT_EQ(
        rz::test::runProcess({"/usr/bin/xsltproc", folder + "/MOKUROKU.XSL", folder + "/LIST.XML"}, transformed, err),
        0)
        << err;
    EXPECT_NE(transformed.find("<h3>報告書管理ファイル</h3>"), std::string::npos) << transformed.substr(0, 400);
    EXPECT_EQ(transformed.find("<th>" + unticked + "</th>"), std::string::npos);

    // the inspection-result list of a reading without the data check, as XML: the viewing
    // reading's style sheet beside it, and its result a page
    rz::shell::clearRecordedOpens();
    ui::driveModal({[&](HWND d) {
                        CheckDlgButton(d, 1010, BST_CHECKED);
                        postClick(d, 1010);
                        // Another dialog is open here: 1018 is clicked as a button, while in the
                        // inspection-document dialog that id is the list of files.
                        postClick(d, 1018);
                    },
                    [&](HWND d) { answerSaveAs(d, 2, folder + "/kensa.xml"); }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::InspectionOutput, 0), 1);
    rz::setModalHook(nullptr);
    // There is no waiting loop this time: the open request is expected to be recorded by the time
    // the command returns.
    const std::vector<rz::shell::OpenRequest> listOpens = rz::shell::recordedOpens();
    ASSERT_EQ(listOpens.size(), 1u);
    EXPECT_EQ(listOpens[0].target, folder + "/KENSA.XML");
    EXPECT_EQ(xmllint({folder + "/KENSA.XML"}, err), 0) << err;
    EXPECT_TRUE(std::filesystem::exists(folder + "/KENSAVW.XSL"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/KENSA.XSL")) << "no check was read";
    std::string page;
    EXPECT_EQ(rz::test::runProcess({"/usr/bin/xsltproc", folder + "/KENSAVW.XSL", folder + "/KENSA.XML"}, page, err), 0)
        << err;
    EXPECT_NE(page.find("<html"), std::string::npos) << page.substr(0, 400);
}

// A click handled at once.
void press(HWND dialog, int id) {
    // Sent straight to the dialog, so its handler has finished before the queue is emptied and the
    // caller can read the result at once. The button itself is bypassed: a disabled one still
    // acts, and a check box does not change its mark, which is why callers set that with
    // CheckDlgButton first.
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    ui::pumpUntilIdle();
}

TEST(RealRead, TheInspectionDocumentDialogsQuestionsMovesAndReset) {
    runRealReadChild("RealReadChild.TheInspectionDocumentDialogsQuestionsMovesAndReset");
}

TEST(RealReadChild, TheInspectionDocumentDialogsQuestionsMovesAndReset) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    // The view exists already, so 出力 and saving in this test have no worker to wait for.
    ASSERT_TRUE(viewBuilt());
    const HWND main = real.frame->GetSafeHwnd();
    std::vector<std::string> boxes;
    int answer = IDCANCEL;
    // The script holds answer by reference. Each step below sets it just before the press that may
    // bring up a question, and boxes keeps the texts in the order they were asked.
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return answer;
    });
    std::string path, shipped;

    // a change, then キャンセル: Cancel keeps the dialog, No closes it with nothing written
    bool stayed = false;
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        path = FileDataList::elementMasterPath(subjectOf(real)->getRule());
        // The file's content before any edit, which is what the answer No must leave in place.
        shipped = rz::test::readFile(rz::osPath(path));
        // an edit's end for a row the grid does not have: the refused call ends the event
        auto* sink = dynamic_cast<COleEventSink*>(CWnd::FromHandlePermanent(d));
        ASSERT_NE(sink, nullptr);
        // Column 0 is the check column, but row 999 does not exist. The dialog has to end the
        // event itself without letting an exception out, and the subject must not count it as a
        // change, or キャンセル would ask about an edit that never took place.
        EXPECT_NO_THROW(sink->OnControlEvent(1045, rz::grid::kAfterEdit, {COleVariant::i4(999), COleVariant::i4(0)}));
        EXPECT_FALSE(subjectOf(real)->hasChanges());
        const Shown s = shown(d);
        clickCheck(d, shownRow(real, s));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 1004))) << "edited";
        answer = IDCANCEL;
        press(d, IDCANCEL);
        // IsWindow comes first, as a dialog that had closed would leave a handle that is no longer
        // a window.
        stayed = IsWindow(d) && IsWindowVisible(d);
        answer = IDNO;
        press(d, IDCANCEL);
    }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::InspectionMake, 0), 1);
    rz::setModalHook(nullptr);
    EXPECT_TRUE(stayed);
    // The same question exactly twice: once for the press answered Cancel and once for the press
    // answered No.
    EXPECT_EQ(boxes, std::vector<std::string>(2, "設定が変更されています。設定を保存しますか？"));
    EXPECT_EQ(rz::test::readFile(rz::osPath(path)), shipped) << "No: nothing written";

    // Yes: saved as 出力 saves, and with the view built and no catalogue the dialog ends
    boxes.clear();
    std::string unticked;
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        const Shown s = shown(d);
        const long row = shownRow(real, s);
        unticked = s.items[static_cast<size_t>(row - 1)];
        clickCheck(d, row);
        answer = IDYES;
        press(d, IDCANCEL);
    }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::InspectionMake, 0), 1);
    rz::setModalHook(nullptr);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(showFlag(rz::test::readFile(rz::osPath(path)), unticked), "0") << "Yes: written";

    // the moves, すべて選択 and 初期設定に戻す
    boxes.clear();
    Shown moved, wrapped, all, restored;
    int upOnFirst = -1, downOnFirst = -1, sortAfter = -1, resetOn = -1;
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        CVSFlexGrid& grid = gridOf(d);
        const Shown s = shown(d);
        ASSERT_GE(s.items.size(), 3u);
        // the second item up: it is first, and the up button is off on the first row
        grid.SetRow(2);
        // Lets the change of row reach the dialog, since the move button works on the current row.
        ui::pumpUntilIdle();
        press(d, 1019);
        moved = shown(d);
        // The selection goes along with the moved item, so pressing again moves the same item
        // further.
        EXPECT_EQ(grid.GetRow(), 1);
        upOnFirst = IsWindowEnabled(GetDlgItem(d, 1019));
        downOnFirst = IsWindowEnabled(GetDlgItem(d, 1020));
        // the first up again goes to the end
        press(d, 1019);
        // The up button is disabled on the first row, as upOnFirst records, but press goes
        // directly to the dialog and so still reaches the code that wraps the item round.
        wrapped = shown(d);
        // GetRows counts the header: with three items there are 4 rows, and the last item is in
        // row 3.
        EXPECT_EQ(grid.GetRow(), grid.GetRows() - 1);
        press(d, 1012);
        all = shown(d);
        CheckDlgButton(d, 1011, BST_CHECKED);
        press(d, 1011);
        answer = IDOK;
        press(d, 1004);
        restored = shown(d);
        sortAfter = IsDlgButtonChecked(d, 1011);
        resetOn = IsWindowEnabled(GetDlgItem(d, 1004));
        // Set in case a question comes, but none should: the reset leaves nothing unsaved, and the
        // single entry in boxes below is the question of the reset itself.
        answer = IDNO;
        press(d, IDCANCEL);
    }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::InspectionMake, 0), 1);
    rz::setModalHook(nullptr);
    ASSERT_GE(moved.items.size(), 3u);
    // The order after the reset serves as the starting order. With A, B, C the first move gives B,
    // A, C, and the second takes B from the top to the end: A, C, B.
    EXPECT_EQ(moved.items[0], restored.items[1]);
    EXPECT_EQ(moved.items[1], restored.items[0]);
    EXPECT_EQ(upOnFirst, FALSE);
    EXPECT_EQ(downOnFirst, TRUE);
    EXPECT_EQ(wrapped.items.back(), moved.items[0]);
    EXPECT_EQ(wrapped.items[0], moved.items[1]);
    for (long check : all.checks) EXPECT_EQ(check, rz::grid::kChecked);
    EXPECT_EQ(sortAfter, BST_UNCHECKED) << "a reset master is not sorted";
    EXPECT_EQ(resetOn, FALSE) << "the master is the shipped one again";
    // the reset asked once, and nothing was left to save at キャンセル
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].substr(0, std::string("出力項目を初期化します。").size()), "出力項目を初期化します。");
    // The shipped file is found by cutting the master path and its separator off the working path
    // and joining the rest to the shipped master's folder. With a master path M, the file
    // M/X/Y.XML gives X/Y.XML, hence the + 1.
    const std::string original = rz::test::readFile(rz::osPath(
        rz::join(MasterCopy(kProduct).getMasterFolder(), path.substr(CoreMain::getMasterPath(kProduct).size() + 1))));
    EXPECT_EQ(rz::test::readFile(rz::osPath(path)), original) << "byte for byte as shipped";

    // the catalogue's style sheet gone: one warning, 出力 stays disabled, nothing opened
    ASSERT_TRUE(std::filesystem::remove(rz::osPath(rz::join(CoreMain::getMasterPath(kProduct), "CONF/MOKUROKU.XSL"))));
    boxes.clear();
    rz::shell::clearRecordedOpens();
    const std::string folder = rz::test::makeTempDir("failing");
    bool executeOff = false;
    ui::driveModal({[&](HWND d) {
                        CheckDlgButton(d, 1010, BST_CHECKED);
                        postClick(d, 1010);
                        postClick(d, 1015);
                    },
                    [&](HWND d) { answerSaveAs(d, 1, folder + "/mokuroku.html"); },
                    [&](HWND d) {
                        // Waits up to 1000 rounds of 10 ms for the warning, since the state of 出力
                        // is meaningful only after the failure has been reported. The state is
                        // read before キャンセル is posted, while the dialog still exists.
                        for (int i = 0; i < 1000 && boxes.empty(); ++i) {
                            pump();
                            Sleep(10);
                        }
                        executeOff = IsWindowEnabled(GetDlgItem(d, 1015)) == FALSE;
                        postClick(d, IDCANCEL);
                    }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::InspectionMake, 0), 1);
    rz::setModalHook(nullptr);
    // The script refers to boxes and answer, which are locals of this test, so it is removed
    // before they go out of scope.
    rz::setMessageBoxScript({});
    EXPECT_EQ(boxes, std::vector<std::string>{"目録ファイルの作成に失敗しました。"});
    EXPECT_TRUE(executeOff);
    EXPECT_TRUE(rz::shell::recordedOpens().empty());
    EXPECT_FALSE(std::filesystem::exists(folder + "/MOKUROKU.HTML"));
}

TEST(RealRead, TheInspectionDocumentDialogClosedWhileBuildingLeavesNothing) {
    runRealReadChild("RealReadChild.TheInspectionDocumentDialogClosedWhileBuildingLeavesNothing",
                     "design_h20_05_findings");
}

TEST(RealReadChild, TheInspectionDocumentDialogClosedWhileBuildingLeavesNothing) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    // The view must still be unbuilt, or 出力 would have no building for キャンセル to interrupt.
    ASSERT_TRUE(real.read(false));
    rz::shell::clearRecordedOpens();
    bool disabled = false;
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        // Sent without emptying the queue afterwards, unlike press: handling messages here could
        // let the worker's end arrive before the enabled states are read and キャンセル is sent, and
        // the test would no longer catch the dialog in the middle of its work.
        SendMessage(d, WM_COMMAND, MAKEWPARAM(1015, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, 1015)));
        // the worker runs: the settings wait for it, キャンセル stops it and closes at once
        disabled = !IsWindowEnabled(GetDlgItem(d, 1015)) && !IsWindowEnabled(GetDlgItem(d, 1045)) &&
                   !IsWindowEnabled(GetDlgItem(d, 1018)) && IsWindowEnabled(GetDlgItem(d, IDCANCEL));
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, IDCANCEL)));
    }});
    EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::InspectionMake, 0), 1);
    rz::setModalHook(nullptr);
    // Half a second of message handling gives a late notice from the worker the chance to arrive,
    // so that the checks below cover its effect and not just the moment of closing.
    for (int i = 0; i < 50; ++i) {
        pump();
        Sleep(10);
    }
    EXPECT_TRUE(disabled);
    EXPECT_NE(real.reading().getProperty("InspectCreate").toString(), "1") << "the view's end never reached the dialog";
    EXPECT_TRUE(rz::shell::recordedOpens().empty());
}

// (セクション, 項目名) of every record of an element master, sorted.
std::vector<std::pair<std::string, std::string>> records(const std::string& master) {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string open = "<項目名>", close = "</項目名>", section = "<セクション>";
    for (size_t at = master.find(open); at != std::string::npos; at = master.find(open, at + 1)) {
        const size_t start = at + open.size(), stop = master.find(close, start);
        // The section is looked up after the item's name, so a record must hold its fields in that
        // order. <項目名>A</項目名> followed by <セクション>3</セクション> gives the pair ("3", "A").
        const size_t s = master.find(section, stop) + section.size();
        out.emplace_back(master.substr(s, master.find('<', s) - s), master.substr(start, stop - start));
    }
    // Sorted so that two masters compare equal when only the order of their records differs; a
    // lost, added or moved item still shows, and duplicates are kept.
    std::sort(out.begin(), out.end());
    return out;
}

// The guideline key type of the loaded rule of that control name; empty without one.
std::string keyTypeOf(const std::string& controlName) {
    RulesFactory& factory = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    for (auto entry = factory.begin(); entry != factory.end(); ++entry) {
        // Entries whose rule is missing or of another class are passed over; the first rule with
        // the control name decides.
        auto* rule = dynamic_cast<AbstractIRule*>(factory.getIRule(entry->specKeyType));
        if (rule != nullptr && rule->getControlName() == controlName) return rule->getSpecKeyType();
    }
    return std::string();
}

TEST(RealRead, TheInspectionDocumentTabsAreCaptionedByPosition) {
    runRealReadChild("RealReadChild.TheInspectionDocumentTabsAreCaptionedByPosition");
}

TEST(RealReadChild, TheInspectionDocumentTabsAreCaptionedByPosition) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    const std::string report = keyTypeOf("REPORT.XML"), photo = keyTypeOf("PHOTO.XML");
    ASSERT_FALSE(report.empty());
    ASSERT_FALSE(photo.empty());
    const std::string specClass = real.reading().getProperty("SpecClass").toString();
    // the report's second tab and the photographs' first have captions of their own; a record of
    // another class and one of another position name nothing
    const auto record = [](const std::string& target, const std::string& condition, const char* data,
                           const char* shown) {
        // One caption record: the guideline class, the rule's key type, the tab's position counted
        // from 0 and the text to show. Position "1" with the report's key therefore names the
        // report's second tab.
        return "<masteritem><対象>" + target + "</対象><条件>" + condition + "</条件><データ>" + data +
               "</データ><表示>" + shown + "</表示></masteritem>";
    };
    // Replaces the tab master after the reading and before the command opens the dialog, so that
    // the dialog finds these records when it shows its tabs.
    rz::test::writeFile(rz::join(CoreMain::getMasterPath(kProduct), "CONF/INSPECTMAKETABMOJI.XML"),
                        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<InspectMakeTabMaster>\n"
                        "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>\n<items>\n" +
                            record(specClass, report, "1", "原本") + record(specClass, photo, "0", "写真の項目") +
                            record("他の要領", report, "0", "ほか") + record(specClass, report, "7", "七番目") +
                            "\n</items>\n</InspectMakeTabMaster>\n");
    // every element master as it is before: only the photographs' may change
    std::map<std::string, std::string> before;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(rz::osPath(CoreMain::getMasterPath(kProduct)))) {
        if (entry.path().filename() == "INSPECTELEM.XML")
            before[entry.path().string()] = rz::test::readFile(entry.path().string());
    }
    Shown reportTabs, photoTabs;
    std::string photoPath, unticked;
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        reportTabs = shown(d);
        auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandle(GetDlgItem(d, 1018)));
        ASSERT_NE(list, nullptr);
        // Row 1 is PHOTO.XML, below REPORT.XML in row 0. Selecting it makes the dialog change to
        // the photographs' tabs and items, and emptying the queue lets that finish before the
        // snapshot.
        list->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ui::pumpUntilIdle();
        photoTabs = shown(d);
        // a photograph item unticked and 出力: the view is built, no catalogue, the dialog ends
        InspectionMakeSubject* subject = subjectOf(real);
        ASSERT_NE(subject, nullptr);
        // Taken after the selection has changed, as the subject's rule is now that of the
        // photographs; asked earlier it would lead to the report's master.
        photoPath = FileDataList::elementMasterPath(subject->getRule());
        const long row = shownRow(real, photoTabs);
        ASSERT_GT(row, 0);
        unticked = photoTabs.items[static_cast<size_t>(row - 1)];
        clickCheck(d, row);
        press(d, 1015);
    }});
    EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::InspectionMake, 0), 1);
    rz::setModalHook(nullptr);
    // Still two tabs: the record for position 7 names a tab that does not exist and must not
    // create one.
    ASSERT_EQ(reportTabs.tabs.size(), 2u);
    EXPECT_EQ(reportTabs.tabs[0], "報告書ファイル") << "no record: the structure master's name";
    EXPECT_EQ(reportTabs.tabs[1], "原本");
    ASSERT_FALSE(photoTabs.tabs.empty());
    EXPECT_EQ(photoTabs.tabs[0], "写真の項目");
    EXPECT_NE(photoTabs.items, reportTabs.items) << "the photographs' own items";
    ASSERT_FALSE(before.empty());
    for (const auto& file : before) {
        const std::string now = rz::test::readFile(file.first);
        if (file.first == rz::osPath(photoPath)) {
            EXPECT_EQ(showFlag(now, unticked), "0") << file.first;
            // The file may be written anew, so it is compared by its items and their sections and
            // not byte for byte like the others.
            EXPECT_EQ(records(now), records(file.second)) << "the same items in the same sections";
        } else {
            EXPECT_EQ(now, file.second) << file.first << " is not the photographs' master";
        }
    }
    // Makes sure that the photographs' master was among the files compared; otherwise the branch
    // for it would never have run.
    EXPECT_EQ(before.count(rz::osPath(photoPath)), 1u);
}

// A section that shows no tab (here one without items, put first) takes no position: the
// captions of the tabs after it are those of positions 0, 1, ...
TEST(RealRead, ASkippedSectionTakesNoTabPosition) {
    runRealReadChild("RealReadChild.ASkippedSectionTakesNoTabPosition");
}

TEST(RealReadChild, ASkippedSectionTakesNoTabPosition) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    const std::string report = keyTypeOf("REPORT.XML");
    ASSERT_FALSE(report.empty());
    const std::string specClass = real.reading().getProperty("SpecClass").toString();
    rz::test::writeFile(rz::join(CoreMain::getMasterPath(kProduct), "CONF/INSPECTMAKETABMOJI.XML"),
                        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<InspectMakeTabMaster>\n"
                        "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>\n<items>\n"
                        "<masteritem><対象>" +
                            specClass + "</対象><条件>" + report +
                            "</条件><データ>0</データ><表示>最初</表示></masteritem>\n"
                            "<masteritem><対象>" +
                            specClass + "</対象><条件>" + report +
                            "</条件><データ>1</データ><表示>二番目</表示></masteritem>\n"
                            "</items>\n</InspectMakeTabMaster>\n");
    Shown plain, skipping;
    // Answers any question with No, so that closing the dialog cannot wait for a user or save
    // anything.
    rz::setMessageBoxScript([](const rz::MessageBoxCall&) { return IDNO; });
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        plain = shown(d);
        InspectionMakeSubject* subject = subjectOf(real);
        ASSERT_NE(subject, nullptr);
        IRule* rule = subject->getRule();
        ASSERT_NE(rule, nullptr);
        // a section of the report without an item list, before its own
        subject->getIDList().pairs().emplace_front(rule, 987654u);
        auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandle(GetDlgItem(d, 1018)));
        ASSERT_NE(list, nullptr);
        // Going to the photographs and back makes the dialog set up the report's tabs again, this
        // time with the added section in front.
        list->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ui::pumpUntilIdle();
        list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ui::pumpUntilIdle();
        skipping = shown(d);
        press(d, IDCANCEL);
    }});
    EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::InspectionMake, 0), 1);
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
    EXPECT_EQ(plain.tabs, (std::vector<std::string>{"最初", "二番目"}));
    // The sections are now the added one and the report's own two. If the added one used up
    // position 0, the first visible tab would take the caption of position 1, 二番目, instead of 最初.
    EXPECT_EQ(skipping.tabs, plain.tabs);
    EXPECT_EQ(skipping.items, plain.items) << "the first shown section's items";
}

TEST(RealRead, WithoutTheTabMasterTheDialogShowsNoTabsAndWritesNothing) {
    runRealReadChild("RealReadChild.WithoutTheTabMasterTheDialogShowsNoTabsAndWritesNothing");
}

TEST(RealReadChild, WithoutTheTabMasterTheDialogShowsNoTabsAndWritesNothing) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    // Removed only after the reading and before the dialog opens, so that it is the dialog which
    // has to do without the file.
    ASSERT_TRUE(std::filesystem::remove(
        rz::osPath(rz::join(CoreMain::getMasterPath(kProduct), "CONF/INSPECTMAKETABMOJI.XML"))));
    std::map<std::string, std::string> before;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(rz::osPath(CoreMain::getMasterPath(kProduct)))) {
        if (entry.path().filename() == "INSPECTELEM.XML")
            before[entry.path().string()] = rz::test::readFile(entry.path().string());
    }
    Shown s;
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        s = shown(d);
        // the buttons still follow: nothing to move
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 1019)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 1020)));
        // すべて選択 and 出力 are pressed although the grid has no items; the comparison of the masters
        // at the end shows that neither wrote anything.
        press(d, 1012);
        press(d, 1015);
    }});
    EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::InspectionMake, 0), 1);
    rz::setModalHook(nullptr);
    EXPECT_EQ(s.files, std::vector<std::string>({"REPORT.XML", "PHOTO.XML"}));
    EXPECT_TRUE(s.tabs.empty());
    EXPECT_TRUE(s.items.empty());
    for (const auto& file : before) EXPECT_EQ(rz::test::readFile(file.first), file.second) << file.first;
}

// The move buttons by the grid's rows (the header and the items) and the current row.
TEST(RealRead, TheMoveButtonsFollowTheRowAndTheNumberOfItems) {
    runRealReadChild("RealReadChild.TheMoveButtonsFollowTheRowAndTheNumberOfItems");
}

TEST(RealReadChild, TheMoveButtonsFollowTheRowAndTheNumberOfItems) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    // rows counts the header, so 4 rows are three items, and row is the current row with 0 for the
    // header.
    struct Case {
        long rows, row;
        bool up, down;
    };
    // Up is expected from row 2 on, down from row 1 to the row before the last. With 4 rows, row 1
    // allows only down, row 2 both and row 3 only up; with a single item row 1 is first and last
    // at once and allows neither.
    const Case cases[] = {
        {2, 1, false, false},  // one item
        {4, 1, false, true},  {4, 2, true, true}, {4, 3, true, false}, {1, 1, false, false},  // no item
        {4, 0, false, false},  // the header current
    };
    // Collects the cases that differ, so one run names all of them instead of stopping at the
    // first.
    std::vector<std::string> wrong;
    rz::setMessageBoxScript([](const rz::MessageBoxCall&) { return IDNO; });
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        const MVC_Type& mvc = real.windows->getWndType(53, 0).mvc;
        auto* subject = dynamic_cast<InspectionMakeSubject*>(mvc.subject);
        ASSERT_NE(subject, nullptr);
        ASSERT_NE(mvc.observer, nullptr);
        for (const Case& c : cases) {
            // The grid's size and the subject's row are set directly, without moving any item. The
            // command passed to the observer below is what makes the dialog work out its buttons
            // again from these two values.
            gridOf(d).SetRows(c.rows);
            subject->setGridRow(static_cast<int>(c.row));
            CommandParameter row(COMMAND_TYPE{kProduct, Command::InspectionGridRow, 0});
            EXPECT_TRUE(mvc.observer->update(&row));
            const bool up = IsWindowEnabled(GetDlgItem(d, 1019)) != FALSE;
            const bool down = IsWindowEnabled(GetDlgItem(d, 1020)) != FALSE;
            if (up != c.up || down != c.down)
                wrong.push_back(std::to_string(c.rows) + " rows, row " + std::to_string(c.row));
        }
        press(d, IDCANCEL);
    }});
    EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::InspectionMake, 0), 1);
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

}  // namespace
