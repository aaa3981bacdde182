// Static helpers over ordering-documents objects: the element that the schema marks with a
// special number in an object's record and its value, and the two-character serial of a number.
#pragma once

#include <garnox/SchemaDefsType.h>

#include <string>

class IRoroz;

class DmCommonFunction {
public:
    // Empty for an object without an ordering-documents XML data role, when the schema master
    // has no records or no item of the section carries the number. BrumeException for a
    // missing or unloaded schema master.
    static std::string getXMLSpecialElement(IRoroz* object, SchemaDefsType::SPECIALDATA_ELM special);
    static std::string getXMLSpecialData(IRoroz* object, SchemaDefsType::SPECIALDATA_ELM special);
    // The last digit after the character ("0"-"9", "A"-"Z") of the number of tens: 5 "05",
    // 123 "C3", 359 "Z9"; empty from 360 up.
    static std::string changeFileNumber(unsigned int number);

private:
    DmCommonFunction() = delete;
};
