// A pack of ordering documents for the intermediate work file: the engine's rule with the pack's
// module handle, whose reader (role 11) makes, for each saved item, one object of the item's kind
// with the roles of the pack's structure master, named after the item's fragment (the kind's
// type name when there is none), as the first object of the tree or below it.
#include <moldo/DmTnxReader.h>
#include <moldo/RuleImpl.h>
#include <moldo/RuleStructure.h>

#include <axiomet/RulePack.h>
#include <brume/IRuleOperator.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>
#include <quenta/Xcs270XmlNode.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmObjectManager.h>
#include <win32/module.h>

#include <memory>

namespace {

class TnxReader : public IRuleOperator, public DmTnxReader {
public:
    explicit TnxReader(IRule* rule) : IRuleOperator(rule) {}
    bool initRorozItem() override { return true; }
    bool actionTNX(Xcs270XmlNode& node, unsigned int kind) override {
        auto& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
        auto& tree = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY);
        const std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(getIRule());
        if (!structure) return false;
        const MasterData record = structure->getDataByID(kind);
        if (record.isNull()) return false;
        objects.setMasterData(record);
        const unsigned int roles = record.getParam(StructMasterOperator::DRT_ROLETYPE).toUInt();
        IRoroz* object = objects.create(ROROZ_TYPE{brume::activeProductID(), kind, roles}, 0);
        if (object == nullptr) return false;
        object->setName(node.isNull() ? structure->getName(kind) : node.getValue());
        return tree.appendChild(object, tree.getRoot()) != nullptr;
    }
};

class TnxRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return RzThisModule(); }
    IRuleOperator* getOperator(unsigned int kind) override {
        return kind == 11 ? new TnxReader(this) : RuleImpl::getOperator(kind);
    }
};

}  // namespace

extern "C" IRule* getRules() {
    static TnxRule rule;
    return &rule;
}

AXIOMET_RULE_PACK_ORDINALS();
