// The resource step with the window manager's own frame bars: status bar, slide bar and
// work-name bar, and their end with the window manager.
#include "support/FrameBars.h"

#include <tarrow/MainSlideBarWndController.h>
#include <tarrow/Edition.h>
#include <tarrow/TarrowExtension.h>

#include "MainSlideBar.h"
#include "StatusBarWithProgress.h"
#include "WorkNameBar.h"

#include <outbar/GfxOutBarCtrl.h>

#include <gtest/gtest.h>

extern "C" bool createResouce(unsigned int productID);

using namespace tarrow_test;

namespace {

class ResourceSteps : public TarrowExtension {
public:
    using TarrowExtension::registerMenuTemplate;
    using TarrowExtension::registerToolBarInfo;
};

TEST_F(FrameBars, TheResourceStepShowsTheThreeBars) {
    ResourceSteps extension;
    ASSERT_TRUE(extension.registerMenuTemplate());
    ASSERT_TRUE(extension.registerToolBarInfo());
    ASSERT_TRUE(createResouce(product));
    mainFrame->RecalcLayout();
    std::vector<unsigned int> shown;
    std::vector<WindowManager::WindowType> records;
    for (const WindowManager::WindowType& record : windows->getWndList()) {
        shown.push_back(record.type);
        records.push_back(record);
    }
    ASSERT_EQ(shown, (std::vector<unsigned int>{3, 1, 2}));

    auto* status = dynamic_cast<StatusBarWithProgress*>(records[0].wnd);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetCount(), 6);
    EXPECT_TRUE(status->getProgressCtrl()->IsWindowVisible());

    auto* slide = dynamic_cast<MainSlideBar*>(records[1].wnd);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->GetParent()->GetDlgCtrlID(), static_cast<int>(AFX_IDW_DOCKBAR_LEFT));
    CString guidance;
    slide->getGuidanceEdit()->GetWindowText(guidance);
    EXPECT_EQ(std::string(guidance), "ここにガイダンスが表示されます。");
    auto* folders = dynamic_cast<CGfxOutBarCtrl*>(
        static_cast<MainSlideBarWndController*>(records[1].mvc.controller)->getChildWndType(1).wnd);
    ASSERT_NE(folders, nullptr);
    EXPECT_EQ(folders->GetFolderCount(), tarrow::kClientEdition ? 3 : 4) << "the inspection tree's folder with the bar's";

    auto* work = dynamic_cast<WorkNameBar*>(records[2].wnd);
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->GetParent()->GetDlgCtrlID(), static_cast<int>(AFX_IDW_DOCKBAR_TOP));
    CString name;
    work->getClientWnd()->GetWindowText(name);
    EXPECT_EQ(std::string(name), "(ここに媒体読込を行った業務名称または工事名称が表示されます。)");

    // the bars lie where they belong: the work bar above, the slide bar at the left, the status
    // bar at the bottom
    CRect workRect, slideRect, statusRect;
    work->GetWindowRect(&workRect);
    slide->GetWindowRect(&slideRect);
    status->GetWindowRect(&statusRect);
    EXPECT_LE(workRect.bottom, slideRect.top);
    EXPECT_LE(slideRect.bottom, statusRect.top);

    // the controllers' addresses are taken while they live: after the end they are only numbers
    std::vector<MidWndController*> made;
    for (const WindowManager::WindowType& record : records)
        made.push_back(static_cast<MidWndController*>(record.mvc.controller));
    EXPECT_TRUE(windows->destroyAllWnd());
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(controllers->removeWndController(made[i]), nullptr);
        EXPECT_FALSE(tarrowChanges->removeSubject(records[i].mvc.subject));
    }
    deleteToolBars(mainFrame);
}

}  // namespace
