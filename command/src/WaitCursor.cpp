#include "WaitCursor.h"

#include <mfc/winapp.h>

namespace fennix {

WaitCursor::WaitCursor() : m_pApp(AfxGetApp()) {
    if (m_pApp != nullptr) {
        m_pApp->BeginWaitCursor();
    }
}

WaitCursor::~WaitCursor() {
    if (m_pApp != nullptr) {
        m_pApp->EndWaitCursor();
    }
}

}  // namespace fennix
