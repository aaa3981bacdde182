#include <tarrow/XMLUpdateParentNodeAppendReceiver.h>
#include <tarrow/XmlEditSchema.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/ROROZ_TYPE.h>
#include <moldo/RoleAccess.h>
#include <tholm/DmRorozXmlData.h>

XMLUpdateParentNodeAppendReceiver::XMLUpdateParentNodeAppendReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

XMLUpdateParentNodeAppendReceiver::~XMLUpdateParentNodeAppendReceiver() = default;

bool XMLUpdateParentNodeAppendReceiver::action() {
    IRoroz* object = nullptr;
    std::string group;
    int parentIndex = -1;
    DmRorozXmlData* data = XmlEditSchema::groupCommand(m_pParameter, object, group, parentIndex);
    if (data == nullptr) return false;
    if (!before_ruleVisitor(object)) return false;
    if (data->createCompositeElement(group, parentIndex).isNull()) return true;
    Reciver::action();
    return ruleVisitor(object);
}

bool XMLUpdateParentNodeAppendReceiver::before_ruleVisitor(IRoroz*) { return true; }

bool XMLUpdateParentNodeAppendReceiver::ruleVisitor(IRoroz*) { return true; }
