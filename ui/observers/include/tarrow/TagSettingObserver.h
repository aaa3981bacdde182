// The tag dialog's observer: on the refresh (MenuCommand::AllUpdate) it shows what is labelled (one file: its
// name and its current label; several: their number and an empty text); on a saved label
// (Command::FilePreviewLabelSave) it gives the text to every chosen file that has inspection
// information.
#pragma once

#include <fennix/Observer.h>

class TagSettingObserver : public Observer {
public:
    TagSettingObserver();
    ~TagSettingObserver() override;

    bool initUpdate() override;
    bool update(CommandParameter* parameter) override;
    virtual unsigned int getType();
    // False for one file without inspection information. BrumeException without the object
    // manager.
    virtual bool showTagSetting(CommandParameter* parameter);
    virtual bool saveTagText(CommandParameter* parameter);
    virtual void destroyWindow();
};
