// Command::HacchuzuXml: the order-drawing register editor (window 59) run modally over the wizard sheet
// given as "CWnd"; its step result comes back as "GeneralInt" (0 cancel, 1 back, 2 next, 1000,
// 2000, 4000, 5000 a step jump).
#pragma once

#include <fennix/Reciver.h>

class ChangeManager;

class HacchuzuXmlReceiver : public Reciver {
public:
    HacchuzuXmlReceiver(MacroMement* mement, CommandParameter* parameter);
    ~HacchuzuXmlReceiver() override;
    // False, nothing shown, without "CWnd" or when window 59 is no register editor;
    // BrumeException without a window manager.
    bool action() override;
    // Manager 103; BrumeException when missing.
    virtual ChangeManager& getChangeManager();
};
