// The client edition's check-result view controller: the output button and the printing of the
// results through the inspection list written on a worker.
#include <tarrow/DataCheckResultPrintViewController.h>
#include <tarrow/Command.h>
#include <tarrow/InspectionOutputSubject.h>

#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>

#include <mfc/cmdui.h>
#include <mfc/view.h>
#include <mfc/winapp.h>
#include <win32/window.h>

#include <exception>
#include <memory>
#include <string>

namespace {

const char* const kListFailed = "検査結果リストファイルの作成に失敗しました。";

// Sends the request to the main window (the printing extension answers it); the bag goes after.
void sendToMainWindow(unsigned int id, CommandParameter* parameter) {
    std::unique_ptr<CommandParameter> owned(parameter);
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main->GetSafeHwnd() != nullptr)
        main->SendMessage(WM_USER, id, reinterpret_cast<LPARAM>(parameter));
}

}  // namespace

DataCheckResultPrintViewController::DataCheckResultPrintViewController(Observer* observer, VisitorWnd* view)
    : DataCheckResultViewController(observer, view) {}

DataCheckResultPrintViewController::~DataCheckResultPrintViewController() { endThread(); }

int DataCheckResultPrintViewController::OnCommand(unsigned int commandID, void* data) {
    switch (commandID) {
    case ID_CHECKRESULT_PRINT: return onOutPrint(data) ? 1 : 0;
    case Command::PrintPageCount: return setMaxPage(static_cast<CommandParameter*>(data)) ? 1 : 0;
    default: return DataCheckResultViewController::OnCommand(commandID, data);
    }
}

int DataCheckResultPrintViewController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr) return 0;
    if (cmdUI->m_nID == ID_CHECKRESULT_PRINT) return onUpdateOutPrint(cmdUI) ? 1 : 0;
    return DataCheckResultViewController::OnUpdateCmdUI(cmdUI);
}

bool DataCheckResultPrintViewController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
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
    return DataCheckResultViewController::WindowProc(message, wParam, lParam);
}

bool DataCheckResultPrintViewController::OnPreparePrinting(CPrintInfo* pInfo) {
    if (pInfo == nullptr) return false;
    pInfo->SetMaxPage(m_nMaxPage);
    // the printing extension has asked for the settings already
    if (!pInfo->m_bPreview) pInfo->m_bDirect = TRUE;
    if (m_pWnd != nullptr) m_pWnd->DoPreparePrinting(pInfo);
    return false;
}

bool DataCheckResultPrintViewController::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::PrintPage, 0});
    parameter->setParameter("DC", new TParameter<CDC*>(pDC));
    parameter->setParameter("PrintInfo", new TParameter<CPrintInfo*>(pInfo));
    sendToMainWindow(Command::PrintPage, parameter);
    return true;
}

bool DataCheckResultPrintViewController::OnEndPrinting(CDC*, CPrintInfo*) {
    sendToMainWindow(Command::PrintEnded, new CommandParameter(COMMAND_TYPE{m_productID, Command::PrintEnded, 0}));
    return true;
}

bool DataCheckResultPrintViewController::OnCmdMsg(UINT nID, int nCode, void*, AFX_CMDHANDLERINFO*) {
    if (nCode == CN_COMMAND && nID == ID_FILE_PRINT) return onFilePrint();
    return false;
}

bool DataCheckResultPrintViewController::onUpdateOutPrint(CCmdUI* cmdUI) {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    cmdUI->Enable(workArea.getProperties().getBoolProperty("DataCheck") ? TRUE : FALSE);
    return true;
}

bool DataCheckResultPrintViewController::onOutPrint(void*) {
    // one list at a time: a print pressed while it is written is not queued
    if (m_worker.isRunning() || m_pWnd == nullptr || m_pWnd->GetSafeHwnd() == nullptr) return false;
    std::unique_ptr<InspectionOutputSubject> subject(new InspectionOutputSubject(m_productID));
    std::string master;
    try {
        master = CoreMain::getMasterPath(m_productID);
    } catch (const std::exception& error) {
        CommonFunction::generalLogging(error.what(), PRIORITY_WARNING, nullptr);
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

bool DataCheckResultPrintViewController::setMaxPage(CommandParameter* parameter) {
    if (parameter == nullptr || !parameter->isExistParameter("GeneralUint")) return false;
    m_nMaxPage = getTParameter<unsigned int>(parameter, "GeneralUint")->getValue();
    return true;
}

bool DataCheckResultPrintViewController::beginThread(InspectionOutputSubject* subject) {
    try {
        m_pListOperator.reset(_createInspectListCreateOperator(m_strListPath, m_eSaveType));
        setProperties(subject);
    } catch (const std::exception& error) {
        CommonFunction::generalLogging(error.what(), PRIORITY_WARNING, nullptr);
        m_pListOperator.reset();
        return false;
    }
    m_hListView = m_pWnd != nullptr ? m_pWnd->GetSafeHwnd() : nullptr;
    return m_worker.start(std::move(m_pListOperator), this, &DataCheckResultPrintViewController::onCreateList);
}

bool DataCheckResultPrintViewController::endThread() {
    m_worker.end();
    return true;
}

bool DataCheckResultPrintViewController::errEndThread() {
    AfxMessageBox(kListFailed, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

bool DataCheckResultPrintViewController::setProperties(InspectionOutputSubject* subject) {
    if (subject != nullptr && m_pListOperator != nullptr) subject->setListProperties(m_pListOperator->getProperties());
    return true;
}

bool DataCheckResultPrintViewController::onFilePrint() { return false; }

VeskInspectListCreateOperator* DataCheckResultPrintViewController::_createInspectListCreateOperator(const std::string& path,
                                                                                               SAVE_TYPE type) {
    return new VeskInspectListCreateOperator(path, type);
}

int DataCheckResultPrintViewController::onCreateList(int, int, unsigned int status, void*) {
    // on the worker: only the end reaches the window, and only by a post
    if (status == 2 || status == 3)
        ::PostMessage(m_hListView.load(), status == 2 ? WM_LIST_CREATED : WM_LIST_FAILED, 0, 0);
    return 1;
}

bool DataCheckResultPrintViewController::sendPrintRequest() {
    if (m_pWnd == nullptr) return false;
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::PrintCheckResult, 0});
    parameter->setParameter("GeneralStr", new TParameter<std::string>(m_strListPath));
    parameter->setParameter("CWnd", new TParameter<CWnd*>(m_pWnd));
    sendToMainWindow(Command::PrintCheckResult, parameter);
    return true;
}
