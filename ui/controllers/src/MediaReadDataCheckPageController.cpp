#include <tarrow/MediaReadDataCheckPageController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/MediaReadCheckPageBaseSubject.h>

#include <fennix/CommandParameter.h>

MediaReadDataCheckPageController::MediaReadDataCheckPageController(unsigned int productID, Observer* observer)
    : MediaReadPageController<CMediaReadSetDataCheck>(productID, observer) {}

MediaReadDataCheckPageController::MediaReadDataCheckPageController(unsigned int productID, Observer* observer,
                                                                   VisitorWnd* page)
    : MediaReadPageController<CMediaReadSetDataCheck>(productID, observer, page) {}

MediaReadDataCheckPageController::~MediaReadDataCheckPageController() = default;

int MediaReadDataCheckPageController::OnCommand(unsigned int, void*) {
    return 1;
}

int MediaReadDataCheckPageController::OnUpdateCmdUI(CCmdUI*) {
    return 1;
}

bool MediaReadDataCheckPageController::PreTranslateMessage(MSG*) {
    return false;
}

bool MediaReadDataCheckPageController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        if (HIWORD(wParam) == 0 && m_pWnd != nullptr && reinterpret_cast<HWND>(lParam) != nullptr &&
            reinterpret_cast<HWND>(lParam) == ::GetDlgItem(m_pWnd->GetSafeHwnd(), 1038))
            tarrow::guardedWizardStep([this] { onSave(); });
        return false;
    }
    return MediaReadPageController<CMediaReadSetDataCheck>::WindowProc(message, wParam, lParam);
}

bool MediaReadDataCheckPageController::showGuidance(UINT controlID, std::string& text) {
    if (controlID == 1038 || controlID == 1040) tarrow::pageGuidance(controlID, 144, text);
    return true;
}

bool MediaReadDataCheckPageController::initUpdate() {
    if (auto* subject = dynamic_cast<MediaReadCheckPageBaseSubject*>(getSubject())) subject->initObserverUpdate();
    return true;
}

bool MediaReadDataCheckPageController::onSave() {
    runDefaultCommand(m_productID, Command::SaveCheckSetting, new CommandParameter(COMMAND_TYPE{m_productID, Command::SaveCheckSetting, 0}));
    return true;
}
