// What the management-item settings change in the next reading, in a started product on the
// shipped master: a data length set for one item of a version and applied is checked by the
// reading of a medium of that version, and undone with the reset it leaves the reading as it was;
// a version unticked and confirmed with OK leaves the reading without a guideline for the medium.
#include "support/RealRead.h"
#include "support/SpecTreeVersion.h"

#include "CSchemaMstDlg.h"

#include <tarrow/Command.h>
#include <tarrow/SchemaMstSubject.h>
#include <tarrow/SchemaMstWndController.h>
#include <tarrow/ShippedMaster.h>

#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/LoggingManager.h>
#include <garnox/Properties.h>
#include <garnox/SchemaMaster.h>

#include <grid/grid.h>
#include <testkit/uidriver.h>
#include <win32/modal.h>
#include <win32/treeview.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

const char* const kSample = "design_h20_05_ok";

// Sends the dialog what a pressed button sends. SendMessage returns after the handler has run, so
// the caller can rely on its effect in the next step.
void click(HWND dialog, int id) {
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The first grid row whose item name is `name`; 0 without one.
long itemRow(CSchemaMstDlg& dlg, const std::string& name) {
    // Starts at 1, which leaves 0 free to mean that no row was found. Column 1 holds the item
    // name.
    for (long row = 1; row < dlg.m_grid.GetRows(); ++row) {
        if (std::string(dlg.m_grid.GetTextMatrix(row, 1).GetString()) == name) return row;
    }
    return 0;
}

// The number a child printed after "findings: "; -1 without one.
long printedFindings(const std::string& out) {
    const size_t at = out.find("findings: ");
    // Skips the ten characters of "findings: " and reads up to the first non-digit, so "findings:
    // 10" gives 10. -1 keeps a missing line apart from a count of zero.
    return at == std::string::npos ? -1 : std::atol(out.c_str() + at + 10);
}

// Counts the reports in the check log. A missing category or appender also gives 0, whereas
// findingsText reports a missing log as a test failure.
size_t findingCount() {
    LoggingManager& logging = brume::activeManager<LoggingManager>(MANAGER_LOGGING);
    Category* category = logging.getCategory(LoggingManager::CHECK_LOG);
    auto* log = category != nullptr ? dynamic_cast<CheckLogAppender*>(category->getAppender(LoggingManager::CHECK_LOG))
                                    : nullptr;
    return log != nullptr ? log->getErrList().size() : 0;
}

// Every value of every finding of the last reading's check log, one after the other.
std::string findingsText() {
    LoggingManager& logging = brume::activeManager<LoggingManager>(MANAGER_LOGGING);
    Category* category = logging.getCategory(LoggingManager::CHECK_LOG);
    auto* log = category != nullptr ? dynamic_cast<CheckLogAppender*>(category->getAppender(LoggingManager::CHECK_LOG))
                                    : nullptr;
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value; the
    // return below then keeps the null pointer from being used.
    EXPECT_NE(log, nullptr);
    std::string all;
    if (log == nullptr) return all;
    for (Properties* report : log->getErrList()) {
        // The line break after each value keeps a search from matching across the end of one value
        // and the start of the next.
        for (auto it = report->begin(); it != report->end(); ++it) all += it->second.toString() + "\n";
    }
    return all;
}

}  // namespace

TEST(RealRead, ADataLengthAppliedInTheManagementItemSettingsIsCheckedByTheNextReading) {
    // The child is picked by its full name, so renaming the RealReadChild test means changing this
    // text too.
    runRealReadChild("RealReadChild.ADataLengthAppliedInTheManagementItemSettingsIsCheckedByTheNextReading", kSample);
}

TEST(RealReadChild, ADataLengthAppliedInTheManagementItemSettingsIsCheckedByTheNextReading) {
    // Without the medium in the environment the test was not started by its parent, and an
    // ordinary run of the whole suite passes over it.
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    // Answers each message box with OK, so that none waits for a user.
    rz::setMessageBoxScript([](const rz::MessageBoxCall&) { return IDOK; });
    std::string written;
    // Set up before the menu command further down, since that call opens the dialog and returns
    // only once it is closed.
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        auto* dlg = dynamic_cast<CSchemaMstDlg*>(CWnd::FromHandle(d));
        ASSERT_NE(dlg, nullptr);
        auto* controller = dynamic_cast<SchemaMstWndController*>(real.windows->getWndType(dlg).mvc.controller);
        ASSERT_NE(controller, nullptr);
        HTREEITEM version = versionItem(dlg->m_specTree, "INDEX_D.XML", "2008/05");
        ASSERT_NE(version, nullptr);
        dlg->m_specTree.SelectItem(version);
        // Lets the selection take effect first; the row is looked up in the grid of the selected
        // version.
        ui::pumpUntilIdle();
        const long row = itemRow(*dlg, "業務名称");
        ASSERT_GT(row, 0);
        // Row, column and a false flag, the same arguments for both events. Column 4 is the data
        // length.
        std::vector<COleVariant> args{COleVariant::i4(row), COleVariant::i4(4), COleVariant::boolean(false)};
        // Before-edit, new text, after-edit: the order in which a user's edit reaches the
        // controller, played by hand because the text is set directly.
        controller->onGridEvent(rz::grid::kBeforeEdit, args);
        dlg->m_grid.SetTextMatrix(row, 4, "4");
        controller->onGridEvent(rz::grid::kAfterEdit, args);
        // OK both applies the edit and closes the dialog, which lets the SendMessage below return.
        click(d, IDOK);
    }});
    EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::SchemaMst, 0), 1);
    // The hook and the message box script are removed before the reading, which runs without them.
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
    ASSERT_TRUE(real.read());
    // the medium's name of the work is longer than four characters
    EXPECT_NE(findingsText().find("業務名称"), std::string::npos);
}

// Without the setting the same medium gives no finding on the item.
TEST(RealRead, WithoutTheSettingTheReadingFindsNothingOnTheItem) {
    runRealReadChild("RealReadChild.WithoutTheSettingTheReadingFindsNothingOnTheItem", kSample);
}

// The counterpart to the data length test: it shows that a finding on 業務名称 there comes from the
// setting and not from the medium alone.
TEST(RealReadChild, WithoutTheSettingTheReadingFindsNothingOnTheItem) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    EXPECT_EQ(findingsText().find("業務名称"), std::string::npos);
}

TEST(RealRead, AVersionUntickedInTheManagementItemSettingsLeavesTheMediumWithoutAGuideline) {
    runRealReadChild("RealReadChild.AVersionUntickedInTheManagementItemSettingsLeavesTheMediumWithoutAGuideline",
                     kSample);
}

TEST(RealReadChild, AVersionUntickedInTheManagementItemSettingsLeavesTheMediumWithoutAGuideline) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    // The version has to be unticked and confirmed before the request is made, because the reading
    // goes by the settings then in force.
    ASSERT_TRUE(untickAndConfirm(real.frame->GetSafeHwnd(), "INDEX_D.XML", "2008/05"));
    readcheck::ReadRequest request;
    request.media.push_back(std::getenv(kRealReadMedium));
    request.specClass = "国土交通省/土木/設計";
    readcheck::ReadResult result;
    // readMedia is called directly because a refused reading is the expected result here.
    EXPECT_FALSE(readcheck::readMedia(request, result)) << "no guideline admits the medium";
}

// An edit applied and then undone with "初期設定に戻す(&D)" gives back the shipped file byte for byte,
// and the next reading of a medium with findings finds what a reading without the settings does.
TEST(RealRead, AnEditUndoneByTheResetLeavesTheReadingAsItWas) {
    // Each count comes from a child run of its own, so the edit in the second cannot touch the
    // first.
    const long before = printedFindings(
        runRealReadChild("RealReadChild.TheFindingsMediumReadWithoutTheSettings", "design_h20_05_findings"));
    const long after = printedFindings(
        runRealReadChild("RealReadChild.TheFindingsMediumReadAfterAnEditAndTheReset", "design_h20_05_findings"));
    // The fixed count also rules out that both children printed nothing, as -1 would equal -1 in
    // the next check.
    EXPECT_EQ(before, 10) << "the sample's findings";
    EXPECT_EQ(after, before);
}

TEST(RealReadChild, TheFindingsMediumReadWithoutTheSettings) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    // The parent finds the count by this prefix, so the text must stay the same as in
    // printedFindings.
    std::printf("findings: %zu\n", findingCount());
}

TEST(RealReadChild, TheFindingsMediumReadAfterAnEditAndTheReset) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    rz::setMessageBoxScript([](const rz::MessageBoxCall&) { return IDOK; });
    // Filled while the dialog is open and checked after it has closed.
    std::string path, applied;
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        auto* dlg = dynamic_cast<CSchemaMstDlg*>(CWnd::FromHandle(d));
        ASSERT_NE(dlg, nullptr);
        auto* model = dynamic_cast<SchemaMstSubject*>(real.windows->getWndType(dlg).mvc.subject);
        auto* controller = dynamic_cast<SchemaMstWndController*>(real.windows->getWndType(dlg).mvc.controller);
        ASSERT_NE(model, nullptr);
        ASSERT_NE(controller, nullptr);
        HTREEITEM version = versionItem(dlg->m_specTree, "INDEX_D.XML", "2008/05");
        ASSERT_NE(version, nullptr);
        dlg->m_specTree.SelectItem(version);
        ui::pumpUntilIdle();
        ASSERT_NE(model->getSchemaMaster(), nullptr);
        // Taken after the version is selected, as the model then holds that version's master.
        path = model->getSchemaMaster()->getPath();
        const long row = itemRow(*dlg, "業務名称");
        ASSERT_GT(row, 0);
        std::vector<COleVariant> args{COleVariant::i4(row), COleVariant::i4(4), COleVariant::boolean(false)};
        controller->onGridEvent(rz::grid::kBeforeEdit, args);
        dlg->m_grid.SetTextMatrix(row, 4, "4");
        controller->onGridEvent(rz::grid::kAfterEdit, args);
        click(d, 1003);
        // Read between Apply (1003) and the reset (1004); after the reset the edited content would
        // be gone.
        applied = rz::test::readFile(path);
        click(d, 1004);
        ui::pumpUntilIdle();
        click(d, IDOK);
    }});
    EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::SchemaMst, 0), 1);
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
    // Still empty if a step in the lambda failed early, since an ASSERT there ends only the
    // lambda.
    ASSERT_FALSE(path.empty());
    const std::string shipped = rz::test::readFile(tarrow::shippedMasterPath(kProduct, path));
    EXPECT_NE(applied, shipped) << "Apply wrote the edit";
    // Compares the whole content, so even a changed space or line end would show.
    EXPECT_EQ(rz::test::readFile(path), shipped) << "the reset gave back the shipped file";
    ASSERT_TRUE(real.read());
    std::printf("findings: %zu\n", findingCount());
}
