// The modal progress of reading (mode 0) or making (mode 1) the ordering documents (template
// 266): it starts the worker it is given, shows the job's text (1127) and bar (1138 to 1142),
// and answers the job's questions on its own thread: the next medium's index file (1125, through
// ImageReadSelectDlg) and a file that was not found (1143: "[ %s ]ファイルの検索に失敗しました。",
// Abort, Retry, Ignore). The worker waits on "MediaChange" meanwhile; a dialog that is cancelled
// or gone answers it IDCANCEL (1125) or IDABORT (1143). 2 ends the dialog with IDOK, 3 with
// IDCANCEL, after saying what failed and why ("発注図書を作成できませんでした。作成先は元のままです。"
// or "発注図書を読み込めませんでした。" with the job's failure). Cancel asks the job to stop, tells
// "発注図書の読込み処理を中止します。" (or "イメージ作成処理を中止します。"), disables itself and ends
// the dialog with IDCANCEL once the job says it stopped (2, 3, 1130 or 1131); a making whose
// medium is in place already announces no stop and ends as a making that ended well. The worker
// only posts to the window.
#pragma once

#include "CProgressCtrls.h"

#include <mfc/afx.h>
#include <mfc/dialog.h>

#include <atomic>
#include <mutex>
#include <string>

class DmImageOperator;
class IThread;

class CDmImageReadDlg : public CDialog {
public:
    enum { IDD = 266, IDC_PROGRESS = 1003, IDC_MESSAGE = 1094 };
    // Posted to the dialog.
    enum : UINT {
        WM_DM_SELECT_XML = 1125,
        WM_DM_FILE_NOT_FOUND = 1143,
        WM_DM_CANCEL_QUESTION = 1132,
        WM_DM_PROGRESS = WM_USER + 0x266,  // wParam: the job's code, lParam: its value
    };

    explicit CDmImageReadDlg(CWnd* pParent = nullptr);
    CDmImageReadDlg(int create, DmImageOperator* job, CWnd* pParent);
    ~CDmImageReadDlg() override;

    // The worker the dialog starts when it opens; not owned.
    void setThread(IThread* thread) { m_pThread = thread; }
    IThread* getThread() const { return m_pThread; }
    bool isCancelRequested() const { return m_cancelRequested; }
    // The worker could not be started: the dialog ended at once with IDCANCEL.
    bool startFailed() const { return m_startFailed; }

    BOOL OnInitDialog() override;
    // The job's reports, on the worker thread.
    int onProgress(int position, int maximum, unsigned int code, void* data);

    virtual LRESULT onSelectXmlFile(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onFileNotFound(WPARAM wParam, LPARAM lParam);
    virtual LRESULT onCancelQuestion(WPARAM wParam, LPARAM lParam);

    int m_create = 0;
    DmImageOperator* m_pOperator = nullptr;
    CProgressCtrls m_progress;  // IDC_PROGRESS

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    afx_msg LRESULT onJobProgress(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The question open with the user: the worker's copy of what is asked and, once answered,
    // the answer. A late answer to a question the worker gave up on is dropped.
    struct Question {
        unsigned int serial = 0;
        bool answered = false;
        int answer = 0;
        std::string message;
        std::string path;
    };
    // Posts the question and waits for the answer on "MediaChange" (500 ms steps); `unanswered`
    // when the dialog is cancelled or gone first.
    int ask(UINT message, const std::string& text, std::string& path, int unanswered);
    // The answer to the open question `serial` (on the dialog's thread), then the worker goes on.
    void answer(unsigned int serial, int value, const std::string* path);
    void finish(int result);

    std::mutex m_lock;
    Question m_question;
    unsigned int m_serial = 0;

    IThread* m_pThread = nullptr;
    std::atomic<HWND> m_window{nullptr};
    std::atomic<bool> m_cancelRequested{false};
    bool m_ended = false;
    bool m_startFailed = false;
};
