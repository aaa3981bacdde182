#include <tarrow/WorkBarWndFactory.h>

#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/WindowRelease.h>
#include <tarrow/WorkBarObserver.h>
#include <tarrow/WorkBarSubject.h>
#include <tarrow/WorkBarWndController.h>

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/ControllerManager.h>
#include <garnox/GarnoxException.h>
#include <garnox/RorozNumbers.h>

#include <mfc/frame.h>

WorkBarWndFactory::WorkBarWndFactory() = default;

WorkBarWndFactory::~WorkBarWndFactory() = default;

WindowManager::WindowType WorkBarWndFactory::createWindow(unsigned int key) {
    WorkBarObserver* observer = nullptr;
    WorkBarWndController* controller = nullptr;
    WorkBarSubject* subject = nullptr;
    {
        tarrow::ResourceHandleGuard resourceHandle;
        CFrameWnd* mainFrame = brume::activeManager<WindowManager>(MANAGER_WINDOW).getMainFrame();
        observer = new WorkBarObserver();
        controller = new WorkBarWndController(brume::activeProductID(), observer);
        subject = new WorkBarSubject(brume::activeProductID());
        subject->attachObserver(observer);
        WorkNameBar* bar = controller->getVisitorWnd();
        observer->setTargetWindow(bar);
        auto* client = new ImageTitleStatic;
        CString title;
        if (mainFrame == nullptr ||
            !bar->create(mainFrame, client, &title, 134, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT, FALSE)) {
            controller->detachWindow();
            if (::IsWindow(bar->GetSafeHwnd())) bar->DestroyWindow();
            delete subject;  // and the observer with it
            delete controller;
            delete bar;
            delete client;
            throw GarnoxException();
        }
        client->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        bar->SetBarStyle(bar->GetBarStyle() | CBRS_SIZE_DYNAMIC);
        bar->EnableDocking(CBRS_ALIGN_TOP);
        mainFrame->DockControlBar(bar, AFX_IDW_DOCKBAR_TOP);
        subject->initUpdate();
    }
    brume::activeManager<ChangeManager>(MANAGER_CHANGE).appendSubject(subject);
    brume::activeManager<ControllerManager>(MANAGER_CONTROLLER).appendWndController(controller);
    return WindowManager::WindowType{2, controller->getVisitorWnd(), key, MVC_Type(observer, subject, controller)};
}

bool WorkBarWndFactory::destroyWindow(WindowManager::WindowType windowType) {
    if (!tarrow::releaseWindowObjects(windowType)) return false;
    auto* bar = dynamic_cast<WorkNameBar*>(windowType.wnd);
    if (bar == nullptr) return false;
    try {
        ImageTitleStatic* client = bar->getClientWnd();
        bar->DestroyWindow();
        delete bar;
        delete client;
        return true;
    } catch (...) {
        return false;
    }
}
