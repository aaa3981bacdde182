// The search-result window (window type 34): the file-list window's frame opening on the
// thumbnails, its detail-list button disabled and its thumbnail button doing nothing; opening it
// closes an open file list of another key.
#include "support/FileListModel.h"

#include <tarrow/ChildFrameWndFactory.h>
#include <tarrow/Command.h>
#include <tarrow/SearchViewController.h>
#include <tarrow/TarrowExtension.h>
#include <tarrow/WndType.h>
#include <CXTQReferView.h>
#include <FileListCtrl.h>
#include <FileListView.h>

#include <fennix/ControllerManager.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/cmdui.h>
#include <mfc/frame.h>
#include <mfc/winapp.h>
#include <win32/path.h>

#include <gtest/gtest.h>

// Drives the window manager inside a live MDI main frame and checks what a second window type does
// to the first. The fixture puts its managers, a COMMON.XML and the frame on top of the base model
// before it initializes the windows and adds two tree nodes. The test then goes from a window type
// and key to the frame's controller, on to that controller's table, and from its entry 1 to the
// view and controller under test. Teardown closes the child windows while the frame still stands.
extern "C" IExtension* getExtension();

namespace {

const char kCommon[] =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonData>\n"
    "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example><items>\n"
    "<masteritem><対象>表示設定</対象><条件>default</条件><データ>100</データ><表示>中</表示></masteritem>\n"
    "<masteritem><対象>サムネール表示最大</対象><条件/><データ>4</データ><表示/></masteritem>\n"
    "</items></CommonData>\n";

// What an update rule said of an item.
struct StateUI : CCmdUI {
    // The ID must be set before an update rule sees the object, since it names the command being
    // asked about.
    explicit StateUI(UINT id) { m_nID = id; }
    void Enable(BOOL on) override { enabled = on != FALSE; }
    void SetCheck(int check) override { checked = check; }
    // Starts true, so a false afterwards proves that a rule called Enable with FALSE.
    bool enabled = true;
    // Stays -1 until a rule calls SetCheck, which keeps "never set" apart from an explicit 0.
    int checked = -1;
};

class SearchViewWindows : public tarrow_test::FileListModel {
protected:
    void SetUp() override {
        FileListModel::SetUp();
        controllers = new Controllers(MANAGER_TYPE{product, MANAGER_CONTROLLER});
        add(MANAGER_CONTROLLER, controllers);
        auto* workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        workArea->getProperties().setProperty("NoConvert", MasterItem("0"));
        add(MANAGER_WORKAREA, workArea);
        auto* masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        const std::string common = rz::join(folder, "COMMON.XML");
        rz::test::writeFile(common, kCommon);
        masters->setMasterType(1, common);
        HMODULE module = getExtension()->getModuleHandle();
        resources->setMenu(0x7000, 0x7000, module);
        mainFrame = new CMDIFrameWnd;
        ASSERT_TRUE(mainFrame->LoadFrame(100, WS_OVERLAPPEDWINDOW));
        mainFrame->MoveWindow(0, 0, 1024, 768);
        mainFrame->ShowWindow(SW_SHOW);
        // From here on, code that asks the application for its main window gets this frame; it is
        // set before the windows are initialized.
        app.m_pMainWnd = mainFrame;
        windows->initialize();
        ViewNode* a = node(nullptr, 2, "A");
        node(a, 4, "B");
    }
    void TearDown() override {
        windows->destroyAllWnd();
        // Handles messages still queued by the closing windows while the main frame exists.
        tarrow_test::pump();
        // Cleared first, so the application never points at a destroyed frame.
        app.m_pMainWnd = nullptr;
        mainFrame->DestroyWindow();
        FileListModel::TearDown();
    }
    ChildFrameWndFactory::FrameController* frameOf(unsigned int type, unsigned int key) {
        // Gives null when there is no controller or it is of another class, so callers check the
        // result.
        return dynamic_cast<ChildFrameWndFactory::FrameController*>(windows->getWndType(type, key).mvc.controller);
    }

    class Controllers : public ControllerManager {
    public:
        using ControllerManager::ControllerManager;
    };
    CWinApp app{"SearchViewWindows"};
    CMDIFrameWnd* mainFrame = nullptr;
    Controllers* controllers = nullptr;
};

TEST_F(SearchViewWindows, ASearchResultOpensOnItsThumbnailsAndClosesTheOpenList) {
    ASSERT_NE(windows->showWnd(WndType::FileList, 4), nullptr);
    // The literal 34 here and below, beside WndType::SearchView, makes the test fail if the
    // enumerator's value changes.
    ASSERT_NE(windows->getWndFactory(34), nullptr);
    ASSERT_NE(windows->showWnd(WndType::SearchView, 6), nullptr);
    tarrow_test::pump();
    EXPECT_EQ(windows->getWndType(WndType::FileList, 4).wnd, nullptr) << "the file list got SC_CLOSE and went";

    auto* frame = frameOf(34, 6);
    ASSERT_NE(frame, nullptr);
    auto& table = frame->getWindowTypes();
    auto* view = dynamic_cast<FileListView*>(table[1].wnd);
    ASSERT_NE(view, nullptr);
    // IsWindowVisible also depends on the parent windows, while the style bit is the list's own;
    // this fails when both say shown.
    EXPECT_FALSE(view->getFileList()->IsWindowVisible() && (view->getFileList()->GetStyle() & WS_VISIBLE))
        << "the detail list hidden";
    EXPECT_NE(view->getThumbnailView()->GetStyle() & WS_VISIBLE, 0u) << "the thumbnails shown";

    auto* controller = dynamic_cast<SearchViewController*>(table[1].mvc.controller);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->getWndType(), 34u);
    StateUI detail(Command::ShowDetailList);
    EXPECT_EQ(controller->OnUpdateCmdUI(&detail), 1);
    EXPECT_FALSE(detail.enabled) << "詳細一覧 disabled";
    EXPECT_EQ(controller->OnCommand(Command::ShowThumbnails, nullptr), 1) << "サムネール: nothing to switch";
    // Read again after the command: a handler that toggled the thumbnails would have cleared the
    // bit.
    EXPECT_NE(view->getThumbnailView()->GetStyle() & WS_VISIBLE, 0u);

    // the same key again: the window stands as it is
    EXPECT_EQ(windows->showWnd(WndType::SearchView, 6), frame->getVisitorWnd());
}

}  // namespace
