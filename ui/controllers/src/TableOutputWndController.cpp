#include <tarrow/CommandFunctions.h>
#include <tarrow/FileCheckListBoxController.h>
#include <tarrow/Command.h>
#include <tarrow/OutputDialog.h>
#include <tarrow/OutputFiles.h>
#include <tarrow/TableOutputSubject.h>
#include <tarrow/TableOutputSubjectFilter.h>
#include <tarrow/TableOutputWndController.h>
#include <tarrow/WindowRelease.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecOperator.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/winapp.h>
#include <win32/modal.h>
#include <win32/progress.h>

#include <memory>

namespace {

const unsigned int kFileSave = Command::CatalogueFileSave;
const unsigned int kSelectAll = Command::CheckAllItems;
const char* const kOutputFailed = "目録ファイルの作成に失敗しました。";
const char* const kBaseName = "MOKUROKU";

}  // namespace

TableOutputWndController::TableOutputWndController(unsigned int productID, Observer* observer)
    : ChildWindowsController(productID, observer, kBaseName, kOutputFailed) {}

TableOutputWndController::TableOutputWndController(unsigned int productID, Observer* observer, VisitorWnd* dialog)
    : ChildWindowsController(productID, observer, dialog, kBaseName, kOutputFailed) {}

TableOutputWndController::~TableOutputWndController() {
    deleteListData();
    endThread();
}

bool TableOutputWndController::initUpdate() {
    // the file list's model starts with the dialog: its clicks tick through it
    Subject* list = getWindowType(1).mvc.subject;
    if (list != nullptr && !list->initUpdate()) return false;
    if (!OutputWndController::initUpdate()) return false;
    tickAllFiles();
    return true;
}

void TableOutputWndController::tickAllFiles() {
    // the list is in no manager: what the main window routes never reaches it
    auto* list =
        dynamic_cast<FileCheckListBoxController*>(static_cast<MidWndController*>(getWindowType(1).mvc.controller));
    if (list != nullptr) list->onSelectAll();
}

bool TableOutputWndController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    CTableOutputDlg* dialog = m_pWnd;
    if (dialog == nullptr) return false;
    const tarrow::OutputClicks clicks = {
        {dialog->m_chkSave.GetSafeHwnd(), [this] { onPress_SaveSW(); }},
        {dialog->m_btnSelectAll.GetSafeHwnd(), [this] { onPress_SelectALL(); }},
        {dialog->m_btnExecute.GetSafeHwnd(), [this] { onExecute(); }},
        {::GetDlgItem(dialog->GetSafeHwnd(), IDCANCEL), [this] { onQueryCancel(); }},
    };
    // the dialog's own handling always follows
    if (tarrow::dispatchOutputMessage(message, wParam, lParam, clicks, [this] { onOpenFile(); },
                                      [this] { errEndThread(); }))
        return false;
    return OutputWndController::WindowProc(message, wParam, lParam);
}

bool TableOutputWndController::showGuidance(UINT controlID, std::string& text) {
    return tarrow::outputGuidance(controlID, {IDCANCEL, 1010, 1011, 1019, 1037}, "129", text);
}

bool TableOutputWndController::onPress_SaveSW() {
    Subject* subject = getSubject();
    if (subject == nullptr || m_pWnd == nullptr) return false;
    std::unique_ptr<CommandParameter> parameter(new CommandParameter(COMMAND_TYPE{m_productID, kFileSave, 0}));
    parameter->setParameter("Generalbool", new TParameter<bool>(m_pWnd->m_chkSave.GetCheck() == BST_CHECKED));
    return subject->update(parameter.get());
}

bool TableOutputWndController::onPress_SelectALL() {
    CWinThread* thread = AfxGetThread();
    CWnd* main = thread != nullptr ? thread->GetMainWnd() : nullptr;
    if (main == nullptr || main->GetSafeHwnd() == nullptr) return false;
    std::unique_ptr<CommandParameter> parameter(new CommandParameter(COMMAND_TYPE{m_productID, kSelectAll, 0}));
    const bool answered =
        ::SendMessage(main->GetSafeHwnd(), WM_USER, kSelectAll, reinterpret_cast<LPARAM>(parameter.get())) != 0;
    tickAllFiles();
    return answered;
}

bool TableOutputWndController::onExecute() {
    auto* subject = dynamic_cast<TableOutputSubject*>(getSubject());
    if (subject == nullptr || subject->getControlNames().empty() || isRunning()) return false;
    return execute(TableOutputSubjectFilter::getFileSaveFlag());
}

bool TableOutputWndController::beginThread() {
    return startRun([this] { return new MokurokuCreateOperator(m_outputPath, m_saveType); },
                    [this](MokurokuCreateOperator* mokuroku) { setProperties(mokuroku); },
                    &TableOutputWndController::onMokurokuCreate);
}

bool TableOutputWndController::setProperties(MokurokuCreateOperator* mokuroku) {
    RulesFactory& factory = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    SpecOperator spec;
    spec.setClassPath(workArea.getProperties().getProperty("SpecClass").toString().c_str());
    std::vector<AbstractIRule*> rules;
    for (auto entry = factory.begin(); entry != factory.end(); ++entry) {
        if (auto* rule = dynamic_cast<AbstractIRule*>(factory.getIRule(entry->specKeyType))) rules.push_back(rule);
    }
    std::list<IRule*>& chosen = mokuroku->getIRules();
    for (AbstractIRule* rule : rules) {
        if (spec.getSpecID(rule->getControlName()) == 1) {
            chosen.push_back(rule);
            break;
        }
    }
    CFileCheckListBox* list = m_pWnd != nullptr ? m_pWnd->m_fileList : nullptr;
    if (list == nullptr || list->GetSafeHwnd() == nullptr) return true;
    for (int i = 0; i < list->GetCount(); ++i) {
        if (list->GetCheck(i) != 1) continue;
        CString text;
        list->GetText(i, text);
        for (AbstractIRule* rule : rules) {
            if (rule->getControlName() == std::string(text)) chosen.push_back(rule);
        }
    }
    return true;
}

bool TableOutputWndController::onOpenFile() {
    openOutput();
    if (m_pWnd != nullptr) ::PostMessage(m_pWnd->GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    return true;
}

int TableOutputWndController::onMokurokuCreate(int position, int range, unsigned int kind, void*) {
    reportRun(position, range, kind, false);
    return 1;
}

void TableOutputWndController::enableChoices(bool enable) {
    const BOOL on = enable ? TRUE : FALSE;
    if (m_pWnd->m_fileList != nullptr && m_pWnd->m_fileList->GetSafeHwnd() != nullptr)
        m_pWnd->m_fileList->EnableWindow(on);
    m_pWnd->m_btnSelectAll.EnableWindow(on);
    m_pWnd->m_chkSave.EnableWindow(on);
    m_pWnd->m_btnExecute.EnableWindow(on);
}
