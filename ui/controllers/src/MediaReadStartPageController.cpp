#include <tarrow/MediaReadStartPageController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/WIZ_PARAM.h>

#include "CMediaReadSheet.h"

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <win32/input.h>

MediaReadStartPageController::MediaReadStartPageController(unsigned int productID, Observer* observer)
    : MediaReadPageController<CMediaReadStartPage>(productID, observer) {}

MediaReadStartPageController::MediaReadStartPageController(unsigned int productID, Observer* observer, VisitorWnd* page)
    : MediaReadPageController<CMediaReadStartPage>(productID, observer, page) {}

MediaReadStartPageController::~MediaReadStartPageController() = default;

bool MediaReadStartPageController::runButton(UINT id) {
    switch (id) {
    case 1047: tarrow::guardedWizardStep([this] { OnMediaCheck(); }); return true;
    case 1044: tarrow::guardedWizardStep([this] { OnMediaRead(); }); return true;
    case 1045: tarrow::guardedWizardStep([this] { OnMediaControlList(); }); return true;
    case 1046: tarrow::guardedWizardStep([this] { OnDrawMaking(); }); return true;
    default: return false;
    }
}

bool MediaReadStartPageController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == 0) {
        runButton(LOWORD(wParam));
        return false;
    }
    if (message == 0x815) {
        tarrow::guardedWizardStep([this] { OnMediaControlList(); });
        return false;
    }
    MediaReadPageController<CMediaReadStartPage>::WindowProc(message, wParam, lParam);
    return false;
}

bool MediaReadStartPageController::PreTranslateMessage(MSG* pMsg) {
    if (pMsg == nullptr || pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_RETURN) return false;
    HWND focus = ::GetFocus();
    if (focus == nullptr || m_pWnd == nullptr || ::GetParent(focus) != m_pWnd->GetSafeHwnd()) return false;
    return runButton(static_cast<UINT>(::GetDlgCtrlID(focus)));
}

bool MediaReadStartPageController::inProcessSetActivePageCommand(unsigned int target, unsigned int source) {
    if (m_pWnd == nullptr || !::IsWindow(m_pWnd->GetSafeHwnd())) return false;
    auto* sheet = dynamic_cast<CMediaReadSheet*>(CWnd::FromHandlePermanent(::GetParent(m_pWnd->GetSafeHwnd())));
    if (sheet == nullptr) return false;
    sheet->SetActivePage(static_cast<int>(target) - 1);
    WIZ_PARAM record;
    record.currentPage = source;
    record.nextPage = target;
    record.sheet = sheet;
    record.page = m_pWnd;
    runDefaultCommand(m_productID, Command::PageActivated, tarrow::wizParameter(m_productID, Command::PageActivated, record));
    return true;
}

void MediaReadStartPageController::OnMediaCheck() {
    if (m_pWnd == nullptr || !::IsWindow(m_pWnd->GetSafeHwnd())) return;
    auto* sheet = dynamic_cast<CMediaReadSheet*>(CWnd::FromHandlePermanent(::GetParent(m_pWnd->GetSafeHwnd())));
    if (sheet == nullptr) return;
    sheet->SetActivePage(1);
    WIZ_PARAM record;
    record.currentPage = 1;
    record.nextPage = 2;
    record.sheet = sheet;
    record.page = m_pWnd;
    CommandParameter* parameter = tarrow::wizParameter(m_productID, Command::PageActivated, record);
    parameter->setParameter("GeneralUint", new TParameter<unsigned int>(1));
    runDefaultCommand(m_productID, Command::PageActivated, parameter);
}

void MediaReadStartPageController::OnMediaRead() {
    inProcessSetActivePageCommand(17, 1);
}

void MediaReadStartPageController::OnMediaControlList() {
    inProcessSetActivePageCommand(9, 1);
}

void MediaReadStartPageController::OnDrawMaking() {
    inProcessSetActivePageCommand(10, 1);
}
