#include <tarrow/DataCheckResultViewController.h>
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

#if TARROW_CLIENT_EDITION
#include <tarrow/Command.h>
#include <tarrow/InspectionOutputSubject.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>

#include <mfc/view.h>

#include <exception>
#endif

namespace {

#if TARROW_CLIENT_EDITION
const char* const kListFailed = "検査結果リストファイルの作成に失敗しました。";

// Sends the request to the main window (the printing extension answers it); the bag goes after.
void sendToMainWindow(unsigned int id, CommandParameter* parameter) {
    std::unique_ptr<CommandParameter> owned(parameter);
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main->GetSafeHwnd() != nullptr)
        main->SendMessage(WM_USER, id, reinterpret_cast<LPARAM>(parameter));
}
#endif

}  // namespace

DataCheckResultViewController::DataCheckResultViewController(Observer* observer, VisitorWnd* view)
    : ViewController<DataCheckResultView>(observer, view), m_pageMap(new PAGE_MAP) {}

// The stored parts are not the controller's. A list still being written is ended (and waited
// for) before its operator goes.
DataCheckResultViewController::~DataCheckResultViewController() {
    delete m_pageMap;
#if TARROW_CLIENT_EDITION
    endThread();
#endif
}

#if TARROW_CLIENT_EDITION
int DataCheckResultViewController::OnCommand(unsigned int commandID, void* data) {
    switch (commandID) {
    case ID_CHECKRESULT_OUTPUT: return onOutPut(data) ? 1 : 0;
    case ID_CHECKRESULT_PRINT: return onOutPrint(data) ? 1 : 0;
    case Command::PrintPageCount: return setMaxPage(static_cast<CommandParameter*>(data)) ? 1 : 0;
    default: return 0;
    }
}

int DataCheckResultViewController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr) return 0;
    if (cmdUI->m_nID == ID_CHECKRESULT_PRINT) return onUpdateOutPrint(cmdUI) ? 1 : 0;
    if (cmdUI->m_nID != ID_CHECKRESULT_OUTPUT) return 0;
    cmdUI->Enable(isCommandAvailable(MenuCommand::InspectionOutput) ? TRUE : FALSE);
    return 1;
}

bool DataCheckResultViewController::WindowProc(UINT message, WPARAM, LPARAM) {
    if (message == WM_LIST_CREATED) {
        m_worker.setFinished();
        sendPrintRequest();
        return true;
    }
    if (message == WM_LIST_FAILED) {
        m_worker.setFinished();
        errEndThread();
        return true;
    }
    return false;
}

bool DataCheckResultViewController::OnPreparePrinting(CPrintInfo* pInfo) {
    if (pInfo == nullptr) return false;
    pInfo->SetMaxPage(m_nMaxPage);
    // the printing extension has asked for the settings already
    if (!pInfo->m_bPreview) pInfo->m_bDirect = TRUE;
    if (m_pWnd != nullptr) m_pWnd->DoPreparePrinting(pInfo);
    return false;
}

bool DataCheckResultViewController::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::PrintPage, 0});
    parameter->setParameter("DC", new TParameter<CDC*>(pDC));
    parameter->setParameter("PrintInfo", new TParameter<CPrintInfo*>(pInfo));
    sendToMainWindow(Command::PrintPage, parameter);
    return true;
}

bool DataCheckResultViewController::OnEndPrinting(CDC*, CPrintInfo*) {
    sendToMainWindow(Command::PrintEnded, new CommandParameter(COMMAND_TYPE{m_productID, Command::PrintEnded, 0}));
    return true;
}

bool DataCheckResultViewController::OnCmdMsg(UINT nID, int nCode, void*, AFX_CMDHANDLERINFO*) {
    if (nCode == CN_COMMAND && nID == ID_FILE_PRINT) return onFilePrint();
    return false;
}

bool DataCheckResultViewController::onUpdateOutPrint(CCmdUI* cmdUI) {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    cmdUI->Enable(workArea.getProperties().getBoolProperty("DataCheck") ? TRUE : FALSE);
    return true;
}

bool DataCheckResultViewController::onOutPrint(void*) {
    // one list at a time: a print pressed while it is written is not queued
    if (m_worker.isRunning() || m_pWnd == nullptr || m_pWnd->GetSafeHwnd() == nullptr) return false;
    std::unique_ptr<InspectionOutputSubject> subject(new InspectionOutputSubject(m_productID));
    std::string master;
    try {
        master = CoreMain::getMasterPath(m_productID);
    } catch (const std::exception& error) {
        CommonFunction::generalLogging(error.what(), 400, nullptr);
        return false;
    }
    // never a TEMP folder beside the program when the product has no master folder
    if (master.empty()) return false;
    const std::string temp = CommonFunction::getJoinPath(master, "TEMP");
    // a folder that cannot be made fails the list, which says so
    CommonFunction::createFolder(temp);
    m_strListPath = CommonFunction::getJoinPath(temp, "KENSA") + "." + "XML";
    return beginThread(subject.get());
}

bool DataCheckResultViewController::setMaxPage(CommandParameter* parameter) {
    if (parameter == nullptr || !parameter->isExistParameter("GeneralUint")) return false;
    m_nMaxPage = getTParameter<unsigned int>(parameter, "GeneralUint")->getValue();
    return true;
}

bool DataCheckResultViewController::beginThread(InspectionOutputSubject* subject) {
    try {
        m_pListOperator.reset(_createInspectListCreateOperator(m_strListPath, m_eSaveType));
        setProperties(subject);
    } catch (const std::exception& error) {
        CommonFunction::generalLogging(error.what(), 400, nullptr);
        m_pListOperator.reset();
        return false;
    }
    m_hListView = m_pWnd != nullptr ? m_pWnd->GetSafeHwnd() : nullptr;
    return m_worker.start(std::move(m_pListOperator), this, &DataCheckResultViewController::onCreateList);
}

bool DataCheckResultViewController::endThread() {
    m_worker.end();
    return true;
}

bool DataCheckResultViewController::errEndThread() {
    AfxMessageBox(kListFailed, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

bool DataCheckResultViewController::setProperties(InspectionOutputSubject* subject) {
    if (subject == nullptr || m_pListOperator == nullptr || !subject->isListAdd()) return true;
    Properties& properties = m_pListOperator->getProperties();
    const auto flag = [](bool on) { return MasterItem(std::string(on ? "1" : "0")); };
    properties.setProperty("検査結果出力", flag(true));
    properties.setProperty("検査済のみ", flag(subject->getOption() == 0));
    properties.setProperty("付箋あり", flag(subject->isTagInfo()));
    properties.setProperty("朱書あり", flag(subject->isRedInfo()));
    return true;
}

bool DataCheckResultViewController::onFilePrint() { return false; }

VeskInspectListCreateOperator* DataCheckResultViewController::_createInspectListCreateOperator(const std::string& path,
                                                                                              SAVE_TYPE type) {
    return new VeskInspectListCreateOperator(path, type);
}

int DataCheckResultViewController::onCreateList(int, int, unsigned int status, void*) {
    // on the worker: only the end reaches the window, and only by a post
    if (status == 2 || status == 3) ::PostMessage(m_hListView.load(), status == 2 ? WM_LIST_CREATED : WM_LIST_FAILED, 0, 0);
    return 1;
}

bool DataCheckResultViewController::sendPrintRequest() {
    if (m_pWnd == nullptr) return false;
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::PrintCheckResult, 0});
    parameter->setParameter("GeneralStr", new TParameter<std::string>(m_strListPath));
    parameter->setParameter("CWnd", new TParameter<CWnd*>(m_pWnd));
    sendToMainWindow(Command::PrintCheckResult, parameter);
    return true;
}
#else
int DataCheckResultViewController::OnCommand(unsigned int commandID, void* data) {
    if (commandID != ID_CHECKRESULT_OUTPUT) return 0;
    return onOutPut(data) ? 1 : 0;
}

int DataCheckResultViewController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID != ID_CHECKRESULT_OUTPUT) return 0;
    // the button hands its work to the inspection output, which may not be there
    cmdUI->Enable(isCommandAvailable(MenuCommand::InspectionOutput) ? TRUE : FALSE);
    return 1;
}

bool DataCheckResultViewController::WindowProc(UINT, WPARAM, LPARAM) { return false; }
#endif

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
