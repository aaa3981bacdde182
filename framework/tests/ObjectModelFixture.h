// A product of its own per test with the managers of the object model registered with the core
// (hierarchy 1, objects 2, work area 7, logging 9); they leave the registry and are deleted when
// the test ends. Objects are made through the object manager as the readers make them.
#pragma once

#include <ManagerRegistryFixture.h>

#include <garnox/HierarchyManager.h>
#include <garnox/IRorozCore.h>
#include <garnox/IRorozCoreRole.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <string>
#include <vector>

namespace garnox_test {

// A role of a bit whose class belongs to another part of the model (a folder, 128), attached
// with addRole so that folder walks can be tested.
class StubRole : public IRorozCoreRole {
public:
    explicit StubRole(unsigned int bit) : IRorozCoreRole(ROROZ_TYPE{0, 0, bit}) {}
};

class ObjectModelFixture : public brume_test::ManagerRegistryFixture {
protected:
    ObjectModelFixture() : ManagerRegistryFixture(7300) {}

    void SetUp() override {
        ManagerRegistryFixture::SetUp();
        logging = add(new LoggingManager(MANAGER_TYPE{product, 9}));
        hierarchy = add(new HierarchyManager(MANAGER_TYPE{product, 1}));
        objects = add(new ObjectManager(MANAGER_TYPE{product, 2}));
        workArea = add(new WorkAreaManager(MANAGER_TYPE{product, 7}));
        logging->initialize();
        workArea->initialize();
    }

    IRoroz* make(unsigned int rorozID, unsigned int roles, unsigned int id = 0) {
        return objects->create(ROROZ_TYPE{product, rorozID, roles}, id);
    }

    // A work area whose properties the test fills.
    Properties& setUpWorkArea() {
        workArea->initWorkArea(new Properties());
        return workArea->getProperties();
    }

    // The lines of Roroz.log that hold `text`.
    std::vector<std::string> logLinesWith(const std::string& text) const { return logLinesHolding(text, false); }

    LoggingManager* logging = nullptr;
    HierarchyManager* hierarchy = nullptr;
    ObjectManager* objects = nullptr;
    WorkAreaManager* workArea = nullptr;
};

}  // namespace garnox_test
