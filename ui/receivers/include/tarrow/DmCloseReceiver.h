// Ending a piece of ordering-documents work (Command::DmClose): the discarded-drawing mark (role
// 0x100000) taken off every object of the Dm tree, the Dm work folder destroyed unless the work
// area keeps it (its TNX save flag), the Dm work area, rule packs, logging, tree and objects
// reinitialised, and every page of the wizard reset (Command::DmPagesReset). A manager that is
// missing is logged at 400 with its number and the other steps still run. Always true; it runs
// only once no worker of the reading or making commands is left.
#pragma once

#include <fennix/Reciver.h>

class DmCloseReceiver : public Reciver {
public:
    DmCloseReceiver(MacroMement* mement, CommandParameter* parameter);
    ~DmCloseReceiver() override;
    bool action() override;
};
