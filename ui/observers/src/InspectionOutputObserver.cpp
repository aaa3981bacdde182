#include <tarrow/InspectionOutputObserver.h>
#include <tarrow/Edition.h>
#include <tarrow/InspectionOutputSubject.h>

#include "CInspectionOutputDlg.h"

namespace {

int box(bool on) { return on ? BST_CHECKED : BST_UNCHECKED; }

}  // namespace

InspectionOutputObserver::InspectionOutputObserver() = default;

InspectionOutputObserver::~InspectionOutputObserver() = default;

bool InspectionOutputObserver::initUpdate() {
    auto* subject = dynamic_cast<InspectionOutputSubject*>(getSubject());
    auto* dialog = dynamic_cast<CInspectionOutputDlg*>(getTargetWindow());
    if (subject == nullptr || dialog == nullptr || dialog->m_chkListAdd.GetSafeHwnd() == nullptr) return false;
    dialog->m_chkListAdd.SetCheck(box(subject->isListAdd()));
    dialog->m_rdoOption1.SetCheck(BST_CHECKED);
    dialog->m_chkTagInfo.SetCheck(box(subject->isTagInfo()));
    dialog->m_chkRedInfo.SetCheck(box(subject->isRedInfo()));
    dialog->m_chkFileSave.SetCheck(box(subject->isFileSave()));
    dialog->enableListChoices();
    if (!tarrow::kClientEdition) subject->setAutoOutput(dialog->isAutoOutput());
    return true;
}

bool InspectionOutputObserver::update(CommandParameter*) { return true; }
