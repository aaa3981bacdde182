#include <tholm/RorozXmlDataOperator.h>

RorozXmlDataOperator::RorozXmlDataOperator(DmRorozXmlData* data) : m_xmlData(data) {}

RorozXmlDataOperator::~RorozXmlDataOperator() = default;
