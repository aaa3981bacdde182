// Command Command::ThumbnailSetting: the thumbnail settings dialog (window 58) for the kind of the
// object named ("RorozObjectID"), run modally from Tarrow's resources.
#pragma once

#include <fennix/Reciver.h>

class ChangeManager;

class ThumNailSettingReceiver : public Reciver {
public:
    ThumNailSettingReceiver(MacroMement* mement, CommandParameter* parameter);
    ~ThumNailSettingReceiver() override;
    // False when the window manager gives no such dialog; BrumeException without one.
    bool action() override;

    virtual ChangeManager* getChangeManager();
};
