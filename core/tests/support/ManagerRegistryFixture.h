// A product of its own per test, with the managers that the test registers with the core: `add`
// registers one and keeps it, `drop` takes one out and deletes it at once. When the test ends
// every manager goes, the last registered first, each staying registered until it is deleted, as
// when the program ends: a worker thread that a manager stops in its destructor still finds the
// managers it calls. The product's master folder is made; its Roroz.log can be read back.
#pragma once

#include <brume/CoreMain.h>
#include <brume/RorozManager.h>

#include <win32/fileapi.h>

#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace brume_test {

class ManagerRegistryFixture : public ::testing::Test {
protected:
    // The products of a fixture are numbered from `firstProduct` + 1 on, in a range of its own
    // within the test program.
    explicit ManagerRegistryFixture(unsigned int firstProduct) : m_firstProduct(firstProduct) {}

    void SetUp() override {
        static std::map<unsigned int, unsigned int> last;
        unsigned int& previous = last.emplace(m_firstProduct, m_firstProduct).first->second;
        product = ++previous;
        CoreMain::getInstance()->setActiveProductID(product);
        masterFolder = CoreMain::getMasterPath(product);
        ASSERT_TRUE(rz::createFolderTree(masterFolder));
    }

    void TearDown() override {
        CoreMain* core = CoreMain::getInstance();
        for (auto it = m_managers.rbegin(); it != m_managers.rend(); ++it) {
            const MANAGER_TYPE type = (*it)->getType();
            delete *it;
            core->appendManager(type, nullptr);
        }
        m_managers.clear();
    }

    template <class T>
    T* add(T* manager) {
        CoreMain::getInstance()->appendManager(manager->getType(), manager);
        m_managers.push_back(manager);
        return manager;
    }

    // Takes a manager out of the registry and deletes it now; one the fixture does not hold stays.
    void drop(RorozManager* manager) {
        for (auto it = m_managers.begin(); it != m_managers.end(); ++it) {
            if (*it != manager) continue;
            CoreMain::getInstance()->appendManager(manager->getType(), nullptr);
            delete manager;
            m_managers.erase(it);
            return;
        }
    }

    // The lines of the product's Roroz.log that hold `text`, without their CRLF; with
    // `withoutTime`, without the time stamp and its comma either. None while there is no log.
    std::vector<std::string> logLinesHolding(const std::string& text, bool withoutTime) const {
        std::vector<std::string> found;
        const std::string path = masterFolder + "/Roroz.log";
        if (!rz::test::fileExists(path)) return found;
        const std::string log = rz::test::readFile(path);
        size_t start = 0;
        for (size_t end; (end = log.find("\r\n", start)) != std::string::npos; start = end + 2) {
            const std::string line = log.substr(start, end - start);
            if (line.find(text) == std::string::npos) continue;
            found.push_back(withoutTime && line.size() > 20 ? line.substr(20) : line);
        }
        return found;
    }

    unsigned int product = 0;
    std::string masterFolder;

private:
    unsigned int m_firstProduct;
    std::vector<RorozManager*> m_managers;
};

}  // namespace brume_test
