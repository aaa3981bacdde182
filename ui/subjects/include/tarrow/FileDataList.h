// The management files the inspection-document dialog offers: one (rule, control name) entry per
// loaded rule pack in the rules factory's order (a spec-1 pack holding its main control name and
// a pack named "default" are left out), and the sort choice of each inspection-element master
// file, keyed by its path.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>

class IRule;
class SpecOperator;

class FileDataList {
public:
    typedef std::list<std::pair<IRule*, std::string>> ENTRIES;

    FileDataList();
    virtual ~FileDataList();
    FileDataList(const FileDataList&) = delete;
    FileDataList& operator=(const FileDataList&) = delete;

    virtual void setSortFlag(IRule* rule, bool sort);
    // False for a master never stored.
    virtual bool getSortFlag(IRule* rule);

    // Fills the entries once; a failure on the way keeps what was found so far. True.
    bool load();

    ENTRIES& entries() { return m_entries; }

    // The path of the rule's inspection-element master; empty without one.
    static std::string elementMasterPath(IRule* rule);

private:
    ENTRIES m_entries;
    std::map<std::string, bool> m_sortFlags;
    std::unique_ptr<SpecOperator> m_spec;
};
