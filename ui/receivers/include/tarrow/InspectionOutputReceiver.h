// MenuCommand::InspectionOutput: the inspection-result list dialog (window 56) from Tarrow's resources. Its
// "Generalbool" sets whether the list of results is added; "GeneralStr" "出力" runs it hidden, the
// output starting at once. The dialog's answer is not used.
#pragma once

#include <fennix/Reciver.h>

class ChangeManager;

class InspectionOutputReceiver : public Reciver {
public:
    InspectionOutputReceiver(MacroMement* mement, CommandParameter* parameter);
    ~InspectionOutputReceiver() override;
    // False when the window manager gives no such dialog; BrumeException without one.
    bool action() override;

    virtual ChangeManager* getChangeManager();
};
