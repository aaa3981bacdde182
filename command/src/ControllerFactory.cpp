#include <fennix/Controller.h>
#include <fennix/ControllerFactory.h>

#include <new>

ControllerFactory::ControllerFactory(MANAGER_TYPE type) : RorozManager(type) {}

ControllerFactory::~ControllerFactory() {
    deleteData();
    m_controllers.clear();
}

bool ControllerFactory::appendController(unsigned int key, Controller* controller) {
    try {
        m_controllers.emplace(key, controller);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool ControllerFactory::attachController(Observer*) {
    return true;
}

Controller* ControllerFactory::removeController(Controller* controller) {
    for (auto it = m_controllers.begin(); it != m_controllers.end(); ++it) {
        if (it->second == controller) {
            m_controllers.erase(it);
            return controller;
        }
    }
    return nullptr;
}

bool ControllerFactory::deleteData() {
    CONTROLLER_MAP owned;
    owned.swap(m_controllers);
    try {
        for (auto& entry : owned) delete entry.second;
    } catch (...) {
        return false;
    }
    return true;
}
