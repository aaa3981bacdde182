// Typed access for the windows: a manager of the active product as its class, a role of a delivery
// object as its class.
#pragma once

#include <brume/ManagerAccess.h>

#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>

#include <tholm/DmObjectManager.h>

// getRole<T>: the role access the engine uses, so both sides share one definition.
#include <moldo/RoleAccess.h>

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

