// A command's undo records, newest first. Replaying them (action) empties the list, so a
// command is undone once per recording. Failures come back as false, never as exceptions.
#pragma once

#include <fennix/Mement.h>

#include <list>

class MacroMement : public Mement {
public:
    MacroMement() = default;
    ~MacroMement() override;

    // Undoes every record, newest first; stops at the first failure. Deletes every record.
    bool action() override;
    // Puts the record in front (undone first) and takes it over.
    virtual bool appendMement(Mement* mement);
    // Moves all records of `other`, in their order, in front of this one's.
    virtual bool transmit(MacroMement& other);
    // The newest record, now owned by the caller; null when there is none.
    virtual Mement* pop();
    virtual bool deleteData();

    unsigned int getCount() const;

private:
    std::list<Mement*> m_mements;
};
