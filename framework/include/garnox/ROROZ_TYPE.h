// The kind of a delivery object: the product number of the object manager that made it, the
// RorozID (kind number from the structure master; 0 is the work area's root object) and the
// role bits (on a core the set of its roles, on a role object its own single bit).
#pragma once

#include <cstdint>

struct ROROZ_TYPE {
    uint32_t productID;
    uint32_t rorozID;
    uint32_t roleType;
};

// One bit per role class; bits 11, 12 and 20 to 31 have no role class here.
enum RorozRoleBit : uint32_t {
    ROLE_REALFILE = 0x1,
    ROLE_VIRTUALFILE = 0x2,
    ROLE_CONTROLFILE = 0x4,
    ROLE_SCHEMA = 0x8,
    ROLE_MEDIA = 0x10,
    ROLE_XMLDATA = 0x20,
    ROLE_RELATE = 0x40,
    ROLE_FOLDER = 0x80,
    ROLE_REGURATIONFOLDER = 0x100,
    ROLE_ROOTFOLDER = 0x200,
    ROLE_USERFOLDER = 0x400,
    ROLE_INDEXCONTROLFILE = 0x2000,
    ROLE_USERFILE = 0x4000,
    ROLE_DYNAMICREGULATIONFOLDER = 0x8000,
    ROLE_INSPECTIONINFO = 0x10000,
    ROLE_PAPERFILE = 0x20000,
    ROLE_CASCADEFILE = 0x40000,
    ROLE_HASCADREFFILE = 0x80000,
};
