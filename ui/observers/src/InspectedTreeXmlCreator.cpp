#include <tarrow/InspectedTreeXmlCreator.h>

InspectedTreeXmlCreator::InspectedTreeXmlCreator() = default;
InspectedTreeXmlCreator::~InspectedTreeXmlCreator() = default;
bool InspectedTreeXmlCreator::collect() { return true; }
bool InspectedTreeXmlCreator::createXml() { return true; }
