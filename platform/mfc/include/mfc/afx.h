// What ported code includes in place of the MFC headers: strings, collections and the Windows
// base types and double-byte string functions they rest on.
#pragma once

#include <win32/mbstring.h>
#include <win32/types.h>

#include <mfc/collections.h>
#include <mfc/cstring.h>
#include <mfc/object.h>
