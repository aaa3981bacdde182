// A test MDI main frame (1024×768, docking at every side, handing commands on as the shell's
// does) with the window manager's own factories, a controller manager and an empty view manager:
// the frame bars are built as at start.
#pragma once

#include "../TarrowFixture.h"
#include "ShellFrame.h"

#include <fennix/ControllerManager.h>
#include <garnox/ViewHierarchyManager.h>

#include <mfc/controlbar.h>
#include <mfc/frame.h>
#include <mfc/toolbar.h>
#include <mfc/winapp.h>

#include <vector>

namespace tarrow_test {

// The tool bars the resource step made in the frame, destroyed and deleted.
inline void deleteToolBars(CFrameWnd* frame) {
    std::vector<CWnd*> bars;
    for (HWND child = GetWindow(frame->GetSafeHwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(child))) bars.push_back(bar);
    }
    for (CWnd* bar : bars) {
        bar->DestroyWindow();
        delete bar;
    }
}

class FrameBars : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        controllers = new TestControllerManager(MANAGER_TYPE{product, MANAGER_CONTROLLER});
        add(MANAGER_CONTROLLER, controllers);
        // the inspection tree of the slide bar shows the active view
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
    }
    void TearDown() override {
        if (windows != nullptr) windows->destroyAllWnd();
        app.m_pMainWnd = nullptr;
        mainFrame->DestroyWindow();
        TarrowFixture::TearDown();
    }
    // The window of the type, made by the window manager, after the frame's idle-time layout.
    template <class W>
    W* open(unsigned int type) {
        auto* wnd = dynamic_cast<W*>(windows->showWnd(type, 0));
        mainFrame->RecalcLayout();
        return wnd;
    }

    class TestControllerManager : public ControllerManager {
    public:
        using ControllerManager::ControllerManager;
    };

    CWinApp app{"FrameBars"};
    CMDIFrameWnd* mainFrame = nullptr;
    TestControllerManager* controllers = nullptr;
    ViewHierarchyManager* views = nullptr;
};

}  // namespace tarrow_test
