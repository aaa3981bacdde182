#include <tarrow/Command.h>
#include <tarrow/FileCheckListBoxObserver.h>
#include <tarrow/FileCheckListBoxSubject.h>

#include "CFileCheckListBox.h"

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>

#include <mfc/winapp.h>
#include <win32/window.h>

#include <memory>

namespace {

// Tells the window that owns the list that its ticks changed.
void tellChecksChanged(unsigned int productID) {
    CWinThread* thread = AfxGetThread();
    CWnd* main = thread != nullptr ? thread->GetMainWnd() : nullptr;
    if (main == nullptr || main->GetSafeHwnd() == nullptr) return;
    std::unique_ptr<CommandParameter> parameter(
        new CommandParameter(COMMAND_TYPE{productID, Command::FolderChecksChanged, 0}));
    ::SendMessage(main->GetSafeHwnd(), WM_USER, Command::FolderChecksChanged,
                  reinterpret_cast<LPARAM>(parameter.get()));
}

}  // namespace

FileCheckListBoxObserver::FileCheckListBoxObserver() = default;

FileCheckListBoxObserver::~FileCheckListBoxObserver() = default;

bool FileCheckListBoxObserver::initUpdate() { return dynamic_cast<CFileCheckListBox*>(getTargetWindow()) != nullptr; }

bool FileCheckListBoxObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::CheckChange: return updateItemCheck();
    case Command::CheckAllItems: return checkAllItems();
    default: return false;
    }
}

unsigned int FileCheckListBoxObserver::getType() { return 0; }

void FileCheckListBoxObserver::destroyWindow() {
    CWnd* window = getTargetWindow();
    setTargetWindow(nullptr);
    delete window;
}

bool FileCheckListBoxObserver::initItems() {
    auto* list = dynamic_cast<CFileCheckListBox*>(getTargetWindow());
    if (list == nullptr) return false;
    try {
        HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
        TreeNode* root = hierarchy.getRoot();
        for (TreeNode* node = root != nullptr ? root->getFirstChild() : nullptr; node != nullptr;
             node = node->getNextSibling()) {
            IRoroz* object = node->getReference();
            if (object == nullptr || !object->hasRole(ROLE_REGURATIONFOLDER)) continue;
            const int index = list->AddString(object->getName().c_str());
            if (index >= 0) list->SetItemData(index, object->getID());
        }
    } catch (...) {
        // a list without folders: nothing to search or output
    }
    return true;
}

bool FileCheckListBoxObserver::checkAllItems() {
    auto* list = dynamic_cast<CFileCheckListBox*>(getTargetWindow());
    if (list == nullptr) return false;
    list->checkAll();
    Subject* subject = getSubject();
    tellChecksChanged(subject != nullptr ? subject->getProductID() : 0);
    return true;
}

bool FileCheckListBoxObserver::updateItemCheck() {
    auto* list = dynamic_cast<CFileCheckListBox*>(getTargetWindow());
    auto* subject = dynamic_cast<FileCheckListBoxSubject*>(getSubject());
    if (list == nullptr || subject == nullptr) return false;
    if (subject->getChangedIndex() != -1)
        list->SetCheck(subject->getChangedIndex(), subject->getChangedCheck() ? 1 : 0);
    return true;
}
