#include "StatusBarWithProgress.h"

#include <win32/progress.h>

IMPLEMENT_DYNAMIC(StatusBarWithProgress, CStatusBar)

BEGIN_MESSAGE_MAP(StatusBarWithProgress, CStatusBar)
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, &StatusBarWithProgress::OnSetText)
END_MESSAGE_MAP()

StatusBarWithProgress::StatusBarWithProgress(int progressWidth) : m_nProgressWidth(progressWidth) {}

StatusBarWithProgress::~StatusBarWithProgress() = default;

BOOL StatusBarWithProgress::create(CWnd* parent, DWORD style, UINT id) {
    BOOL made = CStatusBar::Create(parent, style, id);
    if (made) m_progress.Create(WS_CHILD | PBS_SMOOTH, CRect(0, 0, m_nProgressWidth, 10), this, kProgressId);
    return made;
}

void StatusBarWithProgress::placeProgress() {
    if (!::IsWindow(m_progress.m_hWnd)) return;
    UINT id = 0, style = 0;
    int width = 0;
    GetPaneInfo(m_nProgressPane, id, style, width);
    SetPaneInfo(m_nProgressPane, id, style, m_nProgressWidth - 4);
    CRect pane;
    GetItemRect(m_nProgressPane, &pane);
    m_progress.SetWindowPos(nullptr, pane.left, pane.top, m_nProgressWidth, pane.Height() - 2,
                            SWP_NOZORDER | SWP_NOACTIVATE);
}

bool StatusBarWithProgress::showProgress(bool show) {
    bool previous = m_bShown;
    if (show == m_bShown || !::IsWindow(m_progress.m_hWnd)) return previous;
    m_progress.ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    m_bShown = show;
    if (show) {
        placeProgress();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    return previous;
}

void StatusBarWithProgress::setProgressPane(int pane) {
    m_nProgressPane = pane;
    placeProgress();
}

void StatusBarWithProgress::OnSize(UINT nType, int cx, int cy) {
    CStatusBar::OnSize(nType, cx, cy);
    if (m_bShown) placeProgress();
}

LRESULT StatusBarWithProgress::OnSetText(WPARAM, LPARAM lParam) {
    int pane = CommandToIndex(0);
    if (pane < 0) return -1;
    BOOL set = SetPaneText(pane, reinterpret_cast<LPCTSTR>(lParam), TRUE);
    placeProgress();
    return set ? 0 : -1;
}
