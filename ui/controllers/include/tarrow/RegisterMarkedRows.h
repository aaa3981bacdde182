// The register's rows carrying a selection mark as a move asks about them: their drawings top to
// bottom, whether the first or the last row is among them, and whether they may move up or down
// (not past the first or the last row, not while the list is sorted). It sees the grid and the
// register's list, nothing else.
#pragma once

#include <vector>

class CVSFlexGrid;
class HacchuzuXmlSubject;

class RegisterMarkedRows {
public:
    // The register's grid (its row data the drawings' object numbers) and its list (null: none,
    // and nothing may move).
    RegisterMarkedRows(CVSFlexGrid& grid, const HacchuzuXmlSubject* list) : m_grid(grid), m_list(list) {}

    // The objects of the marked rows, top to bottom.
    bool getSelectFiles(std::vector<unsigned int>& ids) const;
    bool isSelectFirstFile() const;
    bool isSelectLastFile() const;
    bool isUp() const;
    bool isDown() const;

private:
    bool isMovable(bool selectedAtEnd) const;

    CVSFlexGrid& m_grid;
    const HacchuzuXmlSubject* m_list;
};
