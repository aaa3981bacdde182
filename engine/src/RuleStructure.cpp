#include <moldo/RuleStructure.h>

#include <axiomet/AbstractIRule.h>
#include <garnox/CommonFunction.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>

#include <cstdlib>

namespace moldo {

IMaster* ruleMaster(IRule* rule, unsigned int number) {
    auto* abstractRule = dynamic_cast<AbstractIRule*>(rule);
    return abstractRule == nullptr ? nullptr : abstractRule->getMaster(number);
}

std::unique_ptr<StructMasterOperator> openStructureMaster(IRule* rule) {
    return openMasterOperator<StructMasterOperator>(ruleMaster(rule, MASTER_STRUCT));
}

bool namesSchemaParts(IRule* rule) {
    const std::unique_ptr<StructMasterOperator> structure = openStructureMaster(rule);
    if (!structure) return false;
    std::string schemaRegulation;
    std::string controlRegulation;
    std::string parentName;
    for (unsigned int i = 1; i <= structure->getCount(); ++i) {
        const MasterData record = structure->indexOf(i);
        const unsigned int roles = record.getParam(StructMasterOperator::DRT_ROLETYPE).toUInt();
        if (roles & ROLE_SCHEMA) {
            schemaRegulation = record.getParam(StructMasterOperator::DRT_REGULATION).toString();
            const unsigned int parent = record.getParam(StructMasterOperator::DRT_PARENTID).toUInt();
            if (parent != 0) parentName = structure->getName(parent);
        } else if (roles & ROLE_CONTROLFILE) {
            controlRegulation = record.getParam(StructMasterOperator::DRT_REGULATION).toString();
        }
    }
    if (!schemaRegulation.empty() && !controlRegulation.empty() && !parentName.empty()) return true;
    CommonFunction::errorLogging("変数に値がありません。");
    return false;
}

bool isTargetKind(unsigned int rorozID, const std::list<std::string>& targets) {
    if (targets.empty()) return true;
    for (const std::string& target : targets) {
        if (static_cast<unsigned int>(std::strtol(target.c_str(), nullptr, 10)) == rorozID) return true;
    }
    return false;
}

}  // namespace moldo
