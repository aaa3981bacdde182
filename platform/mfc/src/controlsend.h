// Private to RzMfc: what the control classes share: their messages sent to their own window,
// and owner draw handed back to the control's DrawItem.
#pragma once

#include <mfc/wnd.h>

#include <win32/ownerdraw.h>

namespace rz::afx {

inline LRESULT send(const CWnd* w, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::SendMessage(w->m_hWnd, message, wParam, lParam);
}

// WM_DRAWITEM reflected to an owner-drawn control: its DrawItem draws, and the message is done.
template <class Control>
bool drawReflected(Control* control, UINT message, LPARAM lParam, LRESULT* pResult) {
    if (message != WM_DRAWITEM) return false;
    control->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult) *pResult = TRUE;
    return true;
}

}  // namespace rz::afx
