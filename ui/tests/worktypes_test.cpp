// The register's work kinds, headless: the work-kind dialog adds kinds of the user's from the base
// its mode gives, refuses a number out of range or taken, keeps the numbers whose drawings must be
// cleared, moves its check mark and answers the checked number and the user's kinds.
#include "TarrowFixture.h"
#include "support/OutputDialogs.h"
#include "support/ScriptedBoxes.h"

#include <tarrow/ResourceHandleGuard.h>

#include "CDlg_Koshu.h"

#include <grid/grid.h>
#include <testkit/uidriver.h>
#include <win32/input.h>
#include <win32/modal.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ui = rz::test::ui;
using namespace tarrow_test;

namespace {

// The dialog's rows, "* " before the checked one's number and summary.
std::vector<std::string> gridRows(CVSFlexGrid& grid) {
    std::vector<std::string> out;
    // Row 0 is left out, so the kinds count from row 1: with two standard kinds, the first of the
    // user's is in row 3.
    for (long r = 1; r < grid.GetRows(); ++r) {
        const bool checked = grid.GetCell(rz::grid::kCellChecked, r, 0, r, 0).asLong() == rz::grid::kChecked;
        out.push_back(std::string(checked ? "* " : "") + std::string(grid.GetTextMatrix(r, 1)) + " " +
                      std::string(grid.GetTextMatrix(r, 2)));
    }
    return out;
}

// Runs CDlg_Koshu modally with scripted message boxes. A test fills the dialog's public members,
// works on it from the steps given to `run`, and reads the same members back after DoModal has
// returned.
class WorkKindDialog : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        // The script is installed while both lists are still empty and the tests fill `answers`
        // later, so it has to work on the members themselves; TearDown removes it before they go.
        rz::setMessageBoxScript(answeringInTurn(boxes, answers));
    }
    void TearDown() override {
        rz::setModalHook(nullptr);
        rz::setMessageBoxScript({});
        TarrowFixture::TearDown();
    }

    // Runs the dialog with the steps against it, then OK (or Cancel); answers DoModal's result.
    INT_PTR run(CDlg_Koshu& dialog, const std::function<void(CDlg_Koshu&, HWND)>& steps, bool ok = true) {
        // This must come before DoModal, which does not return until the dialog closes: the steps
        // and the closing click run inside its modal loop. The captures by reference hold because
        // `run` is still on the stack then.
        ui::driveModal({[&](HWND d) {
            steps(dialog, d);
            postClick(d, ok ? IDOK : IDCANCEL);
        }});
        tarrow::ResourceHandleGuard resources;
        return dialog.DoModal();
    }
    static std::vector<std::string> rows(CVSFlexGrid& grid) { return gridRows(grid); }
    static bool enabled(HWND d, int id) { return ::IsWindowEnabled(::GetDlgItem(d, id)) != FALSE; }
    // Types `text` into column 1 of the row and ends the edit with Enter.
    static void typeNumber(CVSFlexGrid& grid, long row, const char* text) {
        // EditCell opens the editor on the current cell, so row and column are set first.
        grid.SetRow(row);
        grid.SetCol(1);
        grid.EditCell();
        HWND edit = grid.GetEditWindow();
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_NE(edit, nullptr);
        ::SetWindowText(edit, text);
        ::SendMessage(edit, WM_KEYDOWN, VK_RETURN, 0);
    }
    // Does nothing when no editor is open, so callers need not know whether an edit was refused or
    // never started.
    static void escapeEdit(CVSFlexGrid& grid) {
        if (HWND edit = grid.GetEditWindow()) ::SendMessage(edit, WM_KEYDOWN, VK_ESCAPE, 0);
    }
    // Assigns the whole list, so it has to come before any push_back of the user's kinds. The
    // leading false marks a kind as not the user's.
    static void addStandard(CDlg_Koshu& dialog) {
        dialog.m_items = {{false, "001", "道路土工"}, {false, "002", "舗装工"}};
    }

    // The texts of the boxes shown, in order. A test with several dialogs clears it between them,
    // or the earlier texts would count in the next comparison.
    std::vector<std::string> boxes;
    std::deque<int> answers;
};

// Modes 1, 2 and 3 start at 100, 600 and 601 when the list has no kind of the user's. The second
// add takes the next number and gets ～(2) after the same name, so mode 2 gives 600 and then 601.
TEST_F(WorkKindDialog, AddingStartsAtTheModesBaseAndModeZeroOffersNeither) {
    const struct {
        const char* name;
        int mode;
        std::vector<std::string> added;
        bool buttons;
    } cases[] = {
        {"mode 1", 1, {"100 新規追加対象工種", "101 新規追加対象工種～(2)"}, true},
        {"mode 2", 2, {"600 新規追加対象工種", "601 新規追加対象工種～(2)"}, true},
        {"mode 3", 3, {"601 新規追加対象工種", "602 新規追加対象工種～(2)"}, true},
        {"mode 0", 0, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDlg_Koshu dialog;
        addStandard(dialog);
        dialog.m_mode = c.mode;
        // `del` starts true and is expected false in every case, so it also shows that the steps
        // ran.
        bool add = true, del = true;
        std::vector<std::string> shown;
        EXPECT_EQ(run(dialog,
                      [&](CDlg_Koshu& dlg, HWND d) {
                          add = enabled(d, CDlg_Koshu::IDC_ADD);
                          del = enabled(d, CDlg_Koshu::IDC_DELETE);
                          if (c.buttons) {
                              dlg.OnBtnAdd();
                              dlg.OnBtnAdd();
                          }
                          shown = rows(dlg.m_grid);
                      }),
                  IDOK);
        EXPECT_EQ(add, c.buttons);
        EXPECT_FALSE(del) << "the first row is a standard kind";
        std::vector<std::string> expected = {"* 001 道路土工", "002 舗装工"};
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(shown, expected);
        // OK replaces the list the dialog was given: in mode 1 two standard kinds go in and only
        // 100 and 101 come out; in mode 0 nothing is left.
        std::vector<std::string> answered;
        for (const KoshuItem& item : dialog.m_items)
            answered.push_back(item.number + " " + item.summary + (item.userDefined ? "" : " standard?"));
        EXPECT_EQ(answered, c.added) << "OK answers the user's kinds only";
        EXPECT_EQ(dialog.m_currentNumber, "001") << "no number given: row 1 is checked";
    }
}

// Each case types over the 100 in row 3. A "2" gets the range message although 002 is in the list,
// so the range decides before the duplicate check does; 101 is within the range and fails only
// because row 4 has it.
TEST_F(WorkKindDialog, ANumberOutOfRangeOrTakenIsRefusedAndTheOldOneComesBack) {
    const struct {
        const char* name;
        const char* typed;
        std::string message;
    } cases[] = {
        {"below the base", "99", "追加対象工種-数値は100から999の間で入力してください。"},
        {"above 999", "1000", "追加対象工種-数値は100から999の間で入力してください。"},
        {"another row's number", "101", "追加対象工種-数値が重複しています。"},
        {"a standard kind's number, padded", "2", "追加対象工種-数値は100から999の間で入力してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        CDlg_Koshu dialog;
        addStandard(dialog);
        dialog.m_items.push_back({true, "100", "橋梁"});
        dialog.m_items.push_back({true, "101", "護岸"});
        std::string after;
        bool reopened = false;
        run(dialog, [&](CDlg_Koshu& dlg, HWND) {
            typeNumber(dlg.m_grid, 3, c.typed);
            // Read before the Escape, which closes the reopened editor; only then does the cell
            // show whether the old number is back.
            reopened = dlg.m_grid.GetEditWindow() != nullptr;
            escapeEdit(dlg.m_grid);
            after = std::string(dlg.m_grid.GetTextMatrix(3, 1));
        });
        EXPECT_EQ(boxes, std::vector<std::string>{c.message});
        EXPECT_EQ(after, "100");
        EXPECT_TRUE(reopened) << "the editor opens again";
        EXPECT_TRUE(dialog.m_numbersToClear.empty());
    }
}

// A number in use enters m_numbersToClear when its kind gives it up and the user confirms, and
// leaves it when a kind takes the number again. The set therefore has to be copied inside the
// steps to see the state in between.
TEST_F(WorkKindDialog, TheNumbersToClearFollowRenumberingDeletingAndCancel) {
    // renumbering a kind in use, confirmed, then back: the number goes in, then out again
    {
        CDlg_Koshu dialog;
        dialog.m_items = {{true, "100", "橋梁"}, {true, "101", "護岸"}};
        // Only 100 is in use, so leaving it for 105 asks once, and going back from 105 asks
        // nothing. One answer is enough, and `boxes` ends with one text.
        dialog.m_numbersInUse = {"100"};
        std::set<std::string> between;
        std::string shown;
        answers = {IDOK};
        run(dialog, [&](CDlg_Koshu& dlg, HWND) {
            typeNumber(dlg.m_grid, 1, "105");
            between = dlg.m_numbersToClear;
            typeNumber(dlg.m_grid, 1, "100");
            shown = std::string(dlg.m_grid.GetTextMatrix(1, 1));
        });
        EXPECT_EQ(between, (std::set<std::string>{"100"}));
        EXPECT_TRUE(dialog.m_numbersToClear.empty());
        EXPECT_EQ(boxes, std::vector<std::string>{"図面種類、図面ファイル名がクリアされますがよろしいですか？"});
        EXPECT_EQ(shown, "100");
    }
    // deleting the checked kind in use: the mark moves up; adding takes the freed number out again
    {
        boxes.clear();
        CDlg_Koshu dialog;
        dialog.m_items = {{true, "100", "橋梁"}, {true, "101", "護岸"}};
        dialog.m_numbersInUse = {"101"};
        dialog.m_currentNumber = "101";
        std::vector<std::string> afterDelete;
        std::set<std::string> cleared;
        answers = {IDOK};
        run(dialog, [&](CDlg_Koshu& dlg, HWND) {
            // Deleting works on the grid's current row; row 2 is 101, which is also the checked
            // one.
            dlg.m_grid.SetRow(2);
            dlg.OnBtnDel();
            afterDelete = rows(dlg.m_grid);
            cleared = dlg.m_numbersToClear;
            // With only 100 left, the add gives 101 again, and that takes it back out of the set.
            // The mark stays on 100, where the deletion moved it.
            dlg.OnBtnAdd();
        });
        EXPECT_EQ(afterDelete, (std::vector<std::string>{"* 100 橋梁"}));
        EXPECT_EQ(cleared, (std::set<std::string>{"101"}));
        EXPECT_TRUE(dialog.m_numbersToClear.empty()) << "101 was added again";
        EXPECT_EQ(dialog.m_currentNumber, "100");
    }
    // a deletion refused keeps the row; Cancel empties the set
    {
        boxes.clear();
        CDlg_Koshu dialog;
        dialog.m_items = {{true, "100", "橋梁"}, {true, "101", "護岸"}};
        dialog.m_numbersInUse = {"100", "101"};
        size_t kept = 0;
        // The first deletion is refused and the second confirmed, so there is a confirmed deletion
        // in use for Cancel to undo in the set. `kept` is read between the two, without row 0.
        answers = {IDCANCEL, IDOK};
        EXPECT_EQ(run(dialog,
                      [&](CDlg_Koshu& dlg, HWND) {
                          dlg.m_grid.SetRow(2);
                          dlg.OnBtnDel();
                          kept = static_cast<size_t>(dlg.m_grid.GetRows() - 1);
                          dlg.OnBtnDel();
                      },
                      false),
                  IDCANCEL);
        EXPECT_EQ(kept, 2u);
        EXPECT_EQ(boxes.size(), 2u);
        EXPECT_TRUE(dialog.m_numbersToClear.empty());
    }
}

TEST_F(WorkKindDialog, TheMarkFollowsTheSelectColumnAndOnlyTheUsersNumbersAndNamesEdit) {
    CDlg_Koshu dialog;
    addStandard(dialog);
    dialog.m_items.push_back({true, "100", "橋梁"});
    // The number given here decides which row is checked at the start: 002 is row 2.
    dialog.m_currentNumber = "002";
    std::vector<std::string> before, after;
    std::vector<bool> editors;
    bool deleteOnUserRow = false, addAt999 = true;
    run(dialog, [&](CDlg_Koshu& dlg, HWND d) {
        CVSFlexGrid& grid = dlg.m_grid;
        before = rows(grid);
        // down to row 3 in column 0: the mark moves there
        grid.SetRow(2);
        // The mark follows the current row only from the select column, so the cursor has to be in
        // column 0 before the key is sent.
        grid.SetCol(0);
        ::SendMessage(grid.GetSafeHwnd(), WM_KEYDOWN, VK_DOWN, 0);
        after = rows(grid);
        deleteOnUserRow = enabled(d, CDlg_Koshu::IDC_DELETE);
        // The cells are tried in the order of the expected flags: number and name of a standard
        // kind and the select column open no editor, number and name of the user's kind do.
        for (const auto& cell : {std::pair<long, long>{1, 1}, {1, 2}, {3, 0}, {3, 1}, {3, 2}}) {
            grid.SetRow(cell.first);
            grid.SetCol(cell.second);
            grid.EditCell();
            editors.push_back(grid.GetEditWindow() != nullptr);
            escapeEdit(grid);
        }
        // a kind numbered 999: nothing can be added after it
        typeNumber(grid, 3, "999");
        addAt999 = enabled(d, CDlg_Koshu::IDC_ADD);
    });
    EXPECT_EQ(before, (std::vector<std::string>{"001 道路土工", "* 002 舗装工", "100 橋梁"}));
    EXPECT_EQ(after, (std::vector<std::string>{"001 道路土工", "002 舗装工", "* 100 橋梁"}));
    EXPECT_TRUE(deleteOnUserRow);
    EXPECT_EQ(editors, (std::vector<bool>{false, false, false, true, true}));
    EXPECT_FALSE(addAt999);
    // The mark had moved to row 3, so the answered number follows that row's renumbering from 100
    // to 999.
    EXPECT_EQ(dialog.m_currentNumber, "999") << "the cell keeps the text as typed";
    ASSERT_EQ(dialog.m_items.size(), 1u);
    EXPECT_EQ(dialog.m_items.front().number, "999");
}

}  // namespace

// --- the work-type command of the register ---

#include "support/RecordingCommands.h"
#include "support/RegisterModel.h"

#include <tarrow/HacchuzuKoshuReceiver.h>

#include <quenta/XmlDOMDocument.h>

namespace {

// Section 1 of the register with its guideline and its repeating work types.
std::string registerSchema() {
    std::string s = drawingSchema(true);
    const std::string items =
        "<項目><項目名>適用要領基準</項目名><親項目名>図面ファイル情報</親項目名><セクション>1</セクション>"
        "<データ型>1</データ型></項目>\n"
        "<項目><項目名>追加対象工種</項目名><親項目名>図面ファイル情報</親項目名><セクション>1</セクション>"
        "<データ型>0</データ型><基準項目>1</基準項目><出現回数>3</出現回数><スペシャル>1232</スペシャル></項目>\n"
        "<項目><項目名>追加対象工種-数値</項目名><親項目名>追加対象工種</親項目名><セクション>1</セクション>"
        "<データ型>1</データ型><スペシャル>1213</スペシャル></項目>\n"
        "<項目><項目名>追加対象工種-名称</項目名><親項目名>追加対象工種</親項目名><セクション>1</セクション>"
        "<データ型>1</データ型><スペシャル>1214</スペシャル></項目>\n";
    const std::string after = "<項目><項目名>図面情報</項目名>";
    // The items go in just before the 図面情報 item. Should drawingSchema no longer contain that text,
    // find gives npos and insert throws, so the change cannot go unnoticed.
    s.insert(s.find(after), items);
    return s;
}

// Gives the command its one standard kind, 001 道路土工. It takes row 1 of the dialog's grid, so the
// register's own work types start at row 2.
const char kCadDefinitions[] =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonMaster>\n"
    "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>\n"
    "<masteritem><対象>対象工種</対象><条件>1</条件><データ>001</データ><表示>道路土工</表示></masteritem>\n"
    "</CommonMaster>\n";

// Runs the work-type command from its parameters through the dialog to the register's XML. SetUp
// supplies the schema, the standard kinds and a command factory that records; `run` leaves its
// outcome in `answered` and `removed`, and `written` reads the register itself.
class WorkTypeCommand : public Register {
protected:
    void SetUp() override {
        Register::SetUp();
        const std::string path = rz::join(dir, "SCHEMA_K.XML");
        rz::test::writeFile(path, registerSchema());
        schema = std::make_unique<SchemaMaster>(MASTER_TYPE{product, MASTER_SCHEMA});
        ASSERT_TRUE(schema->load(path, true));
        schemas->master = schema.get();
        rz::test::writeFile(rz::join(dir, "CADDEF.XML"), kCadDefinitions);
        auto* definitions = new IMaster(MASTER_TYPE{product, MASTER_CAD_DEF});
        ASSERT_TRUE(definitions->load(rz::join(dir, "CADDEF.XML"), true));
        rules->rule.masters[MASTER_CAD_DEF] = definitions;
        // The factory under this key is dropped before the recording one is added, so that the
        // tests can count the append and delete commands the receiver makes.
        drop(MANAGER_COMMAND_FACTORY);
        commands = new RecordingCommands(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        add(MANAGER_COMMAND_FACTORY, commands);
        data = getRole<DmRorozXmlData>(registerFile, ROLE_XMLDATA);
        ASSERT_NE(data, nullptr);
        // The section is chosen before initData, because the guideline and the work types belong
        // to section 1 of the schema.
        data->setSectionType(1);
        ASSERT_TRUE(data->initData());
        // This drawing makes 100 a number in use; the deletion test depends on it.
        drawingRow = drawing("d1.p21", {{"対象工種", "100"}});
    }

    // The register's work types as they are written, "<code>/<name>" each.
    std::vector<std::string> written() {
        std::vector<std::string> out;
        for (unsigned int i = 0; i < data->getCompositeElementCount("追加対象工種"); ++i) {
            const std::string code = data->getData("追加対象工種", i, "追加対象工種-数値");
            const std::string name = data->getData("追加対象工種", i, "追加対象工種-名称");
            // A group with neither number nor name is skipped, so a blank group left in the
            // register does not count as a work type.
            if (!code.empty() || !name.empty()) out.push_back(code + "/" + name);
        }
        return out;
    }
    void setWorkTypes(const std::vector<std::pair<std::string, std::string>>& types) {
        // Groups are added but never removed: a list shorter than the register leaves the surplus
        // groups as they are. A failed creation ends the helper, so the loop cannot run forever.
        while (data->getCompositeElementCount("追加対象工種") < types.size())
            ASSERT_FALSE(data->createCompositeElement("追加対象工種", -1).isNull());
        for (size_t i = 0; i < types.size(); ++i) {
            data->setData("追加対象工種", static_cast<unsigned int>(i), "追加対象工種-数値", types[i].first);
            data->setData("追加対象工種", static_cast<unsigned int>(i), "追加対象工種-名称", types[i].second);
        }
    }
    // The guideline elements: none, or the values given (a second element copies the first's place).
    void setGuidelines(const std::vector<std::string>& values) {
        Xcs270XmlNodeList list;
        ASSERT_TRUE(data->getCompositeElement("適用要領基準", list));
        Xcs270XmlNode first = list.item(0);
        ASSERT_FALSE(first.isNull());
        Xcs270XmlNode parent = first.getParentNode();
        // With no values the element itself goes, which differs from an empty one. A later call in
        // the same test then needs initData first, as this helper starts from an existing element.
        if (values.empty()) {
            parent.removeChild(first);
            return;
        }
        data->setData("適用要領基準", values[0]);
        Xcs270XmlDocument& dom = data->getXmlDocument().getDocument();
        // setData takes only the name and so cannot address a second element; further values
        // become siblings of the same name, built directly in the DOM.
        for (size_t i = 1; i < values.size(); ++i) {
            Xcs270XmlNode more = dom.createElement("適用要領基準");
            more.appendChild(dom.createTextNode(values[i]));
            parent.appendChild(more);
        }
    }

    // Runs the command with the steps against its dialog; answers the command's result.
    bool run(const std::function<void(CDlg_Koshu&, HWND)>& steps, bool ok = true, CommandParameter** kept = nullptr) {
        // Opened by the first run of a test and used again by later ones.
        dlg = dlg != nullptr ? dlg : openDialog();
        EXPECT_NE(dlg, nullptr);
        auto* bag = new CommandParameter(COMMAND_TYPE{product, Command::HacchuzuKoshu, 0});
        bag->setParameter("IRoroz", new TParameter<IRoroz*>(drawingRow));
        // GeneralStr carries the number both ways: 100 goes in, and after OK the checked number is
        // read from the same name. After Cancel it is still 100.
        bag->setParameter("GeneralStr", new TParameter<std::string>("100"));
        bag->setParameter("GeneralDWORD", new TParameter<HacchuzuXmlSubject*>(subject()));
        bag->setParameter("GeneralUint", new TParameter<CHacchuzuXmlViewDlg*>(dlg));
        ui::driveModal({[&](HWND d) {
            // The command creates the dialog itself, so the test has only the window handle; the
            // permanent map leads from it to the C++ object whose members the steps use.
            auto* dialog = dynamic_cast<CDlg_Koshu*>(CWnd::FromHandlePermanent(d));
            ASSERT_NE(dialog, nullptr);
            steps(*dialog, d);
            postClick(d, ok ? IDOK : IDCANCEL);
        }});
        std::unique_ptr<ICommand> command(createCommandWithParameter(Command::HacchuzuKoshu, bag));
        EXPECT_NE(command, nullptr);
        if (command == nullptr) return false;
        const bool done = command->execute();
        // The results are copied while `command` is still alive, because nothing here deletes the
        // bag and it may not outlast the command.
        answered = getTParameter<std::string>(bag, "GeneralStr")->getValue();
        removed.clear();
        for (long value : longs(bag)) removed.push_back(value);
        return done;
    }
    static std::vector<long> longs(CommandParameter* bag) {
        std::vector<long> out;
        // No GeneralLong means that no drawing has to be cleared, so the answer is an empty list.
        // Otherwise several values can stand under the one name, and those that are not long are
        // passed over.
        if (!bag->isExistParameter("GeneralLong")) return out;
        for (Parameter* value : *bag->getParameter("GeneralLong"))
            if (auto* number = dynamic_cast<TParameter<long>*>(value)) out.push_back(number->getValue());
        return out;
    }

    RecordingCommands* commands = nullptr;
    DmRorozXmlData* data = nullptr;
    IRoroz* drawingRow = nullptr;
    CHacchuzuXmlViewDlgEx* dlg = nullptr;
    std::string answered;
    std::vector<long> removed;
};

// The words are looked for only in a single element: 農村 and 港湾 in two elements give 1, both in one
// give 2. When the guideline names neither, 港湾 in the work area's name still gives 3.
TEST_F(WorkTypeCommand, TheGuidelineGivesTheKindOfNumbersOffered) {
    const struct {
        const char* name;
        std::vector<std::string> guidelines;
        std::string control;
        int kind;
    } cases[] = {
        {"no 適用要領基準", {}, "", 0},
        {"two of them", {"農村200805-01", "港湾200805-01"}, "", 1},
        {"naming both 農村 and 港湾", {"農村港湾200805-01"}, "", 2},
        {"港湾", {"港湾200805-01"}, "", 3},
        {"neither, the work area's name says 港湾", {"土木200805-01"}, "港湾工事", 3},
        {"neither", {"土木200805-01"}, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case removes the guideline element, so the data is set up anew before each
        // case to have one again.
        ASSERT_TRUE(data->initData());
        setGuidelines(c.guidelines);
        // Set in every case, also to an empty name, or the 港湾工事 of the fifth case would still
        // apply in the sixth and turn its 1 into 3.
        work->getProperties().setProperty("DmCtrlName", MasterItem(c.control));
        EXPECT_EQ(HacchuzuKoshuReceiver::guidelineKind(*data), c.kind);
    }
}

TEST_F(WorkTypeCommand, OkWritesTheTypesInNumericOrderAfterOneMacroOfGroupChanges) {
    setGuidelines({"土木200805-01"});
    setWorkTypes({{"010", "十"}, {"9", "九"}});
    std::vector<std::string> offered;
    ASSERT_TRUE(run([&](CDlg_Koshu& dialog, HWND d) {
        offered = gridRows(dialog.m_grid);
        // SendMessage returns only after the click has been handled, so both kinds are in the grid
        // before OK is pressed.
        SendMessage(d, WM_COMMAND, MAKEWPARAM(CDlg_Koshu::IDC_ADD, BN_CLICKED), 0);
        SendMessage(d, WM_COMMAND, MAKEWPARAM(CDlg_Koshu::IDC_ADD, BN_CLICKED), 0);
    }));
    EXPECT_EQ(offered, (std::vector<std::string>{"* 001 道路土工", "010 十", "9 九"}));
    // Four types are to be written and two groups exist, so two are appended and none is deleted.
    EXPECT_EQ(commands->count(Command::XmlParentNodeAppend), 2u);
    EXPECT_EQ(commands->count(Command::XmlParentNodeDelete), 0u);
    // The order is by value: 9 comes before 010, where a comparison as text would put 010 first.
    // The leading zero is kept in what is written.
    EXPECT_EQ(written(), (std::vector<std::string>{"9/九", "010/十", "101/新規追加対象工種", "102/新規追加対象工種～(2)"}));
    // The command was given 100, but no kind in the list has that number, so the mark falls on row
    // 1.
    EXPECT_EQ(answered, "001");
}

TEST_F(WorkTypeCommand, OneEntryPerNumberAndAnEmptyListRemovesEveryGroup) {
    setGuidelines({"土木200805-01"});
    // Both read as the number 12, so two groups shrink to one and one delete is made.
    setWorkTypes({{"12", "先"}, {"012", "後"}});
    ASSERT_TRUE(run([](CDlg_Koshu&, HWND) {}));
    EXPECT_EQ(commands->count(Command::XmlParentNodeDelete), 1u);
    EXPECT_EQ(written(), std::vector<std::string>{"12/先"}) << "the first in the dialog's order stays";

    // The recorded commands add up over the runs of a test; without this the delete above would be
    // counted again.
    commands->made.clear();
    setWorkTypes({{"100", "橋梁"}, {"101", "護岸"}});
    ASSERT_TRUE(run([](CDlg_Koshu& dialog, HWND d) {
        // From the bottom up, so that deleting row 3 does not move row 2. Row 1 is the standard
        // kind and stays.
        for (long row : {3L, 2L}) {
            dialog.m_grid.SetRow(row);
            SendMessage(d, WM_COMMAND, MAKEWPARAM(CDlg_Koshu::IDC_DELETE, BN_CLICKED), 0);
        }
    }));
    EXPECT_EQ(commands->count(Command::XmlParentNodeDelete), 2u);
    EXPECT_TRUE(written().empty());
    // Only 100 is answered although 101 was deleted too, because no drawing uses 101.
    EXPECT_EQ(removed, std::vector<long>{100}) << "the drawing's type was in use";
}

TEST_F(WorkTypeCommand, CancelAndAMissingMasterChangeNothing) {
    setGuidelines({"土木200805-01"});
    setWorkTypes({{"100", "橋梁"}});
    EXPECT_FALSE(run([](CDlg_Koshu& dialog, HWND) { dialog.OnBtnAdd(); }, false));
    EXPECT_EQ(written(), std::vector<std::string>{"100/橋梁"});
    EXPECT_EQ(answered, "100") << "no new GeneralStr";
    EXPECT_EQ(commands->count(Command::XmlParentNodeAppend) + commands->count(Command::XmlParentNodeDelete), 0u);

    // Deleted and erased together, so that the map is not left with a pointer to a freed master.
    delete rules->rule.masters[MASTER_CAD_DEF];
    rules->rule.masters.erase(MASTER_CAD_DEF);
    bool shown = false;
    EXPECT_FALSE(run([&](CDlg_Koshu&, HWND) { shown = true; }));
    EXPECT_FALSE(shown);
    // No dialog opened, so the hook installed by `run` was never used up. It refers to locals of a
    // call that has ended and must not meet a later dialog.
    rz::setModalHook(nullptr);
}

}  // namespace

// --- the new naming of a guideline's drawings ---

#include <tarrow/DrawingNaming.h>

namespace {

// The whole key is compared, without regard to case: h30_03 and H30_03 match, while H30_031 does
// not, although it begins with a listed key.
TEST_F(WorkTypeCommand, TheNewNamingIsAKeyListedInMasterNineInAnyCase) {
    const struct {
        const char* name;
        const char* key;
        bool newNaming;
    } cases[] = {
        {"listed", "h30_03", true},
        {"listed, upper case", "H30_03", true},
        {"not listed", "H20_05", false},
        {"a longer key", "H30_031", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SPEC_INFO spec;
        spec.specKey = c.key;
        EXPECT_EQ(tarrow::isDrawingNameNewType(spec), c.newNaming) << c.name;
    }
    // Comes last, because the cases above need the master. The key that gave true before now gives
    // false, and the failure is logged rather than thrown.
    ASSERT_TRUE(commons->unloadMaster(MASTER_TYPE{product, MASTER_CAD_COMMON}));
    SPEC_INFO listed;
    listed.specKey = "H30_03";
    EXPECT_FALSE(tarrow::isDrawingNameNewType(listed)) << "no master 9: the old naming";
    EXPECT_TRUE(logged("CommonMasterの初期化に失敗しました｡"));
}

}  // namespace
