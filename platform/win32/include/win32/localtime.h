// The source of GetLocalTime (win32/timeapi.h): null, the default, reads the clock. Tests fix the
// local time with it.
#pragma once

#include <win32/timeapi.h>

namespace rz {

typedef void (*LocalTimeSource)(SYSTEMTIME* time);
void setLocalTimeSource(LocalTimeSource source);

}  // namespace rz
