#include <tarrow/MediaReadYSelectPageController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/MediaReadYSelectPageSubject.h>

#include <fennix/CommandParameter.h>

MediaReadYSelectPageController::MediaReadYSelectPageController(unsigned int productID, Observer* observer)
    : MediaReadPageController<CMediaReadYSelectPage>(productID, observer) {}

MediaReadYSelectPageController::MediaReadYSelectPageController(unsigned int productID, Observer* observer, VisitorWnd* page)
    : MediaReadPageController<CMediaReadYSelectPage>(productID, observer, page) {}

MediaReadYSelectPageController::~MediaReadYSelectPageController() = default;

bool MediaReadYSelectPageController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COMMAND) {
        MediaReadPageController<CMediaReadYSelectPage>::WindowProc(message, wParam, lParam);
        return false;
    }
    if (m_pWnd == nullptr || !::IsWindow(m_pWnd->GetSafeHwnd())) return false;
    HWND from = reinterpret_cast<HWND>(lParam);
    if (HIWORD(wParam) == LBN_SELCHANGE && from == ::GetDlgItem(m_pWnd->GetSafeHwnd(), 1032)) {
        tarrow::guardedWizardStep([this] { onSpecCheckChange(); });
    } else if (HIWORD(wParam) == 0 && from == ::GetDlgItem(m_pWnd->GetSafeHwnd(), 1033)) {
        tarrow::guardedWizardStep([this] { onSaveSetting(); });
    }
    return false;
}

bool MediaReadYSelectPageController::onSpecCheckChange() {
    auto* subject = dynamic_cast<MediaReadYSelectPageSubject*>(getSubject());
    if (subject == nullptr || m_pWnd == nullptr || m_pWnd->m_list.GetSafeHwnd() == nullptr) return false;
    m_pWnd->checkSelectedOnly();
    // line i shows the i-th entry; entries keep their candidates' positions
    int line = 0;
    for (auto& entry : subject->m_mapSpecEntry) {
        if (line >= m_pWnd->m_list.GetCount()) break;
        entry.second.first = m_pWnd->m_list.GetCheck(line) != 0;
        ++line;
    }
    return true;
}

bool MediaReadYSelectPageController::onSaveSetting() {
    runDefaultCommand(m_productID, Command::SaveSpecSelection, new CommandParameter(COMMAND_TYPE{m_productID, Command::SaveSpecSelection, 0}));
    return true;
}

bool MediaReadYSelectPageController::showGuidance(UINT controlID, std::string& text) {
    if (controlID == 1032 || controlID == 1033) {
        std::string found;
        if (tarrow::pageGuidance(controlID, CMediaReadYSelectPage::IDD, found)) text = found;
    }
    return true;
}
