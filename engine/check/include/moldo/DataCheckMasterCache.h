// The check master (103) of each rule, read once: a check driver runs for every management file
// and record of a reading, so the parsed master is kept per rule, under the master object it was
// read from, until the rules factory re-initialises or frees the rule's pack. Guarded: the
// reading worker fills it while the user interface may clear it.
#pragma once

#include <memory>

class DataCheckMasterOperator;
class IMaster;
class IRule;

class DataCheckMasterCache {
public:
    // The read check master of the rule's master 103; null when the rule holds none, or when
    // it is not loaded or its records cannot be read (a failure is not kept: the next call reads
    // again).
    static std::shared_ptr<DataCheckMasterOperator> get(IRule* rule);
    // Forgets the rule's entry.
    static void forget(const IRule* rule);
    static void clear();
};
