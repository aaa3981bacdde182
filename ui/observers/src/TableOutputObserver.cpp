#include <tarrow/TableOutputObserver.h>
#include <tarrow/TableOutputSubject.h>
#include <tarrow/TableOutputSubjectFilter.h>

#include "CTableOutputDlg.h"

TableOutputObserver::TableOutputObserver() = default;

TableOutputObserver::~TableOutputObserver() = default;

bool TableOutputObserver::initUpdate() {
    auto* subject = dynamic_cast<TableOutputSubject*>(getSubject());
    auto* dialog = dynamic_cast<CTableOutputDlg*>(getTargetWindow());
    if (subject == nullptr || dialog == nullptr || dialog->m_list.GetSafeHwnd() == nullptr) return false;
    dialog->m_list.ResetContent();
    for (const std::string& name : subject->getControlNames()) {
        const int index = dialog->m_list.AddString(name.c_str());
        if (index >= 0) dialog->m_list.SetCheck(index, 1);
    }
    dialog->m_chkSave.SetCheck(TableOutputSubjectFilter::getFileSaveFlag() ? BST_CHECKED : BST_UNCHECKED);
    return true;
}

bool TableOutputObserver::update(CommandParameter*) { return true; }
