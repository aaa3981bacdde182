// Command Command::RedInfoUpdate: the red-pen mark of a delivered object ("RorozObjectID") set or cleared
// ("Generalbool"), offered to the windows, and carried to the virtual file that owns the object
// while the owner's other children do not say otherwise.
#pragma once

#include <fennix/Reciver.h>

class IRoroz;

class RedInfoUpdateReceiver : public Reciver {
public:
    RedInfoUpdateReceiver(MacroMement* mement, CommandParameter* parameter);
    ~RedInfoUpdateReceiver() override;
    // False for an unknown object or one without inspection information.
    bool action() override;
    // The first related virtual file of an object whose kind the structure master classes as
    // owned; null otherwise.
    virtual IRoroz* getOwner(IRoroz* object);
};
