// The extension master (master 115): for each kind of delivery object (its RorozID) the file
// extensions that a delivered file of that kind may have, each with a note, optionally narrowed
// by a "条件1" value. A kind whose record lists no extension accepts every extension.
// Adding and removing extensions need an editable operator (BrumeException otherwise).
#pragma once

#include <brume/IMasterOperator.h>
#include <brume/MasterData.h>
#include <brume/MasterItem.h>

#include <list>
#include <string>
#include <utility>

class IMaster;

class ExtMasterOperator : public IMasterOperator {
public:
    static const char* const EXT_ID;
    static const char* const EXT_DATA;
    static const char* const EXT_NOTE;

    // BrumeException for a missing or unloaded master, one that is not master 115, or, when
    // `editable`, one whose write lock another operator holds.
    ExtMasterOperator(IMaster* master, bool editable);
    ~ExtMasterOperator() override;

    // Appends the "rorozID" text of every record; answers the list's size afterwards.
    unsigned int getRorozIDList(std::list<MasterItem>& ids);
    // Whether the first record of the kind lists an extension.
    bool isExistExt(unsigned int rorozID);
    // Appends the extensions of the kind's first record; answers the list's size afterwards.
    unsigned int getExtList(unsigned int rorozID, std::list<MasterItem>& exts);
    // Appends the extensions of the kind's first record whose "条件1" equals the value of every
    // ("条件1", value) pair (other pairs are ignored); answers the list's size afterwards, 0
    // when no record qualifies.
    unsigned int getConditionExtList(unsigned int rorozID, std::list<MasterItem>& exts,
                                     const std::list<std::pair<std::string, std::string>>& conditions);
    // Adds the extension with its note to the kind's first record (or sets the note of one it
    // lists already); false when the kind has no record.
    bool appendExt(unsigned int rorozID, const std::string& ext, const std::string& note);
    // Removes the extension from the kind's first record; false when it is not there.
    bool removeExt(unsigned int rorozID, const std::string& ext);
    // Whether the kind accepts the extension (letter case ignored); false for a kind without
    // record.
    bool existExt(unsigned int rorozID, const std::string& ext);

private:
    MasterData findKind(unsigned int rorozID);
    void requireEditable() const;
};
