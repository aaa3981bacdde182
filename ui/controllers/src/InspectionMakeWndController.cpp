#include <tarrow/Command.h>
#include <tarrow/Edition.h>
#include <tarrow/InspectionMakeSubject.h>
#include <tarrow/InspectionMakeWndController.h>
#include <tarrow/OutputFiles.h>
#include <tarrow/RulePacks.h>

#include "TarrowModule.h"

#include <axiomet/AbstractIRule.h>

#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ThreadManager.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/WorkAreaManager.h>

#include <grid/GridEvent.h>
#include <grid/grid.h>
#include <mfc/winapp.h>
#include <win32/listview.h>
#include <win32/mbstring.h>
#include <win32/progress.h>
#include <win32/resource.h>
#include <win32/tab.h>

#include <exception>
#include <memory>

namespace {

const char* const kViewFailed = "検査資料作成に失敗しました。処理を中止します。";
const char* const kCatalogueFailed = "目録ファイルの作成に失敗しました。";
const char* const kResetQuestion =
    "出力項目を初期化します。よろしいですか？\n\n※初期化された出力項目は、初期化前の状態に復元できません。";
const UINT kUnsavedText = 20014, kCaption = 20033;

// the workers' ends, posted to the dialog
const UINT kCatalogueEnded = WM_USER + 1, kCatalogueFailedMessage = WM_USER + 2;
const UINT kViewEnded = WM_USER + 3, kViewFailedMessage = WM_USER + 4;

// A text of Tarrow's string table.
// A grid call the control refused (a row, column or setting out of range), in the error log.
void logRefusedCall(const COleCallException& error) {
    CommonFunction::generalLogging(
        ("グリッドの呼び出しが拒否されました。: " + error.m_iid + " " + std::to_string(error.m_status)).c_str(), 400,
        nullptr);
}

std::string loadText(UINT id) {
    char text[512] = {};
    if (LoadString(tarrow::moduleHandle(), id, text, sizeof text) <= 0) return std::string();
    return text;
}

}  // namespace

BOOL CInspectionMakeDlgEx::OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) {
    auto* controller = dynamic_cast<InspectionMakeWndController*>(m_pController);
    if (id != 1045 || controller == nullptr) return FALSE;
    try {
        return controller->onGridEvent(event, args) ? TRUE : FALSE;
    } catch (const COleCallException& error) {
        logRefusedCall(error);
    } catch (const std::exception& error) {
        CommonFunction::generalLogging(error.what(), PRIORITY_WARNING, nullptr);
    }
    return TRUE;
}

bool InspectionMakeWndController::onGridEvent(DISPID event, const std::vector<COleVariant>& args) {
    rz::grid::GridEventArgs e(event, args);
    switch (event) {
    case rz::grid::kAfterEdit:
        if (e.count < 2) return false;
        onAfterEdit(e.row, e.col);
        return true;
    case rz::grid::kBeforeEdit:
        if (e.count < 3) return false;
        onBeforeEdit(e.row, e.col, e.flag);
        e.answer();
        return true;
    case rz::grid::kSelChange: onSelChange(); return true;
    default: return false;
    }
}

InspectionMakeWndController::InspectionMakeWndController(unsigned int productID, Observer* observer)
    : InspectionMakeWndController(productID, observer, new CInspectionMakeDlgEx) {}

InspectionMakeWndController::InspectionMakeWndController(unsigned int productID, Observer* observer, VisitorWnd* dialog)
    : DlgController<CInspectionMakeDlg>(productID, observer, dialog) {
    if (m_pObserver != nullptr) m_pObserver->setTargetWindow(m_pWnd);
}

InspectionMakeWndController::~InspectionMakeWndController() { deleteOperators(); }

InspectionMakeSubject* InspectionMakeWndController::subject() {
    return dynamic_cast<InspectionMakeSubject*>(getSubject());
}

int InspectionMakeWndController::OnCommand(unsigned int commandID, void*) {
    if (commandID != Command::InspectionGridRow) return 0;
    return onSelChange() ? 1 : 0;
}

int InspectionMakeWndController::OnUpdateCmdUI(CCmdUI*) { return 1; }

bool InspectionMakeWndController::showGuidance(UINT, std::string&) { return false; }

bool InspectionMakeWndController::PreTranslateMessage(MSG*) { return false; }

bool InspectionMakeWndController::initUpdate() {
    InspectionMakeSubject* s = subject();
    if (s == nullptr) return false;
    s->setInitializing(true);
    const bool done = DlgController<CInspectionMakeDlg>::initUpdate();
    s->setInitializing(false);
    return done;
}

bool InspectionMakeWndController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    CInspectionMakeDlg* d = m_pWnd;
    if (d == nullptr) return false;
    try {
        // キャンセル, Escape and the desktop's close alike
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDCANCEL)
            return !onQueryCancel();
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && lParam != 0) {
            const HWND from = reinterpret_cast<HWND>(lParam);
            if (from == d->m_chkSave.GetSafeHwnd())
                onPress_SaveSW();
            else if (from == d->m_chkSort.GetSafeHwnd())
                onPress_SortSW();
            else if (from == d->m_btnUp.GetSafeHwnd())
                onPress_Up();
            else if (from == d->m_btnDown.GetSafeHwnd())
                onPress_Down();
            else if (from == d->m_btnSelectAll.GetSafeHwnd())
                onPress_SelectALL();
            else if (from == d->m_btnDefault.GetSafeHwnd())
                onPress_Default();
            else if (from == d->m_btnExecute.GetSafeHwnd())
                onExecute();
            return false;
        }
        if (message == WM_NOTIFY && lParam != 0) {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->hwndFrom == d->m_list.GetSafeHwnd() && header->code == LVN_ITEMCHANGED)
                return onListItemChanged(reinterpret_cast<const NMLISTVIEW*>(lParam));
            if (header->hwndFrom == d->m_tab.GetSafeHwnd() && header->code == TCN_SELCHANGE) return onTabChanged();
            return false;
        }
        // the observer's request after it refilled the grid
        if (message == WM_USER && wParam == Command::InspectionGridRow) {
            OnCommand(Command::InspectionGridRow, nullptr);
            return true;
        }
        switch (message) {
        case kCatalogueEnded: onOpenFile(); return false;
        case kCatalogueFailedMessage: errEndThread(); return false;
        case kViewEnded: onInspectEnded(); return false;
        case kViewFailedMessage: onInspectFailed(); return false;
        default: break;
        }
    } catch (const COleCallException& error) {
        // a refused grid call: the dialog goes on as it was
        logRefusedCall(error);
        return false;
    } catch (const std::exception& error) {
        // a missing manager: likewise
        CommonFunction::generalLogging(error.what(), PRIORITY_WARNING, nullptr);
        return false;
    }
    return DlgController<CInspectionMakeDlg>::WindowProc(message, wParam, lParam);
}

bool InspectionMakeWndController::sendChange(unsigned int code, const std::function<void(CommandParameter&)>& fill) {
    Subject* s = getSubject();
    if (s == nullptr) return false;
    std::unique_ptr<CommandParameter> parameter(new CommandParameter(COMMAND_TYPE{m_productID, code, 0}));
    if (fill) fill(*parameter);
    s->update(parameter.get());
    return true;
}

std::string InspectionMakeWndController::currentItemName() {
    CVSFlexGrid& grid = m_pWnd->m_grid;
    const long row = grid.GetRow();
    if (row < 1 || row >= grid.GetRows()) return std::string();
    return std::string(grid.GetTextMatrix(row, 1));
}

bool InspectionMakeWndController::onAfterEdit(long row, long col) {
    if (m_pWnd == nullptr) return false;
    CVSFlexGrid& grid = m_pWnd->m_grid;
    const bool checked = grid.GetCell(rz::grid::kCellChecked, row, col, row, col).asLong() == rz::grid::kChecked;
    const std::string name(grid.GetTextMatrix(row, 1));
    return sendChange(Command::InspectionShow, [&](CommandParameter& p) {
        p.setParameter("Generalbool", new TParameter<bool>(checked));
        p.setParameter("GeneralStr", new TParameter<std::string>(name));
    });
}

bool InspectionMakeWndController::onBeforeEdit(long row, long col, bool& cancel) {
    if (col == 1) {
        cancel = true;
        return true;
    }
    InspectionMakeSubject* s = subject();
    unsigned int section = 0;
    if (s == nullptr || m_pWnd == nullptr || !s->currentSection(section)) return true;
    InspectItemDataList* items = s->getItemDataListMap().get(section);
    InspectItemData* item = items != nullptr ? items->find(std::string(m_pWnd->m_grid.GetTextMatrix(row, 1))) : nullptr;
    if (item != nullptr && item->getShow() == 2) cancel = true;
    return true;
}

bool InspectionMakeWndController::onSelChange() {
    if (m_pWnd == nullptr) return false;
    const long row = m_pWnd->m_grid.GetRow();
    return sendChange(Command::InspectionGridRow, [&](CommandParameter& p) {
        p.setParameter("GeneralLong", new TParameter<LONG>(static_cast<LONG>(row)));
    });
}

bool InspectionMakeWndController::onQueryCancel() {
    if (isRunning()) {
        // the run stops at its next step and ends on its own; what it made is not kept
        m_inspect.cancel();
        m_mokuroku.cancel();
        return true;
    }
    InspectionMakeSubject* s = subject();
    if (s == nullptr || s->getRule() == nullptr || !s->hasChanges() || m_pWnd == nullptr) return true;
    const std::string text = loadText(kUnsavedText), caption = loadText(kCaption);
    switch (m_pWnd->MessageBox(text.c_str(), caption.c_str(), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: saveAndExecute(); return false;
    case IDNO: return true;
    default: return false;
    }
}

bool InspectionMakeWndController::saveAndExecute() {
    onExecute();
    return false;
}

bool InspectionMakeWndController::onPress_SaveSW() {
    const bool on = m_pWnd->m_chkSave.GetCheck() == BST_CHECKED;
    return sendChange(Command::InspectionSaveCatalogue,
                      [&](CommandParameter& p) { p.setParameter("Generalbool", new TParameter<bool>(on)); });
}

bool InspectionMakeWndController::onPress_SortSW() {
    const bool on = m_pWnd->m_chkSort.GetCheck() == BST_CHECKED;
    return sendChange(Command::InspectionSort,
                      [&](CommandParameter& p) { p.setParameter("Generalbool", new TParameter<bool>(on)); });
}

bool InspectionMakeWndController::onPress_Up() {
    const std::string name = currentItemName();
    if (name.empty()) return false;
    // the row the move starts from is the grid's, however it became current
    onSelChange();
    return sendChange(Command::InspectionMoveUp,
                      [&](CommandParameter& p) { p.setParameter("GeneralStr", new TParameter<std::string>(name)); });
}

bool InspectionMakeWndController::onPress_Down() {
    const std::string name = currentItemName();
    if (name.empty()) return false;
    // the row the move starts from is the grid's, however it became current
    onSelChange();
    return sendChange(Command::InspectionMoveDown,
                      [&](CommandParameter& p) { p.setParameter("GeneralStr", new TParameter<std::string>(name)); });
}

bool InspectionMakeWndController::onPress_SelectALL() { return sendChange(Command::InspectionSelectAll); }

bool InspectionMakeWndController::onPress_Default() {
    InspectionMakeSubject* s = subject();
    if (s == nullptr || s->getRule() == nullptr || m_pWnd == nullptr) return false;
    const std::string caption = loadText(kCaption);
    if (m_pWnd->MessageBox(kResetQuestion, caption.c_str(), MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return true;
    IRule* rule = s->getRule();
    return sendChange(Command::InspectionDefault,
                      [&](CommandParameter& p) { p.setParameter("IRule", new TParameter<IRule*>(rule)); });
}

bool InspectionMakeWndController::onExecute() {
    InspectionMakeSubject* s = subject();
    if (s == nullptr || s->getRule() == nullptr || m_pWnd == nullptr || isRunning()) return false;
    sendChange(Command::InspectionSaveMaster);
    const bool catalogue = m_pWnd->m_chkSave.GetCheck() == BST_CHECKED;
    if (catalogue && !showFileSaveDialog()) return true;
    ViewHierarchy* view =
        brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY).getView(ViewHierarchy::INSPECTION_VIEW);
    if (view == nullptr || !view->isCreate()) return beginInspectThread();
    if (catalogue) return beginMokurokuThread();
    m_pWnd->EndDialog(IDOK);
    return true;
}

bool InspectionMakeWndController::onListItemChanged(const NMLISTVIEW* notification) {
    InspectionMakeSubject* s = subject();
    if (s == nullptr || notification == nullptr || m_pWnd == nullptr) return false;
    // a row that became the chosen one; a row let go of or another change is not a choice
    const bool chosen = (notification->uChanged & LVIF_STATE) != 0 && (notification->uNewState & LVIS_SELECTED) != 0 &&
                        (notification->uOldState & LVIS_SELECTED) == 0;
    if (!chosen || notification->iItem < 0) return false;
    if (s->isInitializing() && notification->iItem != 0) return false;
    auto* rule = reinterpret_cast<IRule*>(m_pWnd->m_list.GetItemData(notification->iItem));
    if (rule == nullptr) return false;
    sendChange(Command::InspectionSelectFile,
               [&](CommandParameter& p) { p.setParameter("IRule", new TParameter<IRule*>(rule)); });
    return false;
}

bool InspectionMakeWndController::onTabChanged() {
    if (m_pWnd == nullptr) return false;
    const int index = m_pWnd->m_tab.GetCurSel();
    sendChange(Command::InspectionTab,
               [&](CommandParameter& p) { p.setParameter("GeneralInt", new TParameter<int>(index)); });
    return false;
}

bool InspectionMakeWndController::showFileSaveDialog() {
    return tarrow::chooseCatalogueFile(m_pWnd, m_mokurokuPath, m_saveType);
}

bool InspectionMakeWndController::isCatalogueRule(unsigned int specID, const std::string& controlName,
                                                  const std::string& mainControlName) {
    if (specID == 1 || specID == 2) return true;
    // the general catalogue keeps the packs named after their specification's main control name,
    // the client's those that are not (an empty main name counts as contained)
    const bool contained = mainControlName.empty() || controlName.find(mainControlName) != std::string::npos;
    const bool named = tarrow::kClientEdition ? !contained : (!mainControlName.empty() && contained);
    return named && !rz::mbEqualsNoCase(controlName, "default") && !rz::mbEqualsNoCase(mainControlName, "default");
}

bool InspectionMakeWndController::setMokurokuRules(MokurokuCreateOperator* mokuroku) {
    std::list<IRule*>& chosen = mokuroku->getIRules();
    for (const tarrow::RulePack& pack : tarrow::loadedRulePacks()) {
        if (isCatalogueRule(pack.specID, pack.rule->getControlName(), pack.mainControlName)) chosen.push_back(pack.rule);
    }
    return true;
}

bool InspectionMakeWndController::beginInspectThread() {
    std::unique_ptr<InspectCreateOperator> view;
    try {
        view.reset(new InspectCreateOperator());
    } catch (const std::exception& error) {
        CommonFunction::generalLogging(error.what(), PRIORITY_WARNING, nullptr);
        return false;
    }
    if (!m_inspect.start(std::move(view), &InspectCreateOperator::createInspect, this,
                         &InspectionMakeWndController::onInspectCreate))
        return false;
    enableSettings(false);
    return true;
}

bool InspectionMakeWndController::beginMokurokuThread() {
    std::unique_ptr<MokurokuCreateOperator> mokuroku;
    try {
        if (m_mokurokuPath.empty()) m_mokurokuPath = tarrow::defaultOutputPath(m_productID, "MOKUROKU") + ".XML";
        mokuroku.reset(new MokurokuCreateOperator(m_mokurokuPath, m_saveType));
        setMokurokuRules(mokuroku.get());
    } catch (const std::exception& error) {
        CommonFunction::generalLogging(error.what(), PRIORITY_WARNING, nullptr);
        return false;
    }
    if (!m_mokuroku.start(std::move(mokuroku), this, &InspectionMakeWndController::onMokurokuCreate)) return false;
    enableSettings(false);
    return true;
}

int InspectionMakeWndController::onInspectCreate(int position, int range, unsigned int kind, void*) {
    CInspectionMakeDlg* d = m_pWnd;
    if (d == nullptr) return 1;
    if (kind == 2) {
        ::PostMessage(d->GetSafeHwnd(), kViewEnded, 0, 0);
    } else if (kind == 3) {
        ::PostMessage(d->GetSafeHwnd(), kViewFailedMessage, 0, 0);
    } else {
        ::SendMessage(d->m_progress.GetSafeHwnd(), PBM_SETRANGE32, 0, range);
        ::SendMessage(d->m_progress.GetSafeHwnd(), PBM_SETPOS, static_cast<WPARAM>(position), 0);
    }
    return 1;
}

int InspectionMakeWndController::onMokurokuCreate(int, int, unsigned int kind, void*) {
    CInspectionMakeDlg* d = m_pWnd;
    if (d == nullptr) return 1;
    if (kind == 2) ::PostMessage(d->GetSafeHwnd(), kCatalogueEnded, 0, 0);
    if (kind == 3) ::PostMessage(d->GetSafeHwnd(), kCatalogueFailedMessage, 0, 0);
    return 1;
}

bool InspectionMakeWndController::onInspectEnded() {
    m_inspect.setFinished();
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    workArea.getProperties().setProperty("InspectCreate", MasterItem(std::string("1")));
    InspectionMakeSubject* s = subject();
    if (s != nullptr && s->isSaveMokuroku()) {
        if (beginMokurokuThread()) return true;
        // nothing runs: the user may close the dialog
        enableSettings(true);
        return false;
    }
    if (m_pWnd != nullptr) ::PostMessage(m_pWnd->GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    return true;
}

bool InspectionMakeWndController::onInspectFailed() {
    m_inspect.setFinished();
    if (m_pWnd != nullptr) {
        enableSettings(true);
        // the same output would fail again until the dialog is opened anew
        m_pWnd->m_btnExecute.EnableWindow(FALSE);
    }
    AfxMessageBox(kViewFailed, MB_OK | MB_ICONWARNING);
    return true;
}

bool InspectionMakeWndController::onOpenFile() {
    m_mokuroku.setFinished();
    tarrow::openProducedFile(tarrow::producedFile(m_mokurokuPath, m_saveType));
    if (m_pWnd != nullptr) ::PostMessage(m_pWnd->GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    return true;
}

bool InspectionMakeWndController::errEndThread() {
    m_mokuroku.setFinished();
    if (m_pWnd != nullptr) {
        enableSettings(true);
        m_pWnd->m_btnExecute.EnableWindow(FALSE);
    }
    AfxMessageBox(kCatalogueFailed, MB_OK | MB_ICONWARNING);
    return true;
}

void InspectionMakeWndController::deleteOperators() {
    // each worker's thread owns its operator: a run still going stops at its next step, the
    // thread manager waits for it and deletes both
    m_inspect.cancel();
    m_mokuroku.cancel();
    m_inspect.end();
    m_mokuroku.end();
    try {
        brume::activeManager<ThreadManager>(MANAGER_THREAD).slim();
    } catch (const std::exception&) {
        // no thread manager: nothing was listed
    }
}

void InspectionMakeWndController::enableSettings(bool enable) {
    if (m_pWnd == nullptr) return;
    const BOOL on = enable ? TRUE : FALSE;
    CInspectionMakeDlg& d = *m_pWnd;
    for (CWnd* control :
         std::initializer_list<CWnd*>{&d.m_list, &d.m_tab, &d.m_grid, &d.m_btnUp, &d.m_btnDown, &d.m_btnSelectAll,
                                      &d.m_btnDefault, &d.m_chkSort, &d.m_chkSave, &d.m_btnExecute})
        control->EnableWindow(on);
}
