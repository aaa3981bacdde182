#include <tarrow/StatusBarWndFactory.h>

#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/StatusBarObserver.h>
#include <tarrow/StatusBarSubject.h>
#include <tarrow/StatusBarWndController.h>
#include <tarrow/WindowRelease.h>

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/ControllerManager.h>
#include <garnox/GarnoxException.h>
#include <garnox/RorozNumbers.h>

#include <mfc/frame.h>
#include <mfc/statusbar.h>

namespace {

const UINT kIndicators[] = {ID_SEPARATOR,     ID_INDICATOR_EXT, ID_INDICATOR_KANA,
                            ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

}  // namespace

StatusBarWndFactory::StatusBarWndFactory() = default;

StatusBarWndFactory::~StatusBarWndFactory() = default;

WindowManager::WindowType StatusBarWndFactory::createWindow(unsigned int key) {
    StatusBarObserver* observer = nullptr;
    StatusBarWndController* controller = nullptr;
    StatusBarSubject* subject = nullptr;
    {
        tarrow::ResourceHandleGuard resourceHandle;
        CFrameWnd* mainFrame = brume::activeManager<WindowManager>(MANAGER_WINDOW).getMainFrame();
        observer = new StatusBarObserver();
        controller = new StatusBarWndController(brume::activeProductID(), observer);
        subject = new StatusBarSubject(brume::activeProductID());
        subject->attachObserver(observer);
        StatusBarWithProgress* bar = controller->getVisitorWnd();
        observer->setTargetWindow(bar);
        const bool made = mainFrame != nullptr && bar->create(mainFrame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) &&
                          bar->SetIndicators(kIndicators, sizeof(kIndicators) / sizeof(kIndicators[0]));
        if (!made) {
            if (::IsWindow(bar->GetSafeHwnd())) bar->DestroyWindow();
            delete subject;  // and the observer with it
            delete controller;
            delete bar;
            throw GarnoxException();
        }
    }
    auto& changes = brume::activeManager<ChangeManager>(MANAGER_CHANGE);
    auto& controllers = brume::activeManager<ControllerManager>(MANAGER_CONTROLLER);
    changes.appendSubject(subject);
    controllers.appendWndController(controller);
    subject->initUpdate();
    return WindowManager::WindowType{3, controller->getVisitorWnd(), key, MVC_Type(observer, subject, controller)};
}

bool StatusBarWndFactory::destroyWindow(WindowManager::WindowType windowType) {
    if (!tarrow::releaseWindowObjects(windowType)) return false;
    auto* bar = dynamic_cast<StatusBarWithProgress*>(windowType.wnd);
    if (bar == nullptr) return false;
    try {
        bar->DestroyWindow();
        delete bar;
        return true;
    } catch (...) {
        return false;
    }
}
