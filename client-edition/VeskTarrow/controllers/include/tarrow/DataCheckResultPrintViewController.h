// The client edition's controller of the check-result window's view: beside the output button it
// prints the results (40091). The inspection list is written to KENSA.XML in the master's TEMP
// folder on a worker, and once it is complete the file and the view go to the printing extension
// (Command::PrintCheckResult), which announces the page count (Command::PrintPageCount) and prints
// the view through its standard path, each page drawn on Command::PrintPage and the end told with
// Command::PrintEnded. A list that could not be written says
// "検査結果リストファイルの作成に失敗しました。" and nothing is printed.
#pragma once

#include <tarrow/DataCheckResultViewController.h>
#include <tarrow/OutputWorker.h>

#include <garnox/WorkAreaManager.h>
#include <veskmoldo/VeskInspectListCreateOperator.h>

#include <atomic>
#include <memory>
#include <string>

class CommandParameter;
class InspectionOutputSubject;

class DataCheckResultPrintViewController : public DataCheckResultViewController {
public:
    // The client edition's printing of the results.
    enum : UINT { ID_CHECKRESULT_PRINT = 40091 };
    // The list worker's end, posted to the view: complete (the print request follows) or failed.
    enum : UINT { WM_LIST_CREATED = WM_USER + 1, WM_LIST_FAILED = WM_USER + 2 };

    DataCheckResultPrintViewController(Observer* observer, VisitorWnd* view);
    // A list still being written is ended (and waited for) before its operator goes.
    ~DataCheckResultPrintViewController() override;

    // As the view controller's, and 40091: onOutPrint and Command::PrintPageCount: setMaxPage.
    // 1 when the handler answered true, else 0; 0 for every other command.
    int OnCommand(unsigned int commandID, void* data) override;
    // 40091 by onUpdateOutPrint: 1; the others as the view controller's.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    // The list worker's end (WM_LIST_CREATED, WM_LIST_FAILED), true; every other message goes on
    // to the view: false.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The page count last announced for the print dialog, direct printing unless previewed,
    // then the view's preparation; false, so the view's default preparation runs too.
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    // Command::PrintPage to the main window with the page's DC and print information; true (drawn there).
    bool OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // Command::PrintEnded to the main window; true.
    bool OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // ID_FILE_PRINT asks onFilePrint, which leaves it to the view's standard print; false.
    bool OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // Starts writing the inspection list to KENSA.XML in the master's TEMP folder (made when
    // missing); the print request follows when the list is complete. False, nothing started, while
    // an earlier list is still being written or when the worker cannot be made.
    virtual bool onOutPrint(void* data);
    // The page count the printing extension announces ("GeneralUint"); true.
    virtual bool setMaxPage(CommandParameter* parameter);
    // The list worker for the subject's options, reporting to onCreateList; false, logged, with
    // nothing running, when the operator or the worker cannot be made or registered.
    virtual bool beginThread(InspectionOutputSubject* subject);
    // Ends the list worker (waiting for it) and forgets it; true.
    virtual bool endThread();
    // "検査結果リストファイルの作成に失敗しました。" with the warning icon; true.
    virtual bool errEndThread();
    // The subject's options into the operator's properties when the subject adds the results; a
    // print's subject has every option off. True.
    virtual bool setProperties(InspectionOutputSubject* subject);
    // Leaves ID_FILE_PRINT to the view's standard print: false.
    virtual bool onFilePrint();
    virtual VeskInspectListCreateOperator* _createInspectListCreateOperator(const std::string& path, SAVE_TYPE type);

    // The print button: enabled when the reading ran the data check ("DataCheck"); true.
    bool onUpdateOutPrint(CCmdUI* cmdUI);
    // The list worker's report (on the worker): its end is posted to the view; 1.
    int onCreateList(int position, int maximum, unsigned int status, void* data);
    // Command::PrintCheckResult to the main window with the list file ("GeneralStr") and the view ("CWnd"); true.
    bool sendPrintRequest();

    unsigned int getMaxPage() const { return m_nMaxPage; }
    const std::string& getListPath() const { return m_strListPath; }
    bool isListRunning() const { return m_worker.isRunning(); }

private:
    typedef tarrow::OutputWorker<VeskInspectListCreateOperator, DataCheckResultPrintViewController> ListWorker;

    uint32_t m_nMaxPage = 0;
    // the operator being prepared; once started, the worker owns it and it lives as its thread does
    std::unique_ptr<VeskInspectListCreateOperator> m_pListOperator;
    std::string m_strListPath;
    SAVE_TYPE m_eSaveType = SAVE_XML;
    // the view the worker's end is posted to, kept apart from the view pointer the window clears
    std::atomic<HWND> m_hListView{nullptr};
    ListWorker m_worker;
};
