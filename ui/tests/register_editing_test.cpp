// The register's hand edits: which cells open for typing, what an edit, Delete, cut, paste and
// renumbering write, and what a double-click opens or refuses.
#include "support/RegisterModel.h"

#include <fennix/DefaultCommand.h>
#include <fennix/MacroCommand.h>

#include <win32/clipboard.h>
#include <win32/input.h>

#include <map>

using namespace tarrow_test;

namespace {

// One command run in process: its number and, for a macro, its parts' drawings and names.
struct CommandRun {
    // 0 when the command has no parameter bag.
    unsigned int id;
    // Left empty for a command that is not a macro.
    std::vector<std::pair<IRoroz*, std::string>> parts;
};

// The command factory of these tests: records every run; the input rule answers each element's
// form from `forms` (0 when not listed); an XML update to the value `refused` is turned down.
class EditCommands : public TarrowCommandUtils {
public:
    using TarrowCommandUtils::TarrowCommandUtils;
    // Three commands become bare objects whose answers come from inProcessCommand below, so no
    // input rule or dialog behind them is needed. The others are made by the base factory.
    ICommand* createCommand(unsigned int id) override {
        if (id == Command::InputRule || id == Command::XmlRepeatElementEdit || id == Command::HacchuzuKoshu)
            return new DefaultCommand(COMMAND_TYPE{getType().productID, id, 0});
        return TarrowCommandUtils::createCommand(id);
    }
    // Records the run first and answers it afterwards, so refused and failed commands are found in
    // `ran` too.
    bool inProcessCommand(ICommand* command) override {
        CommandParameter* bag = command->getParameter();
        CommandRun run{bag != nullptr ? bag->getType().commandID : 0, {}};
        if (auto* macro = dynamic_cast<MacroCommand*>(command)) {
            std::list<ICommand*> parts;
            macro->getCommandList(parts);
            // The list from the macro is turned round before it is recorded, and the work type
            // test compares the parts in exactly this order.
            parts.reverse();
            for (ICommand* part : parts) {
                // Each part of a macro must carry a drawing and an element name; both are read
                // without a check.
                CommandParameter* p = part->getParameter();
                run.parts.push_back({getTParameter<IRoroz*>(p, "IRoroz")->getValue(),
                                     getTParameter<std::string>(p, "ElementName")->getValue()});
            }
        }
        ran.push_back(run);
        switch (run.id) {
        // The element name comes in as GeneralStr and its form goes back as InputRuleForm. A name
        // missing from `forms` gets 0.
        case Command::InputRule: {
            const std::string name = getTParameter<std::string>(bag, "GeneralStr")->getValue();
            const auto found = forms.find(name);
            bag->setParameter("InputRuleForm", new TParameter<unsigned int>(found != forms.end() ? found->second : 0u));
            return true;
        }
        case Command::XmlRepeatElementEdit: return true;
        case Command::HacchuzuKoshu:
            // An empty `koshu` makes the run fail, as when no work type was chosen.
            if (koshu.empty()) return false;
            // The incoming GeneralStr is removed before the chosen type is set under the same
            // name. GeneralLong, in contrast, is set once for each removed code.
            bag->deleteParameter("GeneralStr");
            bag->setParameter("GeneralStr", new TParameter<std::string>(koshu));
            for (long code : removed) bag->setParameter("GeneralLong", new TParameter<long>(code));
            return true;
        case Command::XmlUpdate:
            // An update need not carry ElementData, so its presence is tested before it is read.
            // An empty `refused` turns nothing down.
            if (!refused.empty() && bag->isExistParameter("ElementData") &&
                getTParameter<std::string>(bag, "ElementData")->getValue() == refused)
                return false;
            break;
        default: break;
        }
        return TarrowCommandUtils::inProcessCommand(command);
    }
    // Copies the recorded runs of one command id, in the order they ran.
    std::vector<CommandRun> runs(unsigned int id) const {
        std::vector<CommandRun> out;
        for (const CommandRun& run : ran)
            if (run.id == id) out.push_back(run);
        return out;
    }
    // Tests clear this list when they want to count from a certain point on.
    std::vector<CommandRun> ran;
    std::map<std::string, unsigned int> forms;
    // Both start empty: no value is refused, and a run of the work type command fails.
    std::string refused, koshu;
    std::vector<long> removed;
};

class RegisterEditing : public Register {
protected:
    // As in the other register fixtures, the base's factory must be dropped before the recording
    // one takes its place under the same key.
    void SetUp() override {
        Register::SetUp();
        drop(MANAGER_COMMAND_FACTORY);
        commands = new EditCommands(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        tarrowFactory = commands;
        add(MANAGER_COMMAND_FACTORY, commands);
        // Two elements with form 2, which may not be typed into, and one with form 1, which may.
        // The remaining elements have form 0.
        commands->forms = {{"図面ファイル名", 2u}, {"備考", 2u}, {"ライフサイクル", 1u}};
    }
    // Drawings d1.p21... numbered 1...; those at the given positions are discarded copies.
    void rows(int count, std::set<int> discarded = {}) {
        for (int i = 1; i <= count; ++i)
            made.push_back(drawing("d" + std::to_string(i) + ".p21",
                                   {{"図面番号", std::to_string(i)}, {"図面名", "名" + std::to_string(i)}},
                                   discarded.count(i) != 0));
        dlg = openDialog();
        ASSERT_NE(dlg, nullptr);
        // Commands that ran while the dialog was opening are forgotten, so the tests count their
        // own runs.
        commands->ran.clear();
    }
    // A missing heading is reported as a failure, but the test goes on with -1.
    long columnOf(const std::string& heading) {
        for (long c = 0; c < dlg->m_grid.GetCols(); ++c)
            if (std::string(dlg->m_grid.GetTextMatrix(0, c)) == heading) return c;
        ADD_FAILURE() << heading;
        return -1;
    }
    // The row that shows the drawing.
    long rowOf(IRoroz* object) {
        // Finds the row by the object id in its row data, so the tests need not assume where a
        // drawing is shown.
        for (long r = 1; r < dlg->m_grid.GetRows(); ++r)
            if (static_cast<unsigned int>(dlg->m_grid.GetRowData(r).deref().asLong()) == object->getID()) return r;
        ADD_FAILURE();
        return -1;
    }
    void emptyClipboard() {
        // The clipboard must be open before it can be emptied, and it is closed again so that the
        // code under test can open it.
        ASSERT_TRUE(::OpenClipboard(nullptr));
        ::EmptyClipboard();
        ::CloseClipboard();
    }

    EditCommands* commands = nullptr;
    CHacchuzuXmlViewDlgEx* dlg = nullptr;
    std::vector<IRoroz*> made;
};

TEST_F(RegisterEditing, InPlaceEditingOpensOnlyForTypedCellsOfOrdinaryDrawings) {
    rows(2, {2});
    // In the first five cases the column or the heading row decides. The last three look up the
    // row of a certain drawing, because there it matters whether that drawing is a discarded copy.
    struct Case {
        const char* name;
        long row;
        std::string heading;
        bool cancelled;
    };
    // lint-ids: specified data
    const Case cases[] = {
        {"the work type", 1, "対象工種", true},
        {"the file name", 1, "図面ファイル名", true},
        {"the registered file name", 1, "元ファイル名", true},
        {"the heading row", 0, "図面名", true},
        {"input form 2", 1, "備考", true},
        {"a discarded copy", rowOf(made[1]), "図面名", true},
        {"a typed cell", rowOf(made[0]), "図面名", false},
        {"input form 1", rowOf(made[0]), "ライフサイクル", false},
    };
    for (const Case& c : cases) {
        // Starts as false in each round, so a true value afterwards was set by the handler.
        bool cancel = false;
        controller()->onGridBeforeEdit(c.row, columnOf(c.heading), cancel);
        EXPECT_EQ(cancel, c.cancelled) << c.name;
    }
}

TEST_F(RegisterEditing, AnEditWritesOnlyAChangedValueAndTakesARefusedOneBack) {
    rows(1);
    CVSFlexGrid& grid = dlg->m_grid;
    const long name = columnOf("図面名");
    const long row = rowOf(made[0]);

    // the value the element already has: no command, the check kept
    work->doXmlCheck();
    // rows() stored exactly this text, so the edit changes nothing.
    grid.SetTextMatrix(row, name, "名1");
    controller()->onGridAfterEdit(row, name);
    EXPECT_TRUE(commands->runs(Command::XmlUpdate).empty());
    EXPECT_TRUE(work->IsXmlChecked());

    grid.SetTextMatrix(row, name, "新しい名");
    controller()->onGridAfterEdit(row, name);
    EXPECT_EQ(commands->runs(Command::XmlUpdate).size(), 1u);
    EXPECT_EQ(value(made[0], "図面名"), "新しい名");
    // A value that was really changed takes back the checked state set by doXmlCheck above.
    EXPECT_FALSE(work->IsXmlChecked());

    // the receiver turns the value down: the cell shows the stored value again
    work->doXmlCheck();
    // The update is recorded and then turned down, so the test sees how the handler deals with a
    // failed command.
    commands->refused = "拒否";
    grid.SetTextMatrix(row, name, "拒否");
    controller()->onGridAfterEdit(row, name);
    EXPECT_EQ(value(made[0], "図面名"), "新しい名");
    EXPECT_EQ(std::string(grid.GetTextMatrix(row, name)), "新しい名");
    // Nothing was stored, so the check done just before still counts.
    EXPECT_TRUE(work->IsXmlChecked());
}

TEST_F(RegisterEditing, AListStoresTheEntrysValueNotItsShownText) {
    rows(1);
    CVSFlexGrid& grid = dlg->m_grid;
    const long kind = columnOf("図面種類");
    const long row = rowOf(made[0]);
    grid.Select(row, kind, row, kind);
    // Each entry has its stored code before the semicolon and its shown text after it: PL is index
    // 0 and ST is index 1.
    grid.SetComboList("#PL;平面図|#ST;構造図|");
    grid.SetEditable(1);
    grid.EditCell();
    // The cell has to be in edit mode before the list can be opened and an entry chosen.
    ASSERT_NE(grid.GetEditWindow(), nullptr);
    // The handlers are called in the order of a real edit: the list drops down, an entry is
    // chosen, the edit ends.
    controller()->onGridComboDropDown(row, kind);
    grid.SetComboIndex(1);
    controller()->onGridAfterEdit(row, kind);
    EXPECT_EQ(value(made[0], "図面種類"), "ST") << "the stored code, not its shown text";
}

TEST_F(RegisterEditing, AListLeftWithEscapeWritesNothing) {
    rows(1);
    CVSFlexGrid& grid = dlg->m_grid;
    const long kind = columnOf("図面種類");
    const long row = rowOf(made[0]);
    work->doXmlCheck();
    grid.Select(row, kind, row, kind);
    grid.SetComboList("#PL;平面図|#ST;構造図|");
    grid.SetEditable(1);
    grid.EditCell();
    ASSERT_NE(grid.GetEditWindow(), nullptr);
    controller()->onGridComboDropDown(row, kind);
    grid.SetComboIndex(1);
    // the list closes while Escape is down
    rz::input::key(VK_ESCAPE, true);
    // Lets the key press be processed before the close-up handler runs.
    pump();
    bool finish = true;
    controller()->onGridComboCloseUp(row, kind, finish);
    // Escape is released again so that it does not count as held for anything that follows.
    rz::input::key(VK_ESCAPE, false);
    pump();
    EXPECT_FALSE(controller()->isDropDownOpened());
    // The edit still ends with entry 1 selected in the list. The escaped close-up must keep it
    // from being written, so no command runs and the check stays valid.
    controller()->onGridAfterEdit(row, kind);
    EXPECT_EQ(value(made[0], "図面種類"), "");
    EXPECT_TRUE(commands->runs(Command::XmlUpdate).empty());
    EXPECT_TRUE(work->IsXmlChecked());
}

TEST_F(RegisterEditing, DeleteClearsTypedCellsOfOrdinaryDrawingsAsOneMacro) {
    rows(3, {2});
    const long from = columnOf("図面名"), to = columnOf("図面ファイル名");
    // Makes sure that the columns passed below really are in reverse order.
    ASSERT_LT(from, to);
    work->doXmlCheck();
    // The corners are given from bottom right to top left. The range still has to cover rows 1 to
    // 3, as the cleared values of the first and third drawing show.
    controller()->clearCells(3, 1, to, from);
    const std::vector<CommandRun> macros = commands->runs(Command::XmlUpdate);
    ASSERT_EQ(macros.size(), 1u);
    for (const auto& part : macros[0].parts) {
        EXPECT_NE(part.first, made[1]) << "a discarded copy is skipped";
        EXPECT_NE(part.second, "図面ファイル名") << "a form-2 column is skipped";
    }
    // Without this the loop above would also pass for a macro with no parts.
    EXPECT_FALSE(macros[0].parts.empty());
    EXPECT_EQ(value(made[0], "図面名"), "");
    EXPECT_EQ(value(made[2], "図面名"), "");
    EXPECT_EQ(value(made[1], "図面名"), "名2");
    // Clearing cells this way leaves the checked state alone, unlike a typed change.
    EXPECT_TRUE(work->IsXmlChecked());
}

TEST_F(RegisterEditing, CutAndPasteRefuseWhatTheyMayNotTouch) {
    rows(2, {2});
    CVSFlexGrid& grid = dlg->m_grid;
    const long name = columnOf("図面名");
    grid.SetRow(1);
    grid.SetCol(name);
    // The selection covers rows 1 and 2 of one column, and one of them is the discarded copy.
    grid.SetRowSel(2);
    grid.SetColSel(name);
    scriptBoxes({IDOK});
    EXPECT_FALSE(controller()->onCut());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "この範囲は\"入力不可\"の項目あるいは\"破棄図面の情報\"が含まれているため切り取りできません。");
    // The refusal covers the whole range: the ordinary drawing's cell is not cleared either.
    EXPECT_EQ(value(made[0], "図面名"), "名1");
    EXPECT_TRUE(controller()->onCopy()) << "copying is never refused";

    // The copy just made has filled the clipboard, and the next step needs it empty.
    emptyClipboard();
    // The selection shrinks to row 1, so the paste now covers a single row and meets an empty
    // clipboard.
    grid.SetRowSel(1);
    boxes.clear();
    EXPECT_FALSE(controller()->onPaste());
    EXPECT_TRUE(commands->runs(Command::RegisterPaste).empty());
    // Opening fails while another window holds the clipboard, so a paste that gives up has to
    // close it first.
    ASSERT_TRUE(::OpenClipboard(nullptr)) << "the clipboard is free afterwards";
    ::CloseClipboard();
}

TEST_F(RegisterEditing, RenumberingCountsOnlyOrdinaryDrawingsInGridOrder) {
    // Of five drawings the second and the fourth are discarded copies, so drawings 1, 3 and 5 are
    // left to receive the numbers 1, 2 and 3.
    rows(5, {2, 4});
    work->doXmlCheck();
    EXPECT_TRUE(controller()->onRenumber());
    const std::vector<CommandRun> macros = commands->runs(Command::RegisterRenumber);
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(macros[0].parts.size(), 3u);
    // The expected numbers depend on the grid order, so the first and last rows are checked
    // beforehand.
    ASSERT_EQ(rowOf(made[0]), 1);
    ASSERT_EQ(rowOf(made[4]), 5);
    EXPECT_EQ(value(made[0], "図面番号"), "1");
    EXPECT_EQ(value(made[2], "図面番号"), "2");
    EXPECT_EQ(value(made[4], "図面番号"), "3");
    // The number 2 now occurs twice, on this copy and on the third drawing; copies are passed over
    // and do not reserve their number.
    EXPECT_EQ(value(made[1], "図面番号"), "2") << "a discarded copy keeps its number";
    EXPECT_FALSE(work->IsXmlChecked());
}

TEST_F(RegisterEditing, ADoubleClickRefusesACopyOrTakesItBack) {
    rows(2, {2});
    CVSFlexGrid& grid = dlg->m_grid;
    const long copyRow = rowOf(made[1]);
    const long name = columnOf("図面名");

    pointAt(grid, 0, name);
    controller()->onGridDblClick();
    pointAt(grid, rowOf(made[0]), 0);
    controller()->onGridDblClick();
    pointAt(grid, rowOf(made[0]), 1);
    // No answers are prepared, because none of these three double-clicks should open a box.
    scriptBoxes({});
    controller()->onGridDblClick();
    EXPECT_TRUE(boxes.empty()) << "the heading, the tick column and an ordinary file name do nothing";
    EXPECT_TRUE(commands->ran.empty());

    // A value cell of the copy gives a refusal, while column 1 of the same row, further down, asks
    // a question instead.
    pointAt(grid, copyRow, name);
    controller()->onGridDblClick();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "破棄図面のため値を変更できません。");

    boxes.clear();
    scriptBoxes({IDYES});
    pointAt(grid, copyRow, 1);
    controller()->onGridDblClick();
    ASSERT_EQ(boxes.size(), 1u);
    // Answering Yes takes the discarded role away, and the row's text colour changes with it.
    EXPECT_FALSE(made[1]->hasRole(ROLE_DM_CANCELDRAWINGFILE));
    EXPECT_EQ(grid.GetCell(rz::grid::kCellForeColor, copyRow, 2, copyRow, 2).deref().asLong(), 0x010101);
}

TEST_F(RegisterEditing, TheWorkTypeDialogsChoiceAndItsRemovedTypes) {
    // The drawings are made here and not through rows(), because the test needs certain work types
    // and kinds.
    made.push_back(drawing("a.p21", {{"対象工種", "010"}, {"図面種類", "PL"}}));
    made.push_back(drawing("b.p21", {{"対象工種", "x11"}, {"図面種類", "ST"}}));
    dlg = openDialog();
    ASSERT_NE(dlg, nullptr);
    CVSFlexGrid& grid = dlg->m_grid;
    const long work = columnOf("対象工種");
    ASSERT_EQ(work, 2);
    commands->ran.clear();

    // the same type but for case, nothing removed: nothing written
    pointAt(grid, rowOf(made[1]), work);
    // The current cell is set to the same place as the mouse, so both point at the second drawing.
    grid.SetRow(rowOf(made[1]));
    grid.SetCol(work);
    // The drawing holds "x11", and the choice differs from it in case alone, which must not count
    // as a change.
    commands->koshu = "X11";
    controller()->onGridDblClick();
    EXPECT_TRUE(commands->runs(Command::XmlUpdate).empty());

    // kind 10 removed: the row showing "010" loses its type and kind in one macro
    commands->removed = {10};
    // The chosen type is still "X11", so the second drawing itself needs no update and the one
    // recorded run comes from the removal.
    controller()->onGridDblClick();
    const std::vector<CommandRun> updates = commands->runs(Command::XmlUpdate);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].parts, (std::vector<std::pair<IRoroz*, std::string>>{{made[0], "対象工種"}, {made[0], "図面種類"}}));
    EXPECT_EQ(value(made[0], "対象工種"), "");
    EXPECT_EQ(value(made[0], "図面種類"), "");
    EXPECT_EQ(value(made[1], "図面種類"), "ST");

    // a new type goes into the drawing and once into the register's list
    commands->removed.clear();
    commands->koshu = "101";
    controller()->onGridDblClick();
    // The second double-click repeats the same choice, to show that the register's list does not
    // get the type a second time.
    controller()->onGridDblClick();
    EXPECT_EQ(value(made[1], "対象工種"), "101");
    std::list<std::string> listed;
    // Reads the register object's own entries, not those of the drawing.
    getRole<DmRorozXmlData>(subject()->getRegisterObject(), ROLE_XMLDATA)->getData("対象工種", listed);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "101"), 1);
}

}  // namespace
