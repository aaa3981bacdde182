// A command number that an extension library makes through its "createExtentionCommand" export.
#pragma once

#include <win32/types.h>

#include <cstdint>

struct ExtensionCommandType {
    uint32_t commandID;
    HMODULE module;
    // Kept with the entry for the extension's own use; never read here.
    uint32_t reserved;
};
