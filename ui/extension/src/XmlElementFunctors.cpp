/*
 * Turns clear and set requests for XML elements into update commands collected in a macro command.
 * Both functors go through appendUpdate, which looks up the object, packs the parameters and, for
 * a repeating element, adds the position found by findRepeatIndex. Nothing is changed here; the
 * commands are only appended to the macro.
 */
#include <tarrow/XmlElementFunctors.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/Edition.h>
#include <tarrow/RorozCasts.h>

#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/MacroCommand.h>
#include <fennix/TParameter.h>

#include <garnox/ROROZ_TYPE.h>
#include <tholm/DmRorozXmlData.h>

#include <win32/mbstring.h>

#include <list>

namespace {

const unsigned int kXmlUpdate = Command::XmlUpdate;

// `occurrence`: name the position of the record's value among the element's values, when it repeats.
void appendUpdate(MacroCommand* macro, const XmlElementItem& item, const std::string& data, bool occurrence) {
    // Looked up before the parameter is allocated, so an unknown object adds no command and leaks
    // nothing.
    IRoroz* object = getManager<DmObjectManager>().getIRoroz(item.objectID);
    if (object == nullptr) return;
    auto* parameter = new CommandParameter();
    parameter->setParameter("IRoroz", new TParameter<IRoroz*>(object));
    parameter->setParameter("ElementName", new TParameter<std::string>(item.elementName));
    parameter->setParameter("ElementData", new TParameter<std::string>(data));
    const int repeat = occurrence ? findRepeatIndex(item.objectID, item.elementName, item.elementValue) : -1;
    if (repeat != -1) parameter->setParameter("GeneralInt", new TParameter<int>(repeat));
    appendCommandWithParameter(*macro, kXmlUpdate, parameter);
}

}  // namespace

// Zero-based position of the first value equal to `value`, ignoring case: with A1, B2, b2 in the
// list, b2 gives 1. The answer is -1 when the object or its XML role is missing, the element does
// not repeat, or no value matches.
int findRepeatIndex(unsigned int objectID, const std::string& elementName, const std::string& value) {
    IRoroz* object = getManager<DmObjectManager>().getIRoroz(objectID);
    if (object == nullptr) return -1;
    auto* xml = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    if (xml == nullptr || !xml->isRepeatData(elementName)) return -1;
    std::list<std::string> values;
    xml->getData(elementName, values);
    int position = 0;
    for (const std::string& each : values) {
        if (each.size() == value.size() && _mbsicmp(each.c_str(), value.c_str()) == 0) return position;
        ++position;
    }
    return -1;
}

// The new data is empty, while the item's old value still serves to find which occurrence to
// clear.
void XmlElementClearFunctor::operator()(XmlElementItem item) {
    appendUpdate(m_macro, item, std::string(), true);
}

void XmlElementSetFunctor::operator()(XmlElementItem item) {
    // the client edition's set names no occurrence: the update takes its rule for none
    appendUpdate(m_macro, item, item.elementValue, !tarrow::kClientEdition);
}
