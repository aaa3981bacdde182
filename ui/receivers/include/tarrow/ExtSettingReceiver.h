// MenuCommand::ExtSetting: the extension settings dialog (window 52) run modally and handed back. When its
// model cannot be made (the application master missing), a message names the file and no dialog
// opens.
#pragma once

#include <fennix/Reciver.h>

class ExtSettingReceiver : public Reciver {
public:
    ExtSettingReceiver(MacroMement* mement, CommandParameter* parameter);
    ~ExtSettingReceiver() override;
    // False when no dialog could be had; BrumeException without a window manager.
    bool action() override;
};
