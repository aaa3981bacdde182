// The media list after a real reading (support/RealRead.h) of the H20_05 design sample with
// findings: opened from the media-information page while it is open it stays as it is; closed, the
// page lists it on the services tab and "開く >" restores it (the sheet ends with IDOK, the work area is complete again, its create menu off)
// and the check-result window then lists every record of its CHECKRESULT.DXML on its page.
#include "support/CheckResultShown.h"
#include "support/RealRead.h"

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/DataCheckResultController.h>
#include <tarrow/DataCheckResultSubjects.h>
#include <tarrow/ChildFrameWndFactory.h>
#include <tarrow/MediaReadControlPageController.h>
#include <tarrow/MediaReadControlPageObserver.h>
#include <tarrow/MediaReadControlPageSubject.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/WndType.h>

#include "CMediaInfoControlPage.h"
#include "CMediaReadSheet.h"

#include <DataCheckResultPage.h>

#include <fennix/ChangeManager.h>
#include <garnox/MediaInfoManager.h>

#include <win32/listview.h>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tarrow_test;

namespace {

TEST(RealRead, TheMediaListReopensAMediumWithItsCheckResults) {
    runRealReadChild("RealReadChild.TheMediaListReopensAMediumWithItsCheckResults", "design_h20_05_findings");
}

TEST(RealReadChild, TheMediaListReopensAMediumWithItsCheckResults) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    const unsigned int product = readcheck::productID();
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const std::string work = workArea.getProperties().getProperty("WorkPath").toString();
    ASSERT_FALSE(work.empty());
    rz::setMessageBoxScript([](const rz::MessageBoxCall& call) {
        ADD_FAILURE() << "box: " << call.text;
        return rz::defaultMessageBoxAnswer(call.type);
    });
    // Opens the first row of the list through the page; the sheet ends once the medium is open.
    auto openFirstRow = [&] {
        auto* observer = new MediaReadControlPageObserver;
        auto* subject = new MediaReadControlPageSubject(product);
        subject->attachObserver(observer);
        auto* controller = new MediaReadControlPageController(product, observer);
        {
            tarrow::ResourceHandleGuard resources;
            CMediaReadSheet sheet;
            sheet.AddPage(controller->getVisitorWnd());
            EXPECT_TRUE(sheet.Create(nullptr));
            pump();
            CComboListCtrl& list = controller->getVisitorWnd()->getList();
            EXPECT_EQ(list.GetItemCount(), 1);
            list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
            pump();
            EXPECT_NE(controller->getVisitorWnd()->SendMessage(SheetMessage::BeforeNext, 0, 0), 0);
            pump();
            EXPECT_FALSE(IsWindow(sheet.GetSafeHwnd())) << "the sheet ends when the medium is open";
            if (sheet.GetSafeHwnd() != nullptr) sheet.DestroyWindow();
        }
        brume::activeManager<ChangeManager>(MANAGER_CHANGE).removeSubject(subject);
        CMediaInfoControlPage* window = controller->getVisitorWnd();
        delete controller;
        delete window;
        delete subject;
    };
    // the medium that is open is shown as it is
    openFirstRow();
    EXPECT_TRUE(brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).isCompleted());
    // closed, saved and forgotten by the product, then reopened from the list
    ASSERT_TRUE(executeCommand(MenuCommand::FileClose, new CommandParameter()));
    EXPECT_FALSE(brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).isCompleted());
    // the windows hear that a medium is read, then that it was opened (the status bar's end)
    std::vector<Seen> seen;
    RecordingSubject listener(product, "listener", &seen);
    ChangeManager& changes = brume::activeManager<ChangeManager>(MANAGER_CHANGE);
    changes.appendSubject(&listener);
    openFirstRow();
    changes.removeSubject(&listener);
    std::vector<unsigned int> published;
    for (const Seen& s : seen) {
        if (s.code == Command::MediaReadComplete || s.code == Command::MediaInfoOpened) published.push_back(s.code);
    }
    EXPECT_EQ(published, (std::vector<unsigned int>{Command::MediaReadComplete, Command::MediaInfoOpened}));
    rz::setMessageBoxScript({});

    WorkAreaManager& reopened = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    EXPECT_TRUE(reopened.isCompleted());
    EXPECT_FALSE(reopened.isCreateMenu());
    EXPECT_EQ(reopened.getProperties().getProperty("WorkPath").toString(), work);

    // the check result of the reopened medium: every record on its check type's page
    DataCheckResultController results(product);
    ASSERT_EQ(results.OnCommand(MenuCommand::DataCheckResult, nullptr), 1);
    const WindowManager::WindowType shown = real.windows->getWndType(WndType::CheckResult, 0);
    auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(shown.mvc.controller);
    ASSERT_NE(frame, nullptr);
    auto& parts = frame->getWindowTypes();
    const std::string saved = rz::test::readFile(work + "/WORK/CHECKRESULT.DXML");
    size_t total = 0;
    for (uint32_t p = 0; p < checkresult::PAGE_COUNT; ++p) {
        auto* page = dynamic_cast<DataCheckResultPage*>(parts[p + 2].wnd);
        ASSERT_NE(page, nullptr) << p;
        const std::string tag = "<CheckType>" + std::to_string(p) + "</CheckType>";
        size_t expected = 0;
        for (size_t at = saved.find(tag); at != std::string::npos; at = saved.find(tag, at + 1)) ++expected;
        // the client's pages leave out the notes that the file holds
        if (tarrow::kClientEdition) expected = tarrow_test::shownRecords(p).size();
        EXPECT_EQ(static_cast<size_t>(page->getListCtrl().GetItemCount()), expected) << p;
        total += expected;
    }
    EXPECT_GT(total, 0u);
}

}  // namespace
