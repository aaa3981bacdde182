// MenuCommand::SchemaMst: the management-item settings dialog (window 51) run modally and handed back.
// When its model cannot be made, a message tells why and no dialog opens.
#pragma once

#include <fennix/Reciver.h>

class SchemaMstReceiver : public Reciver {
public:
    SchemaMstReceiver(MacroMement* mement, CommandParameter* parameter);
    ~SchemaMstReceiver() override;
    // False when no dialog could be had; BrumeException without a window manager.
    bool action() override;
};
