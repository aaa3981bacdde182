// CWnd: the object side of a window. A CWnd is attached to a window handle (m_hWnd); the
// process's handle map finds the object of a handle. Messages reach the object through
// WindowProc → OnWndMsg → the message map.
#pragma once

#include <mfc/cmdtarget.h>
#include <win32/types.h>

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    HWND m_hWnd = nullptr;

    CWnd();
    explicit CWnd(HWND hWnd);
    ~CWnd() override;

    operator HWND() const { return m_hWnd; }
    // Unlike MFC, calling it through a null pointer is not allowed (undefined in C++): check first.
    HWND GetSafeHwnd() const { return m_hWnd; }

    DECLARE_MESSAGE_MAP()
};
