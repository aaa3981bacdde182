#include <tarrow/CommandFunctions.h>
#include <tarrow/ModalWindow.h>
#include <tarrow/ReferenceCondition.h>
#include <tarrow/ReferenceReceiver.h>
#include <tarrow/ViewSwitch.h>
#include <tarrow/WndType.h>

#include "CReferenceDlg.h"

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewHierarchy.h>

ReferenceReceiver::ReferenceReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

ReferenceReceiver::~ReferenceReceiver() = default;

bool ReferenceReceiver::action() {
    tarrow::ResourceHandleGuard resources;
    tarrow::ShownWindow<CReferenceDlg> shown(brume::activeManager<WindowManager>(MANAGER_WINDOW), WndType::Reference);
    CReferenceDlg* dialog = shown.get();
    if (dialog == nullptr) return false;
    dialog->setCondition(getTParameter<ReferenceCondition*>(m_pParameter, "GeneralUint")->getValue());
    if (dialog->DoModal() == IDOK) {
        const unsigned int product = getProductID();
        tarrow::switchInspectionView(product, ViewHierarchy::SEARCH_VIEW);
        showSearchResult(dialog->m_resultIds);
    }
    return true;
}

ChangeManager* ReferenceReceiver::getChangeManager() { return &brume::activeManager<ChangeManager>(MANAGER_CHANGE); }

bool ReferenceReceiver::showSearchResult(std::list<unsigned int> ids) {
    auto* parameter = new CommandParameter(COMMAND_TYPE{getProductID(), Command::SearchView, 0});
    for (unsigned int id : ids) parameter->setParameter("RorozObjectID", new TParameter<unsigned int>(id));
    return executeCommand(Command::SearchView, parameter);
}
