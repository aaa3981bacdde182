#include <fennix/ChangeManager.h>
#include <fennix/DefaultCommand.h>

#include <garnox/RorozNumbers.h>

#include <brume/ManagerAccess.h>

DefaultCommand::DefaultReceiver::DefaultReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

DefaultCommand::DefaultReceiver::~DefaultReceiver() = default;

ChangeManager* DefaultCommand::DefaultReceiver::getChangeManager() {
    return &brume::activeManager<ChangeManager>(MANAGER_CHANGE);
}

DefaultCommand::DefaultCommand(COMMAND_TYPE type) : ICommand(type) {}

DefaultCommand::~DefaultCommand() = default;

bool DefaultCommand::setCmdType(COMMAND_TYPE type) {
    m_type = type;
    return true;
}

Reciver* DefaultCommand::createReceiver() {
    return new DefaultReceiver(m_pMement, m_pParameter);
}
