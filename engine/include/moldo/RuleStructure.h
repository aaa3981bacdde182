// A rule's masters opened for reading: the master of a number held by the rule, and an operator
// over a master with its records read. Null when the rule is no AbstractIRule, holds no such
// master, or the records cannot be read.
#pragma once

#include <garnox/StructMasterOperator.h>

#include <brume/BrumeException.h>

#include <memory>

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

}  // namespace moldo
