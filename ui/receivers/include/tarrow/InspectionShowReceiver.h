// MenuCommand::InspectionShow: makes the view of "GeneralInt" the active view (a view not made yet leaves the
// active one), then offers the command to every window, the inspection tree rebuilding itself.
#pragma once

#include <fennix/Reciver.h>

class InspectionShowReceiver : public Reciver {
public:
    InspectionShowReceiver(MacroMement* mement, CommandParameter* parameter);
    ~InspectionShowReceiver() override;
    // Always true; a failure is swallowed.
    bool action() override;
};
