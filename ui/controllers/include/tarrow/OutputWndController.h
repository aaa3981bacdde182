// What the controllers of the output dialogs (the catalogue, the inspection-result list) share: one
// output run on a worker at a time, to the master's TEMP file of the dialog's base name or to the
// file a Save As dialog chose; while it runs the dialog's choices are disabled, キャンセル stops it
// (it then ends on its own and writes nothing), and a failure re-enables the choices but not the
// output button and says so. Derived is the dialog's own controller, whose member gets the run's
// reports.
#pragma once

#include <tarrow/DlgController.h>
#include <tarrow/OutputDialog.h>
#include <tarrow/OutputFiles.h>
#include <tarrow/OutputWorker.h>

#include <garnox/CommonFunction.h>

#include <mfc/winapp.h>

#include <exception>
#include <memory>
#include <string>

template <class Dialog, class Op, class Derived>
class OutputWndController : public DlgController<Dialog> {
public:
    typedef typename DlgController<Dialog>::VisitorWnd VisitorWnd;
    typedef tarrow::OutputWorker<Op, Derived> Worker;

    int OnCommand(unsigned int, void*) override { return 1; }  // nothing done
    int OnUpdateCmdUI(CCmdUI*) override { return 1; }  // nothing changed
    bool PreTranslateMessage(MSG*) override { return false; }

    virtual bool onQueryCancel() {
        // an output being written stops; the worker ends on its own and writes nothing
        m_worker.cancel();
        return true;
    }
    virtual bool endThread() {
        m_worker.end();
        return true;
    }
    virtual bool showFileSaveDialog() {
        return tarrow::chooseOutputFile(this->m_pWnd, m_baseName, m_outputPath, m_saveType);
    }
    // The run's failure: the choices back, the output button off (the same output would fail
    // again until the dialog is opened anew) and the message.
    virtual bool errEndThread() {
        m_worker.setFinished();
        if (this->m_pWnd != nullptr) {
            enableChoices(true);
            this->m_pWnd->m_btnExecute.EnableWindow(FALSE);
        }
        AfxMessageBox(m_failure, MB_OK | MB_ICONWARNING);
        return true;
    }

    // The file the run produces: the output itself, or its HTML beside it.
    virtual std::string getOutputFilePath() { return tarrow::producedFile(m_outputPath, m_saveType); }
    std::string getDefaultSavePath() { return tarrow::defaultOutputPath(this->m_productID, m_baseName); }
    const std::string& getOutputPath() const { return m_outputPath; }
    SAVE_TYPE getSaveType() const { return m_saveType; }
    bool isRunning() const { return m_worker.isRunning(); }

protected:
    // baseName: the output file's name without extension; failure: the message of a failed run.
    OutputWndController(unsigned int productID, Observer* observer, VisitorWnd* dialog, const char* baseName,
                        const char* failure)
        : DlgController<Dialog>(productID, observer, dialog),
          m_baseName(baseName),
          m_failure(failure) {
        construct();
    }
    OutputWndController(unsigned int productID, Observer* observer, const char* baseName, const char* failure)
        : DlgController<Dialog>(productID, observer),
          m_baseName(baseName),
          m_failure(failure) {
        construct();
    }
    ~OutputWndController() override { endThread(); }

    // The dialog's choices and its output button while a run goes (false) and after it (true).
    virtual void enableChoices(bool enable) = 0;
    virtual bool beginThread() = 0;

    // 出力: the default file (HTML) unless the file is to be named, then the run; true once started
    // or when the Save As dialog was cancelled.
    bool execute(bool fileSave) {
        if (!fileSave) {
            // the default file each time: a run after a failed one must not add a second extension
            m_saveType = SAVE_HTML;
            m_outputPath = getDefaultSavePath() + ".XML";
        } else if (!showFileSaveDialog()) {
            return true;
        }
        if (beginThread() && this->m_pWnd != nullptr) enableChoices(false);
        return true;
    }

    // Makes the run's operator and has prepare set it up; false, logged, with nothing running,
    // when either throws or the worker cannot start.
    template <class Make, class Prepare>
    bool startRun(Make make, Prepare prepare, typename Worker::Callback callback) {
        std::unique_ptr<Op> job;
        try {
            job.reset(make());
            prepare(job.get());
        } catch (const std::exception& error) {
            CommonFunction::generalLogging(error.what(), 400, nullptr);
            return false;
        }
        return m_worker.start(std::move(job), static_cast<Derived*>(this), callback);
    }

    // The run's end: the file it produced is opened.
    void openOutput() {
        m_worker.setFinished();
        tarrow::openProducedFile(getOutputFilePath());
    }

    // A report of the run on the dialog's progress bar and its end or failure posted to the dialog.
    void reportRun(int position, int range, unsigned int kind, bool holdsTheEnd) {
        Dialog* dialog = this->m_pWnd;
        if (dialog != nullptr)
            tarrow::reportOutputRun(dialog->GetSafeHwnd(), dialog->m_progress.GetSafeHwnd(), position, range, kind,
                                    holdsTheEnd);
    }

    Worker m_worker;
    std::string m_outputPath;
    SAVE_TYPE m_saveType = SAVE_HTML;

private:
    void construct() {
        this->m_pGuidanceCommand = tarrow::outputGuidanceCommand(this->m_productID);
        m_outputPath = getDefaultSavePath();
    }

    const char* m_baseName;
    const char* m_failure;
};
