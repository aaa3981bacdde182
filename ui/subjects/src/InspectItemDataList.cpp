#include <tarrow/InspectItemDataList.h>

#include <win32/mbstring.h>

InspectItemDataList::InspectItemDataList() = default;

InspectItemDataList::~InspectItemDataList() = default;

std::list<std::unique_ptr<InspectItemData>>::iterator InspectItemDataList::position(const std::string& name) {
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (rz::mbEqualsNoCase((*it)->getText(), name)) return it;
    }
    return m_items.end();
}

InspectItemData* InspectItemDataList::find(const std::string& name) {
    auto it = position(name);
    return it == m_items.end() ? nullptr : it->get();
}

void InspectItemDataList::append(int show, const std::string& name) {
    m_items.push_back(std::unique_ptr<InspectItemData>(new InspectItemData(show, name)));
}

void InspectItemDataList::moveUp(const std::string& name) {
    auto it = position(name);
    if (it == m_items.end()) return;
    if (it == m_items.begin()) {
        m_items.splice(m_items.end(), m_items, it);
    } else {
        m_items.splice(std::prev(it), m_items, it);
    }
}

void InspectItemDataList::moveDown(const std::string& name) {
    auto it = position(name);
    if (it == m_items.end()) return;
    auto next = std::next(it);
    if (next == m_items.end()) {
        m_items.splice(m_items.begin(), m_items, it);
    } else {
        m_items.splice(std::next(next), m_items, it);
    }
}

void InspectItemDataList::selectAll() {
    for (auto& item : m_items) {
        if (item->getShow() != 2) item->setShow(1);
    }
}

void InspectItemDataList::setShow(const std::string& name, int show) {
    if (InspectItemData* item = find(name)) item->setShow(show);
}
