#include "SpecialElementNames.h"

#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaDefsType.h>
#include <moldo/RoleAccess.h>
#include <tholm/DmCommonFunction.h>
#include <tholm/DmRorozXmlData.h>

namespace {

SchemaDefsType::SPECIALDATA_ELM special(unsigned int id) { return static_cast<SchemaDefsType::SPECIALDATA_ELM>(id); }

}  // namespace

void SpecialElementNames::lookUp(IRoroz* object, std::initializer_list<unsigned int> ids, std::string* names) {
    auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    const void* master = data != nullptr ? data->getIMaster() : nullptr;
    for (unsigned int id : ids) {
        std::string& name = *names++;
        if (master == nullptr) {
            name = DmCommonFunction::getXMLSpecialElement(object, special(id));
            continue;
        }
        const auto key = std::make_pair(master, std::make_pair(static_cast<unsigned int>(data->getSectionType()), id));
        const auto known = m_names.find(key);
        if (known != m_names.end()) {
            name = known->second;
            continue;
        }
        name = DmCommonFunction::getXMLSpecialElement(object, special(id));
        m_names.emplace(key, name);
    }
}
