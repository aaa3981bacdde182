// The factory of a modal dialog of one window type: the observer, the subject of the active
// product with the observer attached, the controller (which makes the dialog) registered with the
// controller manager. The caller runs the dialog; destroyWindow takes the controller out of its
// manager (and the subject out of the change manager) and deletes controller, subject and dialog.
#pragma once

#include <tarrow/ExtWndFactory.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/WindowRelease.h>

#include <brume/ManagerAccess.h>
#include <fennix/ControllerManager.h>
#include <garnox/RorozNumbers.h>

#include <memory>

namespace tarrow {

template <unsigned int Type, class O, class S, class C>
class DialogWndFactory : public ExtWndFactory {
public:
    // BrumeException without a controller manager; nothing stays made then.
    WindowManager::WindowType createWindow(unsigned int key) override {
        ResourceHandleGuard resources;
        const unsigned int product = brume::activeProductID();
        ControllerManager& controllers = brume::activeManager<ControllerManager>(MANAGER_CONTROLLER);
        std::unique_ptr<O> made(new O);
        // a model that cannot be made takes nothing with it
        std::unique_ptr<S> subject(new S(product));
        O* observer = made.release();
        subject->attachObserver(observer);
        std::unique_ptr<C> controller(new C(product, observer));
        controllers.appendWndController(controller.get());
        CWnd* dialog = controller->getVisitorWnd();
        return WindowManager::WindowType{Type, dialog, key, MVC_Type(observer, subject.release(), controller.release())};
    }

    bool destroyWindow(WindowManager::WindowType record) override {
        const bool released = releaseWindowObjects(record);
        delete record.wnd;
        return released;
    }
};

}  // namespace tarrow
