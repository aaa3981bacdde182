// The controllers of the check-result window's view and tab control. The view's controller
// answers the window's tool-bar button (40035: the inspection-result output, asked of the main
// window) and can keep the window's parts by number for callers that register them with it; the
// tab control's controller lets the tab control show the chosen page itself. The client edition's
// view controller also prints the results (DataCheckResultPrintViewController).
#pragma once

#include <tarrow/ViewController.h>
#include <tarrow/WndController.h>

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

    // 40035: onOutPut, 1 when it answered true, else 0; 0 for every other command.
    int OnCommand(unsigned int commandID, void* data) override;
    // 40035 by updateOutput: 1; else 0.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    // No hover guidance on the view: every message goes on to the view, false.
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

private:
    PAGE_MAP* m_pageMap;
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
