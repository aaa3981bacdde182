// The order-drawing register editor's cut and paste: each selected element becomes an XML-update
// command (Command::XmlUpdate) appended to one macro command. User-interface thread only.
#pragma once

#include <string>

class MacroCommand;

// One element of the editor's selection: a cell of the register (the column heading names the
// element, the cell's text is its value). The three trailing fields stay 0 and empty there.
struct XmlElementItem {
    unsigned int objectID = 0;  // a delivery object of the ordering-documents model
    std::string elementName;
    std::string elementValue;
    int number = 0;
    std::string text;
    int index = 0;
};

// The position (from 0) of the value among the values of a repeated element of the object's XML
// data, compared without regard to case and of the same length; -1 when the object, its data or
// the value is missing or the element does not repeat. BrumeException without the Dm object
// manager.
int findRepeatIndex(unsigned int objectID, const std::string& elementName, const std::string& value);

// Appends "clear the element" to the macro (not owned); nothing for an object that is gone.
class XmlElementClearFunctor {
public:
    explicit XmlElementClearFunctor(MacroCommand* macro) : m_macro(macro) {}
    void operator()(XmlElementItem item);

private:
    MacroCommand* m_macro;
};

// Appends "set the element to the record's value" to the macro (not owned); nothing for an object
// that is gone. The general edition names the value's position in a repeated element
// ("GeneralInt"), the client edition never does.
class XmlElementSetFunctor {
public:
    explicit XmlElementSetFunctor(MacroCommand* macro) : m_macro(macro) {}
    void operator()(XmlElementItem item);

private:
    MacroCommand* m_macro;
};
