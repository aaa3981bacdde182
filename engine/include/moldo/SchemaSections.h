// A schema operator that keeps each section's records as registration reads them (the item
// name and its special numbers as written), taken in one pass per section for a whole reading
// instead of one pass over the schema for every registered file. What it took is forgotten when
// the operator collects its records again (its master loaded another document).
#pragma once

#include <garnox/SchemaMasterOperator.h>

#include <algorithm>
#include <cstdlib>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace moldo {

class SchemaSections : public SchemaMasterOperator {
public:
    struct Record {
        std::string name;
        std::list<MasterItem> specials;
        // Whether one of its special numbers reads as 1 (the item holds a file name), taken once.
        bool fileName = false;
        // As isIncludeSpecial answers for the record.
        bool hasSpecial(unsigned int special) const {
            return std::any_of(specials.begin(), specials.end(),
                               [special](const MasterItem& value) { return value.toUInt() == special; });
        }
    };

    SchemaSections(IMaster* master, bool editable) : SchemaMasterOperator(master, editable) {}

    // The records of the section (every record for section 0) in order, as getSection gives them.
    const std::vector<Record>& section(unsigned int number) {
        getCount();  // collects the records again when the master has loaded another document
        const auto known = m_sections.find(number);
        if (known != m_sections.end()) return known->second;
        std::vector<MasterData> records;
        getSection(number, records);
        std::vector<Record> taken;
        taken.reserve(records.size());
        for (const MasterData& record : records) {
            Record entry;
            entry.name = record.getParam(SCM_NAME).toString();
            record.getParam(SCM_SPECIAL, entry.specials);
            for (const MasterItem& flag : entry.specials)
                entry.fileName = entry.fileName || std::atoi(flag.toString().c_str()) == 1;
            taken.push_back(std::move(entry));
        }
        return m_sections[number] = std::move(taken);
    }

protected:
    bool findTarget() override {
        m_sections.clear();
        return SchemaMasterOperator::findTarget();
    }

private:
    std::map<unsigned int, std::vector<Record>> m_sections;
};

}  // namespace moldo
