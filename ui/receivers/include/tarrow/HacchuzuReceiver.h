// Command::Hacchuzu: runs Command::HacchuzuXml with an empty parameter and answers true whatever it
// answered (without "CWnd" that run fails cleanly).
#pragma once

#include <fennix/Reciver.h>

class HacchuzuReceiver : public Reciver {
public:
    HacchuzuReceiver(MacroMement* mement, CommandParameter* parameter);
    ~HacchuzuReceiver() override;
    bool action() override;
};
