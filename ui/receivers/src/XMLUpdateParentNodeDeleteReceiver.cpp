#include <tarrow/XMLUpdateParentNodeDeleteReceiver.h>
#include <tarrow/XmlEditSchema.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>

#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/TParameter.h>

#include <garnox/ROROZ_TYPE.h>
#include <moldo/RoleAccess.h>
#include <quenta/XmlDOMDocument.h>
#include <tholm/DmRorozXmlData.h>

#include <memory>
#include <vector>

XMLUpdateParentNodeDeleteReceiver::XMLUpdateParentNodeDeleteReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

XMLUpdateParentNodeDeleteReceiver::~XMLUpdateParentNodeDeleteReceiver() = default;

bool XMLUpdateParentNodeDeleteReceiver::action() {
    IRoroz* object = nullptr;
    std::string group;
    int parentIndex = -1;
    DmRorozXmlData* data = XmlEditSchema::groupCommand(m_pParameter, object, group, parentIndex);
    if (data == nullptr) return false;
    actionChildNode(object, group, parentIndex);
    // a last occurrence stays, emptied
    if (data->removeCompositeElement(group, parentIndex).isNull()) return true;
    if (!before_ruleVisitor(object)) return false;
    Reciver::action();
    return ruleVisitor(object);
}

bool XMLUpdateParentNodeDeleteReceiver::actionChildNode(IRoroz* object, const std::string& group, int parentIndex) {
    XmlEditSchema xml(object);
    if (!xml.isOpen()) return false;
    const Xcs270XmlNode root = xml.data().getXmlDocument().getDocument().getDocumentElement();
    const std::string parentName = xml.element(group).getParam(SchemaMasterOperator::SCM_PARENTNAME).toString();
    const std::vector<Xcs270XmlNode> parents = XmlEditSchema::elementsAtOrBelow(root, parentName);
    const int count = static_cast<int>(parents.size());
    if (parentIndex >= count || count == 0) return false;
    const int chosen = parentIndex < 0 ? count - 1 : parentIndex;
    size_t sum = 0;
    for (int at = 0; at <= chosen; ++at) sum += parents[static_cast<size_t>(at)].elementsNamed(group).size();
    if (sum == 0) return true;
    const std::vector<Xcs270XmlNode> occurrences = XmlEditSchema::elementsAtOrBelow(root, group);
    if (sum > occurrences.size()) return false;
    const unsigned int index = static_cast<unsigned int>(sum - 1);
    const Xcs270XmlNode occurrence = occurrences[index];

    const unsigned int product = m_pParameter->getType().productID;
    // the members as they are now: a command may replace a member's element or remove a group
    std::vector<Xcs270XmlNode> members;
    for (Xcs270XmlNode child = occurrence.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        // an empty element holds nothing to clear; text between elements is no member
        if (child.getNodeType() == Xcs270XmlNode::ELEMENT_NODE && !child.getFirstChild().isNull())
            members.push_back(child);
    }
    for (auto at = members.rbegin(); at != members.rend(); ++at) {
        const Xcs270XmlNode& child = *at;
        const std::string name = child.getValue();
        const bool value = child.getFirstChild().getNodeType() == Xcs270XmlNode::TEXT_NODE;
        const unsigned int id = !value                                  ? Command::XmlParentNodeDelete
                                : XmlEditSchema::repeats(xml.element(name)) ? Command::XmlDataRepeatEdit
                                                                            : Command::XmlUpdate;
        auto* bag = new CommandParameter(COMMAND_TYPE{product, id, 0});
        bag->setParameter("IRoroz", new TParameter<IRoroz*>(object));
        if (value) {
            bag->setParameter("ElementName", new TParameter<std::string>(name));
            bag->setParameter("RepeatParent", new TParameter<std::string>(group));
            bag->setParameter("ParentRepeatIndex", new TParameter<unsigned int>(index));
            bag->setParameter("ElementData", new TParameter<std::string>(std::string()));
        } else {
            bag->setParameter("RepeatParent", new TParameter<std::string>(name));
            bag->setParameter("ParentRepeatIndex", new TParameter<unsigned int>(index));
        }
        std::unique_ptr<ICommand> command(createCommandWithParameter(id, bag));
        if (command == nullptr) {
            delete bag;
            continue;
        }
        // a failure is the framework's to log; the other members are still emptied
        runInProcessCommand(command.get());
    }
    return true;
}

bool XMLUpdateParentNodeDeleteReceiver::before_ruleVisitor(IRoroz*) { return true; }

bool XMLUpdateParentNodeDeleteReceiver::ruleVisitor(IRoroz*) { return true; }
