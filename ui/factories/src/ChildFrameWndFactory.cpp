#include <tarrow/ChildFrameWndFactory.h>

#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/ResourceManager.h>

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/ControllerManager.h>
#include <fennix/DefaultObserver.h>
#include <fennix/SubjectComposite.h>
#include <garnox/CommonFunction.h>
#include <garnox/RorozNumbers.h>

#include <mfc/rebar.h>

namespace {

const WindowManager::WindowType kNoWindow{0, nullptr, 0, MVC_Type()};

}  // namespace

ChildFrameWndFactory::ChildFrameWndFactory() = default;

ChildFrameWndFactory::~ChildFrameWndFactory() = default;

bool ChildFrameWndFactory::addToolBar(FrameController::VisitorWnd* frame, unsigned int toolBar, Subject* subject) {
    ResourceManager& resources = brume::activeManager<ResourceManager>(MANAGER_RESOURCE);
    auto* reBar = new CReBar;
    if (!reBar->Create(frame, RBS_BANDBORDERS, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                       AFX_IDW_REBAR)) {
        delete reBar;
        return false;
    }
    frame->setReBar(reBar);
    resources.getToolBar(toolBar, frame, reBar, subject, true);
    frame->UpdateWindow();
    frame->DrawMenuBar();
    frame->ShowControlBar(reBar, TRUE, FALSE);
    return true;
}

ChildFrameWndFactory::FrameController* ChildFrameWndFactory::createFrameWndController(unsigned int key) {
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    auto* mainFrame = dynamic_cast<CMDIFrameWnd*>(windows.getMainFrame());
    if (mainFrame == nullptr) return nullptr;
    CMDIChildWnd* child = nullptr;
    {
        tarrow::ResourceHandleGuard resourceHandle;
        child = mainFrame->CreateNewChild(FrameController::VisitorWnd::runtimeClass(), 120, nullptr, nullptr);
    }
    auto* frame = dynamic_cast<FrameController::VisitorWnd*>(child);
    if (frame == nullptr) return nullptr;
    auto* controller = new FrameController(brume::activeProductID(), frame);
    frame->m_pController = controller;
    controller->setWndType(getWndType());
    controller->setKey(key);
    return controller;
}

WindowManager::WindowType ChildFrameWndFactory::createFrameWndType(unsigned int key) {
    FrameController* controller = createFrameWndController(key);
    if (controller == nullptr) return kNoWindow;
    FrameController::VisitorWnd* frame = controller->getVisitorWnd();
    Subject* subject = nullptr;
    Observer* observer = nullptr;
    try {
        subject = createFrameSubject();
        observer = createFrameObserver();
    } catch (...) {
        // the frame exists already: it goes, without asking for its own close
        delete subject;
        delete controller;
        frame->DestroyWindow();
        return kNoWindow;
    }
    observer->setTargetWindow(frame);
    subject->attachObserver(observer);
    return WindowManager::WindowType{getWndType(), frame, key, MVC_Type(observer, subject, controller)};
}

Subject* ChildFrameWndFactory::createFrameSubject() {
    return new SubjectComposite(brume::activeProductID());
}

Observer* ChildFrameWndFactory::createFrameObserver() {
    return new DefaultObserver();
}

void ChildFrameWndFactory::deleteWnd(WindowManager::WindowType& windowType) {
    if (windowType.wnd != nullptr) {
        try {
            if (isDeleteWnd(windowType.key)) delete windowType.wnd;
        } catch (...) {
        }
    }
    windowType.wnd = nullptr;
}

bool ChildFrameWndFactory::isDeleteWnd(unsigned int key) {
    (void)key;
    return true;
}

bool ChildFrameWndFactory::destroyWindow(WindowManager::WindowType windowType) {
    auto* changes = brume::findActiveManager<ChangeManager>(MANAGER_CHANGE);
    auto* controllers = brume::findActiveManager<ControllerManager>(MANAGER_CONTROLLER);
    auto* frameController = dynamic_cast<FrameController*>(windowType.mvc.controller);
    if (frameController != nullptr) {
        for (auto& entry : frameController->getWindowTypes()) {
            WindowManager::WindowType& inner = entry.second;
            try {
                if (changes != nullptr && inner.mvc.subject != nullptr) changes->removeSubject(inner.mvc.subject);
                auto* innerController = dynamic_cast<MidWndController*>(inner.mvc.controller);
                if (controllers != nullptr && innerController != nullptr) controllers->removeWndController(innerController);
                // the controller lets go of its window before the window object is deleted
                if (innerController != nullptr) innerController->detachWindow();
                deleteWnd(inner);
                if (inner.mvc.controller != nullptr) {
                    delete inner.mvc.controller;
                    inner.mvc.controller = nullptr;
                }
            } catch (...) {
                CommonFunction::errorLogging("予期せぬエラーが発生しました。");
            }
        }
    }
    try {
        Subject* subject = windowType.mvc.subject;
        if (changes != nullptr && subject != nullptr) changes->removeSubject(subject);
        delete subject;
        if (controllers != nullptr && frameController != nullptr) controllers->removeWndController(frameController);
        delete windowType.mvc.controller;
    } catch (...) {
        return false;
    }
    return true;
}
