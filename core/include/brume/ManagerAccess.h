// The active product's manager of a number, as the class the caller needs; BrumeException with
// its default text when it is missing or of another class.
#pragma once

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>

#include <cstdint>

namespace brume {

template <class T>
T& activeManager(uint32_t number) {
    CoreMain* core = CoreMain::getInstance();
    if (core == nullptr) {
        throw BrumeException();
    }
    T* manager = dynamic_cast<T*>(core->getManager(MANAGER_TYPE{core->getActiveProductID(), number}));
    if (manager == nullptr) {
        throw BrumeException();
    }
    return *manager;
}

// The same manager, or null when it is missing or of another class.
template <class T>
T* findActiveManager(uint32_t number) {
    CoreMain* core = CoreMain::getInstance();
    if (core == nullptr) return nullptr;
    return dynamic_cast<T*>(core->getManager(MANAGER_TYPE{core->getActiveProductID(), number}));
}

inline uint32_t activeProductID() {
    CoreMain* core = CoreMain::getInstance();
    return core == nullptr ? 0 : core->getActiveProductID();
}

}  // namespace brume
