// The engine library's own module handle, kept when the library is loaded.
#pragma once

#include <win32/types.h>

namespace moldo {
HMODULE moduleHandle();
}
