// The elements of ordering-document XML data that a person sees and fills in: an element whose
// schema record (from the section map, element name to record) holds data, is no attribute, and
// is a base item or one not excluded from editing (input form 2). A name missing from the map is
// entered there with an empty record and skipped. Children of a skipped element are still visited.
#pragma once

#include <brume/MasterData.h>

#include <quenta/Xcs270XmlFilter.h>

#include <map>
#include <string>

typedef std::map<std::string, MasterData> SectionMap;

class ShowNodeFilter : public Xcs270XmlFilter {
public:
    // The map is not owned; it must outlive the filter.
    explicit ShowNodeFilter(SectionMap* sectionMap);
    ~ShowNodeFilter() override;
    short acceptNode(const Xcs270XmlNode& node) override;

private:
    SectionMap* m_sectionMap;
};
