// One group of a check's parameters (one "checkitem" of the check master): an ordered list of
// CheckerItem that the group owns. Values are looked up by element name without regard to
// letter case (same byte length). Duplicate a group with copy, never by value.
#pragma once

#include <garnox/CheckerItem.h>

#include <cstdint>
#include <deque>
#include <list>
#include <string>

class CheckerItems {
public:
    CheckerItems();
    CheckerItems(const CheckerItems&) = delete;
    CheckerItems& operator=(const CheckerItems&) = delete;
    virtual ~CheckerItems();

    // Takes ownership and appends at the end; a null item is ignored.
    void append(CheckerItem* item);
    uint32_t getCount() const;
    // The item at `index` (from 0); null past the end.
    CheckerItem* indexOf(uint32_t index) const;
    // The value of the first item of that element name; empty when there is none.
    std::string getValue(const std::string& name) const;
    // The values of every item of that element name, in list order.
    std::list<std::string> getValues(const std::string& name) const;
    // Appends a new item for each item of `other`, in order; answers how many were appended.
    uint32_t copy(const CheckerItems& other);

private:
    // Held in place: a checker is given a copy of its check's groups for every object it
    // checks, and one block per group costs less than an allocation per item. A deque keeps
    // the address of every item while more are appended.
    std::deque<CheckerItem> m_items;
};
