#include <moldo/RuleStructure.h>

#include <axiomet/AbstractIRule.h>
#include <garnox/RorozNumbers.h>

namespace moldo {

std::unique_ptr<StructMasterOperator> openStructureMaster(IRule* rule) {
    auto* abstractRule = dynamic_cast<AbstractIRule*>(rule);
    IMaster* master = abstractRule ? abstractRule->getMaster(MASTER_STRUCT) : nullptr;
    if (master == nullptr) return nullptr;
    try {
        auto op = std::make_unique<StructMasterOperator>(master, false);
        if (!op->initData()) return nullptr;
        return op;
    } catch (...) {
        return nullptr;
    }
}

}  // namespace moldo
