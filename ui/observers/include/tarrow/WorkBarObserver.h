// Writes the work-name subject's text into the work-name bar's caption static.
#pragma once

#include <fennix/Observer.h>

class WorkBarObserver : public Observer {
public:
    WorkBarObserver();
    ~WorkBarObserver() override;

    // The subject's text shown; false when it cannot be.
    bool initUpdate() override;
    // MenuCommand::FileClose and Command::MediaReadComplete show the text again; every other request is taken without doing
    // anything.
    bool update(CommandParameter* parameter) override;
    virtual bool updateWorkName();
};
