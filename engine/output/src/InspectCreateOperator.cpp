#include <moldo/InspectCreateOperator.h>
#include <moldo/LeafItem.h>
#include <moldo/RuleStructure.h>
#include <moldo/WorkerRun.h>
#include <moldo/ViewCreaterImpl.h>

#include <axiomet/RulesFactory.h>
#include <garnox/CommonFunction.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IThread.h>
#include <garnox/NodeIterator.h>
#include <garnox/OperatorRole.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewHierarchyManager.h>

#include <brume/IRule.h>
#include <brume/IRuleOperator.h>
#include <brume/ManagerAccess.h>

#include <memory>

namespace {

const unsigned long kItemTime = 1000;

}  // namespace

InspectCreateOperator::InspectCreateOperator() = default;

InspectCreateOperator::~InspectCreateOperator() = default;

int InspectCreateOperator::createInspect(IThread* thread) {
    m_pThread = thread;
    bool done = false;
    try {
        done = createInspectImpl();
    } catch (...) {
        done = false;
    }
    if (!done) {
        CommonFunction::errorLogging("検査資料作成に失敗しました。処理を中止します。");
        rollback();
    }
    return moldo::endWorkerRun(m_pThread, done);
}

void InspectCreateOperator::step(unsigned long itemNumber) {
    if (m_pThread == nullptr) return;
    const int maximum = m_pThread->getMax();
    if (itemNumber <= static_cast<unsigned long>(maximum < 0 ? 0 : maximum))
        m_pThread->setProgress(static_cast<int>(itemNumber), maximum, 1, nullptr);
}

void InspectCreateOperator::resize(int count) {
    if (m_pThread != nullptr) m_pThread->setProgress(m_pThread->getPos(), count, 1, nullptr);
}

bool InspectCreateOperator::update() {
    step(m_itemNumber);
    return true;
}

void InspectCreateOperator::updateEx(unsigned long, unsigned long) {
    if (m_pThread != nullptr) m_pThread->setProgress(m_pThread->getPos(), m_pThread->getMax(), 1, nullptr);
}

bool InspectCreateOperator::createInspectImpl() { return actionProcess(); }

bool InspectCreateOperator::actionProcess() {
    if (buildChildren(m_children) == 0) return false;
    return action();
}

void InspectCreateOperator::rollback() {}

int InspectCreateOperator::_createChildren(std::list<IImageReadItem*>& children) {
    brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY);
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    for (auto entry = rules.begin(); entry != rules.end(); ++entry) {
        if (entry->productID != brume::activeProductID()) continue;
        IRule* rule = rules.getIRule(entry->specKeyType);
        if (rule == nullptr) continue;
        std::unique_ptr<IRuleOperator> made(rule->getOperator(OPERATOR_INSPECT_VIEW_CREATER));
        auto* builder = dynamic_cast<ViewCreaterImpl*>(made.get());
        if (builder == nullptr) continue;
        TreeNode* spec = getSpecNode(rule);
        if (spec == nullptr) continue;
        made.release();
        builder->setSpecNode(spec);
        children.push_back(new LeafItem<ViewCreaterImpl>(this, builder, kItemTime));
    }
    return static_cast<int>(children.size());
}

TreeNode* InspectCreateOperator::getSpecNode(IRule* rule) {
    try {
        std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(rule);
        if (!structure || structure->getCount() == 0) return nullptr;
        const unsigned int kind = structure->indexOf(1).getParam(StructMasterOperator::DRT_DENNOID).toUInt();
        TreeNode* root = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY).getRoot();
        if (root == nullptr) return nullptr;
        RorozIDFilter filter(kind, true);
        NodeIterator walk(root, true, &filter);
        return walk.getNext();
    } catch (...) {
        return nullptr;
    }
}
