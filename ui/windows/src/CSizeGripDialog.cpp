#include "CSizeGripDialog.h"

#include <mfc/gdi.h>
#include <win32/window.h>
#include <win32/wingdi.h>

IMPLEMENT_DYNAMIC(CSizeGripDialog, CDialog)

BEGIN_MESSAGE_MAP(CSizeGripDialog, CDialog)
ON_WM_PAINT()
ON_MESSAGE(WM_NCHITTEST, &CSizeGripDialog::OnNcHitTest)
ON_MESSAGE(WM_GETMINMAXINFO, &CSizeGripDialog::OnGetMinMaxInfo)
END_MESSAGE_MAP()

CSizeGripDialog::CSizeGripDialog(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

CSizeGripDialog::~CSizeGripDialog() = default;

void CSizeGripDialog::recordMinimumSize() {
    CRect window;
    GetWindowRect(&window);
    m_minWidth = window.Width();
    m_minHeight = window.Height();
}

CRect CSizeGripDialog::gripRect() const {
    CRect client;
    GetClientRect(&client);
    return CRect(client.right - GRIP_SIZE, client.bottom - GRIP_SIZE, client.right, client.bottom);
}

void CSizeGripDialog::OnPaint() {
    CPaintDC dc(this);
    CRect grip = gripRect();
    dc.DrawFrameControl(&grip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

LRESULT CSizeGripDialog::OnNcHitTest(WPARAM, LPARAM lParam) {
    POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ScreenToClient(&p);
    if (gripRect().PtInRect(p)) return HTBOTTOMRIGHT;
    return Default();
}

LRESULT CSizeGripDialog::OnGetMinMaxInfo(WPARAM, LPARAM lParam) {
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    if (info != nullptr && m_minWidth > 0 && m_minHeight > 0) info->ptMinTrackSize = POINT{m_minWidth, m_minHeight};
    return 0;
}
