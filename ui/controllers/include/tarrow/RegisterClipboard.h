// The register's selected block for cut, copy and paste: whether it may be copied or pasted over
// (no discarded copy in its rows, every column of input form 0, 1 or 3), the block put on the
// clipboard as tab-separated CP932 text, its cells as element items, and a pasted text's cells as
// element items from the current cell down to the grid's last row, whether shown or not. It sees
// the grid and the window that opens the clipboard, nothing else of the register.
#pragma once

#include <tarrow/XmlElementFunctors.h>

#include <win32/window.h>

#include <vector>

class CVSFlexGrid;
class StringTokenizer;

class RegisterClipboard {
public:
    // The register's grid (its row data the drawings' object numbers, its column data the input
    // forms) and the window that owns the clipboard while it is open.
    RegisterClipboard(CVSFlexGrid& grid, HWND owner) : m_grid(grid), m_owner(owner) {}

    bool canCopy() const;
    // canCopy, and text on the clipboard.
    bool canPaste() const;
    bool copyToClipboard() const;
    // The selected block's cells, row by row; their number.
    int getSelectedItems(std::vector<XmlElementItem>& items) const;
    // The tokens' cells laid from the current cell on, as far as the grid reaches, the columns of
    // other forms left out; their number.
    int getPasteItems(StringTokenizer& tokens, std::vector<XmlElementItem>& items) const;
    // The clipboard's text as getPasteItems lays it; false when the clipboard does not open,
    // holds no text or the text does not parse (items untouched then).
    bool readPasteItems(std::vector<XmlElementItem>& items) const;

private:
    // The selected block, from the smaller to the larger row and column of its two corners.
    struct Block {
        long top, bottom, left, right;
    };
    Block selectedBlock() const;
    // A column's input form (its column data; 0 without).
    long inputFormOf(long column) const;
    unsigned int objectOfRow(long row) const;

    CVSFlexGrid& m_grid;
    HWND m_owner;
};
