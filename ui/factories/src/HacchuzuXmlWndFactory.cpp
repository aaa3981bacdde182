#include <tarrow/HacchuzuXmlWndFactory.h>

#include <brume/ManagerAccess.h>
#include <fennix/ControllerManager.h>
#include <garnox/RorozNumbers.h>

#include <exception>

WindowManager::WindowType HacchuzuXmlWndFactory::createWindow(unsigned int key) {
    WindowManager::WindowType made = DialogWndFactory::createWindow(key);
    brume::activeManager<ControllerManager>(MANAGER_CONTROLLER).appendDefaultController(made.mvc.controller);
    return made;
}

bool HacchuzuXmlWndFactory::destroyWindow(WindowManager::WindowType record) {
    try {
        // the manager does not own it once it is out of the list
        brume::activeManager<ControllerManager>(MANAGER_CONTROLLER).removeDefaultController(record.mvc.controller);
    } catch (const std::exception&) {
        // no controller manager: nothing lists the controller
    }
    return DialogWndFactory::destroyWindow(record);
}
