#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/TagSettingObserver.h>
#include <tarrow/TagSettingSubject.h>
#include <tarrow/TagSettingWndController.h>
#include <tarrow/TagSettingWndFactory.h>
#include <tarrow/WindowRelease.h>
#include <tarrow/WndType.h>

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/ControllerManager.h>
#include <garnox/RorozNumbers.h>

#include <memory>

TagSettingWndFactory::TagSettingWndFactory() = default;

TagSettingWndFactory::~TagSettingWndFactory() = default;

WindowManager::WindowType TagSettingWndFactory::createWindow(unsigned int key) {
    const unsigned int product = brume::activeProductID();
    ControllerManager& controllers = brume::activeManager<ControllerManager>(MANAGER_CONTROLLER);
    ChangeManager& changes = brume::activeManager<ChangeManager>(MANAGER_CHANGE);
    std::unique_ptr<TagSettingSubject> subject;
    std::unique_ptr<TagSettingWndController> controller;
    {
        tarrow::ResourceHandleGuard resources;
        auto* observer = new TagSettingObserver;
        subject.reset(new TagSettingSubject(product));
        subject->attachObserver(observer);
        controller.reset(new TagSettingWndController(product, observer));
        controllers.appendWndController(controller.get());
    }
    subject->initUpdate();
    changes.appendSubject(subject.get());
    // a second registration is refused by the manager
    controllers.appendWndController(controller.get());
    Observer* observer = controller->getObserver();
    CTagSettingDlg* dialog = controller->getVisitorWnd();
    return WindowManager::WindowType{WndType::TagSetting, dialog, key,
                                     MVC_Type(observer, subject.release(), controller.release())};
}

bool TagSettingWndFactory::destroyWindow(WindowManager::WindowType record) {
    const bool released = tarrow::releaseWindowObjects(record);
    try {
        if (record.wnd != nullptr && record.wnd->GetSafeHwnd() != nullptr) record.wnd->DestroyWindow();
        delete record.wnd;
    } catch (...) {
        return false;
    }
    return released;
}
