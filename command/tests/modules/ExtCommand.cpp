// Makes a default command named after its number.
#include <fennix/DefaultCommand.h>

#include <win32/module.h>

#include <string>

extern "C" RZ_EXPORT ICommand* createExtentionCommand(unsigned int commandID) {
    auto* command = new DefaultCommand(COMMAND_TYPE{0, commandID, 0});
    command->setName("ext " + std::to_string(commandID));
    return command;
}
