// Fails to make its command.
#include <stdexcept>

class ICommand;

extern "C" __attribute__((visibility("default"))) ICommand* createExtentionCommand(unsigned int) {
    throw std::runtime_error("no command");
}
