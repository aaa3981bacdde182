// Writes the slide bar subject's guidance text into the bar's guidance box.
#pragma once

#include <fennix/Observer.h>

class MainSlideBarObserver : public Observer {
public:
    MainSlideBarObserver();
    ~MainSlideBarObserver() override;

    // The subject's text shown; always true.
    bool initUpdate() override;
    // Command::Guidance shows the text again; false for a null bag and anything else.
    bool update(CommandParameter* parameter) override;
    virtual bool updateGuidance();
};
