#include "RoleFields.h"

#include <garnox/XmlDataRoleFields.h>

#include <cstdlib>

void XmlDataRoleFields::write(void* roleElement, unsigned int sectionType, const std::string& schemaKey) {
    Xcs270XmlNode& role = *static_cast<Xcs270XmlNode*>(roleElement);
    garnox::appendField(role, "SectionType", std::to_string(static_cast<int>(sectionType)));
    garnox::appendField(role, "SchemaKeyType", schemaKey);
}

void XmlDataRoleFields::read(void* roleElement, unsigned int& sectionType, std::string& schemaKey) {
    garnox::readFields(*static_cast<Xcs270XmlNode*>(roleElement), [&](const std::string& name, const std::string& text) {
        if (name == "SectionType") {
            sectionType = static_cast<unsigned int>(std::atoi(text.c_str()));
        } else if (name == "SchemaKeyType") {
            schemaKey = text;
        }
    });
}
