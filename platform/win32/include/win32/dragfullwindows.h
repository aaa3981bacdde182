// SystemParametersInfo (win32/window.h) for dragging full windows: a value of this process (on
// at start), never the desktop's. GET writes a BOOL to `value`; SET takes the new value in
// `param` (`value` may be null).
#pragma once

#include <win32/window.h>

#define SPI_GETDRAGFULLWINDOWS 0x0026u
#define SPI_SETDRAGFULLWINDOWS 0x0025u
