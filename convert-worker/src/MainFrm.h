// The worker's hidden frame: it exists to give the process a message loop, which ends when the
// controller closes it. It holds one empty view.
#pragma once

#include "ConvertView.h"

#include <mfc/frame.h>

class CMainFrame : public CFrameWnd {
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

private:
    CConvertView m_wndView;
};
