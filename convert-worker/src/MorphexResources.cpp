// The worker's resources: the title of its hidden frame.
#include "resource.h"

#include <win32/resource.h>

RZ_STRING_TABLE({IDR_MAINFRAME, "Morphex"})
