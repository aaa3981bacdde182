// Typed access for the windows: a manager of the active product as its class, a role of a delivery
// object as its class (the engine's `getRole`: one definition for every library of the process).
#pragma once

#include <brume/ManagerAccess.h>

#include <moldo/RoleAccess.h>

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

namespace tarrow {
// The real file that opens for an object: the object itself with role bit 1 (real file), the
// first related real file of a virtual file in a relation (bits 2 and 64); null for any other.
IRoroz* realFileOf(IRoroz* object);
}  // namespace tarrow
