// The managers a benchmark registers for its product, taken back out and deleted, last first,
// when it ends.
#pragma once

#include <brume/CoreMain.h>
#include <brume/RorozManager.h>

#include <utility>
#include <vector>

namespace tarrow_bench {

class ProductManagers {
public:
    explicit ProductManagers(unsigned int product) : m_product(product) { m_core->setActiveProductID(product); }
    ~ProductManagers() {
        for (auto it = m_added.rbegin(); it != m_added.rend(); ++it) {
            m_core->appendManager(MANAGER_TYPE{m_product, it->first}, nullptr);
            delete it->second;
        }
    }
    ProductManagers(const ProductManagers&) = delete;
    ProductManagers& operator=(const ProductManagers&) = delete;

    template <class M>
    M* add(unsigned int number, M* manager) {
        m_core->appendManager(MANAGER_TYPE{m_product, number}, manager);
        m_added.emplace_back(number, manager);
        return manager;
    }

private:
    CoreMain* m_core = CoreMain::getInstance();
    unsigned int m_product;
    std::vector<std::pair<unsigned int, RorozManager*>> m_added;
};

}  // namespace tarrow_bench
