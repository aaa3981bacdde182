// A pack of ordering documents for the intermediate work file: the engine's rule with the pack's
// module handle, whose reader (role 11) makes, for each saved item, one object of the item's kind
// with the roles of the pack's structure master, named after the item's fragment (the kind's
// type name when there is none), as the first object of the tree or below it. Its calls are
// kept as text ("init;" and "action <kind>;"), read and cleared through tnxCalls.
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
#include <string>

namespace {

std::string g_calls;

class TnxReader : public IRuleOperator, public DmTnxReader {
public:
    explicit TnxReader(IRule* rule) : IRuleOperator(rule) {}
    bool initRorozItem() override {
        g_calls += "init;";
        return true;
    }
    bool actionTNX(Xcs270XmlNode& node, unsigned int kind) override {
        g_calls += "action " + std::to_string(kind) + ";";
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

// The calls since the last question, then forgotten; the text lives until the next call.
extern "C" RZ_EXPORT const char* tnxCalls() {
    static std::string taken;
    taken.swap(g_calls);
    g_calls.clear();
    return taken.c_str();
}

AXIOMET_RULE_PACK_ORDINALS();
