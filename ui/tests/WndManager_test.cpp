// The window manager's rules for opening windows (previews close the other previews, file lists
// and search views those of other keys) and the change manager's routing of a request that
// names a window.
#include "TarrowFixture.h"

#include <algorithm>
#include <tarrow/Command.h>
#include <tarrow/Edition.h>
#include <tarrow/WndType.h>
#if TARROW_CLIENT_EDITION
#include <tarrow/MediaPDFWndFactory.h>

#include <fennix/ControllerManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <memory>
#endif

using namespace tarrow_test;

namespace {

// Sorts a copy, because the order in which windows are asked to close is not part of the rule
// under test.
std::vector<std::string> sortedCloses() {
    std::vector<std::string> closes = RecordedWindows::instance().closes;
    std::sort(closes.begin(), closes.end());
    return closes;
}

// The caller owns the result; the tests put it straight into a unique_ptr.
CommandParameter* request(unsigned int code) {
    return new CommandParameter(COMMAND_TYPE{0, code, 0});
}

}  // namespace

TEST_F(TarrowFixture, OpeningAPreviewClosesTheOtherPreviews) {
    factoryFor(33);
    CWnd* five = windows->showWnd(WndType::Preview, 5);
    CWnd* seven = windows->showWnd(WndType::Preview, 7);
    ASSERT_NE(five, nullptr);
    // The close requests are posted, so they reach the record only once the messages have been
    // pumped.
    pump();
    EXPECT_EQ(RecordedWindows::instance().closes, std::vector<std::string>{"33/5 SC_CLOSE"});
    RecordedWindows::instance().closes.clear();

    // Preview 5 is still listed, so it is asked to close a second time along with 7.
    ASSERT_NE(windows->showWnd(WndType::Preview, 9), nullptr);
    // Showing a window that is already listed gives back the same one and asks nothing to close;
    // otherwise 33/9 would turn up among the closes below.
    EXPECT_EQ(windows->showWnd(WndType::Preview, 7), seven) << "still listed until it has closed";
    pump();
    EXPECT_EQ(sortedCloses(), (std::vector<std::string>{"33/5 SC_CLOSE", "33/7 SC_CLOSE"}));
    EXPECT_EQ(windows->getWndList().size(), 3u) << "the posted closes remove nothing by themselves";
}

TEST_F(TarrowFixture, FileListsAndSearchViewsCloseThoseOfOtherKeys) {
    // Kept as a reference so that the number of file lists made can be checked further down.
    TestFactory& lists = factoryFor(30);
    factoryFor(34);
    factoryFor(31);
    factoryFor(50);
    ASSERT_NE(windows->showWnd(WndType::FileList, 4), nullptr);
    ASSERT_NE(windows->showWnd(WndType::SearchView, 4), nullptr);
    ASSERT_NE(windows->showWnd(WndType::CheckResult, 0), nullptr);
    ASSERT_NE(windows->showWnd(WndType::SysSet, 0), nullptr);
    pump();
    EXPECT_TRUE(RecordedWindows::instance().closes.empty()) << "the same key stays open side by side";
    CWnd* result = windows->getWnd(WndType::CheckResult, 0);
    EXPECT_EQ(windows->showWnd(WndType::CheckResult, 0), result) << "asked twice: one window";
    EXPECT_EQ(lists.made.size(), 1u);

    // Key 6 closes both windows of key 4, the file list as well as the other search view. The
    // check result and the settings window have key 0 and are still left alone, as the rule does
    // not reach their types.
    ASSERT_NE(windows->showWnd(WndType::SearchView, 6), nullptr);
    pump();
    EXPECT_EQ(sortedCloses(), (std::vector<std::string>{"30/4 SC_CLOSE", "34/4 SC_CLOSE"}));
    // No factory is registered for type 99, so there is no window to give back.
    EXPECT_EQ(windows->showWnd(99, 0), nullptr);
}

TEST_F(TarrowFixture, AFactoryThatMakesNoWindowLeavesNothingListed) {
    TestFactory& previews = factoryFor(33);
    previews.refuse.insert(3);
    ASSERT_NE(windows->showWnd(WndType::Preview, 1), nullptr);
    // The factory refuses key 3. Preview 1 has to stay open, which means the others may be asked
    // to close only after the new window exists.
    EXPECT_EQ(windows->showWnd(WndType::Preview, 3), nullptr);
    pump();
    EXPECT_TRUE(RecordedWindows::instance().closes.empty()) << "nothing opened, nothing closed";
    EXPECT_EQ(windows->getWndList().size(), 1u);
}

TEST_F(TarrowFixture, ClosingAllWindowsReportsAWindowThatStays) {
    TestFactory& lists = factoryFor(30);
    factoryFor(31);
    windows->showWnd(WndType::CheckResult, 0);
    windows->showWnd(WndType::FileList, 1);
    // Makes the file list with key 1 refuse to go. The check result must still be closed, so one
    // stubborn window does not end the round early.
    lists.stuck.insert(1);
    EXPECT_FALSE(windows->destroyAllWnd());
    EXPECT_TRUE(logged("ウィンドウを閉じられませんでした。"));
    ASSERT_EQ(windows->getWndList().size(), 1u) << "the window that stays, alone";
    EXPECT_EQ(windows->getWndList().front().type, 30u);
    // With the refusal lifted, a second call finishes the job, which shows that the first one left
    // the list in a usable state.
    lists.stuck.clear();
    EXPECT_TRUE(windows->destroyAllWnd());
    EXPECT_TRUE(windows->getWndList().empty());
}

TEST_F(TarrowFixture, ARequestNamingAWindowReachesItsSubjectAlone) {
    factoryFor(33);
    windows->showWnd(WndType::Preview, 5);
    windows->showWnd(WndType::Preview, 7);
    RecordingSubject everyone(product, "everyone", &seen);
    tarrowChanges->appendSubject(&everyone);

    struct Case {
        const char* name;
        // These say whether WndType and WndKey are set on the request at all. A single window is
        // addressed when both are there; a type by itself still goes to everyone.
        bool type, key;
        unsigned int windowKey;
        bool answer;
        std::vector<std::string> reached;
    } cases[] = {
        {"open window", true, true, 7, true, {"33/7"}},
        {"window not open", true, true, 9, false, {}},
        {"type only: broadcast", true, false, 0, true, {"everyone"}},
        {"neither: broadcast", false, false, 0, true, {"everyone"}},
    };
    for (const Case& c : cases) {
        seen.clear();
        std::unique_ptr<CommandParameter> parameter(request(AppCommand::Default));
        if (c.type) parameter->setParameter("WndType", new TParameter<unsigned int>(WndType::Preview));
        if (c.key) parameter->setParameter("WndKey", new TParameter<unsigned int>(c.windowKey));
        EXPECT_EQ(tarrowChanges->change(parameter.get()), c.answer) << c.name;
        std::vector<std::string> reached;
        for (const Seen& s : seen) reached.push_back(s.subject);
        EXPECT_EQ(reached, c.reached) << c.name;
    }
    // The subject lives on this function's stack, so it has to be taken out before the function
    // ends. It also leaves the broadcast without a receiver for the next check.
    tarrowChanges->removeSubject(&everyone);
    seen.clear();
    EXPECT_FALSE(tarrowChanges->change(nullptr)) << "no subject registered";

    std::unique_ptr<CommandParameter> parameter(request(AppCommand::Default));
    parameter->setParameter("WndType", new TParameter<unsigned int>(WndType::Preview));
    parameter->setParameter("WndKey", new TParameter<unsigned int>(5));
    // Finding a named window takes the window manager. Without it the request ends in an exception
    // and not in a quiet false.
    drop(MANAGER_WINDOW);
    EXPECT_THROW(tarrowChanges->change(parameter.get()), BrumeException);
}

namespace {

// A manager whose factory map the test can reach.
class FactoryMapManager : public WndManager {
public:
    using WndManager::WndManager;
    using WndManager::initialize;
    // Hands out the live map and not a copy, so a test can erase entries or set them to null and
    // see how the manager copes.
    FACTORY_MAP& factoryMap() { return m_wndFactories; }
};

}  // namespace

// Each window type of either edition, in the order the factories are made; the types whose
// factory is built have one, the others none.
TEST_F(TarrowFixture, TheFactoriesOfTheTwentyTypes) {
    const unsigned int types[] = {1, 2, 3, 50, 20, 62, 51, 52, 53, 56, 54, 55, 30, 31, 32, 57, 58, 33, 34, 59};
    std::vector<unsigned int> tableTypes;
    for (const WndManager::FactoryRow& row : WndManager::factoryTable()) tableTypes.push_back(row.type);
    std::vector<unsigned int> expectedOrder;
    // Picks from the twenty those the table has, in the order of the twenty. A table with an
    // unknown type, a repeated one or another order then differs from this list.
    for (unsigned int type : types) {
        if (std::find(tableTypes.begin(), tableTypes.end(), type) != tableTypes.end()) expectedOrder.push_back(type);
    }
    EXPECT_EQ(tableTypes, expectedOrder) << "the table keeps the order of the twenty";
    // The editions differ by type 62, which the block at the end of this test looks for.
    EXPECT_EQ(tableTypes.size(), tarrow::kClientEdition ? 20u : 19u) << "the factories built so far";

    FactoryMapManager manager(MANAGER_TYPE{product, MANAGER_WINDOW});
    manager.initialize();
    manager.initialize();  // a second start makes nothing twice
    for (unsigned int type : types) {
        const bool built = std::find(tableTypes.begin(), tableTypes.end(), type) != tableTypes.end();
        auto held = manager.factoryMap().find(type);
        // An entry that holds a null pointer counts as no factory, just like a missing entry.
        EXPECT_EQ(held != manager.factoryMap().end() && held->second != nullptr, built) << type;
    }
    // the wizard with the PDF settings alone is the client's
#if TARROW_CLIENT_EDITION
    ASSERT_EQ(manager.factoryMap().count(62), 1u);
    // The count is asserted first because the map's [] would add a null entry for a missing key.
    EXPECT_NE(dynamic_cast<MediaPDFWndFactory*>(manager.factoryMap()[62]), nullptr);
#else
    EXPECT_EQ(manager.factoryMap().count(62), 0u);
#endif
}

// A type whose factory has gone is skipped as the manager ends; the others are deleted (the
// sanitiser build shows a leak or a second delete).
TEST_F(TarrowFixture, EndingWithAFactoryMissingDeletesTheOthers) {
    // Made on the heap so that the test decides when the manager ends.
    auto* manager = new FactoryMapManager(MANAGER_TYPE{product, MANAGER_WINDOW});
    manager->initialize();
    auto status = manager->factoryMap().find(WndType::StatusBar);
    ASSERT_NE(status, manager->factoryMap().end());
    // First way to be missing: the entry itself is gone. The factory is deleted before the erase,
    // since the iterator cannot be used afterwards.
    delete status->second;
    manager->factoryMap().erase(status);
    auto result = manager->factoryMap().find(WndType::CheckResult);
    ASSERT_NE(result, manager->factoryMap().end());
    delete result->second;
    // Second way: the entry stays but holds null. Leaving the old pointer would make the manager
    // delete the same factory again.
    result->second = nullptr;
    delete manager;
}

#if TARROW_CLIENT_EDITION
namespace {

// The client's PDF-settings wizard: its two parts recorded under type 62, never under 20.
class PdfWizard : public TarrowFixture {
protected:
    // The controller manager is what the creators cannot do without, as the last test shows by
    // dropping it.
    void SetUp() override {
        TarrowFixture::SetUp();
        add(MANAGER_CONTROLLER, new ControllerManager(MANAGER_TYPE{product, MANAGER_CONTROLLER}));
        auto* workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
    }
    // Opens the two creation steps to the tests, so each can be run without building the whole
    // wizard.
    class Parts : public MediaPDFWndFactory {
    public:
        using MediaPDFWndFactory::createMediaReadSetPDFPageController;
        using MediaPDFWndFactory::createMediaReadSheetWndController;
    };
};

TEST_F(PdfWizard, ThePartsAreRecordedUnderTheirOwnType) {
    Parts factory;
    ASSERT_TRUE(factory.createMediaReadSheetWndController(product));
    ASSERT_TRUE(factory.createMediaReadSetPDFPageController(product));
    ASSERT_EQ(factory.getPageTable().size(), 2u);
    for (const auto& part : factory.getPageTable()) {
        EXPECT_EQ(part.second.type, static_cast<unsigned int>(WndType::PdfSetting)) << part.first;
        // The position in the page table doubles as the part's key, so the sheet made first has 0
        // and the page after it 1.
        EXPECT_EQ(part.second.key, static_cast<unsigned int>(part.first));
        EXPECT_NE(part.second.wnd, nullptr);
        EXPECT_NE(part.second.mvc.observer, nullptr);
        EXPECT_NE(part.second.mvc.subject, nullptr);
        EXPECT_NE(part.second.mvc.controller, nullptr);
    }
    // Destroying the part at 0 clears the whole table, so the page goes along with the sheet.
    EXPECT_TRUE(factory.destroyWindow(factory.getPageTable().at(0)));
    EXPECT_TRUE(factory.getPageTable().empty());
}

TEST_F(PdfWizard, TheWizardIsTheSheetWithThePdfPage) {
    auto factory = std::make_unique<MediaPDFWndFactory>();
    // Runs both creation steps in one call and gives back the sheet; the PDF page is found in the
    // page table.
    const WindowManager::WindowType sheet = factory->createWindow(0);
    ASSERT_NE(sheet.wnd, nullptr);
    EXPECT_EQ(sheet.type, static_cast<unsigned int>(WndType::PdfSetting));
    EXPECT_EQ(sheet.key, 0u);
    EXPECT_EQ(factory->getPageTable().size(), 2u);
    // The window goes back to the factory that made it, while that factory still exists.
    EXPECT_TRUE(factory->destroyWindow(sheet));
}

// Without a controller manager nothing is recorded and nothing is left (the sanitiser build shows
// a leak).
TEST_F(PdfWizard, WithoutAControllerManagerTheCreatorsAnswerFalse) {
    // Has to come before the creators are called, as they look for the controller manager while
    // they run.
    drop(MANAGER_CONTROLLER);
    Parts factory;
    EXPECT_FALSE(factory.createMediaReadSheetWndController(product));
    EXPECT_FALSE(factory.createMediaReadSetPDFPageController(product));
    EXPECT_TRUE(factory.getPageTable().empty());
}

}  // namespace
#endif
