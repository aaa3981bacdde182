#include <tarrow/TableOutputObserver.h>
#include <tarrow/TableOutputSubject.h>
#include <tarrow/TableOutputSubjectFilter.h>

#include "CTableOutputDlg.h"

TableOutputObserver::TableOutputObserver() = default;

TableOutputObserver::~TableOutputObserver() = default;

bool TableOutputObserver::initUpdate() {
    auto* subject = dynamic_cast<TableOutputSubject*>(getSubject());
    auto* dialog = dynamic_cast<CTableOutputDlg*>(getTargetWindow());
    CFileCheckListBox* list = dialog != nullptr ? dialog->m_fileList : nullptr;
    if (subject == nullptr || list == nullptr || list->GetSafeHwnd() == nullptr) return false;
    list->ResetContent();
    // each entry its own key in the list's model: a name may be offered twice
    DWORD key = 0;
    for (const std::string& name : subject->getControlNames()) {
        const int index = list->AddString(name.c_str());
        if (index >= 0) list->SetItemData(index, ++key);
    }
    dialog->checkAllFiles();
    dialog->m_chkSave.SetCheck(TableOutputSubjectFilter::getFileSaveFlag() ? BST_CHECKED : BST_UNCHECKED);
    return true;
}

bool TableOutputObserver::update(CommandParameter*) { return true; }
