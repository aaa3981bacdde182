#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/HoverGuidance.h>
#include <tarrow/ThumNailSettingSubject.h>
#include <tarrow/ThumNailSettingWndController.h>

#include <fennix/CommandParameter.h>
#include <fennix/Subject.h>
#include <fennix/TParameter.h>

#include <win32/window.h>

#include <memory>

ThumNailSettingWndController::ThumNailSettingWndController(unsigned int productID, Observer* observer)
    : ModalDlgController(productID, observer, tarrow::createGuidanceCommand(productID)) {}

ThumNailSettingWndController::~ThumNailSettingWndController() = default;

bool ThumNailSettingWndController::onInitDialog() {
    // every registered subject hears it, this dialog's among them
    runDefaultCommand(m_productID, MenuCommand::AllUpdate,
                      new CommandParameter(COMMAND_TYPE{m_productID, MenuCommand::AllUpdate, 0}));
    return true;
}

bool ThumNailSettingWndController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COMMAND || m_pWnd == nullptr)
        return ModalDlgController::WindowProc(message, wParam, lParam);
    const WORD code = HIWORD(wParam);
    const int id = LOWORD(wParam);
    if (code == LBN_SELCHANGE && id == 1023) {
        onListSelChange();
    } else if (code == BN_CLICKED) {
        switch (id) {
        case 1011: onAdd(); break;
        case 1010: onRemove(); break;
        case 1027: onLarge(); break;
        case 1001: onMedium(); break;
        case 1002: onSmall(); break;
        case IDOK: onOK(); break;
        default: break;
        }
    }
    return false;
}

bool ThumNailSettingWndController::PreTranslateMessage(MSG*) {
    CThumNailSettingDlg* dialog = m_pWnd;
    auto* subject = dynamic_cast<ThumNailSettingSubject*>(getSubject());
    if (dialog == nullptr || subject == nullptr || dialog->m_grid.GetSafeHwnd() == nullptr) return false;
    const long row = dialog->m_grid.GetRow();
    const bool add = dialog->m_list.GetCurSel() >= 0 && row != -1 && subject->canAddDisplayItem();
    const bool remove = row != -1 && !getSelectedDisplayItem().empty();
    if ((dialog->m_btnAdd.IsWindowEnabled() != FALSE) != add) dialog->m_btnAdd.EnableWindow(add ? TRUE : FALSE);
    if ((dialog->m_btnRemove.IsWindowEnabled() != FALSE) != remove)
        dialog->m_btnRemove.EnableWindow(remove ? TRUE : FALSE);
    return false;
}

std::string ThumNailSettingWndController::getSelectedAvailableItem() {
    if (m_pWnd == nullptr) return std::string();
    const int index = m_pWnd->m_list.GetCurSel();
    if (index < 0) return std::string();
    CString text;
    m_pWnd->m_list.GetText(index, text);
    return std::string(text);
}

std::string ThumNailSettingWndController::getSelectedDisplayItem() {
    if (m_pWnd == nullptr) return std::string();
    const long row = m_pWnd->m_grid.GetRow();
    if (row < 0) return std::string();
    return std::string(m_pWnd->m_grid.GetTextMatrix(row, 1));
}

bool ThumNailSettingWndController::onListSelChange() { return true; }

bool ThumNailSettingWndController::send(unsigned int id, const std::string* name, long row) {
    Subject* subject = getSubject();
    if (subject == nullptr) return false;
    std::unique_ptr<CommandParameter> parameter(new CommandParameter(COMMAND_TYPE{m_productID, id, 0}));
    if (name != nullptr) {
        parameter->setParameter("GeneralStr", new TParameter<std::string>(*name));
        parameter->setParameter("GeneralInt", new TParameter<int>(static_cast<int>(row)));
    }
    subject->update(parameter.get());
    return true;
}

bool ThumNailSettingWndController::onAdd() {
    const std::string name = getSelectedAvailableItem();
    return send(Command::ThumbnailAddItem, &name, m_pWnd != nullptr ? m_pWnd->m_grid.GetRow() : -1);
}

bool ThumNailSettingWndController::onRemove() {
    const std::string name = getSelectedDisplayItem();
    return send(Command::ThumbnailRemoveItem, &name, m_pWnd != nullptr ? m_pWnd->m_grid.GetRow() : -1);
}

bool ThumNailSettingWndController::onLarge() { return send(Command::ThumbnailSizeLarge); }
bool ThumNailSettingWndController::onMedium() { return send(Command::ThumbnailSizeMedium); }
bool ThumNailSettingWndController::onSmall() { return send(Command::ThumbnailSizeSmall); }
bool ThumNailSettingWndController::onOK() { return send(Command::ThumbnailSave); }
