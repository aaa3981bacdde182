// A product of its own per test with the managers of the object model registered with the core
// (hierarchy 1, objects 2, work area 7, logging 9); they leave the registry and are deleted
// when the test ends. Objects are made through the object manager as the readers make them.
#pragma once

#include <garnox/HierarchyManager.h>
#include <garnox/IRorozCore.h>
#include <garnox/IRorozCoreRole.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <brume/CoreMain.h>

#include <win32/fileapi.h>

#include <testkit/testkit.h>

#include <string>
#include <utility>
#include <vector>

namespace garnox_test {

// A role of a bit whose class belongs to another part of the model (a folder, 128), attached
// with addRole so that folder walks can be tested.
class StubRole : public IRorozCoreRole {
public:
    explicit StubRole(unsigned int bit) : IRorozCoreRole(ROROZ_TYPE{0, 0, bit}) {}
};

class ObjectModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static unsigned nextProduct = 7300;
        product = ++nextProduct;
        CoreMain* core = CoreMain::getInstance();
        core->setActiveProductID(product);
        ASSERT_TRUE(rz::createFolderTree(CoreMain::getDefaultMasterPath(product)));
        logging = add(new LoggingManager(MANAGER_TYPE{product, 9}));
        hierarchy = add(new HierarchyManager(MANAGER_TYPE{product, 1}));
        objects = add(new ObjectManager(MANAGER_TYPE{product, 2}));
        workArea = add(new WorkAreaManager(MANAGER_TYPE{product, 7}));
        logging->initialize();
        workArea->initialize();
    }

    void TearDown() override {
        // the tree first, as start-up registers it first; the objects' order must not matter
        for (auto it = managers.rbegin(); it != managers.rend(); ++it) {
            CoreMain::getInstance()->appendManager(it->first, nullptr);
        }
        for (auto& entry : managers) {
            delete entry.second;
        }
        managers.clear();
    }

    template <class T>
    T* add(T* manager) {
        CoreMain::getInstance()->appendManager(manager->getType(), manager);
        managers.emplace_back(manager->getType(), manager);
        return manager;
    }

    // Takes a manager out of the registry and deletes it now.
    void drop(RorozManager* manager) {
        for (auto it = managers.begin(); it != managers.end(); ++it) {
            if (it->second == manager) {
                CoreMain::getInstance()->appendManager(it->first, nullptr);
                delete manager;
                managers.erase(it);
                return;
            }
        }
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
    std::vector<std::string> logLinesWith(const std::string& text) const {
        std::vector<std::string> found;
        const std::string log = rz::test::readFile(CoreMain::getDefaultMasterPath(product) + "/Roroz.log");
        size_t start = 0;
        for (size_t end; (end = log.find("\r\n", start)) != std::string::npos; start = end + 2) {
            const std::string line = log.substr(start, end - start);
            if (line.find(text) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

    unsigned product = 0;
    std::vector<std::pair<MANAGER_TYPE, RorozManager*>> managers;
    LoggingManager* logging = nullptr;
    HierarchyManager* hierarchy = nullptr;
    ObjectManager* objects = nullptr;
    WorkAreaManager* workArea = nullptr;
};

}  // namespace garnox_test
