// A manager of the active product by number, cast to the class the caller expects;
// BrumeException with its default text when it is missing or of another class.
#pragma once

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>

#include <cstdint>

namespace fennix {

template <class T>
T* getActiveManager(uint32_t number) {
    CoreMain* core = CoreMain::getInstance();
    T* manager = core == nullptr ? nullptr
                                 : dynamic_cast<T*>(core->getManager(MANAGER_TYPE{core->getActiveProductID(), number}));
    if (manager == nullptr) {
        throw BrumeException();
    }
    return manager;
}

}  // namespace fennix
