// The library's load and unload, and the exports: the extension object and the XML wrapper's
// self test.
#include <veskmoldo/VeskMoldoExtension.h>

#include <brume/ExtensionEntry.h>

#include "VeskMoldoModule.h"

RZ_LIBRARY_TRACE("VeskMoldo")
RZ_EXTENSION_MODULE_HANDLE(veskmoldo)
RZ_EXTENSION_ENTRY(VeskMoldoExtension)
RZ_FORWARDED_SELF_TEST("Quenta.dll");
