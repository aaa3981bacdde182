// The schema operator of a content transfer: what each item name says of the transfer (its
// data type, how often it may occur, its parent item, whether it is a repeated group), found
// once per name for the reading's whole run of records instead of by a pass over the schema for
// every value written. What it found is forgotten when the operator collects its records again
// (its master loaded another document).
#pragma once

#include <garnox/SchemaMasterOperator.h>
#include <tholm/DmRorozXmlData.h>

#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

class DmTransferSchema : public SchemaMasterOperator {
public:
    struct Item {
        // false when the schema has no record of the name
        bool known = false;
        int dataType = 0;
        int appearance = 0;
        std::string parent;
    };

    DmTransferSchema(IMaster* master, bool editable) : SchemaMasterOperator(master, editable) {}

    // What the first record of the name says, as the transfer reads it.
    const Item& item(const std::string& name) {
        getCount();  // collects the records again when the master has loaded another document
        const auto known = m_items.find(name);
        if (known != m_items.end()) return known->second;
        Item& added = m_items[name];
        const MasterData record = getElement(name);
        if (!record.isNull()) {
            added.known = true;
            added.dataType = std::atoi(record.getParam(SCM_DATATYPE).toString().c_str());
            added.appearance = std::atoi(record.getParam(SCM_APPEARANCE).toString().c_str());
            added.parent = record.getParam(SCM_PARENTNAME).toString();
        }
        return added;
    }

    // Whether the name is a repeated group of the data's section, as the data answers it: the
    // answer depends only on the schema (this operator's master), the section and the name.
    bool isComposite(DmRorozXmlData& data, const std::string& name) {
        getCount();
        const std::pair<unsigned int, std::string> key(data.getSectionType(), name);
        const auto known = m_groups.find(key);
        if (known != m_groups.end()) return known->second;
        return m_groups[key] = data.isCompositeData(name);
    }

protected:
    bool findTarget() override {
        m_items.clear();
        m_groups.clear();
        return SchemaMasterOperator::findTarget();
    }

private:
    std::unordered_map<std::string, Item> m_items;
    std::map<std::pair<unsigned int, std::string>, bool> m_groups;
};
