// A rule's masters opened for reading: the master of a number held by the rule, and an operator
// over a master with its records read. Null when the rule is no AbstractIRule, holds no such
// master, or the records cannot be read. Also what both check drivers ask of a rule: whether its
// structure master names the parts of a schema, and whether a kind is among a check's targets.
#pragma once

#include <garnox/StructMasterOperator.h>

#include <brume/BrumeException.h>

#include <list>
#include <memory>
#include <string>

class IMaster;
class IRule;

namespace moldo {

IMaster* ruleMaster(IRule* rule, unsigned int number);

template <class Operator>
std::unique_ptr<Operator> openMasterOperator(IMaster* master) {
    if (master == nullptr) return nullptr;
    try {
        auto op = std::make_unique<Operator>(master, false);
        if (!op->initData()) return nullptr;
        return op;
    } catch (const BrumeException&) {
        return nullptr;
    }
}

// The rule's structure master (102).
std::unique_ptr<StructMasterOperator> openStructureMaster(IRule* rule);

// Whether the rule's structure master names a schema (its "regulation" and its parent's
// "typename") and a management file; the last record of each role counts. Logs the error
// "変数に値がありません。" when one is missing or the master cannot be read.
bool namesSchemaParts(IRule* rule);
// True for an empty list or one holding the RorozID as a decimal number (read as atoi reads it).
bool isTargetKind(unsigned int rorozID, const std::list<std::string>& targets);

}  // namespace moldo
