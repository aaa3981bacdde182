// AppCommand::AppStart: the start of a run. The medium-reading wizard starts (MenuCommand::MediaRead) with the
// file the shell was given; when it leaves no medium open, the work area used last is reopened
// when it can be.
#pragma once

#include <fennix/Reciver.h>

class SerializeOperator;

class AppStartReceiver : public Reciver {
public:
    AppStartReceiver(MacroMement* mement, CommandParameter* parameter);
    ~AppStartReceiver() override;

    // False when the start could not be sent ("GeneralStr" missing, any exception).
    bool action() override;

    // Reopens the work area named by "ResentWorkArea". False without a message when there is
    // none or its folder is gone; a failed restore is logged, shown and closed.
    virtual bool restoreRecentWorkArea();
    // MenuCommand::MediaRead with "GeneralStr" when the start file is not empty and the start's "GeneralInt".
    virtual void startMediaRead();
    // Command::MediaReadComplete to every window with the work area's properties.
    virtual void notifyWorkAreaRestored();
    // MenuCommand::FileClose: the medium is closed.
    virtual void closeMediaInfo();

protected:
    // The operator that restores the work area; the caller deletes it.
    virtual SerializeOperator* createSerializeOperator();
};
