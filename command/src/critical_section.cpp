#include <fennix/critical_section.h>

critical_section::critical_section() {
    InitializeCriticalSection(&m_section);
}

critical_section::~critical_section() {
    DeleteCriticalSection(&m_section);
}

void critical_section::lock() {
    EnterCriticalSection(&m_section);
}

void critical_section::unlock() {
    LeaveCriticalSection(&m_section);
}
