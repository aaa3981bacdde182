#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/FileCheckListBoxController.h>
#include <tarrow/FileCheckListBoxObserver.h>

#include <fennix/CommandParameter.h>
#include <fennix/Subject.h>
#include <fennix/TParameter.h>

#include <mfc/winapp.h>
#include <win32/input.h>
#include <win32/window.h>

#include <memory>

FileCheckListBoxController::FileCheckListBoxController(unsigned int productID, FileCheckListBoxObserver* observer)
    : WndController<CFileCheckListBox>(productID, observer) {}

FileCheckListBoxController::~FileCheckListBoxController() = default;

int FileCheckListBoxController::OnCommand(unsigned int commandID, void*) {
    if (commandID != Command::CheckAllItems) return 0;
    return onSelectAll() ? 1 : 0;
}

int FileCheckListBoxController::OnUpdateCmdUI(CCmdUI*) { return 1; }

bool FileCheckListBoxController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == LBN_SELCHANGE && m_pWnd != nullptr &&
        reinterpret_cast<HWND>(lParam) == m_pWnd->GetSafeHwnd()) {
        onCheckChange();
    }
    return false;
}

bool FileCheckListBoxController::showGuidance(UINT, std::string&) { return false; }

bool FileCheckListBoxController::PreTranslateMessage(MSG* pMsg) {
    if (pMsg == nullptr || pMsg->message != WM_KEYDOWN) return false;
    if (pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN) {
        m_keyMoved = true;
    } else if (pMsg->wParam == VK_SPACE) {
        onCheckChange();
    }
    return false;
}

bool FileCheckListBoxController::onCheckChange() {
    if (m_keyMoved) {
        m_keyMoved = false;
        return true;
    }
    if (m_pWnd == nullptr) return false;
    const int index = m_pWnd->GetCurSel();
    if (index < 0) return false;
    Subject* subject = getSubject();
    if (subject != nullptr) {
        std::unique_ptr<CommandParameter> parameter(
            new CommandParameter(COMMAND_TYPE{m_productID, Command::CheckChange, 0}));
        parameter->setParameter("Generalbool", new TParameter<bool>(m_pWnd->GetCheck(index) != 1));
        parameter->setParameter("GeneralDWORD", new ULongParameter(static_cast<DWORD>(m_pWnd->GetItemData(index))));
        parameter->setParameter("GeneralInt", new TParameter<int>(index));
        subject->update(parameter.get());
    }
    CWinThread* thread = AfxGetThread();
    CWnd* main = thread != nullptr ? thread->GetMainWnd() : nullptr;
    if (main != nullptr && main->GetSafeHwnd() != nullptr) {
        std::unique_ptr<CommandParameter> changed(
            new CommandParameter(COMMAND_TYPE{m_productID, Command::FolderChecksChanged, 0}));
        ::SendMessage(main->GetSafeHwnd(), WM_USER, Command::FolderChecksChanged,
                      reinterpret_cast<LPARAM>(changed.get()));
    }
    return true;
}

bool FileCheckListBoxController::onSelectAll() {
    if (m_pWnd == nullptr) return false;
    std::unique_ptr<CommandParameter> parameter(
        new CommandParameter(COMMAND_TYPE{m_productID, Command::CheckAllItems, 0}));
    for (int i = 0; i < m_pWnd->GetCount(); ++i) {
        parameter->setParameter("RorozObjectID",
                                new TParameter<unsigned int>(static_cast<unsigned int>(m_pWnd->GetItemData(i))));
    }
    Subject* subject = getSubject();
    if (subject != nullptr) subject->update(parameter.get());
    return true;
}
