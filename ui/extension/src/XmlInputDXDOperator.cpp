/*
 * Passes the XML data to the base and keeps the section map pointer.
 */
#include <tarrow/XmlInputDXDOperator.h>

XmlInputDXDOperator::XmlInputDXDOperator(DmRorozXmlData* data, SectionMap* sectionMap) : DXDOperator(data) {
    m_sectionMap = sectionMap;
}

XmlInputDXDOperator::~XmlInputDXDOperator() = default;
