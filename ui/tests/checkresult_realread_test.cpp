// The check-result pages after a real reading (support/RealRead.h) of the H20_05 design sample
// with findings: the work area's CHECKRESULT.DXML put back into the check log, each page lists
// the records of its check type in the file's order, and the review mark of one finding, saved
// with the work area, reaches that record only.
#include "support/CheckResultShown.h"
#include "support/RealRead.h"

#include "support/TabCaption.h"
#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/DataCheckResultController.h>
#include <tarrow/DataCheckResultObservers.h>
#include <tarrow/DataCheckResultPageController.h>
#include <tarrow/DataCheckResultSubjects.h>
#include <tarrow/ChildFrameWndFactory.h>
#include <tarrow/WndType.h>

#include <DataCheckResultPage.h>
#include <DataCheckResultTabCtrl.h>

#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/CheckResultFile.h>
#include <garnox/Evaluation.h>
#include <garnox/LoggingManager.h>

#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>

#include <mfc/cmdui.h>
#include <win32/listview.h>
#include <win32/tab.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace tarrow_test;

namespace {

// A record without the key reads as an empty string, so a missing value can be compared with an
// empty list cell. Through atoi it becomes 0, which puts a record without a CheckType on page 0.
std::string text(const Properties* report, const char* key) {
    const MasterItem* value = report->findProperty(key);
    return value != nullptr ? value->toString() : std::string();
}

// Looks the appender up afresh on each call, since a reading or a close can change what the log
// holds. It throws instead of returning null, so callers use the reference unchecked and a missing
// log ends the test as a failure.
CheckLogAppender& checkLog() {
    LoggingManager& logging = brume::activeManager<LoggingManager>(MANAGER_LOGGING);
    Category* category = logging.getCategory(LoggingManager::CHECK_LOG);
    auto* appender = category != nullptr
                         ? dynamic_cast<CheckLogAppender*>(category->getAppender(LoggingManager::CHECK_LOG))
                         : nullptr;
    if (appender == nullptr) throw std::runtime_error("no check log");
    return *appender;
}

// Keeps the last state the update handler set. It starts disabled, so a handler that never calls
// Enable reads as disabled.
class EnableItem : public CCmdUI {
public:
    void Enable(BOOL on) override { enabled = on != FALSE; }
    bool enabled = false;
};

TEST(RealRead, TheCheckResultPagesListTheSavedFindings) {
    // The string must spell the suite and name of the test below exactly; rename the two together.
    runRealReadChild("RealReadChild.TheCheckResultPagesListTheSavedFindings", "design_h20_05_findings");
}

TEST(RealReadChild, TheCheckResultPagesListTheSavedFindings) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    DataCheckResultController controller(readcheck::productID());
    EnableItem item;
    item.m_nID = MenuCommand::DataCheckResult;
    // The return value only tells that the command was handled, so it is 1 before and after the
    // reading; whether the item is offered shows in enabled.
    ASSERT_EQ(controller.OnUpdateCmdUI(&item), 1);
    EXPECT_FALSE(item.enabled) << "offered before a reading";

    ASSERT_TRUE(real.read());
    ASSERT_EQ(controller.OnUpdateCmdUI(&item), 1);
    EXPECT_TRUE(item.enabled);
    Properties& reading = real.reading();

    // the check log as the work area saved it
    ASSERT_TRUE(CheckResultFile(reading).loadCheckResult());
    // The vector holds pointers to the log's own records, not copies of them.
    const std::vector<Properties*> saved = checkLog().getErrList();
    ASSERT_FALSE(saved.empty());
    unsigned int findings = 0;
    for (uint32_t type = 0; type < checkresult::PAGE_COUNT; ++type) {
        DataCheckResultPageSubject page(readcheck::productID());
        page.attachObserver(new DataCheckResultPageObserver());
        page.setCheckType(type);
        ASSERT_TRUE(page.initUpdate());
        std::vector<Properties*> expected;
        for (Properties* report : saved) {
            if (tarrow_test::shownOnPage(report, type)) expected.push_back(report);
        }
        // Compares pointers, so a page must hand out the very records of the log, in the log's
        // order; equal copies would fail.
        EXPECT_EQ(page.getResultList(), expected) << type;
        findings += checkresult::countFindings(page.getResultList());
    }
    // Keeps the loop above from passing on records that include no finding at all.
    EXPECT_GT(findings, 0u);
    // the review mark and its save are the general edition's
    if (tarrow::kClientEdition) return;

    // the finding on the empty 業務名称 ticked and saved with the work area
    const Properties* named = nullptr;
    // There is no break, so the last record whose 項目名 contains the words is taken.
    for (const Properties* report : saved) {
        if (text(report, "項目名").find("業務名称") != std::string::npos) named = report;
    }
    ASSERT_NE(named, nullptr);
    // Copied as text because the log is loaded again below: from there on the record is found by
    // this pair of values and not by the pointer.
    const std::string type = text(named, "CheckType"), number = text(named, "NO");
    auto* bag = new CommandParameter();
    // The records hold these values as text while the command takes numbers, so a CheckType of "2"
    // travels as 2.
    bag->setParameter("CheckType", new ULongParameter(static_cast<DWORD>(std::atoi(type.c_str()))));
    bag->setParameter("済", new TParameter<int>(1));
    bag->setParameter("NO", new ULongParameter(static_cast<DWORD>(std::atoi(number.c_str()))));
    EXPECT_TRUE(executeCommand(Command::DataCheckResultSave, bag));
    // Saving and loading again makes the checks below read the mark from the file and not from
    // what the command left in memory.
    ASSERT_TRUE(CheckResultFile(reading).saveCheckResult());
    ASSERT_TRUE(CheckResultFile(reading).loadCheckResult());
    int marked = 0;
    for (const Properties* report : checkLog().getErrList()) {
        const bool same = text(report, "CheckType") == type && text(report, "NO") == number;
        // Each other record must hold "0" itself; one without the key would read as empty and fail
        // here.
        EXPECT_EQ(text(report, "済"), same ? "1" : "0") << text(report, "項目名");
        marked += same ? 1 : 0;
    }
    // Shows that CheckType and NO together name one record: two records sharing the pair would
    // give 2, a lost one 0.
    EXPECT_EQ(marked, 1);

    // the window: each page lists its check type's records in the file's order, with the review
    // mark; a double click on the 業務名称 finding shows its file
    ASSERT_EQ(controller.OnCommand(MenuCommand::DataCheckResult, nullptr), 1);
    const WindowManager::WindowType window = real.windows->getWndType(WndType::CheckResult, 0);
    auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(window.mvc.controller);
    ASSERT_NE(frame, nullptr);
    // The tab control is part 1 and the pages follow it, so page p is part p + 2 and page 0 is
    // part 2.
    auto& parts = frame->getWindowTypes();
    auto* tab = dynamic_cast<DataCheckResultTabCtrl*>(parts[1].wnd);
    ASSERT_NE(tab, nullptr);
    // Fetched again after the reload; the list taken at the start belongs to the log before it.
    const std::vector<Properties*> reloaded = checkLog().getErrList();
    int firstCounted = -1;
    DataCheckResultPage* namedPage = nullptr;
    int namedRow = -1;
    for (uint32_t p = 0; p < checkresult::PAGE_COUNT; ++p) {
        auto* page = dynamic_cast<DataCheckResultPage*>(parts[p + 2].wnd);
        ASSERT_NE(page, nullptr) << p;
        std::vector<const Properties*> expected;
        for (const Properties* report : reloaded) {
            if (std::atoi(text(report, "CheckType").c_str()) == static_cast<int>(p)) expected.push_back(report);
        }
        CListCtrl& list = page->getListCtrl();
        // Must stop the test on a mismatch, because the rows below index expected and a longer
        // list would run past its end.
        ASSERT_EQ(static_cast<size_t>(list.GetItemCount()), expected.size()) << p;
        const std::vector<std::string> keys = page->getColumnKeys();
        unsigned int counted = 0;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            const Properties* report = expected[static_cast<size_t>(row)];
            // Starts at 1, leaving column 0 out of the text comparison; the review mark is
            // compared through the row's check box instead.
            for (size_t column = 1; column < keys.size(); ++column) {
                EXPECT_EQ(std::string(list.GetItemText(row, static_cast<int>(column))), text(report, keys[column].c_str()))
                    << p << "/" << row << " " << keys[column];
            }
            EXPECT_EQ(list.GetCheck(row) != FALSE, text(report, "済") == "1");
            const std::string evaluation = text(report, "評価");
            // Only errors and warnings count towards the caption. A page with one error, one
            // warning and three information records lists five rows but has a count of 2.
            counted += evaluation == Evaluation::Error || evaluation == Evaluation::Warning ? 1 : 0;
            if (text(report, "CheckType") == type && text(report, "NO") == number) {
                namedPage = page;
                namedRow = row;
            }
        }
        EXPECT_EQ(tarrow_test::tabCaption(*tab, static_cast<int>(p)), checkresult::tabCaption(p, counted));
        if (firstCounted < 0 && counted > 0) firstCounted = static_cast<int>(p);
    }
    // The window opens on the first page with an error or a warning, or on page 0 when no page has
    // one. Counts of 0, 3, 1 select tab 1.
    EXPECT_EQ(tab->GetCurSel(), firstCounted < 0 ? 0 : firstCounted);
    ASSERT_NE(namedPage, nullptr);
    // The row's item data carries the ID of the object the finding is about, which leads to the
    // file.
    const auto objectID = static_cast<unsigned int>(namedPage->getListCtrl().GetItemData(namedRow));
    IRoroz* object = brume::activeManager<ObjectManager>(MANAGER_OBJECT).getIRoroz(objectID);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getName(), "INDEX_D.XML");
    auto* pageController = dynamic_cast<DataCheckResultPageController*>(parts[namedPage->getPageIndex() + 2].mvc.controller);
    ASSERT_NE(pageController, nullptr);
    // showInFileList takes no row, so the finding has to be selected and focused before the call.
    namedPage->getListCtrl().SetItemState(namedRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    pageController->showInFileList();
    // The window type depends on the object's role, 33 with ROLE_REALFILE and 32 without, and the
    // window is looked up by that type and the object's ID.
    const unsigned int previewType = object->hasRole(ROLE_REALFILE) ? 33u : 32u;
    EXPECT_NE(real.windows->getWndType(previewType, objectID).wnd, nullptr) << previewType;
}

}  // namespace

namespace {

// The check-result window holds pointers into the check log: closing the delivery (MenuCommand::FileClose) closes
// it before the log goes, and a second reading in the same process opens it on the new log.
TEST(RealRead, TheCheckResultWindowClosesWithTheDeliveryAndOpensAgainAfterASecondReading) {
    runRealReadChild("RealReadChild.TheCheckResultWindowClosesWithTheDeliveryAndOpensAgainAfterASecondReading",
                     "design_h20_05_findings");
}

TEST(RealReadChild, TheCheckResultWindowClosesWithTheDeliveryAndOpensAgainAfterASecondReading) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    DataCheckResultController controller(readcheck::productID());
    ASSERT_TRUE(real.read());
    ASSERT_EQ(controller.OnCommand(MenuCommand::DataCheckResult, nullptr), 1);
    ASSERT_NE(real.windows->getWndType(WndType::CheckResult, 0).wnd, nullptr);
    // Only the count is kept, as pointers into this log must not be used after the delivery is
    // closed.
    const size_t firstFindings = checkLog().getErrList().size();
    ASSERT_GT(firstFindings, 0u);

    // Closes through the command and not by destroying the window, so that the closing of the
    // window is itself under test; pump then serves the waiting messages before the check.
    EXPECT_TRUE(executeCommand(MenuCommand::FileClose, new CommandParameter()));
    pump();
    EXPECT_EQ(real.windows->getWndType(WndType::CheckResult, 0).wnd, nullptr) << "closed with the delivery";

    // Reads again with the same frame and controller, so anything left over from the first reading
    // would show here.
    ASSERT_TRUE(real.read());
    ASSERT_EQ(controller.OnCommand(MenuCommand::DataCheckResult, nullptr), 1);
    const WindowManager::WindowType window = real.windows->getWndType(WndType::CheckResult, 0);
    auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(window.mvc.controller);
    ASSERT_NE(frame, nullptr);
    size_t listed = 0;
    for (uint32_t p = 0; p < checkresult::PAGE_COUNT; ++p) {
        auto* page = dynamic_cast<DataCheckResultPage*>(frame->getWindowTypes()[p + 2].wnd);
        ASSERT_NE(page, nullptr);
        listed += static_cast<size_t>(page->getListCtrl().GetItemCount());
    }
    size_t known = 0;
    for (const Properties* report : checkLog().getErrList()) {
        const int type = std::atoi(text(report, "CheckType").c_str());
        // The range is tested before the cast, since a CheckType of -1 would turn into a huge page
        // number. Records outside 0 to 3 are not counted.
        known += type >= 0 && type < 4 && tarrow_test::shownOnPage(report, static_cast<uint32_t>(type)) ? 1 : 0;
    }
    // Compares the totals over the pages, so this test does not tell which page a row is on.
    EXPECT_EQ(listed, known) << "the second reading's findings";
}

}  // namespace
