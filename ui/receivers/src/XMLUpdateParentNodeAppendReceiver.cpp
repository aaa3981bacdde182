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
    IRoroz* object = getTParameter<IRoroz*>(m_pParameter, "IRoroz")->getValue();
    auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    if (data == nullptr) return false;
    std::string group;
    int parentIndex = -1;
    XmlEditSchema::groupAddress(m_pParameter, group, parentIndex);
    if (!before_ruleVisitor(object)) return false;
    if (data->createCompositeElement(group, parentIndex).isNull()) return true;
    Reciver::action();
    return ruleVisitor(object);
}

bool XMLUpdateParentNodeAppendReceiver::before_ruleVisitor(IRoroz*) { return true; }

bool XMLUpdateParentNodeAppendReceiver::ruleVisitor(IRoroz*) { return true; }
