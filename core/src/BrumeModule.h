// The core library's own module: its handle (string table, application folder) and the release
// of the core object when the library goes.
#pragma once

#include <win32/types.h>

HMODULE brumeModule();

// Makes sure the core object is deleted before the statics of every library loaded so far are
// destroyed at exit: exit handlers run last-registered first, so the core registers again
// whenever it takes in a library or a manager.
void scheduleCoreRelease();
