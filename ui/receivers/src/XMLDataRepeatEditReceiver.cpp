#include <tarrow/XMLDataRepeatEditReceiver.h>
#include <tarrow/XmlEditSchema.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <tholm/DmRorozXmlData.h>

#include <list>

XMLDataRepeatEditReceiver::XMLDataRepeatEditReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

XMLDataRepeatEditReceiver::~XMLDataRepeatEditReceiver() = default;

bool XMLDataRepeatEditReceiver::action() {
    const std::string name = getElementName();
    if (!m_pParameter->isExistParameter("ElementData")) return true;
    IRoroz* object = getTParameter<IRoroz*>(m_pParameter, "IRoroz")->getValue();
    XmlEditSchema xml(object);
    if (!xml.isOpen()) return false;
    MasterData record = xml.element(name);
    const bool member = xml.isGroupMember(record);
    std::string group;
    unsigned int groupIndex = 0;
    if (member) {
        group = m_pParameter->isExistParameter("RepeatParent")
                    ? getTParameter<std::string>(m_pParameter, "RepeatParent")->getValue()
                    : record.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString();
        if (m_pParameter->isExistParameter("ParentRepeatIndex"))
            groupIndex = getTParameter<unsigned int>(m_pParameter, "ParentRepeatIndex")->getValue();
    }
    if (!before_ruleVisitor(object)) return false;

    std::list<std::string> values;
    for (Parameter* entry : *m_pParameter->getParameter("ElementData")) {
        auto* text = dynamic_cast<TParameter<std::string>*>(entry);
        values.push_back(text != nullptr ? text->getValue() : std::string());
    }
    DmRorozXmlData& data = xml.data();
    const bool written = member ? data.setData(group, groupIndex, name, values) : data.setData(name, values);
    if (!written) return false;
    Reciver::action();
    return ruleVisitor();
}

std::string XMLDataRepeatEditReceiver::getElementName() {
    return getTParameter<std::string>(m_pParameter, "ElementName")->getValue();
}

bool XMLDataRepeatEditReceiver::before_ruleVisitor(IRoroz*) { return true; }

bool XMLDataRepeatEditReceiver::ruleVisitor() { return true; }
