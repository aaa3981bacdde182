#include <tarrow/CommandFunctions.h>
#include <tarrow/SysSetDetailSubjectFilter.h>
#include <tarrow/SysSetWndControllers.h>

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/RorozNumbers.h>

#include <win32/listbox.h>
#include <win32/modal.h>
#include <win32/prsht.h>
#include <win32/window.h>

#include <exception>
#include <memory>

namespace {

const char* const kSheetCaption = "環境設定";
const char* const kAskSave = "設定情報が変更されています。保存しますか？";
const char* const kAskCaption = "終了確認";
const char* const kUnexpected = "予期せぬエラーが発生しました。";

void startSubject(Subject* subject) { brume::activeManager<ChangeManager>(MANAGER_CHANGE).appendSubject(subject); }

}  // namespace

// ---- the page ------------------------------------------------------------------------------

SysSetDetailWndController::SysSetDetailWndController(unsigned int productID, Observer* observer)
    : DlgController<CSysSetDetailPage>(productID, observer) {
    construct();
}

SysSetDetailWndController::SysSetDetailWndController(unsigned int productID, Observer* observer, VisitorWnd* page)
    : DlgController<CSysSetDetailPage>(productID, observer, page) {
    construct();
}

void SysSetDetailWndController::construct() { m_pGuidanceCommand = tarrow::createGuidanceCommand(m_productID); }

SysSetDetailWndController::~SysSetDetailWndController() = default;

int SysSetDetailWndController::OnCommand(unsigned int, void*) { return 1; }

int SysSetDetailWndController::OnUpdateCmdUI(CCmdUI*) { return 1; }

bool SysSetDetailWndController::showGuidance(UINT, std::string&) { return false; }

bool SysSetDetailWndController::initUpdate() {
    CSysSetDetailPage* page = m_pWnd;
    Subject* subject = getSubject();
    if (page == nullptr || subject == nullptr) return false;
    startSubject(subject);
    if (!subject->initUpdate()) return false;
    page->setModified(CPropertyPageBase::isModuleModified());
    return true;
}

bool SysSetDetailWndController::PreTranslateMessage(MSG* pMsg) {
    CSysSetDetailPage* page = m_pWnd;
    if (pMsg == nullptr || page == nullptr || pMsg->message != WM_KEYDOWN) return false;
    if (pMsg->wParam == VK_DOWN || pMsg->wParam == VK_UP) {
        m_arrowKey = true;
    } else if (pMsg->wParam == VK_SPACE && page->m_checkList.GetSafeHwnd() != nullptr &&
               ::GetFocus() == page->m_checkList.GetSafeHwnd()) {
        onCheckItem();
    }
    return false;
}

bool SysSetDetailWndController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    CSysSetDetailPage* page = m_pWnd;
    if (page == nullptr) return false;
    if (message == WM_COMMAND && HIWORD(wParam) == LBN_SELCHANGE &&
        LOWORD(wParam) == CSysSetDetailPage::IDC_CHECKLIST) {
        onCheckItem();
        return false;
    }
    if (message == WM_NOTIFY && lParam != 0) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == PSN_APPLY) return !onApply();
        if (header->code == PSN_QUERYCANCEL) return !onQueryCancel();
    }
    return DlgController<CSysSetDetailPage>::WindowProc(message, wParam, lParam);
}

bool SysSetDetailWndController::onCheckItem() {
    CSysSetDetailPage* page = m_pWnd;
    if (page == nullptr || page->m_checkList.GetSafeHwnd() == nullptr) return false;
    if (m_arrowKey) {
        // the selection moved by an arrow key
        m_arrowKey = false;
        return true;
    }
    const int index = page->m_checkList.GetCurSel();
    const bool ticked = page->m_checkList.GetCheck(index) == 1;
    try {
        auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::SettingToggled, 0});
        parameter->setParameter("GeneralInt", new TParameter<int>(index));
        parameter->setParameter("Generalbool", new TParameter<bool>(ticked));
        std::unique_ptr<ICommand> command(
            createDefaultCommand(COMMAND_TYPE{m_productID, Command::SettingToggled, 0}, parameter));
        if (!command) {
            delete parameter;
            return false;
        }
        return runInProcessCommand(command.get());
    } catch (const std::exception& e) {
        CommonFunction::errorLogging(std::string(kUnexpected) + e.what());
        return false;
    }
}

bool SysSetDetailWndController::onApply() {
    Subject* subject = getSubject();
    auto* filter = subject != nullptr ? dynamic_cast<SysSetDetailSubjectFilter*>(subject->getFilter()) : nullptr;
    if (filter == nullptr) return false;
    bool saved = false;
    std::string failure;
    try {
        saved = filter->onApply();
        failure = filter->getFailure();
    } catch (const std::exception& e) {
        CommonFunction::errorLogging(std::string(kUnexpected) + e.what());
        failure = kUnexpected;
    }
    if (!saved) {
        HWND owner = m_pWnd != nullptr ? m_pWnd->GetSafeHwnd() : nullptr;
        ::MessageBox(owner, failure.c_str(), kSheetCaption, MB_OK | MB_ICONWARNING);
    }
    return saved;
}

bool SysSetDetailWndController::onQueryCancel() { return m_pParent == nullptr || m_pParent->onQueryCancel(); }

// ---- the sheet -----------------------------------------------------------------------------

SysSetSheetWndController::SysSetSheetWndController(unsigned int productID, Observer* observer)
    : SysSetSheetWndController(productID, observer, new VisitorWnd(kSheetCaption, nullptr, 0)) {}

SysSetSheetWndController::SysSetSheetWndController(unsigned int productID, Observer* observer, VisitorWnd* sheet)
    : DlgController<CSysSetSheet>(productID, observer, sheet) {
    construct();
}

void SysSetSheetWndController::construct() {
    m_pGuidanceCommand = tarrow::createGuidanceCommand(m_productID);
    // a new sheet starts with nothing changed, whatever a sheet before it was left with
    CPropertyPageBase::setModuleModified(false);
}

SysSetSheetWndController::~SysSetSheetWndController() = default;

int SysSetSheetWndController::OnCommand(unsigned int, void*) { return 1; }

int SysSetSheetWndController::OnUpdateCmdUI(CCmdUI*) { return 1; }

bool SysSetSheetWndController::WindowProc(UINT, WPARAM, LPARAM) { return false; }

bool SysSetSheetWndController::showGuidance(UINT, std::string&) { return false; }

bool SysSetSheetWndController::PreTranslateMessage(MSG*) { return false; }

bool SysSetSheetWndController::initUpdate() {
    Subject* subject = getSubject();
    if (subject == nullptr) return false;
    startSubject(subject);
    subject->initUpdate();
    return true;
}

bool SysSetSheetWndController::onQueryCancel() {
    CSysSetSheet* sheet = m_pWnd;
    if (sheet == nullptr) return false;
    auto* page = dynamic_cast<CPropertyPageBase*>(sheet->GetActivePage());
    if (page == nullptr) return false;
    if (!CPropertyPageBase::isModuleModified()) return true;
    switch (::MessageBox(page->GetSafeHwnd(), kAskSave, kAskCaption, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return saveAll();
    case IDNO: return true;
    default: return false;
    }
}

bool SysSetSheetWndController::saveAll() {
    try {
        return m_pDetail != nullptr && m_pDetail->onApply();
    } catch (...) {
        return false;
    }
}
