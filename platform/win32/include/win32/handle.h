// Kernel handles: one process-wide table maps every HANDLE to its object (threads, processes,
// events, mutexes, and the objects of other areas that register themselves), so one CloseHandle
// closes any of them. A handle keeps its object alive; the object ends with its last handle.
#pragma once

#include <win32/types.h>

#include <memory>

// Accepted and ignored: there are no security descriptors, and no handle is inherited.
struct _SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
};
typedef _SECURITY_ATTRIBUTES SECURITY_ATTRIBUTES;
typedef _SECURITY_ATTRIBUTES* LPSECURITY_ATTRIBUTES;

BOOL CloseHandle(HANDLE handle);

namespace rz {

// Base of every object behind a handle.
class KernelObject {
public:
    KernelObject() = default;
    KernelObject(const KernelObject&) = delete;
    KernelObject& operator=(const KernelObject&) = delete;
    virtual ~KernelObject();
};

// A new handle for the object; null (ERROR_NOT_ENOUGH_MEMORY) only when the table is full.
HANDLE registerHandle(std::shared_ptr<KernelObject> object);

// The object behind a handle, or null (last error ERROR_INVALID_HANDLE) for an unknown handle.
std::shared_ptr<KernelObject> handleObject(HANDLE handle);

// The object behind a handle when it is of type T; otherwise null with ERROR_INVALID_HANDLE.
template <class T>
std::shared_ptr<T> handleObjectAs(HANDLE handle) {
    std::shared_ptr<T> object = std::dynamic_pointer_cast<T>(handleObject(handle));
    if (!object) SetLastError(ERROR_INVALID_HANDLE);
    return object;
}

}  // namespace rz
