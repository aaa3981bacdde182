// The dialogs of repeated values and the commands that apply them: the values of one repeating
// element in CommentDlg, a whole repeating group with its nested group in CRepeatParentDlg (adding,
// deleting, the tidying on OK, the rule pack's refusal, the commands appended to the caller's
// macro), the group append and delete commands, and the edit command that opens either dialog.
#include "support/RepeatEditing.h"

#include "CRepeatParentDlg.h"
#include "CommentDlg.h"
#include "RepeatEditGrid.h"

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/ResourceHandleGuard.h>

#include <fennix/ICommand.h>
#include <fennix/MacroCommand.h>

#include <grid/grid.h>
#include <mfc/winapp.h>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

using Members = std::vector<std::pair<std::string, std::string>>;

// Adds two ways in to the shared fixture: run() drives a dialog the test built itself, while
// edit() and group() send commands the way the program does. The other helpers turn grid cells,
// macro commands and stored data into strings or lists, so a whole result can be compared in one
// expectation.
class RepeatEditing : public RepeatEditingFixture {
protected:
    static std::string text(CVSFlexGrid& grid, long row, long col) { return std::string(grid.GetTextMatrix(row, col)); }
    // Row 0 is the header and is included, so an expected column starts with its title and value n
    // of the element stands at index n.
    static std::vector<std::string> column(CVSFlexGrid& grid, long col) {
        std::vector<std::string> out;
        for (long row = 0; row < grid.GetRows(); ++row) out.push_back(text(grid, row, col));
        return out;
    }
    // GetCell takes a cell range; naming the same cell as both corners asks for that one cell.
    static long colour(CVSFlexGrid& grid, long setting, long row, long col) {
        return grid.GetCell(setting, row, col, row, col).asLong();
    }
    // The message is built by hand and passed straight to PreTranslateMessage, so a key test
    // depends neither on the focus nor on the message queue.
    static MSG key(HWND window, UINT code) { return MSG{window, WM_KEYDOWN, code, 0, 0, {}}; }

    // The dialog run modally with Tarrow's resources, `step` at its first idle turn.
    template <class Dialog>
    INT_PTR run(Dialog& dialog, std::vector<std::function<void(HWND)>> steps) {
        // The steps must be set before DoModal, which does not return until the dialog has ended.
        // Controls live only while it runs, so steps copy what they need into locals of the test.
        ui::driveModal(std::move(steps));
        tarrow::ResourceHandleGuard resources;
        return dialog.DoModal();
    }

    // The appended commands in order: number, group and index, element and values.
    static std::vector<std::string> described(MacroCommand& macro) {
        // Turns each command into one line, such as "A207 場所#0 測点=2|1": the number in hex, the
        // group with its index, then the element with its values joined by a bar. Parts whose
        // parameter is absent are left out, so a plain removal reads "A209 場所".
        std::list<ICommand*> list;
        macro.getCommandList(list);
        std::vector<std::string> out;
        // The list is walked from its back to get the order in which the commands were appended.
        for (auto at = list.rbegin(); at != list.rend(); ++at) {
            CommandParameter* bag = (*at)->getParameter();
            // Room for seven hex digits and the terminator. The four-digit numbers compared here,
            // such as A206, fit; snprintf would cut a longer one rather than overrun.
            char id[8];
            snprintf(id, sizeof id, "%X", bag->getType().commandID);
            std::string line = id;
            if (bag->isExistParameter("RepeatParent")) line += " " + getTParameter<std::string>(bag, "RepeatParent")->getValue();
            // The commands a dialog appends are read with an unsigned index, whereas group() below
            // sends a signed one; AddressRecorder, which can meet both, tries each type.
            if (bag->isExistParameter("ParentRepeatIndex"))
                line += "#" + std::to_string(getTParameter<unsigned int>(bag, "ParentRepeatIndex")->getValue());
            if (bag->isExistParameter("ElementName")) {
                line += " " + getTParameter<std::string>(bag, "ElementName")->getValue() + "=";
                bool more = false;
                // ElementData can hold several parameters under one name, one for each value of a
                // repeating element. Their order is the order of the values in the document, so it
                // is kept in the line.
                for (Parameter* value : *bag->getParameter("ElementData")) {
                    line += (more ? "|" : "") + dynamic_cast<TParameter<std::string>*>(value)->getValue();
                    more = true;
                }
            }
            out.push_back(line);
        }
        return out;
    }

    // Sends the edit command for one occurrence of the element, counted from 0 through the whole
    // document. It blocks while a dialog is open, so a test that expects one must call driveModal
    // first. The result is false after Cancel and for refused input.
    bool edit(const std::string& element, int occurrence) {
        auto* bag = new CommandParameter(COMMAND_TYPE{product, Command::XmlRepeatElementEdit, 0});
        bag->setParameter("IRoroz", new TParameter<IRoroz*>(index));
        bag->setParameter("GeneralStr", new TParameter<std::string>(element));
        bag->setParameter("GeneralInt", new TParameter<int>(occurrence));
        tarrow::ResourceHandleGuard resources;  // as the page that sends it
        // Taken after the guard above has switched the resources, so the check below shows that
        // the command put back the handle its caller had set, not merely the program's default.
        const HINSTANCE before = AfxGetResourceHandle();
        const bool done = executeCommand(Command::XmlRepeatElementEdit, bag);
        EXPECT_EQ(AfxGetResourceHandle(), before) << "the previous resource handle is current";
        return done;
    }
    // Sends a group append or delete. Leaving the index out is a different request from sending
    // -1, so withIndex decides whether the parameter exists at all. The index is that of the
    // parent occurrence, not of the group itself.
    bool group(unsigned int id, const std::string& name, int parentIndex, bool withIndex) {
        auto* bag = new CommandParameter(COMMAND_TYPE{product, id, 0});
        bag->setParameter("IRoroz", new TParameter<IRoroz*>(index));
        bag->setParameter("RepeatParent", new TParameter<std::string>(name));
        if (withIndex) bag->setParameter("ParentRepeatIndex", new TParameter<int>(parentIndex));
        return executeCommand(id, bag);
    }

    // ASSERT_TRUE leaves only this helper when it fails; the calling test is marked as failed but
    // runs on.
    void values(const std::string& name, const std::list<std::string>& list) { ASSERT_TRUE(indexData->setData(name, list)); }
    // An element without values gives an empty list, which tests can compare directly.
    std::list<std::string> valuesOf(const std::string& name) {
        std::list<std::string> out;
        indexData->getData(name, out);
        return out;
    }

    // Two places: 北区 with 測点 1, 2 and one route, 南区 with two routes.
    void twoPlaces() {
        // Inside a place, the pair 路線 with an empty text opens a nested route and /路線 closes it.
        // In the group dialog this data fills rows 1 to 8 for 北区 and 9 to 18 for 南区, below header
        // row 0; the row numbers in the tests rest on that.
        setPlaces({{{"地区名", "北区"}, {"測点", "1"}, {"測点", "2"}, {"路線", ""}, {"路線名", "国道1号"}, {"区間", "A"}, {"/路線", ""}, {"区分", "甲"}},
                   {{"地区名", "南区"}, {"測点", "3"}, {"路線", ""}, {"路線名", "国道2号"}, {"区間", "B"}, {"/路線", ""},
                    {"路線", ""}, {"路線名", "国道3号"}, {"区間", "C"}, {"/路線", ""}, {"区分", "乙"}}});
    }
};

// --- the values of one element ---

TEST_F(RepeatEditing, CommentDialogShowsTheElementAndItsValuesWithTheChosenOneCurrent) {
    values("施設名称", {"第一橋", "第二橋", "第三橋"});
    // The occurrence counts from 0 and the grid has a header row, so occurrence 1 is expected as
    // current row 2.
    CommentDlg dialog(index, "施設名称", 1);
    std::string title;
    std::vector<std::string> labels, contents, numbers, data;
    // No row has the number -1, so a step that never ran cannot pass for a correct row.
    long current = -1;
    EXPECT_EQ(run(dialog, {[&](HWND d) {
                  char line[64] = {};
                  GetWindowText(d, line, sizeof line);
                  title = line;
                  for (int row = 0; row < dialog.m_summary.GetItemCount(); ++row) {
                      labels.push_back(std::string(dialog.m_summary.GetItemText(row, 0)));
                      contents.push_back(std::string(dialog.m_summary.GetItemText(row, 1)));
                  }
                  numbers = column(dialog.m_grid, 0);
                  data = column(dialog.m_grid, 1);
                  current = dialog.m_grid.GetRow();
                  postClick(d, IDCANCEL);
              }}),
              IDCANCEL);
    EXPECT_EQ(title, "施設名称の編集");
    EXPECT_EQ(labels, (std::vector<std::string>{"元ファイル名", "項目名", "入力必須項目", "データ表現", "データ長", "データ"}));
    EXPECT_EQ(contents[1], "施設名称");
    EXPECT_EQ(contents[4], "127");
    // The summary's データ line shows ○○橋 although the element holds 第一橋 to 第三橋, so it does not come
    // from the stored values.
    EXPECT_EQ(contents[5], "○○橋");
    EXPECT_FALSE(contents[2].empty());
    EXPECT_EQ(numbers, (std::vector<std::string>{"番号 ", "1", "2", "3"}));
    EXPECT_EQ(data, (std::vector<std::string>{"データ", "第一橋", "第二橋", "第三橋"}));
    EXPECT_EQ(current, 2);
    EXPECT_EQ(valuesOf("施設名称"), (std::list<std::string>{"第一橋", "第二橋", "第三橋"})) << "nothing written";
}

TEST_F(RepeatEditing, CommentDialogKeysAddDeleteAndTheEmptyList) {
    dropAll("施設名称");
    // no values: the template's rows without numbers; OK asks, Yes takes them all away
    {
        CommentDlg dialog(index, "施設名称", 0u);
        std::vector<std::string> numbers;
        // The queued answers are the replies to message boxes, whose texts are gathered in boxes.
        // Even with Yes the dialog ends with IDCANCEL: there was no value before and there is none
        // after, so nothing has changed.
        answers = {IDYES};
        EXPECT_EQ(run(dialog, {[&](HWND d) {
                      numbers = column(dialog.m_grid, 0);
                      postClick(d, IDOK);
                  }}),
                  IDCANCEL);
        EXPECT_EQ(numbers, (std::vector<std::string>{"番号 ", "", "", "", ""}));
        EXPECT_EQ(boxes, (std::vector<std::string>{"データが空の行は詰めて保存されます。\nよろしいですか？"}));
    }
    // Enter moves down but not past the last row; Escape without an editor is consumed
    values("施設名称", {"a", "b", "c", "d", "e"});
    // Drops the question of the first dialog, so that the check at the end sees just the boxes
    // raised by the second one.
    boxes.clear();
    CommentDlg dialog(index, "施設名称", 3);
    std::vector<long> rows;
    bool escape = false;
    std::vector<std::string> after;
    EXPECT_EQ(run(dialog, {[&](HWND d) {
                  HWND grid = dialog.m_grid.GetSafeHwnd();
                  MSG enter = key(grid, VK_RETURN), esc = key(grid, VK_ESCAPE);
                  // Occurrence 3 is row 4 of five. The first Enter goes to row 5, and the next two
                  // stay there while still being consumed.
                  for (int i = 0; i < 3; ++i) {
                      EXPECT_TRUE(dialog.PreTranslateMessage(&enter));
                      rows.push_back(dialog.m_grid.GetRow());
                  }
                  escape = dialog.PreTranslateMessage(&esc) != FALSE;
                  // rows 5 up to 2 selected: one question, four rows gone, renumbered
                  answers = {IDYES};
                  // The selection runs upwards, from row 5 to row 2, so the delete has to put its
                  // ends in order. Removing rows 2 to 5 leaves the header and "a".
                  dialog.m_grid.Select(5, 1, 2, 1);
                  // SendMessage returns after the handler has finished, so the grid can be read on
                  // the next line. A posted click would be handled only after this step.
                  SendMessage(d, WM_COMMAND, MAKEWPARAM(1067, BN_CLICKED), 0);
                  after = column(dialog.m_grid, 1);
                  dialog.m_grid.SetRow(1);
                  // Button 1066 adds a row and 1067 deletes. Just one reply was queued, and the
                  // list of boxes compared at the end holds just the delete question, so these two
                  // adds must raise none.
                  SendMessage(d, WM_COMMAND, MAKEWPARAM(1066, BN_CLICKED), 0);
                  SendMessage(d, WM_COMMAND, MAKEWPARAM(1066, BN_CLICKED), 0);
                  postClick(d, IDCANCEL);
              }}),
              IDCANCEL);
    EXPECT_EQ(rows, (std::vector<long>{5, 5, 5}));
    EXPECT_TRUE(escape);
    EXPECT_EQ(boxes, (std::vector<std::string>{"選択した行を削除します。\nよろしいですか？"}));
    EXPECT_EQ(after, (std::vector<std::string>{"データ", "a"}));
}

TEST_F(RepeatEditing, ChoiceListsLeaveOutTheValuesOfOtherRows) {
    using tarrow::repeat::InputRule;
    // The two rules differ only in their first number. Each entry is written as #value;text| in
    // the rule's order, so 02 with 舗装工 becomes "#02;舗装工|". When no entry is left, the first rule
    // gives a blank item and the second a bare separator.
    const InputRule list{1, {"02", "01"}, {"舗装工", "河川土工"}};
    const InputRule typed{3, {"02", "01"}, {"舗装工", "河川土工"}};
    EXPECT_EQ(tarrow::repeat::choiceList(list, {}), "#02;舗装工|#01;河川土工|");
    EXPECT_EQ(tarrow::repeat::choiceList(list, {"01"}), "#02;舗装工|");
    EXPECT_EQ(tarrow::repeat::choiceList(list, {"01", "02"}), "# ;|") << "the single blank item";
    EXPECT_EQ(tarrow::repeat::choiceList(typed, {"01", "02"}), "|");
    // the display text of another row is no value: still offered
    EXPECT_EQ(tarrow::repeat::choiceList(list, {"舗装工"}), "#02;舗装工|#01;河川土工|");

    // in the dialog: rows 1 and 2 hold both codes, row 3 gets the blank item; a chosen item
    // stores its value
    values("工種", {"02", "01", ""});
    // Occurrence 2 is row 3, the empty one. Rows 1 and 2 already use 02 and 01, so nothing but the
    // blank item remains for it.
    CommentDlg dialog(index, "工種", 2);
    std::string offered, own;
    EXPECT_EQ(run(dialog, {[&](HWND d) {
                  dialog.m_grid.SetCol(1);
                  // The click handler builds the list for the current cell, so row and column must
                  // be set before the event is raised and the list read after it.
                  dialog.OnControlEvent(1013, rz::grid::kClick, {});
                  offered = std::string(dialog.m_grid.GetComboList());
                  // Row 1 holds 02. The 01 of row 2 is left out of its list, but its own 02 must
                  // stay, or the cell could not keep the value it has.
                  dialog.m_grid.SetRow(1);
                  dialog.m_grid.SetCol(1);
                  dialog.OnControlEvent(1013, rz::grid::kClick, {});
                  own = std::string(dialog.m_grid.GetComboList());
                  postClick(d, IDCANCEL);
              }}),
              IDCANCEL);
    EXPECT_EQ(offered, "# ;|");
    EXPECT_EQ(own, "#02;舗装工|") << "the row's own value stays offered";
}

TEST_F(RepeatEditing, CommentDialogEndsWithOkOnlyForAChangedList) {
    // Each case starts from a, b, c. What counts is the final list against the stored one, not
    // whether a cell was touched: writing x and then b again into row 2 still ends with IDCANCEL.
    // Emptying all rows is a change and hands over one empty value, not an empty list.
    struct Case {
        const char* name;
        std::function<void(CommentDlg&, HWND)> change;
        INT_PTR answer;
        std::list<std::string> handed;
    } cases[] = {
        {"unchanged", [](CommentDlg&, HWND) {}, IDCANCEL, {}},
        {"changed back", [](CommentDlg& dlg, HWND) {
             dlg.m_grid.SetTextMatrix(2, 1, "x");
             dlg.m_grid.SetTextMatrix(2, 1, "b");
         }, IDCANCEL, {}},
        {"all removed", [](CommentDlg& dlg, HWND) {
             for (long row = 1; row <= 3; ++row) dlg.m_grid.SetTextMatrix(row, 1, "");
         }, IDOK, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        values("施設名称", {"a", "b", "c"});
        // Assigned afresh in each round, so a reply that the case before did not use cannot answer
        // a later question.
        answers = {IDYES};
        CommentDlg dialog(index, "施設名称", 0u);
        EXPECT_EQ(run(dialog, {[&](HWND d) {
                      c.change(dialog, d);
                      postClick(d, IDOK);
                  }}),
                  c.answer);
        if (c.answer == IDOK) {
            std::list<std::string> handed;
            // Called after the modal loop has ended, so the dialog must keep its result apart from
            // the grid, whose window is gone by then.
            EXPECT_EQ(dialog.getCommenData(handed), 1u);
            EXPECT_EQ(handed, c.handed);
        }
    }
}

TEST_F(RepeatEditing, ARefusedValueKeepsTheDialogOpenOnItsRow) {
    refuseNG();
    values("施設名称", {"NG", "b"});
    // Opened on occurrence 1, which is row 2, while the refused value stands in row 1. The row
    // checked below therefore proves that the refusal moved the cursor.
    CommentDlg dialog(index, "施設名称", 1);
    long row = -1, col = -1, top = -1;
    bool open = false;
    // The second step gets its turn only if the first OK left the dialog open. Otherwise the
    // preset values stay, open is false and the row is -1, and the expectations fail.
    EXPECT_EQ(run(dialog, {[&](HWND d) { postClick(d, IDOK); },
                           [&](HWND d) {
                               open = IsWindow(d) != FALSE;
                               row = dialog.m_grid.GetRow();
                               col = dialog.m_grid.GetCol();
                               top = dialog.m_grid.GetTopRow();
                               postClick(d, IDCANCEL);
                           }}),
              IDCANCEL);
    EXPECT_EQ(boxes, (std::vector<std::string>{"この値は使えません。"}));
    EXPECT_TRUE(open);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(top, 1);
}

TEST_F(RepeatEditing, EditingARepeatingValueWritesTheRowsInOrderOnlyAfterOk) {
    values("施設名称", {"a"});
    // OK: one command with the rows in order
    ui::driveModal({[&](HWND d) {
        // The command creates the dialog itself, so the test has just a window handle. MFC's
        // FromHandle gives back the C++ object attached to that window, which is what makes the
        // cast to the dialog class possible.
        CWnd* wnd = CWnd::FromHandle(d);
        auto* dialog = dynamic_cast<CommentDlg*>(wnd);
        ASSERT_NE(dialog, nullptr);
        SendMessage(d, WM_COMMAND, MAKEWPARAM(1066, BN_CLICKED), 0);
        dialog->m_grid.SetTextMatrix(2, 1, "b");
        // Back on row 1, the second add inserts directly below it and pushes "b" from row 2 to row
        // 3. The new row 2 takes "a2", so the order written must be that of the rows, a, a2, b,
        // and not the order of typing.
        dialog->m_grid.SetRow(1);
        SendMessage(d, WM_COMMAND, MAKEWPARAM(1066, BN_CLICKED), 0);
        dialog->m_grid.SetTextMatrix(2, 1, "a2");
        postClick(d, IDOK);
    }});
    EXPECT_TRUE(edit("施設名称", 0));
    EXPECT_EQ(outline("施設名称"), "施設名称=a 施設名称=a2 施設名称=b");
    // Cancel: false, nothing written
    ui::driveModal({[&](HWND d) { postClick(d, IDCANCEL); }});
    EXPECT_FALSE(edit("施設名称", 0));
    EXPECT_EQ(outline("施設名称"), "施設名称=a 施設名称=a2 施設名称=b");
    // form 2: true, no dialog
    values("備考", {"x"});
    // No step is queued for this call, as no dialog is expected to take it; the unchanged value
    // shows that a true result does not mean something was written.
    EXPECT_TRUE(edit("備考", 0));
    EXPECT_EQ(outline("備考"), "備考=x");
}

// --- a whole group ---

TEST_F(RepeatEditing, AMemberOfTheNestedGroupOpensItsOutermostGroupAsAnOutline) {
    twoPlaces();
    std::string caption;
    std::vector<std::string> names, data;
    std::vector<long> levels, items, cells, inks;
    long current = -1;
    ui::driveModal({[&](HWND d) {
        auto* dialog = dynamic_cast<CRepeatParentDlg*>(CWnd::FromHandle(d));
        ASSERT_NE(dialog, nullptr);
        char line[64] = {};
        GetWindowText(d, line, sizeof line);
        caption = line;
        CVSFlexGrid& grid = dialog->m_grid;
        // The header is skipped, so index n in these vectors is grid row n + 1: items[4] is row 5,
        // the first 路線.
        for (long row = 1; row < grid.GetRows(); ++row) {
            names.push_back(text(grid, row, 0));
            data.push_back(text(grid, row, 1));
            levels.push_back(grid.GetRowOutlineLevel(row));
            items.push_back(colour(grid, rz::grid::kCellBackColor, row, 0));
            cells.push_back(colour(grid, rz::grid::kCellBackColor, row, 1));
            inks.push_back(colour(grid, rz::grid::kCellForeColor, row, 0));
        }
        current = grid.GetRow();
        postClick(d, IDCANCEL);
    }});
    // Occurrence 2 counts through both places: the 区間 rows are 7, 14 and 17, so the third is
    // current at the end. 区間 belongs to 路線 and that to 場所, and the dialog opens for 場所.
    EXPECT_FALSE(edit("区間", 2));
    EXPECT_EQ(caption, "場所設定");
    EXPECT_EQ(names, (std::vector<std::string>{"場所", "地区名", "測点", "測点", "路線", "路線名", "区間", "区分", "場所",
                                               "地区名", "測点", "路線", "路線名", "区間", "路線", "路線名", "区間", "区分"}));
    EXPECT_EQ(levels, (std::vector<long>{1, 2, 2, 2, 2, 3, 3, 2, 1, 2, 2, 2, 3, 3, 2, 3, 3, 2}));
    EXPECT_EQ(data[1], "北区");
    EXPECT_EQ(items[0], 0xCCFFCC);
    EXPECT_EQ(cells[0], 0xCCFFCC);
    EXPECT_EQ(items[4], 0xFFFFCC);
    EXPECT_EQ(cells[4], 0xFFFFCC);
    // Group rows have one colour across both columns, chosen by their depth; member rows colour
    // just the name and leave the data cell white. The text colour of the name tells whether the
    // element is required.
    EXPECT_EQ(items[1], 0xE9FFFF);
    EXPECT_EQ(cells[1], 0xFFFFFF);
    EXPECT_EQ(inks[1], 0x0101FF) << "必須";
    EXPECT_EQ(inks[2], 0x010101) << "任意";
    EXPECT_EQ(inks[5], 0xFF0101) << "条件付";
    EXPECT_EQ(current, 17) << "the third 区間";
}

TEST_F(RepeatEditing, AddAndDeleteFollowTheSchemaAndTheSiblings) {
    twoPlaces();
    CRepeatParentDlg dialog(index, "地区名", "場所", 0);
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(Command::XmlDataRepeatEdit, true));
    // The dialog gets a bare pointer; the test keeps the macro and counts its commands after the
    // dialog has closed.
    dialog.setMacroCommand(macro.get());
    std::vector<std::string> added;
    std::vector<long> addedLevels;
    // Each flag starts as the opposite of what is expected, so a step that did not run fails the
    // test.
    bool onceAdd = false, onceDelete = true, twiceDelete = false;
    long rowsAfterDelete = 0;
    EXPECT_EQ(run(dialog, {[&](HWND d) {
                  CVSFlexGrid& grid = dialog.m_grid;
                  // the 路線 of 北区 occurs once: add on, delete off
                  grid.Select(5, 1, 5, 1);
                  dialog.EnableButtonState("路線");
                  onceAdd = dialog.m_addButton.IsWindowEnabled() != FALSE;
                  onceDelete = dialog.m_deleteButton.IsWindowEnabled() != FALSE;
                  // Row 12 is the first of the two routes of 南区. Delete is judged by the siblings
                  // below the same parent: the document has three routes in all, yet the single
                  // one of 北区 could not be deleted.
                  grid.Select(12, 1, 12, 1);
                  dialog.EnableButtonState("路線");
                  twiceDelete = dialog.m_deleteButton.IsWindowEnabled() != FALSE;
                  // a new occurrence after the first one's rows
                  grid.Select(1, 1, 1, 1);
                  SendMessage(d, WM_COMMAND, MAKEWPARAM(1066, BN_CLICKED), 0);
                  // The rows of 北区 end at 8, so the new place takes 9 to 15. It has each member
                  // once and one nested route, all empty, even though 北区 has two 測点.
                  for (long row = 9; row <= 15; ++row) {
                      added.push_back(text(grid, row, 0) + "=" + text(grid, row, 1));
                      addedLevels.push_back(grid.GetRowOutlineLevel(row));
                  }
                  // deleting that occurrence's node row takes its subtree
                  answers = {IDYES};
                  grid.Select(9, 1, 9, 1);
                  SendMessage(d, WM_COMMAND, MAKEWPARAM(1067, BN_CLICKED), 0);
                  // 19 rows with the header grew to 26 with the added place. Deleting its top row
                  // must take all seven again, not just the selected one.
                  rowsAfterDelete = grid.GetRows();
                  postClick(d, IDCANCEL);
              }}),
              IDCANCEL);
    EXPECT_TRUE(onceAdd);
    EXPECT_FALSE(onceDelete);
    EXPECT_TRUE(twiceDelete);
    EXPECT_EQ(added, (std::vector<std::string>{"場所=", "地区名=", "測点=", "路線=", "路線名=", "区間=", "区分="}));
    EXPECT_EQ(addedLevels, (std::vector<long>{1, 2, 2, 2, 3, 3, 2}));
    EXPECT_EQ(boxes, (std::vector<std::string>{"選択した行を削除します。また関連する行に関しても削除します。\nよろしいですか？"}));
    EXPECT_EQ(rowsAfterDelete, 19);
    EXPECT_EQ(macro->getCount(), 0u) << "Cancel appends nothing";
}

TEST_F(RepeatEditing, OkTidiesEmptyOccurrencesAndEmptyRepeatedValues) {
    // The cases fix when a value counts as empty. For a whole occurrence a single blank is still
    // empty, so a place with 測点 " " can be removed. Among repeated values the same blank is data:
    // it stays and no question is asked. Of several empty values one is kept if all are empty, and
    // none if another is filled.
    struct Case {
        const char* name;
        std::vector<Members> places;
        // One reply for each expected question; a case that should ask nothing leaves it empty.
        std::deque<int> answers;
        std::vector<std::string> asked;
        std::string left;  // the grid's item names and data after OK, or the current row on refusal
    } cases[] = {
        {"two empty occurrences",
         {{{"地区名", ""}, {"測点", " "}}, {{"地区名", ""}, {"測点", ""}}},
         {IDOK},
         {"未入力の\"場所\"は削除されます。"},
         "場所 地区名= 測点="},
        {"three empty values",
         {{{"地区名", "x"}, {"測点", ""}, {"測点", ""}, {"測点", ""}}},
         {IDOK},
         {"未入力の項目は削除されます。"},
         "場所 地区名=x 測点="},
        {"the middle one filled",
         {{{"地区名", "x"}, {"測点", ""}, {"測点", "2"}, {"測点", ""}}},
         {IDOK},
         {"未入力の項目は削除されます。"},
         "場所 地区名=x 測点=2"},
        {"two runs, asked once",
         {{{"地区名", "x"}, {"測点", ""}, {"測点", "1"}, {"路線", ""}, {"路線名", "r"}, {"区間", ""}, {"区間", "k"}, {"/路線", ""}}},
         {IDOK},
         {"未入力の項目は削除されます。"},
         "場所 地区名=x 測点=1 路線 路線名=r 区間=k"},
        {"one blank is data for the value check",
         {{{"地区名", "x"}, {"測点", " "}, {"測点", "1"}}},
         {},
         {},
         "場所 地区名=x 測点=  測点=1"},
        {"the first question cancelled",
         {{{"地区名", ""}}, {{"地区名", "y"}}},
         {IDCANCEL},
         {"未入力の\"場所\"は削除されます。"},
         "row 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPlaces(c.places);
        boxes.clear();
        answers = c.answers;
        CRepeatParentDlg dialog(index, "地区名", "場所", 0);
        std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(Command::XmlDataRepeatEdit, true));
        dialog.setMacroCommand(macro.get());
        std::string left;
        // An expected text that starts with "row " marks a case where the dialog has to stay open
        // and report its current row, instead of one where OK goes through.
        const bool refused = std::string(c.left).rfind("row ", 0) == 0;
        std::vector<std::function<void(HWND)>> steps = {[&](HWND d) {
            if (!refused) {
                // what OK leaves is read from the snapshot
                postClick(d, IDOK);
                return;
            }
            postClick(d, IDOK);
        }};
        if (refused) {
            steps.push_back([&](HWND d) {
                // Two places of one member each make four rows plus the header. Any other count
                // adds " removed", so the comparison also shows that cancelling the question left
                // the grid as it was.
                left = "row " + std::to_string(dialog.m_grid.GetRow()) + (dialog.m_grid.GetRows() == 5 ? "" : " removed");
                postClick(d, IDCANCEL);
            });
        }
        const INT_PTR answer = run(dialog, steps);
        if (!refused) {
            EXPECT_EQ(answer, IDOK);
            // Groups appear as a bare name and members as name=value. A value of one blank
            // therefore shows as two blanks before the next name: the value itself and the
            // separator.
            for (const OkListEntry& entry : dialog.okList())
                left += (left.empty() ? "" : " ") + entry.name + (entry.isGroup ? "" : "=" + entry.value);
        }
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(boxes, c.asked);
    }
}

TEST_F(RepeatEditing, TheRulePackRefusesAGroupsValue) {
    refuseNG();
    setPlaces({{{"地区名", "x"}, {"測点", "1"}, {"測点", "NG"}}});
    CRepeatParentDlg dialog(index, "地区名", "場所", 0);
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(Command::XmlDataRepeatEdit, true));
    dialog.setMacroCommand(macro.get());
    long row = -1;
    EXPECT_EQ(run(dialog, {[&](HWND d) { postClick(d, IDOK); },
                           [&](HWND d) {
                               row = dialog.m_grid.GetRow();
                               postClick(d, IDCANCEL);
                           }}),
              IDCANCEL);
    EXPECT_EQ(boxes, (std::vector<std::string>{"この値は使えません。"}));
    // Rows 1 and 2 are 場所 and 地区名, row 3 is the accepted 測点, and row 4 holds NG.
    EXPECT_EQ(row, 4);
    EXPECT_EQ(macro->getCount(), 0u);
}

// OK on the grid as `change` leaves it: the appended commands, and the document after they ran.
struct MacroCase {
    const char* name;
    std::function<void(CRepeatParentDlg&, HWND)> change;
    // Written as described() prints them. In these lists A206 sets a single value and A207 a
    // repeating one, with the index of the group's own occurrence through the document. A208 adds
    // an occurrence and A209 removes the last one, there with the index of the parent.
    std::vector<std::string> commands;
    std::string document;  // 場所 after the macro ran
};

TEST_F(RepeatEditing, OkAppendsTheCommandsThatMakeTheDocumentEqualTheGrid) {
    const MacroCase cases[] = {
        {"no change", [](CRepeatParentDlg&, HWND) {}, {}, ""},
        {"the second of three deleted",
         [](CRepeatParentDlg& dlg, HWND d) {
             // Row 9 is 南区. The document's occurrence 1 is not cut out: the values of 西区 are
             // written over it, and the last occurrence, now surplus, is removed at the end.
             dlg.m_grid.Select(9, 1, 9, 1);
             SendMessage(d, WM_COMMAND, MAKEWPARAM(1067, BN_CLICKED), 0);
         },
         {"A206 場所#1 地区名=西区", "A207 場所#1 測点=5", "A206 路線#1 路線名=国道4号", "A207 路線#1 区間=D", "A206 場所#1 区分=丙",
          "A209 場所"},
         "場所(地区名=北区,測点=1,測点=2,路線(路線名=国道1号,区間=A),区分=甲) "
         "場所(地区名=西区,測点=5,路線(路線名=国道4号,区間=D),区分=丙)"},
        {"one more occurrence with a second route",
         [](CRepeatParentDlg& dlg, HWND d) {
             dlg.m_grid.Select(9, 1, 9, 1);
             SendMessage(d, WM_COMMAND, MAKEWPARAM(1066, BN_CLICKED), 0);  // after 南区's rows
             // The new place fills rows 16 to 22, so its route is at 19 to 21. The second route
             // goes in at 22 to 24 and pushes 区分 to row 25, which is why the names are set in rows
             // 20 and 23.
             dlg.m_grid.Select(19, 1, 19, 1);  // its 路線
             SendMessage(d, WM_COMMAND, MAKEWPARAM(1066, BN_CLICKED), 0);
             dlg.m_grid.SetTextMatrix(17, 1, "東区");
             dlg.m_grid.SetTextMatrix(20, 1, "国道5号");
             dlg.m_grid.SetTextMatrix(23, 1, "国道6号");
         },
         // the grid's occurrences in order over the document's: the third gets a second route, the
         // fourth is added with one
         {"A208 路線#2", "A206 場所#2 地区名=東区", "A207 場所#2 測点=", "A206 路線#2 路線名=国道5号", "A207 路線#2 区間=",
          "A206 路線#3 路線名=国道6号", "A207 路線#3 区間=", "A206 場所#2 区分=", "A208 場所", "A206 場所#3 地区名=西区",
          "A207 場所#3 測点=5", "A206 路線#4 路線名=国道4号", "A207 路線#4 区間=D", "A206 場所#3 区分=丙"},
         "場所(地区名=北区,測点=1,測点=2,路線(路線名=国道1号,区間=A),区分=甲) "
         "場所(地区名=南区,測点=3,路線(路線名=国道2号,区間=B),区分=乙) "
         "場所(地区名=東区,測点=,路線(路線名=国道5号,区間=),路線(路線名=国道6号,区間=),区分=) "
         "場所(地区名=西区,測点=5,路線(路線名=国道4号,区間=D),区分=丙)"},
        {"one more at the end with a second route",
         [](CRepeatParentDlg& dlg, HWND d) {
             // Row 16 is 西区, the last place, so the new one takes rows 23 to 29 and its route 26
             // to 28. The second route follows at 29 to 31. The document has routes 0 to 2, so the
             // new ones become 3 and 4.
             dlg.m_grid.Select(16, 1, 16, 1);
             SendMessage(d, WM_COMMAND, MAKEWPARAM(1066, BN_CLICKED), 0);
             dlg.m_grid.Select(26, 1, 26, 1);
             SendMessage(d, WM_COMMAND, MAKEWPARAM(1066, BN_CLICKED), 0);
             dlg.m_grid.SetTextMatrix(24, 1, "東区");
             dlg.m_grid.SetTextMatrix(27, 1, "国道7号");
             dlg.m_grid.SetTextMatrix(30, 1, "国道8号");
         },
         {"A208 場所", "A208 路線#3", "A206 場所#3 地区名=東区", "A207 場所#3 測点=", "A206 路線#3 路線名=国道7号",
          "A207 路線#3 区間=", "A206 路線#4 路線名=国道8号", "A207 路線#4 区間=", "A206 場所#3 区分="},
         "場所(地区名=北区,測点=1,測点=2,路線(路線名=国道1号,区間=A),区分=甲) "
         "場所(地区名=南区,測点=3,路線(路線名=国道2号,区間=B),区分=乙) "
         "場所(地区名=西区,測点=5,路線(路線名=国道4号,区間=D),区分=丙) "
         "場所(地区名=東区,測点=,路線(路線名=国道7号,区間=),路線(路線名=国道8号,区間=),区分=)"},
        {"repeated values swapped",
         [](CRepeatParentDlg& dlg, HWND) {
             // Rows 3 and 4 are the two 測点 of 北区. Swapping them needs one command that carries
             // both values, since the element is written as a whole.
             dlg.m_grid.SetTextMatrix(3, 1, "2");
             dlg.m_grid.SetTextMatrix(4, 1, "1");
         },
         {"A207 場所#0 測点=2|1"},
         ""},
    };
    for (const MacroCase& c : cases) {
        SCOPED_TRACE(c.name);
        setPlaces({{{"地区名", "北区"}, {"測点", "1"}, {"測点", "2"}, {"路線", ""}, {"路線名", "国道1号"}, {"区間", "A"}, {"/路線", ""}, {"区分", "甲"}},
                   {{"地区名", "南区"}, {"測点", "3"}, {"路線", ""}, {"路線名", "国道2号"}, {"区間", "B"}, {"/路線", ""}, {"区分", "乙"}},
                   {{"地区名", "西区"}, {"測点", "5"}, {"路線", ""}, {"路線名", "国道4号"}, {"区間", "D"}, {"/路線", ""}, {"区分", "丙"}}});
        boxes.clear();
        // A reply for the case that deletes a row and is asked about it; the other cases leave it
        // unused.
        answers = {IDYES};
        CRepeatParentDlg dialog(index, "地区名", "場所", 0);
        std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(Command::XmlDataRepeatEdit, true));
        dialog.setMacroCommand(macro.get());
        EXPECT_EQ(run(dialog, {[&](HWND d) {
                      c.change(dialog, d);
                      postClick(d, IDOK);
                  }}),
                  IDOK);
        EXPECT_EQ(described(*macro), c.commands);
        // An empty document text means that the case checks the commands alone and does not run
        // them.
        if (c.document.empty()) continue;
        // The dialog only collects commands. Running the macro here proves that the collected
        // indexes still fit while earlier commands add and remove occurrences.
        ASSERT_TRUE(runInProcessCommand(macro.get()));
        EXPECT_EQ(outline("場所"), c.document);
    }
}

TEST_F(RepeatEditing, AFailingGridCallDuringOkCancelsWithNothingWritten) {
    twoPlaces();
    const std::string before = outline("場所");
    CRepeatParentDlg dialog(index, "地区名", "場所", 0);
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(Command::XmlDataRepeatEdit, true));
    dialog.setMacroCommand(macro.get());
    EXPECT_EQ(run(dialog, {[&](HWND d) {
                  dialog.m_grid.SetCols(1);  // the data column gone: reading it fails
                  postClick(d, IDOK);
              }}),
              IDCANCEL);
    // OK was clicked, yet the macro must be empty: a failure part of the way through may not leave
    // the caller with some of the commands.
    EXPECT_EQ(macro->getCount(), 0u);
    EXPECT_EQ(outline("場所"), before);
}

TEST_F(RepeatEditing, TheGroupEditRunsTheMacroOnlyAfterAChangedOk) {
    twoPlaces();
    const std::string before = outline("場所");
    // Cancel, and OK without change: nothing runs
    ui::driveModal({[&](HWND d) { postClick(d, IDCANCEL); }});
    EXPECT_FALSE(edit("地区名", 0));
    ui::driveModal({[&](HWND d) { postClick(d, IDOK); }});
    // An unchanged OK counts as success for a group, unlike in CommentDlg, which ends with
    // IDCANCEL for an unchanged list. The macro is simply empty, so the document stays the same.
    EXPECT_TRUE(edit("地区名", 1));
    EXPECT_EQ(outline("場所"), before);
    // a value typed in: written when OK ran the macro
    ui::driveModal({[&](HWND d) {
        auto* dialog = dynamic_cast<CRepeatParentDlg*>(CWnd::FromHandle(d));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->m_grid.GetRow(), 10) << "南区's 地区名";
        dialog->m_grid.SetTextMatrix(10, 1, "中央区");
        postClick(d, IDOK);
    }});
    EXPECT_TRUE(edit("地区名", 1));
    EXPECT_EQ(indexData->getData("場所", 1, "地区名"), "中央区");
    // a group the document lacks: closed as cancelled by itself
    dropAll("場所");
    ui::driveModal({[&](HWND d) { postClick(d, IDOK); }});
    EXPECT_FALSE(edit("地区名", 0));
    // The dialog closes by itself, so the queued step may not have been used. Clearing the hook
    // keeps it from being run in some later dialog.
    rz::setModalHook(nullptr);
    EXPECT_EQ(valuesOf("地区名"), std::list<std::string>{});
}

// --- the group commands ---

// Hears every announced command as its number, group, occurrence and element.
class AddressRecorder : public Subject {
public:
    // Keeps a bare pointer to the caller's list, which must outlive the recorder.
    AddressRecorder(unsigned int product, std::vector<std::string>* heard) : Subject(product), heard(heard) {}
    bool update(CommandParameter* bag) override {
        char id[8];
        snprintf(id, sizeof id, "%X", bag->getType().commandID);
        std::string line = id;
        if (bag->isExistParameter("RepeatParent")) line += " " + getTParameter<std::string>(bag, "RepeatParent")->getValue();
        if (bag->isExistParameter("ParentRepeatIndex")) {
            Parameter* index = bag->getParameter("ParentRepeatIndex")->front();
            // The index may be stored as unsigned or signed, depending on who built the command.
            // The two parameter types are unrelated for dynamic_cast, so at most one of these
            // lines adds the number.
            if (auto* u = dynamic_cast<TParameter<unsigned int>*>(index)) line += "#" + std::to_string(u->getValue());
            if (auto* i = dynamic_cast<TParameter<int>*>(index)) line += "#" + std::to_string(i->getValue());
        }
        if (bag->isExistParameter("ElementName")) line += " " + getTParameter<std::string>(bag, "ElementName")->getValue();
        heard->push_back(line);
        return true;
    }
    std::vector<std::string>* heard;

protected:
    SubjectFilter* createFilter() override { return new TakeAll(this); }
};

TEST_F(RepeatEditing, DeletingAnOccurrenceEmptiesItMemberByMemberThenRemovesIt) {
    twoPlaces();
    std::vector<std::string> heard;
    AddressRecorder listener(product, &heard);
    tarrowChanges->appendSubject(&listener);
    EXPECT_TRUE(group(Command::XmlParentNodeDelete, "場所", -1, false));
    // The recorder is a local object that was registered by address, so it has to be taken out
    // before the test returns.
    tarrowChanges->removeSubject(&listener);
    // from the last member, each at the occurrence's own index: 区分 (single); the second route
    // (the third of all) emptied and removed; the first only emptied (the last of its place);
    // 測点 (repeating); 地区名 (single); then the removal
    EXPECT_EQ(heard, (std::vector<std::string>{"A206 場所#1 区分", "A207 路線#2 区間", "A206 路線#2 路線名", "A209 路線#1",
                                               "A207 路線#1 区間", "A206 路線#1 路線名", "A207 場所#1 測点",
                                               "A206 場所#1 地区名", "A209 場所"}));
    EXPECT_EQ(outline("場所"), "場所(地区名=北区,測点=1,測点=2,路線(路線名=国道1号,区間=A),区分=甲)");
    // the last occurrence is only emptied
    EXPECT_TRUE(group(Command::XmlParentNodeDelete, "場所", -1, false));
    // Even the only place left keeps its structure: the two 測点 shrink to one empty value, and the
    // route remains with empty members.
    EXPECT_EQ(outline("場所"), "場所(地区名=,測点=,路線(路線名=,区間=),区分=)");
}

TEST_F(RepeatEditing, AppendAndDeleteAddressTheParentsOccurrence) {
    twoPlaces();
    // -1: after the last occurrence anywhere
    EXPECT_TRUE(group(Command::XmlParentNodeAppend, "場所", -1, true));
    EXPECT_EQ(root().elementsNamed("場所").size(), 3u);
    // a route below the first place
    EXPECT_TRUE(group(Command::XmlParentNodeAppend, "路線", 0, true));
    // The new route goes directly behind the existing one and before 区分, so the order of members
    // within the place is kept.
    EXPECT_EQ(outline(root().elementsNamed("場所")[0]),
              "場所(地区名=北区,測点=1,測点=2,路線(路線名=国道1号,区間=A),路線(路線名=,区間=),区分=甲)");
    // an index past the parents: nothing cleared, the last parent's last route removed
    EXPECT_TRUE(group(Command::XmlParentNodeAppend, "路線", 2, true));
    // The place appended first already came with one empty route, so this append makes it two.
    ASSERT_EQ(root().elementsNamed("場所")[2].elementsNamed("路線").size(), 2u);
    const std::string second = outline(root().elementsNamed("場所")[1]);
    // There is no place 7. The removal falls back to the last place, and the text saved above
    // proves that 南区 was not touched on the way.
    EXPECT_TRUE(group(Command::XmlParentNodeDelete, "路線", 7, true));
    EXPECT_EQ(root().elementsNamed("場所")[2].elementsNamed("路線").size(), 1u);
    EXPECT_EQ(outline(root().elementsNamed("場所")[1]), second);
    // Place 0 has two routes by now. The last one, the empty one added earlier, goes, and the
    // place reads as it did at the start.
    EXPECT_TRUE(group(Command::XmlParentNodeDelete, "路線", 0, true));
    EXPECT_EQ(outline(root().elementsNamed("場所")[0]),
              "場所(地区名=北区,測点=1,測点=2,路線(路線名=国道1号,区間=A),区分=甲)");
}

}  // namespace

namespace {

// A schema whose group member names a parent that names it back.
const char kLoopedSchema[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <VERSIONDATA>第1.0版</VERSIONDATA>
  <example><項目><項目名/><親項目名/><セクション/><データ型/><出現回数/><スペシャル/></項目></example>
  <項目><項目名>工事</項目名><セクション>1</セクション><データ型>0</データ型></項目>
  <項目><項目名>甲</項目名><親項目名>乙</親項目名><セクション>1</セクション><データ型>1</データ型><スペシャル>23</スペシャル></項目>
  <項目><項目名>乙</項目名><親項目名>甲</親項目名><セクション>1</セクション><データ型>0</データ型><出現回数>3</出現回数><スペシャル>23</スペシャル></項目>
</SCHEMAMST>
)";

TEST_F(RepeatEditing, TheEditRefusesBadInputWithoutOpeningADialog) {
    bool opened = false;
    // A false result alone would prove little, because cancelling a dialog gives false as well.
    // The step therefore notes whether a dialog opened, and cancels it so that the test cannot
    // hang.
    auto refused = [&](const char* element) {
        opened = false;
        ui::driveModal({[&](HWND d) {
            opened = true;
            postClick(d, IDCANCEL);
        }});
        const bool done = edit(element, 0);
        // When the refusal works, the step is still waiting; it is cleared so that it does not
        // reach the next dialog.
        rz::setModalHook(nullptr);
        return !done && !opened;
    };
    EXPECT_TRUE(refused("ない項目")) << "an element the schema lacks";
    // a parent chain that comes back: logged, no dialog
    const std::string dir = rz::test::makeTempDir("loopschema");
    rz::test::writeFile(rz::join(dir, "SCHEMA_C.XML"), kLoopedSchema);
    SchemaMaster looped(MASTER_TYPE{product, MASTER_SCHEMA});
    ASSERT_TRUE(looped.load(rz::join(dir, "SCHEMA_C.XML"), true));
    // looped is local to this test, so the pointer has to be moved off it before the test ends.
    schemas->master = &looped;
    EXPECT_TRUE(refused("甲")) << "a loop";
    // a schema that cannot be read, an object without XML data
    schemas->master = nullptr;
    EXPECT_TRUE(refused("施設名称"));
    // The good schema is put back first, so that the refusal below can only come from the newly
    // created object, which has no XML data.
    schemas->master = schema.get();
    index = dmObjects->create(ROROZ_TYPE{product, kIndexKind, 0}, 0);
    EXPECT_TRUE(refused("施設名称"));
}

}  // namespace
