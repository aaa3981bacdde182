// The schema operator of a content transfer: what each item name says of the transfer (its
// data type, how often it may occur, its parent item), found once per name for the reading's
// whole run of records instead of by a pass over the schema for every value written. What it
// found is forgotten when the operator collects its records again (its master loaded another
// document).
#pragma once

#include <garnox/SchemaMasterOperator.h>

#include <cstdlib>
#include <string>
#include <unordered_map>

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

protected:
    bool findTarget() override {
        m_items.clear();
        return SchemaMasterOperator::findTarget();
    }

private:
    std::unordered_map<std::string, Item> m_items;
};
