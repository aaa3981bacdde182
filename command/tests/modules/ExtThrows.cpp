// Fails to make its command.
#include <win32/module.h>

#include <stdexcept>

class ICommand;

extern "C" RZ_EXPORT ICommand* createExtentionCommand(unsigned int) {
    throw std::runtime_error("no command");
}
