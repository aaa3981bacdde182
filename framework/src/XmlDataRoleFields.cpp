#include "RoleFields.h"

#include <garnox/XmlDataRoleFields.h>

#include <cstdlib>

void XmlDataRoleFields::write(garnox::FieldSink& sink, unsigned int sectionType, const std::string& schemaKey) {
    sink.field("SectionType", std::to_string(static_cast<int>(sectionType)));
    sink.field("SchemaKeyType", schemaKey);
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
