// The reading wizard opened from the frame the resource step built: the File menu's item, the
// tool bar's first button and the side bar's first item each reach the controllers'
// MediaReadController, whose command opens the wizard.
#include "support/FrameBars.h"
#include "support/WizardFactory.h"

#include <tarrow/Command.h>
#include <tarrow/Edition.h>
#include <tarrow/MainSlideBarWndController.h>
#include <tarrow/TarrowExtension.h>
#include <tarrow/WndType.h>

#include <garnox/CommonMasterManager.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/hostapp.h>
#include <mfc/toolbar.h>
#include <mfc/winapp.h>
#include <outbar/GfxOutBarCtrl.h>
#include <win32/commctrl.h>
#include <win32/menu.h>
#include <win32/modal.h>

#include <testkit/uidriver.h>

#include <gtest/gtest.h>

extern "C" bool createResouce(unsigned int productID);

namespace ui = rz::test::ui;
using namespace tarrow_test;

namespace {

class FrameSteps : public TarrowExtension {
public:
    using TarrowExtension::registerController;
    using TarrowExtension::registerMenuTemplate;
    using TarrowExtension::registerToolBarInfo;
};

// The shell's application object: the application stays open after the wizard.
class HostApp : public CWinApp, public CHostApp {
public:
    HostApp() : CWinApp("WizardFromFrame") {}
};

// The frame bars' set-up (support/FrameBars.h) under the shell's kind of application object.
class WizardFromFrame : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        controllers = new ControllerManager(MANAGER_TYPE{product, MANAGER_CONTROLLER});
        add(MANAGER_CONTROLLER, controllers);
        views = new ViewHierarchyManager(MANAGER_TYPE{product, MANAGER_VIEW_HIERARCHY});
        add(MANAGER_VIEW_HIERARCHY, views);
        views->initialize();
        mainFrame = new ShellFrame;
        ASSERT_TRUE(mainFrame->LoadFrame(100, WS_OVERLAPPEDWINDOW));
        mainFrame->EnableDocking(CBRS_ALIGN_ANY);
        mainFrame->MoveWindow(0, 0, 1024, 768);
        mainFrame->ShowWindow(SW_SHOW);
        app.m_pMainWnd = mainFrame;
        windows->initialize();
        auto* workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
        auto* media = new MediaInfoManager(MANAGER_TYPE{product, MANAGER_MEDIA_INFO});
        add(MANAGER_MEDIA_INFO, media);
        media->setMediaInfoRootPath(rz::test::makeTempDir("kept"));
        auto* masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        const std::string dir = rz::test::makeTempDir("common");
        rz::test::writeFile(dir + "/COMMONMST.XML",
                            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonMaster>\n"
                            "  <masteritem><対象>詳細設定</対象><条件>1</条件><データ>0</データ></masteritem>\n"
                            "  <masteritem><対象>INDEX管理ファイル</対象><データ>INDEX_D.XML</データ></masteritem>\n"
                            "</CommonMaster>\n");
        ASSERT_TRUE(masters->setMasterType(1, dir + "/COMMONMST.XML"));
        wizard = std::make_unique<WizardFactory>(product, &pageLog);
        windows->setExtendWndFactory(20, wizard.get());

        ASSERT_TRUE(extension.registerController());
        ASSERT_TRUE(extension.registerMenuTemplate());
        ASSERT_TRUE(extension.registerToolBarInfo());
        ASSERT_TRUE(createResouce(product));
        mainFrame->RecalcLayout();
        pump();
    }
    void TearDown() override {
        rz::setModalHook(nullptr);
        if (windows != nullptr) windows->destroyAllWnd();
        if (wizard) wizard->release();
        app.m_pMainWnd = nullptr;
        if (mainFrame != nullptr) {
            deleteToolBars(mainFrame);
            mainFrame->DestroyWindow();
        }
        TarrowFixture::TearDown();
    }
    // The next modal loop is the wizard's sheet: it is counted and cancelled.
    void expectTheSheet() {
        ui::driveModal({[this](HWND sheet) {
            ++sheets;
            PostMessage(sheet, WM_COMMAND, IDCANCEL, 0);
        }});
    }
    // The frame's tool bar that holds the command.
    CToolBar* toolBarWith(UINT command) {
        for (HWND child = GetWindow(mainFrame->GetSafeHwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(child));
            if (bar != nullptr && bar->CommandToIndex(command) >= 0) return bar;
        }
        return nullptr;
    }
    CGfxOutBarCtrl* sideBarFolders() {
        auto* controller =
            dynamic_cast<MainSlideBarWndController*>(windows->getWndType(WndType::MainSlideBar, 0).mvc.controller);
        return controller != nullptr ? dynamic_cast<CGfxOutBarCtrl*>(controller->getChildWndType(1).wnd) : nullptr;
    }

    HostApp app;
    CMDIFrameWnd* mainFrame = nullptr;
    ControllerManager* controllers = nullptr;
    ViewHierarchyManager* views = nullptr;
    FrameSteps extension;
    std::unique_ptr<WizardFactory> wizard;
    PageLog pageLog;
    int sheets = 0;
};

TEST_F(WizardFromFrame, TheMenuTheToolBarAndTheSideBarEachOpenTheWizard) {
    // the File menu's first item, chosen: the frame gets its number as a menu command
    HMENU file = GetSubMenu(GetMenu(mainFrame->GetSafeHwnd()), 0);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(GetMenuItemID(file, 0), 0x6001u);
    expectTheSheet();
    mainFrame->SendMessage(WM_COMMAND, MAKEWPARAM(GetMenuItemID(file, 0), 0), 0);
    pump();
    EXPECT_EQ(sheets, 1) << "from the menu";

    // the main tool bar's first button, clicked
    CToolBar* bar = toolBarWith(MenuCommand::MediaRead);
    ASSERT_NE(bar, nullptr);
    const int button = bar->CommandToIndex(MenuCommand::MediaRead);
    ASSERT_EQ(button, 0);
    ASSERT_TRUE(bar->IsWindowVisible());
    CRect rect;
    bar->GetItemRect(button, &rect);
    expectTheSheet();
    ui::click(bar->GetSafeHwnd(), rect.CenterPoint());
    pump();
    EXPECT_EQ(sheets, 2) << "from the tool bar";

    // the side bar's first item (媒体読込 in the open folder), pressed and released on it
    CGfxOutBarCtrl* folders = sideBarFolders();
    ASSERT_NE(folders, nullptr);
    ASSERT_EQ(folders->GetSelFolder(), 0);
    CRect item;
    folders->GetItemRect(0, item);
    const CPoint centre = item.CenterPoint();
    expectTheSheet();
    folders->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    folders->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    folders->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    pump();
    EXPECT_EQ(sheets, 3) << "from the side bar";
}

}  // namespace
