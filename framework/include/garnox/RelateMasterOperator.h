// Relations between kinds of delivery objects as the structure master records them: a kind's
// "relateID" elements name the kinds it owns, each with an optional "max" count of related
// objects. A RorozID without a record gives an empty list, RELATE_NONE or 0. Read-only.
#pragma once

#include <garnox/StructMasterOperator.h>

#include <vector>

class IMaster;

class RelateMasterOperator : public StructMasterOperator {
public:
    enum RELATE_TYPE {
        RELATE_NONE = 0,
        RELATE_OWNER = 1,
        RELATE_SUB = 2,
    };

    explicit RelateMasterOperator(IMaster* master);
    ~RelateMasterOperator() override;

    // Replaces the vector with the kinds that the kind owns (RELATE_OWNER; 0 entries skipped) or
    // with the other kinds that own it (RELATE_SUB, each kind once); answers its size.
    virtual unsigned int getRelateList(unsigned int rorozID, RELATE_TYPE type, std::vector<unsigned int>& ids);
    // RELATE_OWNER when the kind owns kinds, else RELATE_SUB when it is owned, else RELATE_NONE.
    virtual RELATE_TYPE isOwner(unsigned int rorozID);
    // RELATE_OWNER when `other` owns the kind, RELATE_SUB when the kind owns `other`.
    virtual RELATE_TYPE isOwnerOrSub(unsigned int rorozID, unsigned int other);
    // The "max" of the kind's relation to `related`; 0 when absent.
    virtual unsigned int getRelateMax(unsigned int rorozID, unsigned int related);
};
