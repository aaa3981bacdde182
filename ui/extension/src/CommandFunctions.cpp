#include <tarrow/CommandFunctions.h>

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/CommandUtils.h>
#include <fennix/DefaultCommand.h>
#include <garnox/RorozNumbers.h>

#include <memory>

ICommand* createCommandWithParameter(unsigned int id, CommandParameter* parameter) {
    ICommand* command = brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY).createCommand(id);
    if (command != nullptr) command->setParameter(parameter);
    return command;
}

ICommand* createDefaultCommand(COMMAND_TYPE type, CommandParameter* parameter) {
    ICommand* command = brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY).createCommand(0x8000);
    if (command == nullptr) return nullptr;
    auto* defaultCommand = dynamic_cast<DefaultCommand*>(command);
    if (defaultCommand == nullptr) {
        // a number 0x8000 that is not the default command cannot carry the type
        delete command;
        return nullptr;
    }
    defaultCommand->setCmdType(type);
    defaultCommand->setParameter(parameter);
    return defaultCommand;
}

bool runInProcessCommand(ICommand* command) {
    if (command == nullptr) return false;
    return brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY).inProcessCommand(command);
}

bool runDefaultCommand(unsigned int productID, unsigned int id, CommandParameter* parameter) {
    std::unique_ptr<CommandParameter> owned(parameter);
    std::unique_ptr<ICommand> command(createDefaultCommand(COMMAND_TYPE{productID, id, 0}, parameter));
    if (command == nullptr) return false;
    owned.release();
    return runInProcessCommand(command.get());
}

bool executeCommand(unsigned int id, CommandParameter* parameter) {
    std::unique_ptr<CommandParameter> unattached(parameter);
    std::unique_ptr<ICommand> command(createCommandWithParameter(id, parameter));
    if (!command) return false;
    unattached.release();  // the command owns it now
    return runInProcessCommand(command.get());
}
