// The reading page of the wizard (template 139): the animation while media are read, the bars of
// the whole delivery (1124) and of the medium (1125), the status line (1127) and the log (1004).
// Its observer drives it; the worker reaches it only through messages sent to it.
#pragma once

#include "CProgressCtrls.h"

#include <mfc/afx.h>
#include <mfc/controls.h>
#include <mfc/propsheet.h>

#include <functional>

class CMediaReadMidstPage : public CPropertyPageEx {
    DECLARE_DYNCREATE(CMediaReadMidstPage)
public:
    enum { IDD = 139 };
    // The frame strip played while reading, and the frame that shows the reading done.
    enum { kAnimation = 282, kDoneFrame = 72 };
    // Sent to the page: runs the std::function<void()> that lParam points to on the page's thread.
    static const UINT kRunOnPage = WM_USER + 140;

    CMediaReadMidstPage();
    ~CMediaReadMidstPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // Reading has ended (true) or stopped for a question (false): the animation is closed; at an
    // end the sheet offers Finish (or, for the automatic type, Close) and the log shows its end.
    virtual void showReadEnd(bool ended);

    // Runs `step` on the page's thread (at once when called there); false when the page window
    // is gone.
    bool runOnPage(const std::function<void()>& step);

    CStatic m_stcStatus;
    CProgressCtrls m_readProgress;
    CProgressCtrls m_allProgress;
    CAnimateCtrl m_animate;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg LRESULT OnRunOnPage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
