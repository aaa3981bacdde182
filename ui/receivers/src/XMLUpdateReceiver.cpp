#include <tarrow/XMLUpdateReceiver.h>
#include <tarrow/XmlEditSchema.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/ROROZ_TYPE.h>

#include <moldo/RoleAccess.h>

#include <tholm/DmRorozXmlData.h>

XMLUpdateReceiver::XMLUpdateReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

XMLUpdateReceiver::~XMLUpdateReceiver() = default;

bool XMLUpdateReceiver::action() {
    const std::string name = getElementName();
    const std::string value = getElementData();
    IRoroz* object = getTParameter<IRoroz*>(m_pParameter, "IRoroz")->getValue();
    auto* xml = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    // the schema's answers from the index that the updates before this one used
    XmlEditSchema::ElementFacts facts;
    if (xml == nullptr || !XmlEditSchema::elementFacts(*xml, name, facts)) return false;
    // an item of another section is no part of this record: written here, it would leave an
    // element the record's DTD refuses (a drawing's 図面情報 holding 共通情報's 適用要領基準)
    if (facts.elsewhere) return false;
    const bool repeating = facts.repeating;
    const bool member = facts.member;

    // a member sent without its group is addressed by name alone
    std::string group;
    unsigned int groupIndex = 0;
    if (member && m_pParameter->isExistParameter("RepeatParent")) {
        group = getTParameter<std::string>(m_pParameter, "RepeatParent")->getValue();
        if (m_pParameter->isExistParameter("ParentRepeatIndex"))
            groupIndex = getTParameter<unsigned int>(m_pParameter, "ParentRepeatIndex")->getValue();
    }
    if (name.empty() && value.empty()) return false;

    DmRorozXmlData& data = *xml;
    const int occurrence = repeating ? getRepeatIndex() : 0;
    const bool inGroup = member && !group.empty();
    if (!inGroup && !repeating) {
        // one search finds the element for the read and the write
        const Xcs270XmlNode element = data.dataElement(name);
        const std::string previous = data.dataAt(element, name);
        if (!before_ruleVisitor(object, previous)) return false;
        if (value != previous) data.setDataAt(element, name, value);
    } else {
        const std::string previous =
            !inGroup ? data.getRepeatData(name, occurrence)
            : repeating ? data.getRepeatData(group, groupIndex, occurrence, name)
                        : data.getData(group, groupIndex, name);
        if (!before_ruleVisitor(object, previous)) return false;
        if (value != previous) {
            if (!inGroup)
                data.setRepeatData(name, occurrence, value);
            else if (repeating)
                data.setRepeatData(group, groupIndex, occurrence, name, value);
            else
                data.setData(group, groupIndex, name, value);
        }
    }
    Reciver::action();
    return ruleVisitor(object);
}

std::string XMLUpdateReceiver::getElementName() {
    return getTParameter<std::string>(m_pParameter, "ElementName")->getValue();
}

std::string XMLUpdateReceiver::getElementData() {
    return getTParameter<std::string>(m_pParameter, "ElementData")->getValue();
}

int XMLUpdateReceiver::getRepeatIndex() {
    if (!m_pParameter->isExistParameter("GeneralInt")) return -1;
    return getTParameter<int>(m_pParameter, "GeneralInt")->getValue();
}

bool XMLUpdateReceiver::before_ruleVisitor(IRoroz*, std::string) { return true; }

bool XMLUpdateReceiver::ruleVisitor(IRoroz*) { return true; }
