#include <win32/handle.h>

#include "kernel.h"

#include <unordered_map>

namespace {

// Handle values look like Windows ones: small multiples of four, never null and never
// INVALID_HANDLE_VALUE. They are not reused until the counter wraps.
struct HandleTable {
    std::mutex mutex;
    std::unordered_map<uintptr_t, std::shared_ptr<rz::KernelObject>> objects;
    uintptr_t next = 0x100;
};

// Never destroyed: libraries may close handles while the process exits.
HandleTable& table() {
    static HandleTable* t = new HandleTable;
    return *t;
}

}  // namespace

namespace rz {

KernelObject::~KernelObject() = default;

HANDLE registerHandle(std::shared_ptr<KernelObject> object) {
    if (!object) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HandleTable& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    for (size_t tries = 0; tries < (1u << 20); ++tries) {
        uintptr_t value = t.next;
        t.next = t.next >= (UINTPTR_MAX >> 4) ? 0x100 : t.next + 4;
        if (t.objects.emplace(value, object).second) return reinterpret_cast<HANDLE>(value);
    }
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
}

std::shared_ptr<KernelObject> handleObject(HANDLE handle) {
    HandleTable& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.objects.find(reinterpret_cast<uintptr_t>(handle));
    if (it == t.objects.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return it->second;
}

}  // namespace rz

BOOL CloseHandle(HANDLE handle) {
    std::shared_ptr<rz::KernelObject> object;  // released outside the table lock
    {
        HandleTable& t = table();
        std::lock_guard<std::mutex> lock(t.mutex);
        auto it = t.objects.find(reinterpret_cast<uintptr_t>(handle));
        if (it == t.objects.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        object = std::move(it->second);
        t.objects.erase(it);
    }
    object.reset();
    return TRUE;
}
