// Typed access for the windows: a manager of the active product as its class, a role of a delivery
// object as its class.
#pragma once

#include <brume/ManagerAccess.h>

#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>

#include <tholm/DmObjectManager.h>

template <class T>
T& getManager();

// Manager 2; BrumeException when missing or of another class.
template <>
inline ObjectManager& getManager<ObjectManager>() {
    return brume::activeManager<ObjectManager>(MANAGER_OBJECT);
}

// Manager 16; BrumeException when missing or of another class.
template <>
inline DmObjectManager& getManager<DmObjectManager>() {
    return brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
}

// The object's role of the bits as T; null for a null object, when it has none, the role is of
// another class or the lookup throws. The engine's role access has the same name and answers
// alike (either may serve a call of the other).
template <class T>
T* getRole(IRoroz* object, unsigned int bits) {
    if (object == nullptr) return nullptr;
    try {
        // as hasRole, with the role looked up once: the kind's bits, then the role itself
        if ((object->getType().roleType & bits) == 0) return nullptr;
        return dynamic_cast<T*>(&object->getRole(bits));
    } catch (...) {
        return nullptr;
    }
}
