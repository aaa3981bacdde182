#include <tarrow/FileCheckListBoxController.h>
#include <tarrow/FileCheckListBoxObserver.h>
#include <tarrow/FileCheckListBoxSubject.h>
#include <tarrow/ReferenceObserver.h>
#include <tarrow/ReferenceSubject.h>
#include <tarrow/ReferenceWndController.h>
#include <tarrow/ReferenceWndFactory.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/WindowRelease.h>
#include <tarrow/WndType.h>

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/ControllerManager.h>
#include <garnox/RorozNumbers.h>

#include <memory>

namespace {

void forgetDefault(Controller* controller) {
    auto* controllers = brume::findActiveManager<ControllerManager>(MANAGER_CONTROLLER);
    if (controllers == nullptr || controller == nullptr) return;
    try {
        controllers->removeDefaultController(controller);
    } catch (...) {}
}

}  // namespace

ReferenceWndFactory::ReferenceWndFactory() = default;

ReferenceWndFactory::~ReferenceWndFactory() = default;

WindowManager::WindowType ReferenceWndFactory::createWindow(unsigned int key) {
    tarrow::ResourceHandleGuard resources;
    const unsigned int product = brume::activeProductID();
    ControllerManager& controllers = brume::activeManager<ControllerManager>(MANAGER_CONTROLLER);
    ChangeManager& changes = brume::activeManager<ChangeManager>(MANAGER_CHANGE);

    auto* observer = new ReferenceObserver;
    std::unique_ptr<ReferenceSubject> subject(new ReferenceSubject(product));
    subject->attachObserver(observer);
    std::unique_ptr<ReferenceWndController> controller(new ReferenceWndController(product, observer));

    auto* listObserver = new FileCheckListBoxObserver;
    std::unique_ptr<FileCheckListBoxSubject> listSubject(new FileCheckListBoxSubject(product));
    listSubject->attachObserver(listObserver);
    std::unique_ptr<FileCheckListBoxController> listController(new FileCheckListBoxController(product, listObserver));
    CReferenceDlg* dialog = controller->getVisitorWnd();
    dialog->m_folderList = listController->getVisitorWnd();

    const WindowManager::WindowType list{WndType::Reference, listController->getVisitorWnd(), key,
                                         MVC_Type(listObserver, listSubject.get(), listController.get())};
    const WindowManager::WindowType record{WndType::Reference, dialog, key,
                                           MVC_Type(observer, subject.get(), controller.get())};
    controllers.appendWndController(controller.get());
    controllers.appendDefaultController(controller.get());
    controllers.appendWndController(listController.get());
    controllers.appendDefaultController(listController.get());
    changes.appendSubject(subject.get());
    changes.appendSubject(listSubject.get());
    // the dialog's controller releases the list from now on
    controller->setWindowType(1, list);
    listSubject.release();
    listController.release();
    subject.release();
    controller.release();
    return record;
}

bool ReferenceWndFactory::destroyWindow(WindowManager::WindowType record) {
    auto* controller = dynamic_cast<ReferenceWndController*>(static_cast<MidWndController*>(record.mvc.controller));
    if (controller != nullptr) forgetDefault(controller->getWindowType(1).mvc.controller);
    forgetDefault(record.mvc.controller);
    if (auto* list = controller != nullptr ? controller->getWindowType(1).mvc.controller : nullptr) {
        if (auto* controllers = brume::findActiveManager<ControllerManager>(MANAGER_CONTROLLER)) {
            try {
                controllers->removeWndController(static_cast<MidWndController*>(list));
            } catch (...) {}
        }
    }
    // the controller goes first: a search still running is ended before the dialog is freed
    const bool released = tarrow::releaseWindowObjects(record);
    try {
        if (record.wnd != nullptr && record.wnd->GetSafeHwnd() != nullptr) record.wnd->DestroyWindow();
        delete record.wnd;
    } catch (...) {
        return false;
    }
    return released;
}
