// The register's rows carrying a selection mark as a move asks about them: their drawings top to
// bottom, whether the first or the last row is among them, and whether they may move up or down
// (not past the first or the last row, not while the list is sorted), and the drawings a move
// passes and goes before. It sees the grid and the register's list, nothing else.
#pragma once

#include <vector>

class CVSFlexGrid;
class HacchuzuXmlSubject;
class IRoroz;

class RegisterMarkedRows {
public:
    // The register's grid (its row data the drawings' object numbers) and its list (null: none,
    // and nothing may move).
    RegisterMarkedRows(CVSFlexGrid& grid, HacchuzuXmlSubject* list) : m_grid(grid), m_list(list) {}

    // The objects of the marked rows, top to bottom.
    bool getSelectFiles(std::vector<unsigned int>& ids) const;
    bool isSelectFirstFile() const;
    bool isSelectLastFile() const;
    bool isUp() const;
    bool isDown() const;
    // The drawing the marked drawings `selected` pass moving up (0) or down (1): the list's one
    // before the first or after the last; null at the list's end or without a list.
    IRoroz* getMoveNeighbour(int direction, const std::vector<unsigned int>& selected) const;
    // The drawing they go before: the neighbour moving up, the one after it moving down (null: none).
    IRoroz* getMoveTarget(int direction, const std::vector<unsigned int>& selected) const;

private:
    bool isMovable(bool selectedAtEnd) const;

    CVSFlexGrid& m_grid;
    HacchuzuXmlSubject* m_list;
};
