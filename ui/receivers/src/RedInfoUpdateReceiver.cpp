#include <tarrow/Command.h>
#include <tarrow/RedInfoUpdateReceiver.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/RorozCasts.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>

#include <fennix/CommandParameter.h>
#include <fennix/CommandUtils.h>
#include <fennix/ICommand.h>
#include <fennix/TParameter.h>

#include <garnox/IRorozCoreRole.h>
#include <garnox/RelateMasterOperator.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRelate.h>

#include <memory>

RedInfoUpdateReceiver::RedInfoUpdateReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

RedInfoUpdateReceiver::~RedInfoUpdateReceiver() = default;

bool RedInfoUpdateReceiver::action() {
    const unsigned int id = getTParameter<unsigned int>(m_pParameter, "RorozObjectID")->getValue();
    const bool mark = getTParameter<bool>(m_pParameter, "Generalbool")->getValue();
    IRoroz* object = getManager<ObjectManager>().getIRoroz(id);
    if (object == nullptr) return false;
    auto* info = getRole<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO);
    if (info == nullptr) return false;
    info->setExistRedInfo(mark);
    Reciver::action();
    if (object->hasRole(ROLE_VIRTUALFILE)) return true;  // an owner carries it no further
    IRoroz* owner = getOwner(object);
    if (owner == nullptr || !owner->hasRole(ROLE_VIRTUALFILE)) return true;
    if (auto* relate = getRole<RorozRelate>(owner, ROLE_RELATE)) {
        int marked = 0;
        for (IRoroz* child : relate->getRelateList()) {
            auto* childInfo = child != nullptr ? getRole<RorozInspectionInfo>(child, ROLE_INSPECTIONINFO) : nullptr;
            if (childInfo != nullptr && childInfo->isExistRedInfo()) ++marked;
        }
        // another child still marked, or none was: the owner already agrees
        if ((marked > 0) != mark) return true;
    }
    auto* ownerInfo = getRole<RorozInspectionInfo>(owner, ROLE_INSPECTIONINFO);
    if (ownerInfo == nullptr) return true;
    ownerInfo->setExistRedInfo(mark);
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_pParameter->getType().productID, Command::RedInfoUpdate, 0});
    parameter->setParameter("RorozObjectID", new TParameter<unsigned int>(owner->getID()));
    parameter->setParameter("Generalbool", new TParameter<bool>(mark));
    std::unique_ptr<CommandParameter> owned(parameter);
    std::unique_ptr<ICommand> command(createCommandWithParameter(Command::RedInfoUpdate, parameter));
    if (command == nullptr) return false;
    owned.release();
    return brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY).inProcessCommand(command.get());
}

IRoroz* RedInfoUpdateReceiver::getOwner(IRoroz* object) {
    auto* relate = getRole<RorozRelate>(object, ROLE_RELATE);
    if (relate == nullptr) return nullptr;
    IRule* rule = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getIRuleByRorozID(object->getType().rorozID);
    auto* abstract = dynamic_cast<AbstractIRule*>(rule);
    IMaster* structure = abstract != nullptr ? abstract->getMaster(MASTER_STRUCT) : nullptr;
    if (structure == nullptr) return nullptr;
    RelateMasterOperator relations(structure);
    if (!relations.initData() || relations.isOwner(object->getType().rorozID) != RelateMasterOperator::RELATE_SUB)
        return nullptr;
    for (IRoroz* related : relate->getRelateList())
        if (related != nullptr && related->hasRole(ROLE_VIRTUALFILE)) return related;
    return nullptr;
}
