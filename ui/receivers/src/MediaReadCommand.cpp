#include <tarrow/MediaReadCommand.h>
#include <tarrow/MediaReadReceiver.h>

MediaReadCommand::MediaReadCommand(COMMAND_TYPE type) : ICommand(type) {}

MediaReadCommand::~MediaReadCommand() = default;

Reciver* MediaReadCommand::createReceiver() {
    return new MediaReadReceiver(getMement(), getParameter());
}
