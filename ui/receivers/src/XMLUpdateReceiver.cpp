#include <tarrow/XMLUpdateReceiver.h>
#include <tarrow/XmlEditSchema.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <tholm/DmRorozXmlData.h>

XMLUpdateReceiver::XMLUpdateReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

XMLUpdateReceiver::~XMLUpdateReceiver() = default;

bool XMLUpdateReceiver::action() {
    const std::string name = getElementName();
    const std::string value = getElementData();
    IRoroz* object = getTParameter<IRoroz*>(m_pParameter, "IRoroz")->getValue();
    XmlEditSchema xml(object);
    if (!xml.isOpen()) return false;
    // an item of another section is no part of this record: written here, it would leave an
    // element the record's DTD refuses (a drawing's 図面情報 holding 共通情報's 適用要領基準)
    if (xml.belongsElsewhere(name)) return false;
    // the record and whether it repeats in one walk of the schema already open
    bool repeating = false;
    MasterData record = xml.element(name, repeating);
    const bool member = xml.isGroupMember(record);

    // a member sent without its group is addressed by name alone
    std::string group;
    unsigned int groupIndex = 0;
    if (member && m_pParameter->isExistParameter("RepeatParent")) {
        group = getTParameter<std::string>(m_pParameter, "RepeatParent")->getValue();
        if (m_pParameter->isExistParameter("ParentRepeatIndex"))
            groupIndex = getTParameter<unsigned int>(m_pParameter, "ParentRepeatIndex")->getValue();
    }
    if (name.empty() && value.empty()) return false;

    DmRorozXmlData& data = xml.data();
    const int occurrence = repeating ? getRepeatIndex() : 0;
    const bool inGroup = member && !group.empty();
    std::string previous;
    if (inGroup) {
        previous =
            repeating ? data.getRepeatData(group, groupIndex, occurrence, name) : data.getData(group, groupIndex, name);
    } else {
        previous = repeating ? data.getRepeatData(name, occurrence) : data.getData(name);
    }
    if (!before_ruleVisitor(object, previous)) return false;
    if (value != previous) {
        if (inGroup) {
            if (repeating)
                data.setRepeatData(group, groupIndex, occurrence, name, value);
            else
                data.setData(group, groupIndex, name, value);
        } else if (repeating) {
            data.setRepeatData(name, occurrence, value);
        } else {
            data.setData(name, value);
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
