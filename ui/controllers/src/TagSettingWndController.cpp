#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/HoverGuidance.h>
#include <tarrow/TagSettingSubject.h>
#include <tarrow/TagSettingWndController.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <win32/window.h>

#include <memory>
#include <string>

TagSettingWndController::TagSettingWndController(unsigned int productID, Observer* observer)
    : ModalDlgController(productID, observer, tarrow::createGuidanceCommand(productID)) {}

TagSettingWndController::~TagSettingWndController() = default;

bool TagSettingWndController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == IDOK) onOK();
        if (LOWORD(wParam) == 1013) onClear();
        return false;
    }
    return ModalDlgController::WindowProc(message, wParam, lParam);
}

bool TagSettingWndController::onInitDialog() {
    Subject* subject = getSubject();
    if (dynamic_cast<TagSettingSubject*>(subject) == nullptr) return false;
    std::unique_ptr<CommandParameter> parameter(
        new CommandParameter(COMMAND_TYPE{m_productID, MenuCommand::AllUpdate, 0}));
    subject->update(parameter.get());
    return true;
}

bool TagSettingWndController::onOK() {
    try {
        if (m_pWnd == nullptr) return false;
        m_pWnd->UpdateData(TRUE);
        auto* subject = dynamic_cast<TagSettingSubject*>(getSubject());
        if (subject == nullptr) return false;
        auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::FilePreviewLabelSave, 0});
        parameter->setParameter("GeneralStr", new TParameter<std::string>(std::string(m_pWnd->m_tagText)));
        for (unsigned int id : subject->getObjectIDList()) {
            parameter->setParameter("RorozObjectID", new TParameter<unsigned int>(id));
        }
        executeCommand(Command::FilePreviewLabelSave, parameter);
        return true;
    } catch (...) {
        return false;
    }
}

bool TagSettingWndController::onClear() {
    try {
        if (m_pWnd == nullptr) return false;
        m_pWnd->m_tagText.Empty();
        m_pWnd->UpdateData(FALSE);
        return true;
    } catch (...) {
        return false;
    }
}
