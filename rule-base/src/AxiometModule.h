// The rule base's own module handle, kept when the library is loaded.
#pragma once

#include <win32/types.h>

HMODULE axiometModule();
