#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/Edition.h>
#include <tarrow/FileCheckListBoxSubject.h>
#include <tarrow/HoverGuidance.h>
#include <tarrow/OutputDialog.h>
#include <tarrow/ReferenceSubject.h>
#include <tarrow/ReferenceWndController.h>
#include <tarrow/WindowRelease.h>
#include <tarrow/WndType.h>

#include "TarrowModule.h"

#include <fennix/CommandParameter.h>
#include <fennix/Subject.h>
#include <fennix/TParameter.h>

#include <mfc/winapp.h>
#include <win32/progress.h>
#include <win32/resource.h>
#include <win32/window.h>

#include <memory>

namespace {

const UINT kNoText = 20032;
const UINT kNoItem = 20035;
const char* const kNothingFound = "検索結果が0件でした。";
const char* const kSearchFailed = "検索に失敗しました。";

std::string loadText(UINT id) {
    char text[512] = {};
    if (LoadString(tarrow::moduleHandle(), id, text, sizeof text) <= 0) return std::string();
    return text;
}

// Only half-width plus signs and blanks: no word to look for.
bool hasNoWord(const std::string& text) { return text.find_first_not_of("+ ") == std::string::npos; }

CWnd* mainWindow() {
    CWinThread* thread = AfxGetThread();
    return thread != nullptr ? thread->GetMainWnd() : nullptr;
}

}  // namespace

ReferenceWndController::ReferenceWndController(unsigned int productID, Observer* observer)
    : ChildWindowsController(productID, observer, tarrow::outputGuidanceCommand(productID)) {}

ReferenceWndController::~ReferenceWndController() {
    deleteListData();
    endThread();
}

int ReferenceWndController::OnCommand(unsigned int commandID, void*) {
    if (commandID != Command::FolderChecksChanged) return 0;
    return onFolderChecked() ? 1 : 0;
}

bool ReferenceWndController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    CReferenceDlg* dialog = m_pWnd;
    if (dialog == nullptr) return false;
    if (message == WM_NOTIFY) return false;
    if (message == WM_USER + 1) {
        onSearchEnd();
        return false;
    }
    if (message == WM_USER + 2) {
        errEndThread();
        return false;
    }
    if (message != WM_COMMAND || lParam == 0) return ModalDlgController::WindowProc(message, wParam, lParam);
    const HWND from = reinterpret_cast<HWND>(lParam);
    const WORD code = HIWORD(wParam);
    auto is = [&](int id) { return from == ::GetDlgItem(dialog->GetSafeHwnd(), id); };
    if (code == EN_CHANGE && is(1030)) {
        onChangeSearchText();
        return false;
    }
    if (code == 40 && is(1107)) {
        onItemChecked();
        return false;
    }
    if (code != BN_CLICKED) return false;
    if (is(1020)) return !onPress_SearchSW();
    const std::pair<int, bool (ReferenceWndController::*)()> clicks[] = {
        {1011, &ReferenceWndController::onPress_FolderSelectAll},
        {1028, &ReferenceWndController::onPress_StringSW},
        {1029, &ReferenceWndController::onPress_FileName},
        {1006, &ReferenceWndController::onPress_Attribute},
        {1007, &ReferenceWndController::onPress_FileContents},
        {1004, &ReferenceWndController::onPress_TagContents},
        {1031, &ReferenceWndController::onPress_InspectSW},
        {1032, &ReferenceWndController::onPress_RedInfoSW},
        {1033, &ReferenceWndController::onPress_TagInfoSW},
        {1114, &ReferenceWndController::onPress_ItemSelectAll},
        {1115, &ReferenceWndController::onPress_ItemClearAll},
        {1097, &ReferenceWndController::onPress_InspectOpt},
        {1098, &ReferenceWndController::onPress_InspectOpt},
        {1103, &ReferenceWndController::onPress_TagOpt},
        {1104, &ReferenceWndController::onPress_TagOpt},
        {1101, &ReferenceWndController::onPress_RedOpt},
        {1102, &ReferenceWndController::onPress_RedOpt},
    };
    for (const auto& click : clicks) {
        if (is(click.first)) {
            (this->*click.second)();
            break;
        }
    }
    return false;
}

bool ReferenceWndController::showGuidance(UINT controlID, std::string& text) {
    static const UINT kControls[] = {2,    1004, 1006, 1007, 1011, 1020, 1028, 1029, 1030, 1031, 1032,
                                     1033, 1037, 1097, 1098, 1101, 1102, 1103, 1104, 1107, 1114, 1115};
    for (UINT id : kControls) {
        if (id != controlID) continue;
        std::string found;
        if (tarrow::dialogGuidanceText(std::to_string(controlID), "137", found)) text = found;
        return true;
    }
    // the client edition answers for every control, leaving the text of one it does not know
    return tarrow::kClientEdition;
}

bool ReferenceWndController::initUpdate() {
    Subject* list = getWindowType(1).mvc.subject;
    Subject* subject = getSubject();
    if (list == nullptr || subject == nullptr || !list->initUpdate()) return false;
    return subject->initUpdate();
}

bool ReferenceWndController::sendChange(unsigned int id, int checkBox, bool addressed) {
    Subject* subject = getSubject();
    if (subject == nullptr || m_pWnd == nullptr) return false;
    std::unique_ptr<CommandParameter> parameter(new CommandParameter(COMMAND_TYPE{m_productID, id, 0}));
    if (checkBox != 0) parameter->setParameter("Generalbool", new TParameter<bool>(m_pWnd->isButtonChecked(checkBox)));
    if (addressed) {
        parameter->setParameter("WndType", new TParameter<unsigned int>(WndType::Reference));
        parameter->setParameter("WndKey", new TParameter<unsigned int>(0));
    }
    subject->update(parameter.get());
    return true;
}

bool ReferenceWndController::onPress_StringSW() { return sendChange(Command::ReferenceStringSearch, 1028); }
bool ReferenceWndController::onPress_FileName() { return sendChange(Command::ReferenceFileName, 0); }
bool ReferenceWndController::onPress_Attribute() { return sendChange(Command::ReferenceAttribute, 0); }
bool ReferenceWndController::onPress_FileContents() { return sendChange(Command::ReferenceFileContents, 0); }
bool ReferenceWndController::onPress_TagContents() { return sendChange(Command::ReferenceTagContents, 0); }
bool ReferenceWndController::onPress_InspectSW() { return sendChange(Command::ReferenceInspectedTarget, 1031); }
bool ReferenceWndController::onPress_RedInfoSW() { return sendChange(Command::ReferenceRedPenTarget, 1032); }
bool ReferenceWndController::onPress_TagInfoSW() { return sendChange(Command::ReferenceTagTarget, 1033); }
bool ReferenceWndController::onPress_ItemSelectAll() { return sendChange(Command::ConvertStarted, 0, true); }
bool ReferenceWndController::onPress_ItemClearAll() { return sendChange(Command::ConvertFinished, 0, true); }
bool ReferenceWndController::onItemChecked() { return sendChange(Command::FileConverted, 0, true); }
bool ReferenceWndController::onPress_InspectOpt() { return sendChange(Command::ReferenceInspectedChecked, 1097); }
bool ReferenceWndController::onPress_TagOpt() { return sendChange(Command::ReferenceTagSet, 1103); }
bool ReferenceWndController::onPress_RedOpt() { return sendChange(Command::ConvertStop, 1101, true); }

bool ReferenceWndController::onChangeSearchText() {
    Subject* subject = getSubject();
    if (subject == nullptr || m_pWnd == nullptr) return false;
    CString text;
    m_pWnd->GetDlgItemText(1030, text);
    std::unique_ptr<CommandParameter> parameter(
        new CommandParameter(COMMAND_TYPE{m_productID, Command::ReferenceSearchText, 0}));
    parameter->setParameter("GeneralStr", new TParameter<std::string>(std::string(text)));
    subject->update(parameter.get());
    return true;
}

bool ReferenceWndController::onPress_FolderSelectAll() {
    CWnd* main = mainWindow();
    if (main == nullptr || main->GetSafeHwnd() == nullptr) return false;
    std::unique_ptr<CommandParameter> parameter(
        new CommandParameter(COMMAND_TYPE{m_productID, Command::CheckAllItems, 0}));
    return ::SendMessage(main->GetSafeHwnd(), WM_USER, Command::CheckAllItems,
                         reinterpret_cast<LPARAM>(parameter.get())) != 0;
}

bool ReferenceWndController::onFolderChecked() {
    auto* list = dynamic_cast<FileCheckListBoxSubject*>(getWindowType(1).mvc.subject);
    auto* subject = dynamic_cast<ReferenceSubject*>(getSubject());
    if (list == nullptr || subject == nullptr) return false;
    subject->folderIDs() = list->getCheckList();
    std::unique_ptr<CommandParameter> parameter(
        new CommandParameter(COMMAND_TYPE{m_productID, Command::FolderChecksChanged, 0}));
    subject->update(parameter.get());
    return true;
}

bool ReferenceWndController::onPress_SearchSW() {
    auto* subject = dynamic_cast<ReferenceSubject*>(getSubject());
    if (subject == nullptr || m_pWnd == nullptr) return false;
    const Reference_String& string = subject->referenceString();
    if (string.m_enabled) {
        if (string.m_text.empty() || hasNoWord(string.m_text)) {
            AfxMessageBox(loadText(kNoText).c_str(), MB_OK);
            return false;
        }
        if (string.m_target == Reference_String::CHR_XMLDATA && subject->checkedItems().empty()) {
            AfxMessageBox(loadText(kNoItem).c_str(), MB_OK);
            return false;
        }
    }
    if (beginThread()) {
        m_pWnd->m_searchEnabled = false;
        m_pWnd->updateSearchButton();
        m_pWnd->storeSearchConditions();
    }
    return true;
}

bool ReferenceWndController::setSearchCondition() {
    auto* subject = dynamic_cast<ReferenceSubject*>(getSubject());
    if (subject == nullptr || m_operator == nullptr) return false;
    m_operator->SetObjectIDs(subject->folderIDs());
    m_operator->setCharSw(subject->referenceString().m_enabled);
    m_operator->setCharTarg(subject->referenceString().m_target);
    m_operator->setChar(subject->referenceString().m_text);
    m_operator->setInspectOpt(subject->m_inspectedTarget);
    m_operator->setInspectOptChk(subject->m_inspectedChecked);
    m_operator->setRedOpt(subject->m_redPenTarget);
    m_operator->setRedOptChk(subject->m_redPenSet);
    m_operator->setTagOpt(subject->m_tagTarget);
    m_operator->setTagOptChk(subject->m_tagSet);
    m_operator->m_xmlElements.clear();
    for (const ReferenceSubject::NAMED_ID& item : subject->checkedItems()) {
        m_operator->m_xmlElements.emplace_back(item.first, static_cast<int>(item.second));
    }
    return true;
}

bool ReferenceWndController::beginThread() {
    endThread();
    std::unique_ptr<SearchOperator> search(new SearchOperator);
    m_operator = search.get();
    setSearchCondition();
    if (!m_worker.start(std::move(search), static_cast<int (SearchOperator::*)(IThread*)>(&SearchOperator::action),
                        this, &ReferenceWndController::onSearch)) {
        m_operator = nullptr;
        return false;
    }
    return true;
}

bool ReferenceWndController::endThread() {
    // the operator lives with its worker: forgotten with it
    m_worker.end();
    m_operator = nullptr;
    return true;
}

int ReferenceWndController::onSearch(int position, int range, unsigned int state, void*) {
    CReferenceDlg* dialog = m_pWnd;
    if (dialog != nullptr) {
        tarrow::reportOutputRun(dialog->GetSafeHwnd(), dialog->m_progress.GetSafeHwnd(), position, range, state, false);
    }
    return 1;
}

bool ReferenceWndController::onSearchEnd() {
    if (m_pWnd == nullptr) return false;
    m_worker.setFinished();
    m_pWnd->m_resultIds = m_operator != nullptr ? m_operator->getResultObjIDs() : std::list<unsigned int>();
    if (!m_pWnd->m_resultIds.empty()) {
        m_pWnd->EndDialog(IDOK);
        return true;
    }
    AfxMessageBox(kNothingFound, MB_OK | MB_ICONWARNING);
    m_pWnd->m_searchEnabled = true;
    m_pWnd->m_progress.SetPos(0);
    m_pWnd->updateSearchButton();
    return true;
}

bool ReferenceWndController::errEndThread() {
    m_worker.setFinished();
    AfxMessageBox(kSearchFailed, MB_OK | MB_ICONWARNING);
    return true;
}
