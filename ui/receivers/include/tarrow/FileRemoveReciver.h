// Command Command::FileRemove: takes an object ("IRoroz") with everything below it out of the
// ordering-documents tree, announces it while the object still resolves, then takes the object
// and every object below it out of the Dm object manager. The file on disk stays.
#pragma once

#include <fennix/Reciver.h>

class IRoroz;

class FileRemoveReciver : public Reciver {
public:
    FileRemoveReciver(MacroMement* mement, CommandParameter* parameter);
    ~FileRemoveReciver() override;
    // False for a null object or one outside the tree (nothing changes, nothing is announced).
    // BrumeException without the Dm object or hierarchy manager.
    bool action() override;

    virtual bool beforeAction_ruleVisitor();
    virtual bool afterAction_ruleVisitor(IRoroz* object, unsigned int id);
    virtual bool ruleVisitor();
};
