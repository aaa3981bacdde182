#include <tarrow/MediaReadOptionPageController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/MediaReadOptionPageSubject.h>
#include <tarrow/MediaSelectCheckPageController.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

MediaReadOptionPageController::MediaReadOptionPageController(unsigned int productID, Observer* observer)
    : MediaReadPageController<CMediaReadOptionPage>(productID, observer) {}

MediaReadOptionPageController::MediaReadOptionPageController(unsigned int productID, Observer* observer, VisitorWnd* page)
    : MediaReadPageController<CMediaReadOptionPage>(productID, observer, page) {}

MediaReadOptionPageController::~MediaReadOptionPageController() = default;

int MediaReadOptionPageController::OnCommand(unsigned int, void*) {
    return 1;
}

int MediaReadOptionPageController::OnUpdateCmdUI(CCmdUI*) {
    return 1;
}

bool MediaReadOptionPageController::PreTranslateMessage(MSG*) {
    return false;
}

bool MediaReadOptionPageController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && m_pWnd != nullptr && lParam != 0) {
        HWND from = reinterpret_cast<HWND>(lParam);
        auto is = [&](int id) { return from == ::GetDlgItem(m_pWnd->GetSafeHwnd(), id); };
        if (is(1025)) tarrow::guardedWizardStep([this] { onChkDataCheck(); });
        else if (is(1029)) tarrow::guardedWizardStep([this] { onChkCreateDoc(); });
        else if (is(1027)) tarrow::guardedWizardStep([this] { onClickDetail(); });
        else if (is(1018)) tarrow::guardedWizardStep([this] { onCheckCopyHDD(); });
        else if (is(1043)) tarrow::guardedWizardStep([this] { onCheckConvert(); });
    }
    MediaReadPageController<CMediaReadOptionPage>::WindowProc(message, wParam, lParam);
    return false;
}

bool MediaReadOptionPageController::showGuidance(UINT controlID, std::string& text) {
    switch (controlID) {
    case 1018:
    case 1019:
    case 1020:
    case 1025:
    case 1027:
    case 1029:
    case 1043:
        if (!tarrow::pageGuidance(controlID, 138, text)) text.clear();
        break;
    default: text.clear(); break;
    }
    return true;
}

void MediaReadOptionPageController::onChkDataCheck() {
    auto* subject = dynamic_cast<MediaReadOptionPageSubject*>(getSubject());
    if (subject != nullptr && m_pWnd != nullptr) subject->setDataCheckFlg(m_pWnd->IsDlgButtonChecked(1025) == BST_CHECKED);
}

void MediaReadOptionPageController::onChkCreateDoc() {
    auto* subject = dynamic_cast<MediaReadOptionPageSubject*>(getSubject());
    if (subject != nullptr && m_pWnd != nullptr) subject->setCreateDocFlg(m_pWnd->IsDlgButtonChecked(1029) == BST_CHECKED);
}

void MediaReadOptionPageController::onClickDetail() {
    tarrow::openDataCheckSettings(m_productID, m_pWnd);
}

void MediaReadOptionPageController::sendFlag(unsigned int command, bool value) {
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, command, 0});
    parameter->setParameter("Generalbool", new TParameter<bool>(value));
    runDefaultCommand(m_productID, command, parameter);
}

void MediaReadOptionPageController::onCheckCopyHDD() {
    if (m_pWnd != nullptr) sendFlag(Command::HddSaveCheck, m_pWnd->IsDlgButtonChecked(1018) == BST_CHECKED);
}

void MediaReadOptionPageController::onCheckConvert() {
    if (m_pWnd != nullptr) sendFlag(Command::PreviewConvertCheck, m_pWnd->IsDlgButtonChecked(1043) != BST_CHECKED);
}

void MediaReadOptionPageController::inProcessGeneralStrCommand(unsigned int commandType, const std::string& text) {
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, commandType, 0});
    parameter->setParameter("GeneralStr", new TParameter<std::string>(text));
    runDefaultCommand(m_productID, commandType, parameter);
}
