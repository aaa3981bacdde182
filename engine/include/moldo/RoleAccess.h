// The role of a delivery object as the class the caller needs: null when the object is null,
// lacks the role, holds it as another class, or the look-up throws.
#pragma once

#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>

#include <typeinfo>

template <class T>
T* getRole(IRoroz* object, unsigned int bit) {
    if (object == nullptr) return nullptr;
    try {
        if (!object->hasRole(bit)) return nullptr;
        IRoroz& role = object->getRole(bit);
        // a role is most often held as the very class asked for: that needs no search of its bases
        if (typeid(role) == typeid(T)) return static_cast<T*>(&role);
        return dynamic_cast<T*>(&role);
    } catch (...) {
        return nullptr;
    }
}

// The schema master of the object's management data; null without the role or a master, or when
// the look-up throws.
inline SchemaMaster* schemaMasterOf(IRoroz* object) {
    auto* data = getRole<RorozXmlData>(object, ROLE_XMLDATA);
    try {
        return data != nullptr ? data->getSchemaMaster() : nullptr;
    } catch (...) {
        return nullptr;
    }
}
