#include <tarrow/RegisterMarkedRows.h>

#include <tarrow/HacchuzuXmlSubject.h>

#include <brume/ManagerAccess.h>
#include <garnox/RorozNumbers.h>
#include <tholm/DmObjectManager.h>

#include <grid/VSFlexGrid.h>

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
