// Command Command::FileMove: moves an object of the ordering-documents tree ("IRoroz") directly
// before the object "RorozObjectID", or without that key behind its following sibling files, in
// front of the first folder after it (the last child when there is none). The file on disk stays.
#pragma once

#include <fennix/Reciver.h>

class FileMoveReceiver : public Reciver {
public:
    FileMoveReceiver(MacroMement* mement, CommandParameter* parameter);
    ~FileMoveReceiver() override;
    // False for an object outside the tree and for a target inside the moved object's own
    // subtree (nothing moves then). BrumeException without the Dm object or hierarchy manager.
    bool action() override;

    virtual bool ruleVisitor();
    virtual bool afterAction_ruleVisitor();
};
