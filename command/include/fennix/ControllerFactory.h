// Controllers kept under a number of the caller's choosing (a number may hold several); the
// factory owns them. Nothing in the system creates one yet.
#pragma once

#include <brume/RorozManager.h>

#include <map>

class Controller;
class Observer;

class ControllerFactory : public RorozManager {
public:
    typedef std::multimap<unsigned int, Controller*> CONTROLLER_MAP;

    explicit ControllerFactory(MANAGER_TYPE type);
    ~ControllerFactory() override;

    // The factory owns the controller from then on; false when memory runs out.
    virtual bool appendController(unsigned int key, Controller* controller);
    // True and nothing else.
    virtual bool attachController(Observer* observer);
    // The controller taken out (now the caller's), or null when it is not held.
    virtual Controller* removeController(Controller* controller);

    ControllerFactory(const ControllerFactory&) = delete;
    ControllerFactory& operator=(const ControllerFactory&) = delete;

protected:
    virtual bool deleteData();

private:
    CONTROLLER_MAP m_controllers;
};
