// The thumbnail settings dialog's observer: on the refresh (MenuCommand::AllUpdate) it fills the dialog from the
// subject; after ">>" or "<<" it rewrites the grid of the shown items; on OK it saves them: the
// kind's records of the rule pack's thumbnail master replaced (those of other kinds kept) and
// the chosen size marked "default" in the common master's "表示設定", then the file lists told
// (Command::ThumbnailSettingChanged). A failed save is logged with the master's path.
#pragma once

#include <fennix/Observer.h>

class ThumNailSettingObserver : public Observer {
public:
    ThumNailSettingObserver();
    ~ThumNailSettingObserver() override;

    bool initUpdate() override;
    bool update(CommandParameter* parameter) override;
    virtual unsigned int getType();
    virtual void destroyWindow();
    virtual bool refreshChosenItems();
    virtual bool showSettings(CommandParameter* parameter);
    // BrumeException without the rules factory.
    virtual bool saveSettings();
};
