// The items of one section in the order the inspection documents show them. Names are found
// without regard to letter case; a name that is not listed leaves the list as it is. Moving the
// first item up makes it the last, moving the last down makes it the first.
#pragma once

#include <tarrow/InspectItemData.h>

#include <list>
#include <memory>
#include <string>

class InspectItemDataList {
public:
    InspectItemDataList();
    virtual ~InspectItemDataList();
    InspectItemDataList(const InspectItemDataList&) = delete;
    InspectItemDataList& operator=(const InspectItemDataList&) = delete;

    InspectItemData* find(const std::string& name);
    void append(int show, const std::string& name);
    void moveUp(const std::string& name);
    void moveDown(const std::string& name);
    // Every item that is not fixed becomes shown.
    void selectAll();
    void setShow(const std::string& name, int show);

    unsigned int getCount() const { return static_cast<unsigned int>(m_items.size()); }
    const std::list<std::unique_ptr<InspectItemData>>& items() const { return m_items; }

private:
    std::list<std::unique_ptr<InspectItemData>>::iterator position(const std::string& name);

    std::list<std::unique_ptr<InspectItemData>> m_items;
};
