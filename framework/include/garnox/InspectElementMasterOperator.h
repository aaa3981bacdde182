// The inspection-element master (master 118): the items an inspection document shows, each
// with its section number, display flag and sort value. removeAll empties it down to its
// template; a failed removal throws GarnoxException "InspectElementMasterOperator::removeAllで失敗".
#pragma once

#include <brume/IMasterOperator.h>
#include <brume/MasterData.h>

#include <string>
#include <vector>

class IMaster;

class InspectElementMasterOperator : public IMasterOperator {
public:
    static const char* const IEM_NAME;
    static const char* const IEM_SECTION;
    static const char* const IEM_SHOW;
    static const char* const IEM_SORT;

    // BrumeException for a missing or unloaded master, one that is not master 118, or, when
    // `editable`, one whose write lock another operator holds.
    InspectElementMasterOperator(IMaster* master, bool editable);
    ~InspectElementMasterOperator() override;

    // The first record of that item name; a null record when none has it.
    virtual MasterData getElement(const std::string& name);
    // Appends every record of the section; answers the vector's size afterwards.
    virtual unsigned int getSection(unsigned int section, std::vector<MasterData>& records);
    // Removes every record (BrumeException on a read-only operator); true.
    virtual bool removeAll();
};
