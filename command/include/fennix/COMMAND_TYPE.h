// The identity of a command: the product of the command factory that made it, the command
// number and the flag given to a macro command (stored and copied, never read here).
#pragma once

#include <cstdint>

struct COMMAND_TYPE {
    uint32_t productID;
    uint32_t commandID;
    int32_t flag;
};
