// The check-result pages after a real reading (support/RealRead.h) of the H20_05 design sample
// with findings: the work area's CHECKRESULT.DXML put back into the check log, each page lists
// the records of its check type in the file's order, and the review mark of one finding, saved
// with the work area, reaches that record only.
#include "support/RealRead.h"

#include <tarrow/CommandFunctions.h>
#include <tarrow/DataCheckResultController.h>
#include <tarrow/DataCheckResultObservers.h>
#include <tarrow/DataCheckResultSubjects.h>

#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/CheckResultFile.h>
#include <garnox/LoggingManager.h>

#include <mfc/cmdui.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace tarrow_test;

namespace {

std::string text(const Properties* report, const char* key) {
    const MasterItem* value = report->findProperty(key);
    return value != nullptr ? value->toString() : std::string();
}

CheckLogAppender& checkLog() {
    LoggingManager& logging = brume::activeManager<LoggingManager>(MANAGER_LOGGING);
    Category* category = logging.getCategory(LoggingManager::CHECK_LOG);
    auto* appender = category != nullptr
                         ? dynamic_cast<CheckLogAppender*>(category->getAppender(LoggingManager::CHECK_LOG))
                         : nullptr;
    if (appender == nullptr) throw std::runtime_error("no check log");
    return *appender;
}

class EnableItem : public CCmdUI {
public:
    void Enable(BOOL on) override { enabled = on != FALSE; }
    bool enabled = false;
};

TEST(RealRead, TheCheckResultPagesListTheSavedFindings) {
    runRealReadChild("RealReadChild.TheCheckResultPagesListTheSavedFindings", "design_h20_05_findings");
}

TEST(RealReadChild, TheCheckResultPagesListTheSavedFindings) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    DataCheckResultController controller(readcheck::kProductID);
    EnableItem item;
    item.m_nID = 0x6067;
    ASSERT_EQ(controller.OnUpdateCmdUI(&item), 1);
    EXPECT_FALSE(item.enabled) << "offered before a reading";

    ASSERT_TRUE(real.read());
    ASSERT_EQ(controller.OnUpdateCmdUI(&item), 1);
    EXPECT_TRUE(item.enabled);
    Properties& reading = real.reading();

    // the check log as the work area saved it
    ASSERT_TRUE(CheckResultFile(reading).loadCheckResult());
    const std::vector<Properties*> saved = checkLog().getErrList();
    ASSERT_FALSE(saved.empty());
    unsigned int findings = 0;
    for (uint32_t type = 0; type < checkresult::PAGE_COUNT; ++type) {
        DataCheckResultPageSubject page(readcheck::kProductID);
        page.attachObserver(new DataCheckResultPageObserver());
        page.setCheckType(type);
        ASSERT_TRUE(page.initUpdate());
        std::vector<Properties*> expected;
        for (Properties* report : saved) {
            if (std::atoi(text(report, "CheckType").c_str()) == static_cast<int>(type)) expected.push_back(report);
        }
        EXPECT_EQ(page.getResultList(), expected) << type;
        findings += checkresult::countFindings(page.getResultList());
    }
    EXPECT_GT(findings, 0u);

    // the finding on the empty 業務名称 ticked and saved with the work area
    const Properties* named = nullptr;
    for (const Properties* report : saved) {
        if (text(report, "項目名").find("業務名称") != std::string::npos) named = report;
    }
    ASSERT_NE(named, nullptr);
    const std::string type = text(named, "CheckType"), number = text(named, "NO");
    auto* bag = new CommandParameter();
    bag->setParameter("CheckType", new ULongParameter(static_cast<DWORD>(std::atoi(type.c_str()))));
    bag->setParameter("済", new TParameter<int>(1));
    bag->setParameter("NO", new ULongParameter(static_cast<DWORD>(std::atoi(number.c_str()))));
    EXPECT_TRUE(executeCommand(0xA04E, bag));
    ASSERT_TRUE(CheckResultFile(reading).saveCheckResult());
    ASSERT_TRUE(CheckResultFile(reading).loadCheckResult());
    int marked = 0;
    for (const Properties* report : checkLog().getErrList()) {
        const bool same = text(report, "CheckType") == type && text(report, "NO") == number;
        EXPECT_EQ(text(report, "済"), same ? "1" : "0") << text(report, "項目名");
        marked += same ? 1 : 0;
    }
    EXPECT_EQ(marked, 1);
}

}  // namespace
