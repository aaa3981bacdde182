// The shown elements of an ordering-document record's XML data under the section map of its
// schema, as the construction-information page lists them.
#pragma once

#include <tarrow/DXDOperator.h>

class XmlInputDXDOperator : public DXDOperator {
public:
    // Neither the data nor the map is owned.
    XmlInputDXDOperator(DmRorozXmlData* data, SectionMap* sectionMap);
    ~XmlInputDXDOperator() override;
};
