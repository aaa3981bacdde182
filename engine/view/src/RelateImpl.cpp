#include <moldo/RelateImpl.h>
#include <moldo/RuleMaster.h>

#include <garnox/GarnoxException.h>
#include <garnox/IRoroz.h>
#include <garnox/RelateMasterOperator.h>
#include <garnox/RorozRelate.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>

#include <brume/BrumeException.h>
#include <brume/MasterData.h>

#include <list>

namespace {

const char* const kNoValue = "変数に値がありません。";

RorozRelate& relationOf(IRoroz* object) {
    if (object == nullptr) throw GarnoxException(kNoValue);
    return dynamic_cast<RorozRelate&>(object->getRole(ROLE_RELATE));
}

}  // namespace

RelateImpl::RelateImpl(IRule* rule) : IRelate(rule, nullptr) {}

RelateImpl::~RelateImpl() = default;

bool RelateImpl::doRelate(IRoroz* sender, IMaster* master) {
    if (!checkCondition(sender, master)) return false;
    RorozRelate& acceptor = getAcceptor();
    if (!acceptor.insertBeforeRelate(sender, getInsertPoint(sender))) return false;
    if (getSender(sender).addRelate(m_pIRoroz)) return true;
    acceptor.removeRelate(sender);
    return false;
}

bool RelateImpl::isEnableRelate(RorozRelate& sender) { return sender.getRelateCount() == 0; }

RorozRelate& RelateImpl::getAcceptor() { return relationOf(m_pIRoroz); }

RorozRelate& RelateImpl::getSender(IRoroz* sender) { return relationOf(sender); }

void RelateImpl::setAcceptor(IRoroz* acceptor) { m_pIRoroz = acceptor; }

IRoroz* RelateImpl::getInsertPoint(IRoroz* sender) {
    TreeNode* own = sender == nullptr ? nullptr : sender->getTreeMainRef();
    if (own == nullptr || own->getParentNode() == nullptr) return nullptr;
    RorozRelate& acceptor = getAcceptor();
    // only the siblings after the sender's node count: the walk starts there
    for (TreeNode* sibling = own->getNextSibling(); sibling != nullptr; sibling = sibling->getNextSibling()) {
        IRoroz* object = sibling->getReference();
        if (object != nullptr && acceptor.isRelate(object)) return object;
    }
    return nullptr;
}

unsigned int RelateImpl::getRelateMaxCount(IRoroz* sender, IMaster* master) {
    IMaster* structure = structureMaster(master);
    if (structure == nullptr || m_pIRoroz == nullptr || sender == nullptr) return 0;
    try {
        RelateMasterOperator op(structure);
        if (!op.initData()) return 0;
        return op.getRelateMax(m_pIRoroz->getType().rorozID, sender->getType().rorozID);
    } catch (const BrumeException&) {
        return 0;
    }
}

bool RelateImpl::checkCondition(IRoroz* sender, IMaster* master) {
    if (sender == nullptr) throw GarnoxException(kNoValue);
    if (!typeCheck(sender->getType(), master)) return false;
    if (!isEnableRelate(getSender(sender))) return false;
    return !getAcceptor().isRelate(sender);
}

bool RelateImpl::typeCheck(const ROROZ_TYPE& senderType, IMaster* master) {
    IMaster* structure = structureMaster(master);
    if (structure == nullptr) return false;
    if (m_pIRoroz == nullptr) throw GarnoxException(kNoValue);
    const unsigned int acceptorKind = m_pIRoroz->getType().rorozID;
    try {
        StructMasterOperator op(structure, false);
        if (!op.initData()) return false;
        const unsigned int count = op.getCount();
        for (unsigned int i = 1; i <= count; ++i) {
            MasterData record = op.indexOf(i);
            if (record.getParam(StructMasterOperator::DRT_DENNOID).toUInt() != acceptorKind) continue;
            std::list<MasterItem> related;
            record.getParam(StructMasterOperator::DRT_RELATEID, related);
            for (const MasterItem& id : related) {
                if (id.toUInt() == senderType.rorozID) return true;
            }
        }
    } catch (const BrumeException&) {
    }
    return false;
}

IMaster* RelateImpl::structureMaster(IMaster* master) {
    if (master != nullptr) return master;
    return ruleMaster(getIRule(), 102);
}
