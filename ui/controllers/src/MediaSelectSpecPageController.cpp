/*
 * Ticks every row of the page's list when button 1074 is clicked, and passes other messages to the
 * base controller. The click reaches onSelectAll through tarrow::guardedWizardStep, and WindowProc
 * answers false on each path.
 */
#include <tarrow/MediaSelectSpecPageController.h>

MediaSelectSpecPageController::MediaSelectSpecPageController(unsigned int productID, Observer* observer)
    : MediaReadPageController<CMediaSelectSpecPage>(productID, observer) {}

MediaSelectSpecPageController::MediaSelectSpecPageController(unsigned int productID, Observer* observer, VisitorWnd* page)
    : MediaReadPageController<CMediaSelectSpecPage>(productID, observer, page) {}

MediaSelectSpecPageController::~MediaSelectSpecPageController() = default;

bool MediaSelectSpecPageController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COMMAND) {
        MediaReadPageController<CMediaSelectSpecPage>::WindowProc(message, wParam, lParam);
        return false;
    }
    // A high word of 0 is BN_CLICKED. IsWindow is tested before GetDlgItem, so a page whose window
    // is gone takes no click.
    if (HIWORD(wParam) == 0 && m_pWnd != nullptr && ::IsWindow(m_pWnd->GetSafeHwnd()) &&
        reinterpret_cast<HWND>(lParam) == ::GetDlgItem(m_pWnd->GetSafeHwnd(), 1074))
        tarrow::guardedWizardStep([this] { onSelectAll(); });
    return false;
}

bool MediaSelectSpecPageController::showGuidance(UINT, std::string&) {
    return true;
}

bool MediaSelectSpecPageController::onSelectAll() {
    // False means only that the page or its list window is missing; an empty list still gives
    // true.
    if (m_pWnd == nullptr || m_pWnd->m_list.GetSafeHwnd() == nullptr) return false;
    for (int line = 0; line < m_pWnd->m_list.GetCount(); ++line) m_pWnd->m_list.SetCheck(line, 1);
    m_pWnd->m_list.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    return true;
}
