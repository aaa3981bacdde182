// One entry of the rules factory's registers: the product that was active when the pack was
// loaded, the key it was loaded under and the pack's library handle. A plain value.
#pragma once

#include <win32/types.h>

#include <cstdint>
#include <string>

struct SpecDefType {
    uint32_t productID;
    std::string specKeyType;
    HINSTANCE hLibrary;
};
