#include <tarrow/ModalWindow.h>
#include <tarrow/TableOutputReceiver.h>

#include "CTableOutputDlg.h"

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <garnox/RorozNumbers.h>

namespace {

const unsigned int kCatalogueWindow = 55;

}  // namespace

TableOutputReceiver::TableOutputReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

TableOutputReceiver::~TableOutputReceiver() = default;

bool TableOutputReceiver::action() {
    INT_PTR answer = 0;
    return tarrow::runModalWindow<CTableOutputDlg>(kCatalogueWindow, answer);
}

ChangeManager* TableOutputReceiver::getChangeManager() {
    return &brume::activeManager<ChangeManager>(MANAGER_CHANGE);
}
