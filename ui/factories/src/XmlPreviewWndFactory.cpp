/*
 * Builds the preview window: a frame from createFrameWndType, a view inside it, and an observer,
 * subject and controller for that view. The new subject joins the frame's composite subject, and
 * the view's record goes into slot 0 of the frame's controller. Only a window built in full is
 * initialised and entered with the change and controller managers; a failure while the view is
 * being built undoes the window and gives an empty record or passes the exception on.
 */
#include <tarrow/XmlPreviewWndFactory.h>

#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/XmlPreviewObserver.h>
#include <tarrow/XmlPreviewSubject.h>
#include <tarrow/XmlPreviewViewController.h>

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/ControllerManager.h>
#include <fennix/SubjectComposite.h>
#include <garnox/RorozNumbers.h>


namespace {

const WindowManager::WindowType kNoWindow{0, nullptr, 0, MVC_Type()};

}  // namespace

XmlPreviewWndFactory::XmlPreviewWndFactory() = default;
XmlPreviewWndFactory::~XmlPreviewWndFactory() = default;

WindowManager::WindowType XmlPreviewWndFactory::showWindow(unsigned int key) { return createWindow(key); }

void XmlPreviewWndFactory::deleteWnd(WindowManager::WindowType& windowType) {
    // Key 0 and keys that isDeleteWnd refuses leave the window alive; the caller's pointer is
    // cleared in either case.
    if (windowType.wnd != nullptr && isDeleteWnd(windowType.key) && windowType.key != 0) {
        try {
            delete windowType.wnd;
        } catch (...) {
        }
    }
    windowType.wnd = nullptr;
}

WindowManager::WindowType XmlPreviewWndFactory::createWindow(unsigned int key) {
    WindowManager::WindowType record;
    XmlPreviewViewController* viewController = nullptr;
    {
        // The guard covers the making of frame, view and toolbar and ends before the subject's
        // first update.
        tarrow::ResourceHandleGuard resourceHandle;
        record = createFrameWndType(key);
        if (record.wnd == nullptr) return kNoWindow;
        auto* frameController = static_cast<FrameController*>(record.mvc.controller);
        auto* frame = frameController->getVisitorWnd();
        auto* composite = dynamic_cast<SubjectComposite*>(record.mvc.subject);
        // The frame pointer is taken beforehand because destroyWindow is handed the record first.
        auto fail = [&]() {
            destroyWindow(record);
            frame->DestroyWindow();
            return kNoWindow;
        };
        if (composite == nullptr) return fail();
        try {
            CCreateContext context;
            context.m_pNewViewClass = XmlPreviewViewController::VisitorWnd::runtimeClass();
            // MFC creates the view from the runtime class; null means that creation failed or gave
            // another type.
            auto* view = dynamic_cast<XmlPreviewViewController::VisitorWnd*>(frame->CreateView(&context, AFX_IDW_PANE_FIRST));
            if (view == nullptr) return fail();
            frame->SetActiveView(view, TRUE);
            auto* observer = new XmlPreviewObserver();
            viewController = new XmlPreviewViewController(observer, view, key);
            auto* subject = new XmlPreviewSubject(brume::activeProductID());
            composite->append(subject);  // the frame's subject owns it from here
            subject->attachObserver(observer);
            observer->setTargetWindow(view);
            frameController->setWindowType(0, WindowManager::WindowType{32, view, 0, MVC_Type(observer, subject, viewController)});

            if (!addToolBar(frame, 3, subject)) return fail();
        } catch (...) {
            // The empty record is dropped here, so callers meet either kNoWindow or an exception.
            fail();
            throw;
        }
    }
    auto* frameController = static_cast<FrameController*>(record.mvc.controller);
    record.mvc.subject->initUpdate();
    brume::activeManager<ChangeManager>(MANAGER_CHANGE).appendSubject(record.mvc.subject);
    ControllerManager& controllers = brume::activeManager<ControllerManager>(MANAGER_CONTROLLER);
    controllers.appendWndController(frameController);
    controllers.appendWndController(viewController);
    viewController->setWindowType(32, key);
    return record;
}
