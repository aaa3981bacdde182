#include <nuklaa/RuleFileRegisterOperator.h>

#include <rulepack/NumberText.h>

#include <moldo/RoleAccess.h>
#include <axiomet/RulesFactory.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/IRelate.h>
#include <brume/BrumeException.h>
#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/OperatorRole.h>
#include <garnox/RelateMasterOperator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozXmlData.h>
#include <garnox/TreeNode.h>

#include <memory>
#include <vector>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

namespace {
const unsigned int kBoringRecord = 5005;
const unsigned int kCorePhoto = 5011;
}  // namespace

RuleFileRegisterOperator::RuleFileRegisterOperator(TreeNode* node, IRule* rule, IMaster*)
    : FileRegisterOperator(node, rule, nullptr) {}

RuleFileRegisterOperator::~RuleFileRegisterOperator() = default;

bool RuleFileRegisterOperator::setDataToRorozRole(IRoroz* object) {
    return setDataToRorozXml(object) && setDataToRorozInspection(object) && setDataToRorozMedia(object) &&
           setDataToRorozReal(object) && setDataToRorozVirtual(object) && updateObjectID(object);
}

IRoroz* RuleFileRegisterOperator::getAcceptorIRoroz(IRoroz* object, unsigned int kind) {
    if (kind == 0 || m_path.empty()) return nullptr;
    RorozRealFile* file = getRole<RorozRealFile>(object, ROLE_REALFILE);
    if (file == nullptr) return nullptr;
    file->setPath(m_path);
    const std::string name = object->getName();
    // D or R, then the boring's serial number in four digits
    const int serial = rz::pack::leadingInt(name.size() > 1 ? name.substr(1, 4) : std::string());
    if (m_specNode == nullptr) return nullptr;
    RorozIDFilter filter(kind, true);
    NodeIterator walk(m_specNode, true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        RorozXmlData* data = getRole<RorozXmlData>(node->getReference(), ROLE_XMLDATA);
        if (data != nullptr && rz::pack::leadingInt(data->getData("ボーリング連番")) == serial) return node->getReference();
    }
    return nullptr;
}

bool RuleFileRegisterOperator::doRelate(IRoroz* object, IMaster* master) {
    if (object == nullptr) return false;
    if (master == nullptr && object->getType().rorozID == kCorePhoto) {
        auto& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
        auto* boring = dynamic_cast<AbstractIRule*>(rules.getIRuleByRorozID(kBoringRecord));
        if (boring == nullptr) return false;
        master = boring->getMaster(MASTER_STRUCT);
    } else if (master == nullptr) {
        master = m_master;
    }
    std::vector<unsigned int> acceptors;
    try {
        RelateMasterOperator relations(master);
        if (!relations.initData()) return false;
        relations.getRelateList(object->getType().rorozID, RelateMasterOperator::RELATE_SUB, acceptors);
    } catch (const BrumeException&) {
        return false;
    }
    if (acceptors.empty()) return true;
    std::unique_ptr<IRuleOperator> role(m_rule == nullptr ? nullptr : m_rule->getOperator(OPERATOR_RELATE));
    auto* relation = dynamic_cast<IRelate*>(role.get());
    if (relation == nullptr) return false;
    for (unsigned int kind : acceptors) {
        IRoroz* acceptor = getAcceptorIRoroz(object, kind);
        if (acceptor == nullptr) continue;
        relation->setAcceptor(acceptor);
        if (!relation->doRelate(object, master)) return false;
    }
    return true;
}

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
