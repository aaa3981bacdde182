// The factory of a modal dialog whose subject starts as it is made and hears the change manager:
// the observer, the subject with the observer attached, the controller (which makes the
// dialog) registered with the controller manager, the subject started and appended to the
// change manager, the controller offered once more (the manager refuses the second). The
// caller runs the dialog; destroyWindow takes the controller and the subject out of their
// managers and deletes controller, subject and dialog.
#pragma once

#include <tarrow/ExtWndFactory.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/WindowRelease.h>

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/ControllerManager.h>
#include <garnox/RorozNumbers.h>

#include <memory>

namespace tarrow {

template <unsigned int Type, class O, class S, class C>
class StartedDialogWndFactory : public ExtWndFactory {
public:
    // BrumeException without the controller or change manager; nothing stays made then.
    WindowManager::WindowType createWindow(unsigned int key) override {
        const unsigned int product = brume::activeProductID();
        ControllerManager& controllers = brume::activeManager<ControllerManager>(MANAGER_CONTROLLER);
        ChangeManager& changes = brume::activeManager<ChangeManager>(MANAGER_CHANGE);
        std::unique_ptr<S> subject;
        std::unique_ptr<C> controller;
        O* observer = nullptr;
        {
            ResourceHandleGuard resources;
            observer = new O;
            subject.reset(new S(product));
            subject->attachObserver(observer);
            controller.reset(new C(product, observer));
            controllers.appendWndController(controller.get());
        }
        subject->initUpdate();
        changes.appendSubject(subject.get());
        controllers.appendWndController(controller.get());
        CWnd* dialog = controller->getVisitorWnd();
        return WindowManager::WindowType{Type, dialog, key,
                                         MVC_Type(observer, subject.release(), controller.release())};
    }

    bool destroyWindow(WindowManager::WindowType record) override { return destroyDialogWindow(record); }
};

}  // namespace tarrow
