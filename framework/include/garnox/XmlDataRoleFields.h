// What every XML data role (the delivered-data one and the ordering-documents one) keeps in its
// "Role" element of the object frame, "SectionType" (decimal) then "SchemaKeyType", and how it
// asks a schema-master manager for its master: by schema key, or by RorozID when the key is empty.
#pragma once

#include <string>

class SchemaMaster;

namespace garnox {
class FieldSink;
}

class XmlDataRoleFields {
public:
    static void write(garnox::FieldSink& sink, unsigned int sectionType, const std::string& schemaKey);
    // Children other than the two are ignored; a "SectionType" without text reads as 0.
    static void read(void* roleElement, unsigned int& sectionType, std::string& schemaKey);

    template <class Manager>
    static SchemaMaster* askMaster(Manager& manager, const std::string& schemaKey, unsigned int rorozID) {
        return schemaKey.empty() ? manager.getMaster(rorozID) : manager.getMaster(schemaKey);
    }

private:
    XmlDataRoleFields() = delete;
};
