#include <tarrow/ResourceHandleGuard.h>

#include "TarrowModule.h"

#include <mfc/winapp.h>

namespace tarrow {

ResourceHandleGuard::ResourceHandleGuard() : m_previous(AfxGetResourceHandle()) {
    AfxSetResourceHandle(moduleHandle());
}

ResourceHandleGuard::~ResourceHandleGuard() {
    AfxSetResourceHandle(m_previous);
}

}  // namespace tarrow
