// The file search's pieces that need no delivery: the remembered conditions and the folder
// check list with its subject, filter, observer and controller.
#include "TarrowFixture.h"
#include "support/BigIcon.h"

#include <tarrow/Command.h>
#include <tarrow/FileCheckListBoxController.h>
#include <tarrow/FileCheckListBoxObserver.h>
#include <tarrow/FileCheckListBoxSubject.h>
#include <tarrow/ReferenceCondition.h>
#include <tarrow/ReferenceController.h>
#include <tarrow/ReferenceSubject.h>
#include <tarrow/ReferenceSubjectFilter.h>
#include <tarrow/ReferenceWndController.h>
#include <tarrow/ReferenceWndFactory.h>
#include <tarrow/TagSettingWndFactory.h>
#include <tarrow/TarrowCommandUtils.h>
#include <tarrow/ThumNailSettingWndFactory.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/WndType.h>

#include "CReferenceDlg.h"
#include "CTagSettingDlg.h"

#include <fennix/ControllerManager.h>
#include <fennix/ICommand.h>
#include <fennix/TParameter.h>
#include <garnox/ObjectManager.h>

#include <brume/MasterData.h>
#include <fennix/FennixException.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>

#include <mfc/winapp.h>
#include <testkit/uidriver.h>
#include <win32/input.h>
#include <win32/modal.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

// The main window: records the requests sent to it.
class RequestRecorder : public CWnd {
public:
    // The wParam of every WM_USER message, in order of arrival. Tests compare the whole list, so a
    // missing, extra or repeated request fails them.
    std::vector<unsigned int> requests;

protected:
    // WM_USER is answered here with 1 and goes no further; its lParam is not kept. Everything else
    // must reach CWnd, or the window could not be created and destroyed normally.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER) {
            requests.push_back(static_cast<unsigned int>(wParam));
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A folder list of five entries (ids 30, 12, 25, 7, 40) in a parent window, with its subject,
// observer and controller as the search dialog's factory makes them.
class FolderList : public TarrowFixture {
protected:
    // The order matters: the main window is in place before the list exists, the observer is
    // attached before the controller is given it, and the list window is created before rows are
    // added.
    void SetUp() override {
        TarrowFixture::SetUp();
        ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
        // The list's change requests arrive at the application's main window, so the recorder has
        // to stand in for it before the first click.
        app.m_pMainWnd = &main;
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        observer = new FileCheckListBoxObserver;
        subject = std::make_unique<FileCheckListBoxSubject>(product);
        subject->attachObserver(observer);
        controller = std::make_unique<FileCheckListBoxController>(product, observer);
        // The controller hands out the list object, but this fixture creates its window and, in
        // TearDown, destroys and deletes it.
        list = controller->getVisitorWnd();
        ASSERT_TRUE(
            list->Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | WS_VSCROLL, CRect(0, 0, 200, 150), &parent, 1037));
        // Set before the rows are added, so that the five entries go into a list that already has
        // its check boxes.
        list->setCheckStyle();
        ASSERT_TRUE(subject->initUpdate());
        for (unsigned int id : {30u, 12u, 25u, 7u, 40u}) {
            // Without LBS_SORT the strings are appended, so the rows keep the order of the loop:
            // row 0 is id 30, row 1 id 12, row 2 id 25, row 3 id 7, row 4 id 40. The id goes in as
            // item data, because the row number says nothing about it.
            const int index = list->AddString(("F" + std::to_string(id)).c_str());
            list->SetItemData(index, id);
        }
    }
    // The list window goes first, while controller and subject still live to take whatever its
    // destruction sends. The list object is deleted only after the controller that handed it out
    // is gone, and the parent window goes after its child.
    void TearDown() override {
        list->DestroyWindow();
        controller.reset();
        subject.reset();
        delete list;
        parent.DestroyWindow();
        // Cleared before the window goes, so the application never points at a destroyed main
        // window. In MFC the destruction of the window held here also ends the message loop.
        app.m_pMainWnd = nullptr;
        main.DestroyWindow();
        TarrowFixture::TearDown();
    }
    // Clicks 3 pixels below the top of the row, at x 60, which lies inside the 200 wide list.
    // Pumping until idle lets the click and what it sets off finish, so callers can check results
    // at once.
    void clickRow(int index) {
        CRect row;
        list->GetItemRect(index, &row);
        ui::click(list->m_hWnd, POINT{60, row.top + 3});
        ui::pumpUntilIdle();
    }
    // The check state of each row from the top down. It follows the rows and not the ids, so a
    // tick on id 12 shows as the second number.
    std::vector<int> checks() {
        std::vector<int> out;
        for (int i = 0; i < list->GetCount(); ++i) out.push_back(list->GetCheck(i));
        return out;
    }

    // Declared first and therefore destroyed last of these members, after the windows and the
    // objects that work with it.
    CWinApp app{"FolderList"};
    RequestRecorder main;
    CWnd parent;
    FileCheckListBoxObserver* observer = nullptr;
    std::unique_ptr<FileCheckListBoxSubject> subject;
    std::unique_ptr<FileCheckListBoxController> controller;
    // Null until SetUp takes it from the controller; TearDown deletes it, so it must not be used
    // after that.
    FileCheckListBoxController::VisitorWnd* list = nullptr;
};

// The search conditions as one line, for comparing what a search was handed.
std::string describe(const ReferenceCondition& c) {
    // Joins the items with commas inside brackets: PHOTO.XML and REPORT.XML give
    // "[PHOTO.XML,REPORT.XML]", an empty list gives "[]".
    auto list = [](const ReferenceCondition::ITEM_LIST& items) {
        std::string text;
        for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
        return "[" + text + "]";
    };
    // For the last three options the first number is whether the option is on and the second is
    // its choice, so "inspected 1/0" is on with choice 0. The wording and order must match
    // kDefaults and the stored text in the test below, which are compared as whole strings.
    return "saved " + std::to_string(c.isSaved()) + " folders " + list(c.getStringCheckedItems()) + " string " +
           std::to_string(c.getStringSearch()) + " kind " + std::to_string(c.getTargetKind()) + " text '" +
           c.getSearchText() + "' items " + list(c.getFileNameCheckedItems()) + " inspected " +
           std::to_string(c.getInspectedTarget()) + "/" + std::to_string(c.getInspectedChecked()) + " red pen " +
           std::to_string(c.getRedPenTarget()) + "/" + std::to_string(c.getRedPenSet()) + " tag " +
           std::to_string(c.getTagTarget()) + "/" + std::to_string(c.getTagSet());
}

// Nothing remembered: the string search on over tag contents, no text, the options off with their
// first choices ("チェック有", "設定　有", "設定　有").
const char kDefaults[] =
    "saved 0 folders [] string 1 kind 3 text '' items [] inspected 0/1 red pen 0/1 tag 0/1";

// The command table with the search dialog left out: each search records the conditions it was
// handed, and `dialog`, when set, stores into them as the dialog does on 検索.
class SearchRecorder : public TarrowCommandUtils {
public:
    using TarrowCommandUtils::TarrowCommandUtils;
    // Takes over the command, which is deleted on return. The conditions it points to are not
    // owned here and outlive it. They are described before the dialog callback runs, so the text
    // shows what the search opened with and not what it then stored.
    bool processCommand(ICommand* command) override {
        std::unique_ptr<ICommand> owned(command);
        // The parameter carries a pointer to the conditions, so what the callback stores lands in
        // the caller's own object.
        auto* handed = getTParameter<ReferenceCondition*>(command->getParameter(), "GeneralUint")->getValue();
        conditions.push_back(handed);
        seen.push_back(describe(*handed));
        if (dialog) dialog(*handed);
        return true;
    }
    // The addresses handed over, kept to show that successive searches get the same object.
    std::vector<ReferenceCondition*> conditions;
    // Text taken at the time of each call. The pointers above would not do for this, since they
    // all show the object's latest state.
    std::vector<std::string> seen;
    std::function<void(ReferenceCondition&)> dialog;
};

class ReferenceConditions : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        // The fixture's own command factory has to leave its place before the recorder can take
        // it. The fixture's pointer is set to the recorder as well, so both ways to the factory
        // lead to the same object.
        drop(MANAGER_COMMAND_FACTORY);
        searches = new SearchRecorder(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        tarrowFactory = searches;
        add(MANAGER_COMMAND_FACTORY, searches);
    }
    SearchRecorder* searches = nullptr;
};

}  // namespace

// A search shows what the last one stored, whatever else is asked in between, until a medium is
// read (MenuCommand::ReferenceConditionClear): then every field is back to its default.
TEST_F(ReferenceConditions, ASearchShowsWhatTheLastOneStoredUntilAMediumIsRead) {
    ReferenceController controller(product);
    // Every value here differs from its default, so a field that is not remembered, or not reset
    // by the clear, changes the compared text.
    searches->dialog = [](ReferenceCondition& c) {
        c.setSaved(1);
        c.setStringCheckedItems({"PHOTO.XML", "REPORT.XML"});
        c.setStringSearch(0);
        c.setTargetKind(0);
        c.setSearchText("PDF");
        c.setFileNameCheckedItems({"x"});
        c.setInspectedTarget(1);
        c.setInspectedChecked(0);
        c.setRedPenTarget(1);
        c.setRedPenSet(0);
        c.setTagTarget(1);
        c.setTagSet(0);
    };
    const std::string stored =
        "saved 1 folders [PHOTO.XML,REPORT.XML] string 0 kind 0 text 'PDF' items [x] inspected 1/0 red pen 1/0 tag 1/0";
    EXPECT_EQ(controller.OnCommand(MenuCommand::Reference, nullptr), 1);
    // From here on a search stores nothing, so the next one shows exactly what the first left
    // behind.
    searches->dialog = nullptr;
    EXPECT_EQ(controller.OnCommand(MenuCommand::AllUpdate, nullptr), 0) << "not the search's";
    EXPECT_EQ(controller.OnCommand(MenuCommand::Reference, nullptr), 1);
    // The clear is answered with 1 like a search, but it opens none: the recorder still sees three
    // calls in all.
    EXPECT_EQ(controller.OnCommand(MenuCommand::ReferenceConditionClear, nullptr), 1);
    EXPECT_EQ(controller.OnCommand(MenuCommand::Reference, nullptr), 1);
    // The first search sees the defaults because its values are stored only after it was
    // described. The second sees those values, and the third, after the clear, sees the defaults
    // again.
    EXPECT_EQ(searches->seen, (std::vector<std::string>{kDefaults, stored, kDefaults}));
    ASSERT_EQ(searches->conditions.size(), 3u);
    EXPECT_EQ(searches->conditions[0], &controller.getCondition()) << "the controller's own, not a copy";
    EXPECT_EQ(searches->conditions[1], searches->conditions[0]);
    EXPECT_EQ(searches->conditions[2], searches->conditions[0]);
}

TEST_F(FolderList, AClickTogglesTheEntryAndTellsTheOwningWindow) {
    clickRow(1);
    EXPECT_EQ(checks(), (std::vector<int>{0, 1, 0, 0, 0}));
    EXPECT_EQ(subject->getCheckList(), (FileCheckListBoxSubject::ID_LIST{12}));
    // One click makes exactly one request, and the comparison of the whole list would also catch a
    // second one.
    EXPECT_EQ(main.requests, (std::vector<unsigned int>{Command::FolderChecksChanged}));
    clickRow(3);
    clickRow(1);  // the first entry again: cleared
    EXPECT_EQ(checks(), (std::vector<int>{0, 0, 0, 1, 0}));
    EXPECT_EQ(subject->getCheckList(), (FileCheckListBoxSubject::ID_LIST{7}));
    // Three clicks, three requests: clearing a tick is told just as setting one is.
    EXPECT_EQ(main.requests.size(), 3u);
}

TEST_F(FolderList, TheArrowKeysMoveTheSelectionAndTheSpaceBarToggles) {
    // Ticks id 30 and puts the selection on row 0, the starting point for the arrow key.
    clickRow(0);
    ::SetFocus(list->m_hWnd);
    // as a dialog's message loop hands a key over: translation first, then the list box
    auto press = [&](UINT key) {
        // A key that a window on the way up to the parent takes during translation is finished.
        // Only one that none takes is sent to the list, otherwise a space could toggle the box
        // twice and seem to do nothing.
        MSG msg{list->m_hWnd, WM_KEYDOWN, key, 0, 0, {}};
        if (!CWnd::WalkPreTranslateTree(parent.m_hWnd, &msg)) ::SendMessage(list->m_hWnd, WM_KEYDOWN, key, 0);
        ui::pumpUntilIdle();
    };
    press(VK_DOWN);
    EXPECT_EQ(list->GetCurSel(), 1);
    EXPECT_EQ(checks(), (std::vector<int>{1, 0, 0, 0, 0})) << "moving toggles nothing";
    press(VK_SPACE);
    EXPECT_EQ(checks(), (std::vector<int>{1, 1, 0, 0, 0}));
    // Row 0 (id 30) was ticked before row 1 (id 12), yet 12 comes first: the ids are returned
    // ascending, whatever the order of ticking.
    EXPECT_EQ(subject->getCheckList(), (FileCheckListBoxSubject::ID_LIST{12, 30}));
}

TEST_F(FolderList, TickingAllListsEveryIdInListOrderAndTicksEveryEntry) {
    EXPECT_EQ(controller->OnCommand(Command::CheckAllItems, nullptr), 1);
    EXPECT_EQ(checks(), (std::vector<int>{1, 1, 1, 1, 1}));
    // Ticking all five entries sends a single request, not one for each entry.
    EXPECT_EQ(main.requests, (std::vector<unsigned int>{Command::FolderChecksChanged}));
    // ticking one of them again adds nothing and leaves its box
    CommandParameter again(COMMAND_TYPE{product, Command::CheckChange, 0});
    // A check change carries three values: whether to tick, the id and the row. Here id 25 sits in
    // row 2, matching the order in which SetUp added the entries.
    again.setParameter("Generalbool", new TParameter<bool>(true));
    again.setParameter("GeneralDWORD", new TParameter<DWORD>(25));
    again.setParameter("GeneralInt", new TParameter<int>(2));
    EXPECT_TRUE(subject->update(&again));
    // The update succeeds, but -1 marks that no row changed, so there is no box to redraw or
    // toggle.
    EXPECT_EQ(subject->getChangedIndex(), -1);
    // Ascending by id, while the rows show 30, 12, 25, 7, 40. The repeated 25 appears once.
    EXPECT_EQ(subject->getCheckList(), (FileCheckListBoxSubject::ID_LIST{7, 12, 25, 30, 40}));
    // Answer 0 means the controller did not handle the command. That includes FolderChecksChanged,
    // which is meant for the main window and not for the list.
    EXPECT_EQ(controller->OnCommand(0, nullptr), 0);
    EXPECT_EQ(controller->OnCommand(Command::FolderChecksChanged, nullptr), 0);
}

TEST_F(TarrowFixture, TheTickedIdsComeBackAscendingAndBadChangesAreRefused) {
    FileCheckListBoxSubject list(product);
    for (unsigned int id : {30u, 12u, 25u}) EXPECT_TRUE(list.appendCheck(id));
    // A duplicate is refused by the return value and leaves the list as it was, as the next check
    // shows.
    EXPECT_FALSE(list.appendCheck(12));
    EXPECT_EQ(list.getCheckList(), (FileCheckListBoxSubject::ID_LIST{12, 25, 30}));
    // Removing an id that is not ticked is refused in the same way.
    EXPECT_FALSE(list.removeCheck(99));

    FileCheckListBoxSubjectFilter filter(&list);
    EXPECT_FALSE(filter.get(nullptr));
    CommandParameter other(COMMAND_TYPE{product, Command::FolderChecksChanged, 0});
    // A null command is refused, but FolderChecksChanged, which changes no tick here, is answered
    // with true. The size check below confirms that the three ids are still there.
    EXPECT_TRUE(filter.get(&other));
    CommandParameter noIds(COMMAND_TYPE{product, Command::CheckAllItems, 0});
    EXPECT_FALSE(filter.checkAll(&noIds));
    EXPECT_EQ(list.getCheckList().size(), 3u) << "a tick-all without ids changes nothing";
    CommandParameter partial(COMMAND_TYPE{product, Command::CheckChange, 0});
    // Only the flag is given, without the id and the row. A missing parameter raises an exception,
    // unlike the refusals above, which return false.
    partial.setParameter("Generalbool", new TParameter<bool>(true));
    EXPECT_THROW(filter.get(&partial), FennixException);
}

// Which schema records the attribute catalogue takes: named by what they show.
TEST(ReferenceCatalogue, SearchItemsAreTypedVisibleRecordsNotLeftToTheirInputForm) {
    const std::string path = rz::test::makeTempDir("schema") + "/SCHEMAMST.XML";
    // Most records leave out the elements they do not test, and "typed" is still taken, so a
    // missing attribute, reference or input field does not bar a record. An empty or 0 data type
    // does. Input 2 bars a record unless its reference is 1, and attribute 1 bars it where
    // attribute 2 does not.
    rz::test::writeFile(path, R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <example><項目><項目名/><属性/><データ型/><基準項目/><入力方式/></項目></example>
  <items>
    <項目><項目名>typed</項目名><データ型>1</データ型></項目>
    <項目><項目名>type empty</項目名><データ型></データ型></項目>
    <項目><項目名>type 0</項目名><データ型>0</データ型></項目>
    <項目><項目名>attribute 1</項目名><属性>1</属性><データ型>1</データ型></項目>
    <項目><項目名>reference 2</項目名><データ型>1</データ型><基準項目>2</基準項目></項目>
    <項目><項目名>input 2</項目名><データ型>1</データ型><入力方式>2</入力方式></項目>
    <項目><項目名>reference 1, input 2</項目名><データ型>1</データ型><基準項目>1</基準項目><入力方式>2</入力方式></項目>
    <項目><項目名>attribute 2, input 1</項目名><属性>2</属性><データ型>3</データ型><入力方式>1</入力方式></項目>
  </items>
</SCHEMAMST>
)");
    SchemaMaster master(MASTER_TYPE{4003, MASTER_SCHEMA});
    ASSERT_TRUE(master.load(path, true));
    SchemaMasterOperator records(&master, false);
    // The operator reads from the loaded master, so the load comes first and initData before the
    // walk over the records.
    ASSERT_TRUE(records.initData());
    std::vector<std::string> taken;
    // The walk goes from each record to the one after it and ends at a null record.
    for (MasterData r = records.getFirstElement(); !r.isNull(); r = records.getAfterElement(r)) {
        if (ReferenceSubjectFilter::isSearchItem(r)) taken.push_back(r.getParam(SchemaMasterOperator::SCM_NAME).text());
    }
    // Three of the eight records, in the order of the file.
    EXPECT_EQ(taken, (std::vector<std::string>{"typed", "reference 1, input 2", "attribute 2, input 1"}));

    // A folder is refused when its name is DEFAULT, in capitals or not, or when it equals the
    // third argument. The last two calls differ only in the name: INDEX_D.XML against INDEX_D.XML
    // is refused, REPORT.XML against it is taken.
    EXPECT_TRUE(ReferenceSubjectFilter::isSearchFolder(3, "REPORT.XML", "DRAWING.XML"));
    EXPECT_FALSE(ReferenceSubjectFilter::isSearchFolder(3, "DEFAULT", "DRAWING.XML"));
    EXPECT_FALSE(ReferenceSubjectFilter::isSearchFolder(2, "Default", ""));
    EXPECT_FALSE(ReferenceSubjectFilter::isSearchFolder(1, "INDEX_D.XML", "INDEX_D.XML"));
    EXPECT_TRUE(ReferenceSubjectFilter::isSearchFolder(1, "REPORT.XML", "INDEX_D.XML"));
}

// Each change of the dialog reaches the subject; numbers shared with the conversion are taken
// only when addressed to the dialog.
TEST_F(TarrowFixture, TheDialogsChangesSetTheConditions) {
    ReferenceSubject subject(product);
    ReferenceSubjectFilter filter(&subject);
    // Builds a command with the given number, lets the filler add parameters and returns the
    // filter's answer. Without a filler the command carries no parameters at all, which some of
    // the cases below rely on.
    auto change = [&](unsigned int id, std::function<void(CommandParameter&)> fill = nullptr) {
        CommandParameter p(COMMAND_TYPE{product, id, 0});
        if (fill) fill(p);
        return filter.get(&p);
    };
    // Returns a filler that holds its own copy of the flag, so it can be used after this call has
    // ended.
    auto flag = [](bool on) {
        return [on](CommandParameter& p) { p.setParameter("Generalbool", new TParameter<bool>(on)); };
    };
    // The address is the window type together with the window key. Without it the filter refuses
    // the numbers shared with the conversion.
    auto addressed = [](CommandParameter& p) {
        p.setParameter("WndType", new TParameter<unsigned int>(WndType::Reference));
        p.setParameter("WndKey", new TParameter<unsigned int>(0));
    };
    EXPECT_FALSE(filter.get(nullptr));
    EXPECT_TRUE(change(Command::ReferenceStringSearch, flag(true)));
    EXPECT_TRUE(subject.referenceString().m_enabled);
    const std::pair<unsigned int, unsigned int> kinds[] = {{Command::ReferenceFileName, 0},
                                                           {Command::ReferenceAttribute, 1},
                                                           {Command::ReferenceFileContents, 2},
                                                           {Command::ReferenceTagContents, 3}};
    // These four commands need no parameter: the number of the command alone picks the target, and
    // each replaces the one before, for example ReferenceAttribute sets 1 over the 0 of
    // ReferenceFileName.
    for (const auto& kind : kinds) {
        EXPECT_TRUE(change(kind.first));
        EXPECT_EQ(subject.referenceString().m_target, kind.second) << std::hex << kind.first;
    }
    EXPECT_TRUE(change(Command::ReferenceSearchText, [](CommandParameter& p) {
        p.setParameter("GeneralStr", new TParameter<std::string>("PDF 報告"));
    }));
    EXPECT_EQ(subject.getReferenceString(), "PDF 報告");
    EXPECT_TRUE(change(Command::ReferenceInspectedTarget, flag(true)));
    EXPECT_TRUE(change(Command::ReferenceRedPenTarget, flag(true)));
    EXPECT_TRUE(change(Command::ReferenceTagTarget, flag(true)));
    EXPECT_TRUE(subject.m_inspectedTarget && subject.m_redPenTarget && subject.m_tagTarget);
    // The flag is required: without it the command raises an exception instead of being read as
    // off.
    EXPECT_THROW(change(Command::ReferenceTagTarget), FennixException);

    // the attribute list's select all and clear all: a conversion's start or end changes nothing
    EXPECT_FALSE(change(Command::ConvertStarted));
    EXPECT_FALSE(subject.m_allItemsChecked);
    // With the address the same number means select all, and below ConvertFinished means clear
    // all.
    EXPECT_TRUE(change(Command::ConvertStarted, addressed));
    EXPECT_TRUE(subject.m_allItemsChecked);
    EXPECT_FALSE(change(Command::ConvertFinished));
    EXPECT_TRUE(change(Command::ConvertFinished, addressed));
    EXPECT_FALSE(subject.m_allItemsChecked);
    EXPECT_FALSE(change(Command::FileConverted));
    EXPECT_TRUE(change(Command::FileConverted, addressed));
    EXPECT_FALSE(change(Command::ConvertStop));
    EXPECT_TRUE(change(Command::ConvertStop, addressed));
    // the observer's choices: taken, nothing changed here
    EXPECT_TRUE(change(Command::ReferenceInspectedChecked, flag(false)));
    EXPECT_TRUE(change(Command::ReferenceTagSet, flag(false)));
    // Both commands carried false and were accepted, yet the subject still holds true: the filter
    // leaves these choices alone.
    EXPECT_TRUE(subject.m_inspectedChecked && subject.m_tagSet);
    EXPECT_TRUE(change(Command::ReferenceAccept));
    EXPECT_FALSE(change(Command::MediaInfoDispTypeChanged)) << "another dialog's number reaches nobody";
    // no folder ticked: no attribute items (no object manager here: nothing changes, true)
    subject.itemList().emplace_back("kept", 1);
    EXPECT_TRUE(change(Command::FolderChecksChanged));
}

// The three dialog factories of the search, the tags and the thumbnail settings: each window's
// controller listed once as a window controller (although the tag and thumbnail factories offer
// it twice), and nothing of them left in the managers once the window is destroyed.
class SearchDialogFactories : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        // The factories list their controllers here. The pointer is kept so that the tests can ask
        // the manager directly what it holds.
        controllers = new ControllerManager(MANAGER_TYPE{product, MANAGER_CONTROLLER});
        add(MANAGER_CONTROLLER, controllers);
    }
    ControllerManager* controllers = nullptr;
};

TEST_F(SearchDialogFactories, EachControllerIsListedOnceAndNothingIsLeftAfterwards) {
    ReferenceWndFactory reference;
    TagSettingWndFactory tags;
    ThumNailSettingWndFactory thumbnails;
    for (WndFactory* factory : std::vector<WndFactory*>{&reference, &tags, &thumbnails}) {
        WindowManager::WindowType made = factory->createWindow(0);
        ASSERT_NE(made.wnd, nullptr);
        auto* controller = static_cast<MidWndController*>(made.mvc.controller);
        ASSERT_NE(controller, nullptr);
        Controller* list = nullptr;
        MidWndController* listWindow = nullptr;  // taken while it lives: only compared afterwards
        // Only the search window has a child with a controller of its own; for the other two the
        // list pointers stay null and the checks on them are skipped.
        if (auto* search = dynamic_cast<ReferenceWndController*>(controller)) {
            list = search->getWindowType(1).mvc.controller;
            ASSERT_NE(list, nullptr) << "the folder list is child window 1";
            listWindow = static_cast<MidWndController*>(list);
        }
        // listed once: taken out once, then no more; put back for the teardown
        EXPECT_EQ(controllers->removeWndController(controller), controller) << made.type;
        EXPECT_EQ(controllers->removeWndController(controller), nullptr) << made.type << " listed twice";
        // Put back because destroyWindow is to be tested with the controller listed, as it is in
        // normal use.
        controllers->appendWndController(controller);
        EXPECT_TRUE(factory->destroyWindow(made)) << made.type;
        // gone from the managers: a second removal finds nothing
        EXPECT_EQ(controllers->removeWndController(controller), nullptr) << made.type;
        if (list != nullptr) {
            EXPECT_EQ(controllers->removeWndController(listWindow), nullptr);
            // The folder list's controller must be gone from the default controllers too, not just
            // from the window controllers.
            EXPECT_EQ(controllers->removeDefaultController(list), nullptr);
        }
        // False means the subject was no longer registered: destroyWindow had already taken it
        // out.
        EXPECT_FALSE(tarrowChanges->removeSubject(made.mvc.subject)) << made.type;
    }
}

// The search and tag dialogs show their own big icons (32 x 32, from the library's resources):
// the magnifier and the label.
TEST_F(TarrowFixture, TheSearchAndTagDialogsShowTheirBigIcons) {
    CReferenceDlg search;
    CTagSettingDlg tag;
    struct Case {
        const char* name;
        CDialog* dialog;
        // The trailing underscore is needed because template is a reserved word.
        UINT template_;
    } cases[] = {
        {"search", &search, CReferenceDlg::IDD},
        {"tag", &tag, CTagSettingDlg::IDD},
    };
    // A set keeps equal handles once, so two dialogs showing the same icon would leave one entry
    // instead of two.
    std::set<HICON> icons;
    for (const Case& c : cases) {
        HICON big = nullptr;
        EXPECT_TRUE(showsBigIcon(*c.dialog, c.template_, big)) << c.name;
        icons.insert(big);
    }
    EXPECT_EQ(icons.size(), 2u) << "each its own";
}

// A search that fails on the worker says so on the dialog's thread; the dialog stays open.
TEST_F(SearchDialogFactories, AFailedSearchIsSaidAndTheDialogStays) {
    ReferenceWndFactory factory;
    WindowManager::WindowType made = factory.createWindow(0);
    auto* dialog = dynamic_cast<CReferenceDlg*>(made.wnd);
    ASSERT_NE(dialog, nullptr);
    {
        tarrow::ResourceHandleGuard resources;
        // The factory supplied the dialog object; its window is made here without a modal loop, so
        // the test keeps control and can pump messages itself.
        ASSERT_TRUE(dialog->Create(CReferenceDlg::IDD, nullptr));
    }
    std::vector<std::string> boxes;
    // Installed before the failure is reported, so that the message box is answered with OK at
    // once and does not wait for a person.
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return IDOK;
    });
    // The controller is first brought to the window controller type, then checked at run time to
    // be the search's own.
    auto* controller = dynamic_cast<ReferenceWndController*>(static_cast<MidWndController*>(made.mvc.controller));
    ASSERT_NE(controller, nullptr);
    // the worker's report of a failed run
    EXPECT_EQ(controller->onSearch(0, 0, 3, nullptr), 1);
    // Pumped while the script is still set, so a box raised from a posted message is also caught.
    ui::pumpUntilIdle();
    // The script refers to the local list of texts, so it is taken out before that list goes out
    // of scope.
    rz::setMessageBoxScript(nullptr);
    EXPECT_EQ(boxes, std::vector<std::string>{"検索に失敗しました。"});
    EXPECT_TRUE(::IsWindow(dialog->GetSafeHwnd())) << "the dialog stays";
    EXPECT_TRUE(factory.destroyWindow(made));
}

TEST_F(TarrowFixture, AFolderThatIsGoneStopsTheAttributeCatalogue) {
    // With an object manager present the folder is really looked up, and the failure comes from
    // the missing folder.
    add(MANAGER_OBJECT, new ObjectManager(MANAGER_TYPE{product, MANAGER_OBJECT}));
    ReferenceSubject subject(product);
    ReferenceSubjectFilter filter(&subject);
    // An item from an earlier folder choice, there to show that a failed rebuild does not leave
    // old items standing.
    subject.itemList().emplace_back("before", 1);
    // The manager was just made and holds no folder with this id.
    subject.folderIDs() = {424242};
    EXPECT_FALSE(filter.onFolderCheckChange());
    // The list is emptied although the rebuild failed.
    EXPECT_TRUE(subject.itemList().empty());
    EXPECT_TRUE(logged("検索項目の一覧を作成できませんでした。"));
    // no folder ticked: no items, and nothing to complain about
    subject.folderIDs().clear();
    EXPECT_TRUE(filter.onFolderCheckChange());
    EXPECT_TRUE(subject.itemList().empty());
}
