// The item lists of the loaded sections by section number. load reads a rule's inspection-element
// master (118): records of section 0 (or no number) are left out, the others form their
// section's list in master order; a section already held keeps its list. Message (error log):
// "初期化に失敗しました。" for a master that cannot be read.
#pragma once

#include <tarrow/IDList.h>
#include <tarrow/InspectItemDataList.h>

#include <map>
#include <memory>

class IRule;

class InspectItemDataListMap {
public:
    InspectItemDataListMap();
    virtual ~InspectItemDataListMap();
    InspectItemDataListMap(const InspectItemDataListMap&) = delete;
    InspectItemDataListMap& operator=(const InspectItemDataListMap&) = delete;

    virtual bool contains(unsigned int section);
    // Null for a section that is not held.
    virtual InspectItemDataList* get(unsigned int section);
    // Appends a (rule, section) pair per new section, ascending; false when the master cannot be read.
    virtual bool load(IRule* rule, IDList& ids);
    // The section's list deleted; false when it was not held.
    bool remove(unsigned int section);

private:
    std::map<unsigned int, std::unique_ptr<InspectItemDataList>> m_lists;
};
