#include <tarrow/Command.h>
#include <tarrow/SchemaMstObserver.h>
#include <tarrow/SchemaMstSubject.h>
#include <tarrow/SchemaMstWndController.h>

#include "TarrowModule.h"

#include <tarrow/Edition.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>

#include <grid/GridEvent.h>
#include <grid/grid.h>

#include <win32/input.h>
#include <win32/modal.h>
#include <win32/treeview.h>
#include <win32/window.h>

#include <exception>

namespace {

const char* const kCaption = "管理項目設定";
const tarrow::MasterSettingsCodes kCodes{Command::SchemaApply, Command::SchemaRestoreDefault,
                                         Command::SchemaDialogDestroyed};

}  // namespace

SchemaMstWndController::SchemaMstWndController(unsigned int productID, Observer* observer)
    : SchemaMstWndController(productID, observer, new CSchemaMstDlgEx) {}

SchemaMstWndController::SchemaMstWndController(unsigned int productID, Observer* observer, VisitorWnd* dialog)
    : tarrow::MasterSettingsWndController<CSchemaMstDlg>(productID, observer, dialog, kCaption, kCodes) {
    m_pGuidanceCommand = tarrow::createGuidanceCommand(m_productID);
}

SchemaMstWndController::~SchemaMstWndController() = default;

SchemaMstSubject* SchemaMstWndController::subject() { return dynamic_cast<SchemaMstSubject*>(getSubject()); }

int SchemaMstWndController::OnCommand(unsigned int, void*) { return 1; }

CommandParameter* SchemaMstWndController::valueChange(long row, long col, const std::string& value) {
    const char* element = getSchemaColumnName(static_cast<int>(col));
    CommandParameter* parameter = change(Command::SchemaValueChanged);
    parameter->setParameter("SchemaItemName", new TParameter<std::string>(cellText(row, 1)));
    parameter->setParameter("SchemaElemName", new TParameter<std::string>(element != nullptr ? element : ""));
    parameter->setParameter("SchemaData", new TParameter<std::string>(value));
    return parameter;
}

bool SchemaMstWndController::onTreeSelected(UINT treeID) {
    return treeID == 1001 ? onCategorySelected() : onItemSelected();
}

bool SchemaMstWndController::PreTranslateMessage(MSG* pMsg) {
    SchemaMstSubject* model = subject();
    CSchemaMstDlg* d = m_pWnd;
    if (model == nullptr || d == nullptr || model->isViewOnly() || d->GetSafeHwnd() == nullptr) return false;
    try {
        // the client edition's Apply stays as the template has it
        if (!tarrow::kClientEdition) d->m_btnApply.EnableWindow(d->m_modified ? TRUE : FALSE);
        if (pMsg != nullptr && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_DELETE &&
            pMsg->hwnd == d->m_grid.GetSafeHwnd()) {
            const long row = d->m_grid.GetRow();
            if (row > 0) onClearCell(row, d->m_grid.GetCol());
        }
    } catch (const std::exception& error) {
        CommonFunction::errorLogging(std::string(kUnexpected) + error.what());
    }
    return false;
}

bool SchemaMstWndController::onGridEvent(DISPID event, const std::vector<COleVariant>& args) {
    const rz::grid::GridEventArgs e(event, args);
    switch (event) {
    case rz::grid::kAfterEdit:
        if (e.count < 2) return false;
        onAfterEdit(e.row, e.col);
        return true;
    case rz::grid::kBeforeEdit:
        if (e.count < 2) return false;
        m_beforeEdit = cellText(e.row, e.col);
        if (m_pWnd != nullptr) m_pWnd->m_cellText = m_beforeEdit.c_str();
        return true;
    default: return false;
    }
}

bool SchemaMstWndController::onAfterEdit(long row, long col) {
    if (m_pWnd == nullptr) return false;
    const std::string now = cellText(row, col);
    if (now == m_beforeEdit) return true;
    if (dynamic_cast<SchemaMstObserver*>(getObserver()) == nullptr || subject() == nullptr) return false;
    send(valueChange(row, col, now));
    m_beforeEdit = now;
    m_pWnd->m_modified = m_pWnd->m_unsaved = true;
    return true;
}

bool SchemaMstWndController::onClearCell(long row, long col) {
    if (m_pWnd == nullptr || subject() == nullptr) return false;
    if (cellText(row, col).empty() || dynamic_cast<SchemaMstObserver*>(getObserver()) == nullptr) return true;
    send(valueChange(row, col, std::string()));
    CommandParameter* cleared = change(Command::SchemaCellCleared);
    cleared->setParameter("SchemaROW", new TParameter<long>(row));
    cleared->setParameter("SchemaCOL", new TParameter<long>(col));
    send(cleared);
    m_pWnd->m_modified = m_pWnd->m_unsaved = true;
    return true;
}

bool SchemaMstWndController::onCategorySelected() { return send(change(Command::SchemaCategorySelected)); }

bool SchemaMstWndController::onItemSelected() { return send(change(Command::SchemaSpecSelected)); }
