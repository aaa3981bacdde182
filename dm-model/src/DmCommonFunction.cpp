/*
 * Reads the value of an item that the schema marks as special in two steps: the schema gives the
 * element name for the record's section, then the record gives the data under that name. It also
 * codes file numbers as two characters.
 */
#include <tholm/DmCommonFunction.h>
#include <tholm/DmRorozXmlData.h>

#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/SchemaMasterOperator.h>

namespace {
// The object's ordering-documents XML data role; null when it has none or one of another class.
DmRorozXmlData* xmlDataOf(IRoroz* object) {
    if (object == nullptr) {
        return nullptr;
    }
    try {
        if (!object->hasRole(ROLE_XMLDATA)) {
            return nullptr;
        }
        return dynamic_cast<DmRorozXmlData*>(&object->getRole(ROLE_XMLDATA));
    } catch (...) {
        return nullptr;
    }
}
}  // namespace

std::string DmCommonFunction::getXMLSpecialElement(IRoroz* object, SchemaDefsType::SPECIALDATA_ELM special) {
    DmRorozXmlData* data = xmlDataOf(object);
    if (data == nullptr) {
        return std::string();
    }
    SchemaMasterOperator schema(data->getIMaster(), false);
    if (!schema.initData()) {
        return std::string();
    }
    return schema.getElementName(data->getSectionType(), static_cast<unsigned int>(special));
}

std::string DmCommonFunction::getXMLSpecialData(IRoroz* object, SchemaDefsType::SPECIALDATA_ELM special) {
    const std::string name = getXMLSpecialElement(object, special);
    DmRorozXmlData* data = xmlDataOf(object);
    // An empty name means that the role or the schema gave nothing, so no search is made with it.
    if (data == nullptr || name.empty()) {
        return std::string();
    }
    return data->getData(name);
}

std::string DmCommonFunction::changeFileNumber(unsigned int number) {
    static const char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Tens up to 35 fit one digit or letter: 107 gives A7, 359 gives Z9, and 360 gives an empty
    // string.
    const unsigned int tens = number / 10;
    if (tens > 35) {
        return std::string();
    }
    return std::string{kDigits[tens], static_cast<char>('0' + number % 10)};
}
