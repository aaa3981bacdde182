#include <net/critical_section.h>

namespace process {

critical_section::critical_section() { InitializeCriticalSection(&section_); }

critical_section::~critical_section() { DeleteCriticalSection(&section_); }

void critical_section::lock() { EnterCriticalSection(&section_); }

void critical_section::unlock() { LeaveCriticalSection(&section_); }

}  // namespace process
