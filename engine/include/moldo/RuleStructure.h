// The structure master (102) of a rule, opened for reading: null when the rule is no
// AbstractIRule, holds no structure master, or its records cannot be read.
#pragma once

#include <garnox/StructMasterOperator.h>

#include <memory>

class IRule;

namespace moldo {
std::unique_ptr<StructMasterOperator> openStructureMaster(IRule* rule);
}
