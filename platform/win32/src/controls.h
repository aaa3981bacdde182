// Private to the platform: the window procedures of the built-in control classes.
#pragma once

#include <win32/window.h>

namespace rz::detail {

// The procedure of a built-in class: the common controls' own, DefWindowProc for the others.
WNDPROC controlProc(const char* className);

}  // namespace rz::detail
