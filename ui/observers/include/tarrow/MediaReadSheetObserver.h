// The wizard sheet's observer: when the sheet starts, it opens on the page the wizard was asked
// for (its start page index).
#pragma once

#include <fennix/Observer.h>

class MediaReadSheetObserver : public Observer {
public:
    MediaReadSheetObserver();
    ~MediaReadSheetObserver() override;

    // Activates the sheet's start page; true.
    bool initUpdate() override;
    // True for every command.
    bool update(CommandParameter* parameter) override;
    virtual unsigned int getType();
    // Deletes the target window.
    virtual void destroyWindow();
};
