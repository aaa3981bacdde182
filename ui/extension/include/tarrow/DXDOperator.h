// Questions about the shown elements of an ordering-document record's XML data (ShowNodeFilter
// over the section map), walked in document order: how many, their names and texts, where an
// element stands among them and what one holds. An element's text is its first child's value.
#pragma once

#include <tarrow/ShowNodeFilter.h>

#include <tholm/RorozXmlDataOperator.h>

#include <list>
#include <string>
#include <utility>

class DXDOperator : public RorozXmlDataOperator {
public:
    // No section map: nothing is shown until a derived operator sets one.
    explicit DXDOperator(DmRorozXmlData* data);
    ~DXDOperator() override;

    virtual int getShowNodeCount();
    // Appends (name, text) of every shown element; answers the list's size afterwards.
    virtual int getNodeValues(std::list<std::pair<std::string, std::string>>& out);
    // The position (from 0) among the shown elements of the first one named `name` whose parent
    // is the parentIndex-th element named `parentName` (any parent for an empty parentName);
    // kNotShown when there is none.
    virtual unsigned int getShowNodeIndex(std::string name, std::string parentName, unsigned int parentIndex);
    // The text of the occurrence-th shown element named `name` below that parent; empty when none.
    virtual std::string getNodeValue(std::string name, int occurrence, std::string parentName,
                                     unsigned int parentIndex);

    static const unsigned int kNotShown = 0xFFFF;

protected:
    SectionMap* m_sectionMap = nullptr;

private:
    template <class Visit>
    void walk(Visit visit);
    Xcs270XmlNode chosenParent(const std::string& parentName, unsigned int parentIndex);
};
