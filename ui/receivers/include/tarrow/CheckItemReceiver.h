// Command Command::CheckItem: an object's inspected mark set ("Generalbool" true) or cleared, then offered to
// every window that shows the object (the change manager, as every receiver ends).
#pragma once

#include <fennix/Reciver.h>

class CheckItemReceiver : public Reciver {
public:
    CheckItemReceiver(MacroMement* mement, CommandParameter* parameter);
    ~CheckItemReceiver() override;
    // False, changing nothing and telling no window, without "Generalbool" or "RorozObjectID", for
    // an unknown object or one without inspection information, or when a manager is missing.
    bool action() override;
};
