#include <tarrow/Command.h>
#include <tarrow/ExtSettingSubject.h>
#include <tarrow/ExtSettingWndController.h>

#include "TarrowModule.h"

#include <tarrow/Edition.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>

#include <grid/GridEvent.h>
#include <grid/grid.h>

#include <win32/input.h>
#include <win32/listbox.h>
#include <win32/mbstring.h>
#include <win32/modal.h>
#include <win32/treeview.h>
#include <win32/window.h>

#include <exception>

namespace {

const char* const kCaption = "拡張子設定";
const tarrow::MasterSettingsCodes kCodes{Command::ExtApply, Command::ExtRestoreDefault, Command::ExtDialogDestroyed};
const int kFolderGrid = 3;

}  // namespace

ExtSettingWndController::ExtSettingWndController(unsigned int productID, Observer* observer)
    : ExtSettingWndController(productID, observer, new CExtSettingDlgEx) {}

ExtSettingWndController::ExtSettingWndController(unsigned int productID, Observer* observer, VisitorWnd* dialog)
    : tarrow::MasterSettingsWndController<CExtSettingDlg>(productID, observer, dialog, kCaption, kCodes) {
    m_pGuidanceCommand = tarrow::createGuidanceCommand(m_productID);
}

ExtSettingWndController::~ExtSettingWndController() = default;

ExtSettingSubject* ExtSettingWndController::subject() { return dynamic_cast<ExtSettingSubject*>(getSubject()); }

int ExtSettingWndController::OnCommand(unsigned int commandID, void*) {
    if (commandID != Command::ExtListSelected) return 0;
    return onListSelected() ? 1 : 0;
}

long ExtSettingWndController::extColumn() {
    ExtSettingSubject* model = subject();
    return model != nullptr && model->getEditKind() != kFolderGrid ? 3 : 1;
}

void ExtSettingWndController::identifyRow(CommandParameter* parameter, long row) {
    if (subject()->getEditKind() == kFolderGrid) {
        const long id = m_pWnd->m_grid.GetRowData(row).asLong();
        parameter->setParameter("RorozID", new TParameter<unsigned int>(static_cast<unsigned int>(id)));
    } else {
        parameter->setParameter("Title", new TParameter<std::string>(m_pWnd->m_grid.GetRowData(row).asString()));
        parameter->setParameter("Path", new TParameter<std::string>(cellText(row, 2)));
    }
}

bool ExtSettingWndController::onTreeSelected(UINT treeID) {
    return treeID == 1001 ? onGuidelineSelected() : onFolderSelected();
}

bool ExtSettingWndController::dialogMessage(UINT message, WPARAM wParam, LPARAM, bool& answer) {
    if (message == WM_USER + 1) {
        answer = onListSelected();
        return true;
    }
    if (message != WM_COMMAND) return false;
    if (HIWORD(wParam) == LBN_SELCHANGE && LOWORD(wParam) == 1012) onListSelected();
    if (HIWORD(wParam) != 0) return false;
    switch (LOWORD(wParam)) {
    case 1014: onAppExtRegister(); break;
    case 1015: onAppExtDelete(); break;
    case 1010: onExtAdd(); break;
    case 1011: onExtRemove(); break;
    default: break;
    }
    return false;
}

bool ExtSettingWndController::PreTranslateMessage(MSG* pMsg) {
    ExtSettingSubject* model = subject();
    CExtSettingDlg* d = m_pWnd;
    if (model == nullptr || d == nullptr || model->isViewOnly() || d->GetSafeHwnd() == nullptr) return false;
    try {
        // the client edition's Apply stays as the template has it
        if (!tarrow::kClientEdition) d->m_btnApply.EnableWindow(d->m_modified ? TRUE : FALSE);
        const long row = d->m_grid.GetRows() > 1 ? d->m_grid.GetRow() : -1;
        const int at = d->m_extList.GetCurSel();
        const bool application = at >= 0 && d->m_extList.GetItemData(at) == 1;
        if (CWnd* add = d->GetDlgItem(1010)) add->EnableWindow(row > 0 && application ? TRUE : FALSE);
        if (CWnd* remove = d->GetDlgItem(1011)) {
            const bool any = row <= 0 || _mbsicmp(cellText(row, extColumn()), tarrow::loadModuleString(20019)) == 0;
            remove->EnableWindow(any ? FALSE : TRUE);
        }
        if (pMsg != nullptr && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_DELETE &&
            pMsg->hwnd == d->m_grid.GetSafeHwnd()) {
            const long col = d->m_grid.GetCol();
            if (col == extColumn() + 1 && row > 0) {
                onClearNote(row, col);
                d->m_grid.SetTextMatrix(row, col, "");
            }
        }
    } catch (const std::exception& error) {
        CommonFunction::errorLogging(std::string(kUnexpected) + error.what());
    }
    return false;
}

bool ExtSettingWndController::onGridEvent(DISPID event, const std::vector<COleVariant>& args) {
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
        m_beforeEdit = cellText(e.row, e.col);
        return true;
    default: return false;
    }
}

bool ExtSettingWndController::onBeforeEdit(long, long col, bool& cancel) {
    if (subject() == nullptr) return false;
    // only notes can be typed
    cancel = col == extColumn();
    return true;
}

bool ExtSettingWndController::onAfterEdit(long row, long col) {
    if (subject() == nullptr || m_pWnd == nullptr) return false;
    const std::string now = cellText(row, col);
    if (now == m_beforeEdit) return true;
    CommandParameter* parameter = change(Command::ExtNoteChanged);
    identifyRow(parameter, row);
    parameter->setParameter("ExtFormat", new TParameter<std::string>(cellText(row, col - 1)));
    parameter->setParameter("ExtNote", new TParameter<std::string>(now));
    send(parameter);
    return true;
}

bool ExtSettingWndController::onClearNote(long row, long col) {
    if (subject() == nullptr || m_pWnd == nullptr) return false;
    if (cellText(row, col).empty()) return true;
    CommandParameter* parameter = change(Command::ExtNoteChanged);
    identifyRow(parameter, row);
    parameter->setParameter("ExtFormat", new TParameter<std::string>(cellText(row, col - 1)));
    parameter->setParameter("ExtNote", new TParameter<std::string>(std::string()));
    send(parameter);
    m_pWnd->m_modified = m_pWnd->m_unsaved = true;
    return true;
}

bool ExtSettingWndController::onGuidelineSelected() { return send(change(Command::ExtCategorySelected)); }

bool ExtSettingWndController::onFolderSelected() { return send(change(Command::ExtSpecSelected)); }

bool ExtSettingWndController::onListSelected() {
    if (m_pWnd == nullptr) return false;
    const int at = m_pWnd->m_extList.GetCurSel();
    CString text;
    if (at >= 0) m_pWnd->m_extList.GetText(at, text);
    CommandParameter* parameter = change(Command::ExtListSelected);
    parameter->setParameter("GeneralInt", new TParameter<int>(at));
    parameter->setParameter("GeneralStr", new TParameter<std::string>(text.GetString()));
    send(parameter);
    return true;
}

bool ExtSettingWndController::onAppExtRegister() {
    if (m_pWnd == nullptr) return false;
    CString caption, text;
    if (CWnd* button = m_pWnd->GetDlgItem(1014)) button->GetWindowText(caption);
    m_pWnd->m_extEdit.GetWindowText(text);
    if (text.IsEmpty()) return true;
    text.MakeUpper();
    const bool registering = std::string(caption.GetString()) == tarrow::loadModuleString(20016);
    CommandParameter* parameter = change(registering ? Command::AppExtAdd : Command::AppExtChange);
    parameter->setParameter("GeneralStr", new TParameter<std::string>(text.GetString()));
    send(parameter);
    return true;
}

bool ExtSettingWndController::onAppExtDelete() {
    send(change(Command::AppExtDelete));
    return true;
}

bool ExtSettingWndController::onExtAdd() {
    ExtSettingSubject* model = subject();
    if (model == nullptr || m_pWnd == nullptr) return false;
    const long row = m_pWnd->m_grid.GetRow();
    if (row <= 0) return false;
    CommandParameter* parameter = change(Command::ExtAdd);
    identifyRow(parameter, row);
    parameter->setParameter("ExtFormat", new TParameter<std::string>(cellText(row, extColumn())));
    parameter->setParameter("GeneralStr", new TParameter<std::string>(model->getListText()));
    send(parameter);
    return true;
}

bool ExtSettingWndController::onExtRemove() {
    if (subject() == nullptr || m_pWnd == nullptr) return false;
    const long row = m_pWnd->m_grid.GetRow();
    if (row <= 0) return false;
    CommandParameter* parameter = change(Command::ExtRemove);
    identifyRow(parameter, row);
    parameter->setParameter("ExtFormat", new TParameter<std::string>(cellText(row, extColumn())));
    send(parameter);
    return true;
}
