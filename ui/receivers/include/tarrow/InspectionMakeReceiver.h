// MenuCommand::InspectionMake: the inspection-document dialog (window 53) run modally from Tarrow's resources;
// unless it was cancelled, the user interface is refreshed (MenuCommand::AllUpdate) and the receiver's own bag
// goes to the change manager. An exception out of the dialog's modal loop is logged and counts
// as an end other than cancel.
#pragma once

#include <fennix/Reciver.h>

class InspectionMakeReceiver : public Reciver {
public:
    InspectionMakeReceiver(MacroMement* mement, CommandParameter* parameter);
    ~InspectionMakeReceiver() override;
    // False when the window manager gives no such dialog; BrumeException without one.
    bool action() override;
};
