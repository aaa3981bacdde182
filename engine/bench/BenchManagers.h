// The managers of a benchmark's product: registered with the core on construction, taken out of
// it in reverse order and deleted when the benchmark ends.
#pragma once

#include <brume/CoreMain.h>
#include <brume/RorozManager.h>

#include <vector>

class BenchManagers {
public:
    explicit BenchManagers(std::vector<RorozManager*> managers) : m_managers(std::move(managers)) {
        for (RorozManager* manager : m_managers) CoreMain::getInstance()->appendManager(manager->getType(), manager);
    }
    ~BenchManagers() {
        for (auto it = m_managers.rbegin(); it != m_managers.rend(); ++it) {
            CoreMain::getInstance()->appendManager((*it)->getType(), nullptr);
            delete *it;
        }
    }
    BenchManagers(const BenchManagers&) = delete;
    BenchManagers& operator=(const BenchManagers&) = delete;

private:
    std::vector<RorozManager*> m_managers;
};
