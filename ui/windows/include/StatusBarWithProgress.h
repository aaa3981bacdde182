// The main frame's status bar with a progress bar that can be shown over one of its panes. The
// pane is narrowed to the bar's width and the bar follows it when the status bar is sized or its
// message text changes.
#pragma once

#include <mfc/afx.h>

#include "CProgressCtrls.h"

class StatusBarWithProgress : public CStatusBar {
    DECLARE_DYNAMIC(StatusBarWithProgress)
    DECLARE_MESSAGE_MAP()
public:
    explicit StatusBarWithProgress(int progressWidth);
    ~StatusBarWithProgress() override;

    // The status bar, then its progress bar, hidden, as a child of it.
    virtual BOOL create(CWnd* parent, DWORD style, UINT id);
    // The previous shown state; nothing changes while the state is the same or the bar has no window.
    bool showProgress(bool show);
    void setProgressPane(int pane);

    CProgressCtrls* getProgressCtrl() { return &m_progress; }

    static constexpr UINT kProgressId = 17234;

protected:
    void placeProgress();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);

    CProgressCtrls m_progress;
    int m_nProgressWidth;
    bool m_bShown = false;
    int m_nProgressPane = 0;
};
