// The controllers of the check-result window's view and tab control. The view's controller
// answers the window's tool-bar button (40035: the inspection-result output, asked of the main
// window) and can keep the window's parts by number for callers that register them with it; the
// tab control's controller lets the tab control show the chosen page itself.
// The client edition also prints the results (40091): the inspection list is written to KENSA.XML
// in the master's TEMP folder on a worker, and once it is complete the file and the view go to the
// printing extension (Command::PrintCheckResult), which announces the page count
// (Command::PrintPageCount) and prints the view through its standard path, each page drawn on
// Command::PrintPage and the end told with Command::PrintEnded. A list that could not
// be written says "検査結果リストファイルの作成に失敗しました。" and nothing is printed.
#pragma once

#include <tarrow/Edition.h>
#include <tarrow/ViewController.h>
#include <tarrow/WndController.h>

#if TARROW_CLIENT_EDITION
#include <tarrow/OutputWorker.h>

#include <garnox/WorkAreaManager.h>
#include <veskmoldo/VeskInspectListCreateOperator.h>

#include <atomic>
#include <memory>
#include <string>

class CommandParameter;
class InspectionOutputSubject;
#endif

#include <DataCheckResultTabCtrl.h>
#include <DataCheckResultView.h>

#include <fennix/WindowManager.h>

#include <list>
#include <map>

class DataCheckResultViewController : public ViewController<DataCheckResultView> {
public:
    enum : UINT { ID_CHECKRESULT_OUTPUT = 40035 };
    typedef std::map<int, WindowManager::WindowType> PAGE_MAP;

    DataCheckResultViewController(Observer* observer, VisitorWnd* view);
    ~DataCheckResultViewController() override;

    // 40035: onOutPut; in the client edition also 40091: onOutPrint and Command::PrintPageCount:
    // setMaxPage. 1 when the handler answered true, else 0; 0 for every other command.
    int OnCommand(unsigned int commandID, void* data) override;
    // 40035 by updateOutput; in the client edition 40091 by onUpdateOutPrint: 1; else 0.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    // No hover guidance on the view. The client edition takes the list worker's end
    // (WM_LIST_CREATED, WM_LIST_FAILED) here, true; every other message goes on to the view: false.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Stores the part under the index, replacing an earlier one; true.
    virtual bool setWindowType(int index, WindowManager::WindowType windowType);
    // A copy of the part under the index; all zero when there is none.
    virtual WindowManager::WindowType getWindowType(int index);
    // The parts above index 1 (the pages; 0 and 1 are the view and the tab control) in index order.
    virtual std::list<WindowManager::WindowType> getPageList();
    // Asks the main window for the inspection-result output: WM_USER (MenuCommand::InspectionOutput, 1); true.
    virtual bool onOutPut(void* data);
    // ID_CHECKRESULT_OUTPUT enabled while the inspection output is there: 1; 0 for every other item.
    int updateOutput(CCmdUI* cmdUI);
    // Takes every stored part out of the managers and deletes its subject, controller and window,
    // in index order (a missing manager is passed over); false when one throws (the walk stops).
    virtual bool deleteListData();

#if TARROW_CLIENT_EDITION
    // The client edition's printing of the results.
    enum : UINT { ID_CHECKRESULT_PRINT = 40091 };
    // The list worker's end, posted to the view: complete (the print request follows) or failed.
    enum : UINT { WM_LIST_CREATED = WM_USER + 1, WM_LIST_FAILED = WM_USER + 2 };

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
#endif

private:
    PAGE_MAP* m_pageMap;
#if TARROW_CLIENT_EDITION
    typedef tarrow::OutputWorker<VeskInspectListCreateOperator, DataCheckResultViewController> ListWorker;

    uint32_t m_nMaxPage = 0;
    // the operator being prepared; once started, the worker owns it and it lives as its thread does
    std::unique_ptr<VeskInspectListCreateOperator> m_pListOperator;
    std::string m_strListPath;
    SAVE_TYPE m_eSaveType = SAVE_XML;
    // the view the worker's end is posted to, kept apart from the view pointer the window clears
    std::atomic<HWND> m_hListView{nullptr};
    ListWorker m_worker;
#endif
};

class DataCheckResultTabController : public WndController<DataCheckResultTabCtrl> {
public:
    DataCheckResultTabController(unsigned int productID, Observer* observer);
    ~DataCheckResultTabController() override;

    int OnCommand(unsigned int commandID, void* data) override;  // 0
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;                   // 0
    // TCN_SELCHANGE from its own tab control goes to onSelChangeTab; the answer stays false so
    // the tab control shows the chosen page. Every other message: false.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual bool onSelChangeTab(NMHDR* header, LRESULT* result);
};
