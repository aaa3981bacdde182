// The library's module handle, kept from the moment it is loaded.
#pragma once

#include <win32/types.h>

namespace veskmoldo {
HMODULE moduleHandle();
}
