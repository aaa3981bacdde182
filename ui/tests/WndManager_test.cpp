// The window manager's rules for opening windows (previews close the other previews, file lists
// and search views those of other keys) and the change manager's routing of a request that
// names a window.
#include "TarrowFixture.h"

#include <algorithm>
#include <tarrow/WndType.h>

using namespace tarrow_test;

namespace {

std::vector<std::string> sortedCloses() {
    std::vector<std::string> closes = RecordedWindows::instance().closes;
    std::sort(closes.begin(), closes.end());
    return closes;
}

CommandParameter* request(unsigned int code) {
    return new CommandParameter(COMMAND_TYPE{0, code, 0});
}

}  // namespace

TEST_F(TarrowFixture, OpeningAPreviewClosesTheOtherPreviews) {
    factoryFor(33);
    CWnd* five = windows->showWnd(WndType::Preview, 5);
    CWnd* seven = windows->showWnd(WndType::Preview, 7);
    ASSERT_NE(five, nullptr);
    pump();
    EXPECT_EQ(RecordedWindows::instance().closes, std::vector<std::string>{"33/5 SC_CLOSE"});
    RecordedWindows::instance().closes.clear();

    ASSERT_NE(windows->showWnd(WndType::Preview, 9), nullptr);
    EXPECT_EQ(windows->showWnd(WndType::Preview, 7), seven) << "still listed until it has closed";
    pump();
    EXPECT_EQ(sortedCloses(), (std::vector<std::string>{"33/5 SC_CLOSE", "33/7 SC_CLOSE"}));
    EXPECT_EQ(windows->getWndList().size(), 3u) << "the posted closes remove nothing by themselves";
}

TEST_F(TarrowFixture, FileListsAndSearchViewsCloseThoseOfOtherKeys) {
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

    ASSERT_NE(windows->showWnd(WndType::SearchView, 6), nullptr);
    pump();
    EXPECT_EQ(sortedCloses(), (std::vector<std::string>{"30/4 SC_CLOSE", "34/4 SC_CLOSE"}));
    EXPECT_EQ(windows->showWnd(99, 0), nullptr);
}

TEST_F(TarrowFixture, AFactoryThatMakesNoWindowLeavesNothingListed) {
    TestFactory& previews = factoryFor(33);
    previews.refuse.insert(3);
    ASSERT_NE(windows->showWnd(WndType::Preview, 1), nullptr);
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
    lists.stuck.insert(1);
    EXPECT_FALSE(windows->destroyAllWnd());
    EXPECT_TRUE(logged("ウィンドウを閉じられませんでした。"));
    ASSERT_EQ(windows->getWndList().size(), 1u) << "the window that stays, alone";
    EXPECT_EQ(windows->getWndList().front().type, 30u);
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
        std::unique_ptr<CommandParameter> parameter(request(0x8000));
        if (c.type) parameter->setParameter("WndType", new TParameter<unsigned int>(WndType::Preview));
        if (c.key) parameter->setParameter("WndKey", new TParameter<unsigned int>(c.windowKey));
        EXPECT_EQ(tarrowChanges->change(parameter.get()), c.answer) << c.name;
        std::vector<std::string> reached;
        for (const Seen& s : seen) reached.push_back(s.subject);
        EXPECT_EQ(reached, c.reached) << c.name;
    }
    tarrowChanges->removeSubject(&everyone);
    seen.clear();
    EXPECT_FALSE(tarrowChanges->change(nullptr)) << "no subject registered";

    std::unique_ptr<CommandParameter> parameter(request(0x8000));
    parameter->setParameter("WndType", new TParameter<unsigned int>(WndType::Preview));
    parameter->setParameter("WndKey", new TParameter<unsigned int>(5));
    drop(MANAGER_WINDOW);
    EXPECT_THROW(tarrowChanges->change(parameter.get()), BrumeException);
}
