// Base of the operators that work on one ordering-document record's XML data; the record is
// not owned, so copies share it.
#pragma once

class DmRorozXmlData;

class RorozXmlDataOperator {
public:
    explicit RorozXmlDataOperator(DmRorozXmlData* data);
    virtual ~RorozXmlDataOperator();

protected:
    DmRorozXmlData* m_xmlData;
};
