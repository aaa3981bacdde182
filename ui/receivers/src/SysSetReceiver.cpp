#include <tarrow/ModalWindow.h>
#include <tarrow/SysSetReceiver.h>
#include <tarrow/WndType.h>

#include "CSysSetSheet.h"

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/CommandParameter.h>
#include <garnox/RorozNumbers.h>

SysSetReceiver::SysSetReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

SysSetReceiver::~SysSetReceiver() = default;

bool SysSetReceiver::action() {
    INT_PTR answer = 0;
    return tarrow::runModalWindow<CSysSetSheet>(WndType::SysSet, answer);
}

unsigned int SysSetReceiver::getProductID() {
    return m_pParameter != nullptr ? m_pParameter->getType().productID : brume::activeProductID();
}

ChangeManager* SysSetReceiver::getChangeManager() { return &brume::activeManager<ChangeManager>(MANAGER_CHANGE); }

SysSetCommand::SysSetCommand(COMMAND_TYPE type) : ICommand(type) {}

SysSetCommand::~SysSetCommand() = default;

Reciver* SysSetCommand::createReceiver() { return new SysSetReceiver(getMement(), getParameter()); }
