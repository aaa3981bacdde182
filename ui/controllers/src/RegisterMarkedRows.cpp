#include <tarrow/RegisterMarkedRows.h>

#include <tarrow/HacchuzuXmlSubject.h>

#include <brume/ManagerAccess.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <tholm/DmObjectManager.h>

#include <grid/VSFlexGrid.h>

#include <algorithm>

bool RegisterMarkedRows::getSelectFiles(std::vector<unsigned int>& ids) const {
    brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    ids.clear();
    for (long row = 1; row < m_grid.GetRows(); ++row)
        if (m_grid.GetIsSelected(row))
            ids.push_back(static_cast<unsigned int>(m_grid.GetRowData(row).deref().asLong()));
    return true;
}

bool RegisterMarkedRows::isSelectFirstFile() const { return m_grid.GetRows() > 1 && m_grid.GetIsSelected(1) != FALSE; }

bool RegisterMarkedRows::isSelectLastFile() const {
    return m_grid.GetRows() > 1 && m_grid.GetIsSelected(m_grid.GetRows() - 1) != FALSE;
}

bool RegisterMarkedRows::isMovable(bool selectedAtEnd) const {
    if (m_list == nullptr || selectedAtEnd) return false;
    const int sort = m_list->getSortDirection();
    return sort != 1 && sort != 2;
}

bool RegisterMarkedRows::isUp() const { return m_list != nullptr && isMovable(isSelectFirstFile()); }

bool RegisterMarkedRows::isDown() const { return m_list != nullptr && isMovable(isSelectLastFile()); }

IRoroz* RegisterMarkedRows::getMoveNeighbour(int direction, const std::vector<unsigned int>& selected) const {
    if (m_list == nullptr || selected.empty()) return nullptr;
    const std::vector<unsigned int>& list = m_list->getList();
    DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    if (direction == 0) {
        auto at = std::find(list.begin(), list.end(), selected.front());
        return at != list.end() && at != list.begin() ? objects.getIRoroz(*(at - 1)) : nullptr;
    }
    auto at = std::find(list.begin(), list.end(), selected.back());
    return at != list.end() && at + 1 != list.end() ? objects.getIRoroz(*(at + 1)) : nullptr;
}

IRoroz* RegisterMarkedRows::getMoveTarget(int direction, const std::vector<unsigned int>& selected) const {
    IRoroz* neighbour = getMoveNeighbour(direction, selected);
    if (direction == 0 || neighbour == nullptr) return neighbour;
    const std::vector<unsigned int>& list = m_list->getList();
    auto at = std::find(list.begin(), list.end(), neighbour->getID());
    return at != list.end() && at + 1 != list.end()
               ? brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(*(at + 1))
               : nullptr;
}
