#include <tarrow/HacchuzuReceiver.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>

#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>

#include <memory>

HacchuzuReceiver::HacchuzuReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

HacchuzuReceiver::~HacchuzuReceiver() = default;

bool HacchuzuReceiver::action() {
    auto* bag = new CommandParameter(COMMAND_TYPE{getProductID(), Command::HacchuzuXml, 0});
    std::unique_ptr<ICommand> command(createCommandWithParameter(Command::HacchuzuXml, bag));
    if (command != nullptr) runInProcessCommand(command.get());
    return true;
}
