// The client edition's order-drawing register as its window factory makes it: one exchange per
// move, the one 12-character name layout, pastes down to the last row, the check findings in the
// list only, the mouse marking, the step buttons, the save, one added file, and the dialogs made
// by class name.
#include <tarrow/Edition.h>

#if TARROW_CLIENT_EDITION

#include "support/RegisterModel.h"

#include <tarrow/ClientDrawingName.h>
#include <tarrow/HacchuzuXmlObserverClient.h>
#include <tarrow/HacchuzuXmlReceiver.h>
#include <tarrow/HacchuzuXmlWndControllerClient.h>
#include <tarrow/RegisterClipboard.h>
#include <tarrow/VirtualCommand.h>

#include <brume/MasterItem.h>
#include <fennix/DefaultCommand.h>
#include <moldo/DmRuleCheckerImpl.h>
#include <quenta/StringTokenizer.h>
#include <win32/listview.h>

#include <functional>

using namespace tarrow_test;

namespace {

// Records which commands were made; FileRegister answers with the object the test makes, the
// closing of the ordering work and the intermediate-file save only succeed.
class ClientCommands : public TarrowCommandUtils {
public:
    using TarrowCommandUtils::TarrowCommandUtils;
    // Notes the id before anything is made, so count() also sees commands that later fail or are
    // not run at all. The three ids listed get a bare DefaultCommand, and inProcessCommand below
    // answers for them; other ids go on to the base factory.
    ICommand* createCommand(unsigned int id) override {
        made.push_back(id);
        if (id == Command::FileRegister || id == Command::DmClose || id == Command::DmTnxCreate)
            return new DefaultCommand(COMMAND_TYPE{getType().productID, id, 0});
        return TarrowCommandUtils::createCommand(id);
    }
    // Tells commands apart by the id in their parameter bag. A command without a bag counts as id
    // 0 and is left to the base class.
    bool inProcessCommand(ICommand* command) override {
        CommandParameter* bag = command->getParameter();
        const unsigned int id = bag != nullptr ? bag->getType().commandID : 0;
        if (id == Command::FileRegister) {
            const std::string path = getTParameter<std::string>(bag, "Path")->getValue();
            // The call is recorded before onRegister is asked, so a refused registration still
            // shows up in the list.
            registered.push_back({getTParameter<IRoroz*>(bag, "IRoroz")->getValue(), path});
            const unsigned int object = onRegister ? onRegister(path) : 0;
            // With no callback set, or a callback that answers 0, the registration fails.
            // Otherwise the new object's id goes back to the caller in the same bag under
            // RorozObjectID.
            if (object == 0) return false;
            bag->setParameter("RorozObjectID", new TParameter<unsigned int>(object));
            return true;
        }
        // Success with no work behind it: what a test can observe of these two is their count in
        // made.
        if (id == Command::DmClose || id == Command::DmTnxCreate) return true;
        return TarrowCommandUtils::inProcessCommand(command);
    }
    size_t count(unsigned int id) const { return static_cast<size_t>(std::count(made.begin(), made.end(), id)); }

    // Ids in the order of creation, including those passed on to the base factory.
    std::vector<unsigned int> made;
    // One pair for each FileRegister run: the object given as IRoroz and the path.
    std::vector<std::pair<IRoroz*, std::string>> registered;
    // Supplies the id of the registered object for a path. Set it before a test registers a file,
    // since an empty function means failure.
    std::function<unsigned int(const std::string&)> onRegister;
};

// A check that finds nothing.
class QuietChecker : public DmRuleCheckerImpl {
public:
    using DmRuleCheckerImpl::DmRuleCheckerImpl;
    bool action() override { return true; }
};

// Tests fill `made` and open the dialog, usually through rows(), then act through the observer,
// the controller or the grid. order() and marked() turn the grid's state back into small numbers
// that can be compared.
class ClientRegister : public Register {
protected:
    // The base fixture is built first, with its own command factory. That one is dropped before
    // the recording factory is added under the same manager key, and tarrowFactory has to point at
    // the new object as well.
    void SetUp() override {
        Register::SetUp();
        drop(MANAGER_COMMAND_FACTORY);
        commands = new ClientCommands(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        tarrowFactory = commands;
        add(MANAGER_COMMAND_FACTORY, commands);
    }
    // Opens the dialog through the client's own window factory. The result is kept even when it is
    // null, so callers assert on it before they use grid().
    CHacchuzuXmlViewDlgEx* openClient() {
        dlg = openDialogOf(std::make_unique<HacchuzuXmlWndFactory>());
        return dlg;
    }
    // Clears dlg together with the dialog, so that no later call works on a closed window.
    void closeClient() {
        closeDialog();
        dlg = nullptr;
    }
    // Drawings d1.p21… with 図面番号 1…, the `discarded` one (1-based, 0: none) a discarded copy.
    void rows(int count, int discarded = 0) {
        for (int i = 1; i <= count; ++i)
            made.push_back(drawing("d" + std::to_string(i) + ".p21", {{"図面番号", std::to_string(i)}}, i == discarded));
        // The helper returns void because an ASSERT macro leaves the function with a plain return.
        // It ends this helper, not the test that called it.
        ASSERT_NE(openClient(), nullptr);
    }
    // The cast gives null when the window was built with another observer class, which is what the
    // first test checks. The controller getter works the same way.
    HacchuzuXmlObserverClient* clientObserver() { return dynamic_cast<HacchuzuXmlObserverClient*>(record.mvc.observer); }
    HacchuzuXmlWndControllerClient* clientController() {
        return dynamic_cast<HacchuzuXmlWndControllerClient*>(record.mvc.controller);
    }
    CVSFlexGrid& grid() { return dlg->m_grid; }
    // The drawings in grid order, by their place in `made` (1-based).
    std::vector<int> order() {
        // Translates each row's stored object id into a position in `made`. A result of {3, 2, 1}
        // means that row 1 shows made[2], row 2 made[1] and row 3 made[0]. A row whose id is not
        // in `made` adds nothing, so the result would then be shorter than the grid.
        std::vector<int> out;
        for (long r = 1; r < grid().GetRows(); ++r) {
            const auto id = static_cast<unsigned int>(grid().GetRowData(r).deref().asLong());
            for (size_t i = 0; i < made.size(); ++i)
                if (made[i]->getID() == id) out.push_back(static_cast<int>(i + 1));
        }
        return out;
    }
    // Looks the column up by its heading text in row 0 and answers -1 when the heading is not
    // shown; callers assert that the result is not negative before using it.
    long column(const std::string& heading) {
        for (long c = 0; c < grid().GetCols(); ++c)
            if (std::string(grid().GetTextMatrix(0, c)) == heading) return c;
        return -1;
    }
    // Hands the observer a FileMove notification directly, without running a command. The target
    // is given as an object id, not as a row, so an id that no row holds can be tried too.
    bool moveOnto(IRoroz* moved, unsigned int target) {
        CommandParameter bag(COMMAND_TYPE{product, Command::FileMove, 0});
        bag.setParameter("IRoroz", new TParameter<IRoroz*>(moved));
        bag.setParameter("RorozObjectID", new TParameter<unsigned int>(target));
        return clientObserver()->update(&bag);
    }
    // The qualified name is needed: inside the class a plain pointAt finds this member, which
    // hides the free function with its three parameters.
    void pointAt(long row, long col) { tarrow_test::pointAt(grid(), row, col); }
    // Row numbers in ascending order, the heading row left out.
    std::vector<long> marked() {
        std::vector<long> out;
        for (long r = 1; r < grid().GetRows(); ++r)
            if (grid().GetIsSelected(r)) out.push_back(r);
        return out;
    }
    // Gives the picture index of a list line, or -1 when the control cannot return the item, for
    // example because there is no such line.
    int imageOf(int item) {
        LVITEM shown{};
        // The mask asks for the picture alone; the zeroed structure leaves the subitem at 0, the
        // line's first column.
        shown.mask = LVIF_IMAGE;
        shown.iItem = item;
        return dlg->m_checkList.GetItem(&shown) ? shown.iImage : -1;
    }

    ClientCommands* commands = nullptr;
    CHacchuzuXmlViewDlgEx* dlg = nullptr;
    // In order of creation: element i is the drawing that order() calls i + 1.
    std::vector<IRoroz*> made;
};

TEST_F(ClientRegister, TheFactoryMakesTheClientsObserverAndController) {
    rows(1);
    EXPECT_NE(clientObserver(), nullptr);
    EXPECT_NE(clientController(), nullptr);
    EXPECT_TRUE(boxes.empty()) << "the start announces and saves nothing";
    EXPECT_TRUE(commands->count(Command::DmTnxCreate) == 0);
    // The heading row and one drawing make two rows.
    EXPECT_EQ(grid().GetRows(), 2);
}

TEST_F(ClientRegister, AMoveExchangesTwoRowsAndTheRowsBetweenStay) {
    rows(5, 3);
    ASSERT_EQ(order(), (std::vector<int>{1, 2, 3, 4, 5}));
    grid().SetRow(1);
    // Row 1 alone starts out marked and current, so a mark found on row 3 later must have
    // travelled with the drawing.
    for (long r = 1; r < grid().GetRows(); ++r) grid().SetIsSelected(r, r == 1);
    // Drawing 1 goes from row 1 towards drawing 4 in row 4. A downward move ends just before the
    // target, in row 3, so rows 1 and 3 change places and row 2 is left alone.
    ASSERT_TRUE(moveOnto(made[0], made[3]->getID()));
    EXPECT_EQ(order(), (std::vector<int>{3, 2, 1, 4, 5})) << "onto the fourth: before it, in the third row's place";
    EXPECT_EQ(grid().GetRow(), 3) << "the current row follows the drawing";
    EXPECT_EQ(marked(), (std::vector<long>{3}));
    // Reads the text colour of column 2 in one row.
    auto colour = [&](long row) { return grid().GetCell(rz::grid::kCellForeColor, row, 2, row, 2).deref().asLong(); };
    // Drawing 3 is the discarded copy, and the exchange has put it into row 1.
    EXPECT_EQ(colour(1), 0xC0C0C0) << "the discarded copy keeps its grey in its new row";
    EXPECT_NE(colour(3), 0xC0C0C0);
    EXPECT_EQ(std::string(grid().GetTextMatrix(1, 1)), "d3.p21") << "the texts move with the row";

    // upwards onto a drawing: into its row
    ASSERT_TRUE(moveOnto(made[4], made[1]->getID()));
    // Drawing 5 was in row 5 and drawing 2 in row 2. Moving up takes the target's own row, so
    // these two change places while drawings 1 and 4 stay where they are.
    EXPECT_EQ(order(), (std::vector<int>{3, 5, 1, 4, 2}));
    // onto an id no row holds: the last shown row
    const long bottom = grid().GetBottomRow();
    // All five rows fit on the screen, so the last shown row is also the last row of the grid.
    ASSERT_EQ(bottom, 5);
    ASSERT_TRUE(moveOnto(made[2], 99999));
    // Drawing 3 leaves row 1 and changes places with drawing 2, which was in row 5.
    EXPECT_EQ(order(), (std::vector<int>{2, 5, 1, 4, 3}));
    // onto itself: nothing moves
    ASSERT_TRUE(moveOnto(made[0], made[0]->getID()));
    EXPECT_EQ(order(), (std::vector<int>{2, 5, 1, 4, 3}));
}

// The name is put together from life cycle, reference number, kind, a drawing number of three
// digits and revision: D, 0, PL, 007 and Z give eight characters, and the extension .P21 makes
// twelve. With the number 1234 the result would have thirteen, so an empty name is stored instead.
TEST_F(ClientRegister, NamesHaveTwelveCharactersOrNone) {
    struct Case {
        const char* what;
        const char* number;
        const char* expected;
    };
    const Case cases[] = {
        {"three digits", "7", "D0PL007Z.P21"},
        {"four digits make thirteen", "1234", ""},
        {"no number", "abc", ""},
    };
    // The stored OLD.P21 has seven characters, so it does not count as a name in the layout and is
    // rebuilt when the dialog opens.
    IRoroz* one = drawing("x.p21", {{"ライフサイクル", "D"}, {"整理番号", "0"}, {"図面種類", "PL"},
                                    {"図面番号", "7"}, {"改訂履歴", "Z"}, {"図面ファイル名", "OLD.P21"}});
    made.push_back(one);
    ASSERT_NE(openClient(), nullptr);
    const long named = column("図面ファイル名");
    ASSERT_GE(named, 0);
    EXPECT_EQ(value(one, "図面ファイル名"), "D0PL007Z.P21") << "a stored name of another length is rebuilt";
    auto* data = getRole<DmRorozXmlData>(one, ROLE_XMLDATA);
    for (const Case& c : cases) {
        // The value is written straight into the XML data and the observer is told afterwards
        // which element changed. The test therefore covers the observer's reaction and not the
        // update command.
        data->setData("図面番号", c.number);
        CommandParameter bag(COMMAND_TYPE{product, Command::XmlUpdate, 0});
        bag.setParameter("IRoroz", new TParameter<IRoroz*>(one));
        bag.setParameter("ElementName", new TParameter<std::string>("図面番号"));
        EXPECT_TRUE(clientObserver()->update(&bag)) << c.what;
        // The cases run on the same drawing. After the first one the record holds D0PL007Z.P21, so
        // the empty text expected next shows that the old name was overwritten.
        EXPECT_EQ(value(one, "図面ファイル名"), c.expected) << c.what << ": stored, not the old name kept";
        EXPECT_EQ(std::string(grid().GetTextMatrix(1, named)), c.expected) << c.what;
    }
    // an element the grid does not show is no failure and changes nothing
    CommandParameter hidden(COMMAND_TYPE{product, Command::XmlUpdate, 0});
    // This element has no column in the grid; the observer still has to answer with success.
    hidden.setParameter("IRoroz", new TParameter<IRoroz*>(one));
    hidden.setParameter("ElementName", new TParameter<std::string>("見せない要素"));
    EXPECT_TRUE(clientObserver()->update(&hidden));
    // the parts by column id
    EXPECT_EQ(clientObserver()->getFileNameItem("D0PL012Z.P21", client_drawing_name::PART_DRAWING_NUMBER), "12");
    // The kind is read from the third and fourth characters. The drawing number 012 in the same
    // name comes back as 12, without its leading zero.
    EXPECT_EQ(clientObserver()->getFileNameItem("D0PL012Z.P21", client_drawing_name::PART_DRAWING_KIND), "PL");
    // The name ends before the number begins, which gives an empty part and not a failure.
    EXPECT_EQ(clientObserver()->getFileNameItem("D0", client_drawing_name::PART_DRAWING_NUMBER), "");
}

TEST_F(ClientRegister, ATwelveCharacterNameGivesReferenceNumberAndKind) {
    // Reference number and kind are left out of the record on purpose. The stored name has exactly
    // twelve characters, so it can be split into C, 1, GS, 003 and A.
    IRoroz* one = drawing("x.p21", {{"ライフサイクル", "C"}, {"図面番号", "3"}, {"改訂履歴", "0"},
                                    {"図面ファイル名", "C1GS003A.P21"}});
    made.push_back(one);
    ASSERT_NE(openClient(), nullptr);
    EXPECT_EQ(value(one, "整理番号"), "1");
    EXPECT_EQ(value(one, "図面種類"), "GS");
    // The stored revision 0 wins over the A in the old name, so the last character before the
    // extension changes.
    EXPECT_EQ(value(one, "図面ファイル名"), "C1GS0030.P21") << "then rebuilt from the record's own revision";
}

TEST_F(ClientRegister, APasteReachesPastTheShownRowsToTheLastRow) {
    rows(40);
    CVSFlexGrid& flex = grid();
    // Tall rows leave room for a few of the forty on the screen, so the rows at the end lie
    // outside the visible part.
    for (long r = 1; r < flex.GetRows(); ++r) flex.SetRowHeight(r, 2000);
    flex.SetTopRow(1);
    // Guards the premise of the test: if the last rows were visible, a paste limited to the shown
    // rows would pass as well.
    ASSERT_LT(flex.GetBottomRow(), 38);
    const long c = column("図面名");
    ASSERT_GE(c, 0);
    flex.SetColData(c, COleVariant::i4(0));
    StringTokenizer tokens;
    // Three lines of text, one more than there are rows left from row 39 on.
    ASSERT_TRUE(tokens.analysis("a\nb\nc"));
    // Pasting starts at row 39. Rows 39 and 40 take "a" and "b", and "c" finds no row, so the
    // count returned is 2.
    flex.Select(39, c, 39, c);
    std::vector<XmlElementItem> items;
    EXPECT_EQ(RegisterClipboard(flex, nullptr).getPasteItems(tokens, items), 2)
        << "two rows are left below the current one";
    ASSERT_EQ(items.size(), 2u);
    // Row 39 shows the 39th drawing, which is made[38].
    EXPECT_EQ(items[0].objectID, made[38]->getID());
    EXPECT_EQ(items[0].elementValue, "a");
    EXPECT_EQ(items[1].objectID, made[39]->getID());
    EXPECT_EQ(items[1].elementValue, "b");
}

TEST_F(ClientRegister, CheckFindingsAreListedWithPicturesAndNoReportIsWritten) {
    rows(2);
    // The check log's appender holds the list of findings that showCheckResultList shows. The test
    // fills that list itself, so no real check has to run for this part.
    auto* log = dynamic_cast<CheckLogAppender*>(
        logging->getDmCategory(LoggingManager::CHECK_LOG)->getAppender(LoggingManager::CHECK_LOG));
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(dlg->showCheckResultList());
    // An empty list of findings still gives one line, with picture 2 and a text in column 1 saying
    // that there were no errors.
    ASSERT_EQ(dlg->m_checkList.GetItemCount(), 1);
    EXPECT_EQ(imageOf(0), 2);
    EXPECT_EQ(std::string(dlg->m_checkList.GetItemText(0, 1)), "エラーはありませんでした。");

    // The order matters: the loop below expects the picture index to equal i, so Error has to come
    // first with picture 0 and Warning second with picture 1.
    const char* evaluations[] = {Evaluation::Error, Evaluation::Warning};
    for (int i = 0; i < 2; ++i) {
        auto* finding = new Properties;
        // The object id is stored as decimal text. The list turns it back into the drawing's file
        // name in column 1 and into the item data.
        finding->setProperty("ObjectID", MasterItem(std::to_string(made[static_cast<size_t>(i)]->getID())));
        finding->setProperty("評価", MasterItem(std::string(evaluations[i])));
        finding->setProperty("メッセージ", MasterItem(std::string("m") + std::to_string(i)));
        log->getErrList().push_back(finding);
    }
    ASSERT_TRUE(dlg->showCheckResultList());
    // Two lines, not three: the "no errors" line of the first call has been replaced.
    ASSERT_EQ(dlg->m_checkList.GetItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(imageOf(i), i);
        EXPECT_EQ(std::string(dlg->m_checkList.GetItemText(i, 0)), "") << "the evaluation shows as its picture only";
        EXPECT_EQ(std::string(dlg->m_checkList.GetItemText(i, 1)), "d" + std::to_string(i + 1) + ".p21");
        EXPECT_EQ(std::string(dlg->m_checkList.GetItemText(i, 2)), "m" + std::to_string(i));
        // The item data ties the line to its drawing by object id, independent of the text shown.
        EXPECT_EQ(dlg->m_checkList.GetItemData(i), made[static_cast<size_t>(i)]->getID());
    }
    // the check's own path: the list, and no report under the master's TEMP folder
    const std::string conf = rz::join(CoreMain::getMasterPath(product), "CONF");
    ASSERT_TRUE(rz::createFolderTree(conf));
    // The page template is put in place first, so a missing report cannot be explained by a
    // missing template.
    rz::test::writeFile(rz::join(conf, "HTML_CADCHKRESHINAGATA.html"), "<p>$CHK_HONBUN</p>\r\n");
    rules->rule.checkerRole = [](IRule* rule) { return new QuietChecker(rule); };
    // The list is emptied so that lines counted afterwards come from this check and not from the
    // findings above.
    dlg->m_checkList.DeleteAllItems();
    scriptBoxes({IDYES});
    EXPECT_TRUE(clientController()->onStepXmlCheck());
    // Taken back right after the run, so the quiet checker is not used beyond it.
    rules->rule.checkerRole = nullptr;
    EXPECT_GT(dlg->m_checkList.GetItemCount(), 0) << "the findings were listed";
    std::string report;
    // The read fails because there is no report file at that path.
    EXPECT_FALSE(rz::readWholeFile(CHacchuzuXmlViewDlg::reportPath(), report));
}

// The schema is switched while no dialog is open, and the state of the button is looked at after
// each opening. Changing the schema under an open dialog is not covered here.
TEST_F(ClientRegister, ASchemaWithoutTheNewerWorkTypeDisablesTheCadCheck) {
    useSchema(false);
    rows(1);
    EXPECT_FALSE(dlg->GetDlgItem(1056)->IsWindowEnabled());
    closeClient();
    useSchema(true);
    ASSERT_NE(openClient(), nullptr);
    EXPECT_TRUE(dlg->GetDlgItem(1056)->IsWindowEnabled());
}

// Each step starts from the marks left by the one before, so these also show that a new press and
// release replaces the old marks.
TEST_F(ClientRegister, MouseMarkingInTheSelectorColumn) {
    rows(8);
    // The handler receives zeros as coordinates; the cell it works on is set by pointAt
    // beforehand.
    auto press = [&](long row, long col) {
        pointAt(row, col);
        clientController()->onGridMouseDown(1, 0, 0, 0);
    };
    // By default a plain release of the left button. A shift of 1 means that Shift is held, and
    // button 2 is the right one.
    auto release = [&](long row, long col, short shift = 0, short button = 1) {
        pointAt(row, col);
        clientController()->onGridMouseUp(button, shift, 0, 0);
    };
    press(3, 1);
    release(6, 1);
    // The run includes both ends, the pressed row and the row of the release.
    EXPECT_EQ(marked(), (std::vector<long>{3, 4, 5, 6}));
    press(3, 1);
    release(1, 1);
    // Releasing above the pressed row works too, and rows 4 to 6 from the first run are no longer
    // marked.
    EXPECT_EQ(marked(), (std::vector<long>{1, 2, 3}));
    // Shift on the pressed row: from the first marked row to the current one
    grid().SetRow(7);
    // Press and release are both on row 5 while the current row is 7, so the run reaches from 5 to
    // 7 and the marks on rows 1 to 3 are gone.
    press(5, 1);
    release(5, 1, 1);
    EXPECT_EQ(marked(), (std::vector<long>{5, 6, 7}));
    // a right release marks as well: no button is set apart
    press(2, 1);
    release(4, 1, 0, 2);
    EXPECT_EQ(marked(), (std::vector<long>{2, 3, 4}));
    // the tick column toggles the box and clears the marks
    auto tick = [&](long row) { return grid().GetCell(rz::grid::kCellChecked, row, 0, row, 0).deref().asLong(); };
    // Compared with the state found before the click, so the test does not depend on how the box
    // starts out.
    const long before = tick(4);
    press(4, 0);
    release(4, 0);
    EXPECT_NE(tick(4), before);
    EXPECT_TRUE(marked().empty());
}

TEST_F(ClientRegister, EveryNewCurrentCellShowsItsNames) {
    rows(2);
    // Both fields are emptied first, so whatever text stands there later was written by the change
    // of cell.
    dlg->SetDlgItemText(1085, "");
    dlg->SetDlgItemText(1086, "");
    // moved with the keyboard: the mouse is elsewhere
    grid().Select(1, 3, 1, 3);
    // The mouse rests over the heading row while the key moves the current cell to row 2. Names
    // taken from the cell under the mouse would therefore be wrong.
    pointAt(0, 1);
    grid().SetFocus();
    // Sent to the grid as a real key message, so that its own keyboard handling moves the cell and
    // raises the event.
    grid().SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    grid().SendMessage(WM_KEYUP, VK_DOWN, 0);
    ASSERT_EQ(grid().GetRow(), 2);
    CString shown;
    dlg->GetDlgItemText(1085, shown);
    EXPECT_EQ(std::string(shown), "d2.p21");
    dlg->GetDlgItemText(1086, shown);
    EXPECT_EQ(std::string(shown), value(made[1], "図面ファイル名"));
}

// Three rounds on one dialog: the question answered No, then Yes without a wizard, then Yes with a
// wizard that has reached the step.
TEST_F(ClientRegister, TheDrawingManagementStepLeavesOnlyWhenTheWizardReachedIt) {
    rows(1);
    scriptBoxes({IDNO});
    // Answering No makes the handler return false, and no close command is even created.
    EXPECT_FALSE(clientController()->onStepDrawingManagement());
    EXPECT_EQ(commands->count(Command::DmClose), 0u);
    // no wizard that reached the step: the work is closed, the dialog stays
    dlg->setSheet(nullptr);
    // The question of the first round is still recorded; without clearing it the count of one box
    // below would not hold.
    boxes.clear();
    scriptBoxes({IDYES});
    EXPECT_TRUE(clientController()->onStepDrawingManagement());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "図面管理登録画面に戻る場合は読込み中のデータを破棄します。よろしいですか？");
    EXPECT_EQ(commands->count(Command::DmClose), 1u);
    // The handler returned true, but the step result stays at kCancelled because there was no
    // wizard step to go back to.
    EXPECT_EQ(dlg->getStepResult(), CHacchuzuXmlViewDlg::kCancelled);
    // a wizard that reached it: the dialog ends there and the wizard keeps its reached steps
    dlg->setSheet(&sheet);
    sheet.insertReached(13);
    // Has to hold before the button is used, otherwise the round would repeat the case without a
    // reached step.
    ASSERT_TRUE(sheet.isReached(9));
    scriptBoxes({IDYES});
    EXPECT_TRUE(clientController()->onStepDrawingManagement());
    EXPECT_EQ(dlg->getStepResult(), CHacchuzuXmlViewDlg::kDrawingManagement);
    EXPECT_TRUE(sheet.isReached(13));
}

TEST_F(ClientRegister, SavingFindsNoOrderingGuidelineInTheClientsWizard) {
    rows(1);
    const std::string disk = rz::join(dir, "DISK1");
    // The folder is named in the work's properties but does not exist yet, so the first save stops
    // with a message that contains its path.
    work->getProperties().setProperty("TempPathDisk1", MasterItem(disk));
    scriptBoxes({});
    EXPECT_FALSE(clientController()->saveIntermediateFile());
    EXPECT_EQ(boxes, (std::vector<std::string>{"作業フォルダが見つかりません。\n中間ファイルの保存ができませんでした。\n作業フォルダ:[" + disk + "]"}));
    ASSERT_TRUE(rz::createFolderTree(disk));
    boxes.clear();
    // The folder is there now and the save still answers false, this time without a message and
    // without making a save command.
    EXPECT_FALSE(clientController()->saveIntermediateFile());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(commands->count(Command::DmTnxCreate), 0u) << "nothing saved";
    EXPECT_FALSE(work->getTNXSaveMode());
}

TEST_F(ClientRegister, AddingAFileRegistersTheOneChosen) {
    rows(1);
    const std::string chosen = rz::join(dir, "x.p21");
    rz::test::writeFile(chosen, "x");
    IRoroz* added = nullptr;
    // Does the registering for the test: it creates a drawing with a file and an XML role, hangs
    // it into the tree under the register object and returns its id, which ClientCommands passes
    // on in the bag.
    commands->onRegister = [&](const std::string&) -> unsigned int {
        added = dmObjects->create(ROROZ_TYPE{product, kDrawing, ROLE_REALFILE | ROLE_XMLDATA}, 0);
        getRole<DmRorozXmlData>(added, ROLE_XMLDATA)->setSectionType(2);
        getRole<DmRorozXmlData>(added, ROLE_XMLDATA)->initData();
        dmTree->appendChild(added, root->getTreeMainRef());
        return added->getID();
    };
    // Counts the rounds of the file dialog. The first OK enters the folder, which leaves the
    // dialog open; the second one takes x.p21 and closes it.
    int typed = 0;
    rz::setModalHook([&](const rz::ModalEvent& event) {
        // The hook is called for other windows and phases too; it acts when a dialog has become
        // idle.
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
        SetDlgItemText(event.window, RZ_OFN_NAME, typed++ == 0 ? dir.c_str() : "x.p21");
        SendMessage(event.window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_TRUE(clientController()->onFileAppend());
    // The hook refers to local variables, so it is removed as soon as the dialog is done.
    rz::setModalHook(nullptr);
    ASSERT_EQ(commands->registered.size(), 1u);
    EXPECT_EQ(commands->registered[0].first, root) << "under the register file's folder";
    EXPECT_EQ(commands->registered[0].second, chosen);
    ASSERT_NE(added, nullptr);
    WorkAreaManager::WorkAreaObject* listed = work->getWorkAreaObject(added->getID());
    ASSERT_NE(listed, nullptr);
    // The work area lists the path in upper case, so the chosen path is converted before
    // comparing.
    EXPECT_EQ(listed->path, rz::upperPath(chosen));
    EXPECT_EQ(listed->kind, 3u);
    EXPECT_EQ(listed->mediaNo, 1u);

    // Cancel: nothing registered
    rz::setModalHook([&](const rz::ModalEvent& event) {
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
        SendMessage(event.window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_TRUE(clientController()->onFileAppend());
    rz::setModalHook(nullptr);
    // The one entry is from the first part. Cancelling also makes the handler return true, so the
    // list has to show that nothing was registered.
    EXPECT_EQ(commands->registered.size(), 1u);
}

TEST_F(ClientRegister, GuidanceForTheNineControlsOnly) {
    // Control 1056 has two entries that differ in their condition, 216 and 130. Controls 1057 and
    // 1054 have entries with 216 as well, so a missing text for them cannot come from the master.
    rz::test::writeFile(rz::join(dir, "GUIDANCE.XML"), R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonMaster>
  <example><masteritem><対象/><条件/><表示/></masteritem></example>
  <masteritem><対象>1056</対象><条件>216</条件><表示>図面を検査します。</表示></masteritem>
  <masteritem><対象>1056</対象><条件>130</条件><表示>別の画面です。</表示></masteritem>
  <masteritem><対象>1057</対象><条件>216</条件><表示>出力します。</表示></masteritem>
  <masteritem><対象>1054</対象><条件>216</条件><表示>一覧です。</表示></masteritem>
</CommonMaster>
)");
    // The master is in place before the dialog opens.
    ASSERT_TRUE(commons->setMasterType(MASTER_GUIDANCE, rz::join(dir, "GUIDANCE.XML")));
    rows(1);
    std::string text;
    EXPECT_TRUE(clientController()->showGuidance(1056, text));
    // The entry with condition 216 is taken, not the one with 130.
    EXPECT_EQ(text, "図面を検査します。");
    for (UINT other : {1057u, 1054u}) {
        std::string none;
        EXPECT_TRUE(clientController()->showGuidance(other, none)) << other;
        EXPECT_EQ(none, "") << other << ": no guidance, so the line is cleared";
    }
    EXPECT_EQ(dlg->GetDlgItem(1057), nullptr);
    EXPECT_EQ(dlg->GetDlgItem(1058), nullptr);
}

// Goes through the whole command instead of openClient(), so the window manager builds the dialog
// and `dlg` stays null. All work on the open dialog happens in the modal hook.
TEST_F(ClientRegister, TheRegisterCommandShowsTheClientsRegisterWhereValuesNameTheDrawings) {
    windows->initialize();
    // Life cycle and revision are left out, so these drawings do not yet have all the parts of a
    // name.
    for (int i = 1; i <= 3; ++i)
        made.push_back(drawing("d" + std::to_string(i) + ".p21", {{"整理番号", "0"}, {"図面種類", "PL"},
                                                                  {"図面番号", std::to_string(i)}}));
    std::vector<std::string> names;
    bool clientClasses = false;
    rz::setModalHook([&](const rz::ModalEvent& event) {
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
        // Gives null for a window without a permanent CWnd and for other dialog classes, which the
        // hook then leaves alone.
        auto* shown = dynamic_cast<CHacchuzuXmlViewDlgEx*>(CWnd::FromHandlePermanent(event.window));
        if (shown == nullptr) return;
        HacchuzuXmlWndControllerClient* c = nullptr;
        for (const WindowManager::WindowType& open : windows->getWndList())
            if (open.type == WndType::HacchuzuXml) {
                c = dynamic_cast<HacchuzuXmlWndControllerClient*>(open.mvc.controller);
                clientClasses = c != nullptr && dynamic_cast<HacchuzuXmlObserverClient*>(open.mvc.observer) != nullptr;
            }
        // Two edits for each drawing, sent as commands. The revision comes last and completes the
        // name: C, 0, PL, 001 and 0 give C0PL0010.P21 for the first drawing.
        for (IRoroz* drawing : made)
            for (const auto& edit : std::vector<std::pair<const char*, const char*>>{{"ライフサイクル", "C"}, {"改訂履歴", "0"}}) {
                auto* bag = new CommandParameter(COMMAND_TYPE{product, Command::XmlUpdate, 0});
                bag->setParameter("IRoroz", new TParameter<IRoroz*>(drawing));
                bag->setParameter("ElementName", new TParameter<std::string>(edit.first));
                bag->setParameter("ElementData", new TParameter<std::string>(edit.second));
                EXPECT_TRUE(executeCommand(Command::XmlUpdate, bag)) << edit.first;
            }
        const long named = [&] {
            for (long col = 0; col < shown->m_grid.GetCols(); ++col)
                if (std::string(shown->m_grid.GetTextMatrix(0, col)) == "図面ファイル名") return col;
            return -1L;
        }();
        // The names are copied out here because the grid is gone once the dialog has closed.
        for (long r = 1; r < shown->m_grid.GetRows(); ++r) names.push_back(std::string(shown->m_grid.GetTextMatrix(r, named)));
        // Runs after the last edit and before onNext, which is expected to end the dialog with
        // kNext and without a message box.
        work->doXmlCheck();
        if (c != nullptr) c->onNext();
        // Without the client's controller nothing else would close the dialog, and the command
        // below would not return. Closing it here lets the test fail at its checks.
        if (c == nullptr) shown->EndDialog(CHacchuzuXmlViewDlg::kCancelled);
    });
    scriptBoxes({});
    auto* bag = new CommandParameter(COMMAND_TYPE{product, Command::HacchuzuXml, 0});
    bag->setParameter("CWnd", new TParameter<CWnd*>(&sheet));
    std::unique_ptr<ICommand> show(createCommandWithParameter(Command::HacchuzuXml, bag));
    ASSERT_NE(show, nullptr);
    // Returns when the dialog has been closed, so the values filled in by the hook can be checked
    // from here on.
    EXPECT_TRUE(runInProcessCommand(show.get()));
    rz::setModalHook(nullptr);
    EXPECT_TRUE(clientClasses);
    EXPECT_EQ(names, (std::vector<std::string>{"C0PL0010.P21", "C0PL0020.P21", "C0PL0030.P21"}));
    // The command hands the dialog's step result back in its own bag.
    EXPECT_EQ(getTParameter<int>(show->getParameter(), "GeneralInt")->getValue(), CHacchuzuXmlViewDlg::kNext);
    EXPECT_TRUE(sheet.isReached(13));
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);
    // The window manager must have dropped its entry when the dialog closed.
    EXPECT_TRUE(windows->getWndList().empty());

    // without the wizard's window the command fails at its boundary and shows nothing
    std::unique_ptr<ICommand> bare(
        createCommandWithParameter(Command::HacchuzuXml, new CommandParameter(COMMAND_TYPE{product, Command::HacchuzuXml, 0})));
    ASSERT_NE(bare, nullptr);
    // The bag has no CWnd entry; the command answers false and leaves no window entry behind.
    EXPECT_FALSE(runInProcessCommand(bare.get()));
    EXPECT_TRUE(windows->getWndList().empty());
}

TEST_F(ClientRegister, TheDialogsAreMadeByClassName) {
    for (const char* name : {"CHacchuzuXmlViewDlg", "CHacchuzuXmlViewDlgEx"}) {
        std::unique_ptr<CObject> made(CRuntimeClass::CreateObject(name));
        // Null means that no class is known to MFC under this name.
        ASSERT_NE(made, nullptr) << name;
        EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CHacchuzuXmlViewDlg))) << name;
        // IsKindOf also accepts derived classes, so the exact name is compared to tell the two
        // dialogs apart.
        EXPECT_EQ(std::string(made->GetRuntimeClass()->m_lpszClassName), name);
    }
}

}  // namespace

#endif
