// The sections loaded for the inspection-document dialog: one (rule, section) pair per section,
// in the order loaded.
#pragma once

#include <list>
#include <utility>

class IRule;

class IDList {
public:
    typedef std::list<std::pair<IRule*, unsigned int>> PAIRS;

    IDList();
    virtual ~IDList();

    // Whether a section of the rule is loaded.
    virtual bool contains(IRule* rule);

    PAIRS& pairs() { return m_pairs; }

private:
    PAIRS m_pairs;
};
