// MenuCommand::MediaRead: opens the reading wizard through a new MediaReadReceiver each time.
#pragma once

#include <fennix/ICommand.h>

class MediaReadCommand : public ICommand {
public:
    explicit MediaReadCommand(COMMAND_TYPE type);
    ~MediaReadCommand() override;

protected:
    Reciver* createReceiver() override;
};
