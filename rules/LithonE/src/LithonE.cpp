// The forwarding library of the boring-log classes of July 2003: its dependency on LithonA is all
// it holds; only its load is traced.
#include <win32/module.h>

RZ_LIBRARY_TRACE("LithonE");
