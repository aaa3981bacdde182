// All parameter groups of one check, as the check master's operator hands them out: an ordered
// list of CheckerItems that the parameter set owns. Duplicate a set with copy (a deep copy),
// never by value.
#pragma once

#include <cstdint>
#include <vector>

class CheckerItems;

class CheckerParam {
public:
    CheckerParam();
    CheckerParam(const CheckerParam&) = delete;
    CheckerParam& operator=(const CheckerParam&) = delete;
    virtual ~CheckerParam();

    // Takes ownership and appends at the end; a null group is ignored.
    void append(CheckerItems* items);
    uint32_t getCount() const;
    // The group at `index` (from 0); null past the end.
    CheckerItems* indexOf(uint32_t index) const;
    // Appends a deep copy of each group of `other`, in order, keeping the groups already held;
    // answers how many groups were appended.
    uint32_t copy(const CheckerParam& other);
    // Deletes every group.
    void clear();

private:
    std::vector<CheckerItems*> m_groups;
};
