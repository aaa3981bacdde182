#include <tarrow/DmFinishPageController.h>

#include <tarrow/DmFinishPageSubject.h>

DmFinishPageController::DmFinishPageController(unsigned int productID, Observer* observer)
    : MediaReadPageController<CDmFinishPage>(productID, observer) {}

DmFinishPageController::~DmFinishPageController() = default;

bool DmFinishPageController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == 0 && LOWORD(wParam) == CDmFinishPage::IDC_SAVE_TNX) {
        tarrow::guardedWizardStep([this] { onSaveCheck(); });
        return false;
    }
    MediaReadPageController<CDmFinishPage>::WindowProc(message, wParam, lParam);
    return false;
}

bool DmFinishPageController::showGuidance(UINT controlID, std::string& text) {
    if (controlID != CDmFinishPage::IDC_SAVE_TNX) return true;
    std::string found;
    if (tarrow::pageGuidance(controlID, CDmFinishPage::IDD, found)) text = found;
    return true;
}

bool DmFinishPageController::onSaveCheck() {
    auto* subject = dynamic_cast<DmFinishPageSubject*>(getSubject());
    if (subject == nullptr || m_pWnd == nullptr || m_pWnd->GetSafeHwnd() == nullptr) return false;
    subject->setSaveTNX(m_pWnd->IsDlgButtonChecked(CDmFinishPage::IDC_SAVE_TNX) == BST_CHECKED);
    return true;
}
