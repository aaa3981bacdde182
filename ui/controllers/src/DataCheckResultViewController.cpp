#include <tarrow/DataCheckResultViewController.h>
#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>

#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/ControllerManager.h>
#include <fennix/MidWndController.h>
#include <fennix/Subject.h>
#include <garnox/RorozNumbers.h>

#include <mfc/cmdui.h>
#include <mfc/winapp.h>
#include <win32/tab.h>
#include <win32/window.h>

DataCheckResultViewController::DataCheckResultViewController(Observer* observer, VisitorWnd* view)
    : ViewController<DataCheckResultView>(observer, view), m_pageMap(new PAGE_MAP) {}

// The stored parts are not the controller's.
DataCheckResultViewController::~DataCheckResultViewController() { delete m_pageMap; }

int DataCheckResultViewController::OnCommand(unsigned int commandID, void* data) {
    if (commandID != ID_CHECKRESULT_OUTPUT) return 0;
    return onOutPut(data) ? 1 : 0;
}

int DataCheckResultViewController::OnUpdateCmdUI(CCmdUI* cmdUI) { return updateOutput(cmdUI); }

bool DataCheckResultViewController::WindowProc(UINT, WPARAM, LPARAM) { return false; }

bool DataCheckResultViewController::setWindowType(int index, WindowManager::WindowType windowType) {
    (*m_pageMap)[index] = windowType;
    return true;
}

WindowManager::WindowType DataCheckResultViewController::getWindowType(int index) {
    auto found = m_pageMap->find(index);
    if (found == m_pageMap->end()) return WindowManager::WindowType{0, nullptr, 0, MVC_Type()};
    return found->second;
}

std::list<WindowManager::WindowType> DataCheckResultViewController::getPageList() {
    std::list<WindowManager::WindowType> pages;
    for (const auto& entry : *m_pageMap) {
        if (entry.first > 1) pages.push_back(entry.second);
    }
    return pages;
}

bool DataCheckResultViewController::onOutPut(void*) {
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || main->GetSafeHwnd() == nullptr) return false;
    main->SendMessage(WM_USER, MenuCommand::InspectionOutput, 1);
    return true;
}

int DataCheckResultViewController::updateOutput(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID != ID_CHECKRESULT_OUTPUT) return 0;
    // the button hands its work to the inspection output, which may not be there
    cmdUI->Enable(isCommandAvailable(MenuCommand::InspectionOutput) ? TRUE : FALSE);
    return 1;
}

bool DataCheckResultViewController::deleteListData() {
    auto* changes = brume::findActiveManager<ChangeManager>(MANAGER_CHANGE);
    auto* controllers = brume::findActiveManager<ControllerManager>(MANAGER_CONTROLLER);
    try {
        for (auto& entry : *m_pageMap) {
            WindowManager::WindowType& part = entry.second;
            auto* controller = dynamic_cast<MidWndController*>(part.mvc.controller);
            if (changes != nullptr && part.mvc.subject != nullptr) changes->removeSubject(part.mvc.subject);
            if (controllers != nullptr && controller != nullptr) controllers->removeWndController(controller);
            delete part.mvc.subject;
            part.mvc.subject = nullptr;
            // the controller lets go of its window before the window goes
            if (controller != nullptr) controller->detachWindow();
            delete part.mvc.controller;
            part.mvc.controller = nullptr;
            if (part.wnd != nullptr) {
                if (part.wnd->GetSafeHwnd() != nullptr) part.wnd->DestroyWindow();
                delete part.wnd;
                part.wnd = nullptr;
            }
        }
    } catch (...) {
        return false;
    }
    return true;
}

DataCheckResultTabController::DataCheckResultTabController(unsigned int productID, Observer* observer)
    : WndController<DataCheckResultTabCtrl>(productID, observer) {}

DataCheckResultTabController::~DataCheckResultTabController() = default;

int DataCheckResultTabController::OnCommand(unsigned int, void*) { return 0; }

int DataCheckResultTabController::OnUpdateCmdUI(CCmdUI*) { return 0; }

bool DataCheckResultTabController::WindowProc(UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_NOTIFY || lParam == 0 || m_pWnd == nullptr) return false;
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->code != TCN_SELCHANGE || header->hwndFrom != m_pWnd->GetSafeHwnd()) return false;
    LRESULT result = 0;
    onSelChangeTab(header, &result);
    return result != 0;
}

bool DataCheckResultTabController::onSelChangeTab(NMHDR*, LRESULT* result) {
    if (result != nullptr) *result = 0;
    return true;
}
