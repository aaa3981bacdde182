// A progress dialog bound to a worker (template 264): a message line, a bar of 0 to 100 that
// moves a step at a time, and Cancel, which marks the dialog cancelled and ends it.
#pragma once

#include <mfc/afx.h>
#include <mfc/controls.h>
#include <mfc/dialog.h>

#include <string>

class IThread;

class ProgressDlg : public CDialog {
public:
    enum { IDD = 264 };
    explicit ProgressDlg(CWnd* pParent = nullptr);
    ~ProgressDlg() override;

    void setThread(IThread* thread) { m_pThread = thread; }
    void setTitle(std::string title) { m_strTitle = std::move(title); }
    void setMessage(std::string message);
    // Shows the text and moves the bar a step; the bar's position before.
    unsigned int stepIt(std::string message);
    void endDialog();
    bool isCancelled() const { return m_bCancel; }

    // Without a worker it does not open.
    BOOL OnInitDialog() override;

protected:
    void OnCancel() override;

    CStatic m_stcMessage;
    CProgressCtrl m_progress;

private:
    std::string m_strTitle;
    IThread* m_pThread = nullptr;
    bool m_bCancel = false;
};
