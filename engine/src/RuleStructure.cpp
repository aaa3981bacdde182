#include <moldo/RuleStructure.h>

#include <axiomet/AbstractIRule.h>
#include <garnox/RorozNumbers.h>

namespace moldo {

IMaster* ruleMaster(IRule* rule, unsigned int number) {
    auto* abstractRule = dynamic_cast<AbstractIRule*>(rule);
    return abstractRule == nullptr ? nullptr : abstractRule->getMaster(number);
}

std::unique_ptr<StructMasterOperator> openStructureMaster(IRule* rule) {
    return openMasterOperator<StructMasterOperator>(ruleMaster(rule, MASTER_STRUCT));
}

}  // namespace moldo
