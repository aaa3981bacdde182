// Makes this library MFC's resource module for as long as it lives and puts the previous one
// back on every way out: dialogs, pages, frames and bitmaps load from Tarrow's own resources.
#pragma once

#include <win32/types.h>

namespace tarrow {

class ResourceHandleGuard {
public:
    ResourceHandleGuard();
    ~ResourceHandleGuard();

    ResourceHandleGuard(const ResourceHandleGuard&) = delete;
    ResourceHandleGuard& operator=(const ResourceHandleGuard&) = delete;

private:
    HINSTANCE m_previous;
};

}  // namespace tarrow
