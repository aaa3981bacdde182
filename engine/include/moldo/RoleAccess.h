// The role of a delivery object as the class the caller needs: null when the object is null,
// lacks the role, holds it as another class, or the look-up throws.
#pragma once

#include <garnox/IRoroz.h>

template <class T>
T* getRole(IRoroz* object, unsigned int bit) {
    if (object == nullptr) return nullptr;
    try {
        return object->hasRole(bit) ? dynamic_cast<T*>(&object->getRole(bit)) : nullptr;
    } catch (...) {
        return nullptr;
    }
}
