#include <tarrow/MediaSelectCheckPageController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/WIZ_PARAM.h>

#include "CMediaReadSheet.h"

namespace tarrow {

bool openDataCheckSettings(unsigned int productID, CPropertyPage* page) {
    if (page == nullptr || !::IsWindow(page->GetSafeHwnd())) return false;
    auto* sheet = dynamic_cast<CMediaReadSheet*>(CWnd::FromHandlePermanent(::GetParent(page->GetSafeHwnd())));
    if (sheet == nullptr) return false;
    sheet->SetActivePage(4);
    WIZ_PARAM record;
    record.currentPage = 3;
    record.nextPage = 5;
    record.sheet = sheet;
    record.page = page;
    return runDefaultCommand(productID, Command::PageActivated, wizParameter(productID, Command::PageActivated, record));
}

}  // namespace tarrow

MediaSelectCheckPageController::MediaSelectCheckPageController(unsigned int productID, Observer* observer)
    : MediaReadPageController<CMediaSelectCheckPage>(productID, observer) {}

MediaSelectCheckPageController::MediaSelectCheckPageController(unsigned int productID, Observer* observer, VisitorWnd* page)
    : MediaReadPageController<CMediaSelectCheckPage>(productID, observer, page) {}

MediaSelectCheckPageController::~MediaSelectCheckPageController() = default;

int MediaSelectCheckPageController::OnCommand(unsigned int, void*) {
    return 1;
}

int MediaSelectCheckPageController::OnUpdateCmdUI(CCmdUI*) {
    return 1;
}

bool MediaSelectCheckPageController::PreTranslateMessage(MSG*) {
    return false;
}

bool MediaSelectCheckPageController::showGuidance(UINT, std::string& text) {
    text.clear();
    return true;
}

bool MediaSelectCheckPageController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        if (HIWORD(wParam) == BN_CLICKED && m_pWnd != nullptr && reinterpret_cast<HWND>(lParam) != nullptr &&
            reinterpret_cast<HWND>(lParam) == ::GetDlgItem(m_pWnd->GetSafeHwnd(), 1074))
            tarrow::guardedWizardStep([this] { onClickDetail(); });
        return false;
    }
    return MediaReadPageController<CMediaSelectCheckPage>::WindowProc(message, wParam, lParam);
}

void MediaSelectCheckPageController::onClickDetail() {
    tarrow::openDataCheckSettings(m_productID, m_pWnd);
}
