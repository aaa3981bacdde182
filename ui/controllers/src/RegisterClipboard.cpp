#include <tarrow/RegisterClipboard.h>

#include <tarrow/OpenedClipboard.h>

#include <brume/ManagerAccess.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <moldo/RoleAccess.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozCancelDrawingFile.h>

#include <quenta/StringTokenizer.h>

#include <grid/VSFlexGrid.h>
#include <win32/clipboard.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>

namespace {

// Copy and paste leave a column alone unless its input form is 0, 1 or 3.
bool isCopyableForm(long form) { return form == 0 || form == 1 || form == 3; }

std::string cellText(CVSFlexGrid& grid, long row, long column) {
    if (row == -1 || column == -1) return std::string();
    return std::string(grid.GetTextMatrix(row, column));
}

}  // namespace

RegisterClipboard::Block RegisterClipboard::selectedBlock() const {
    const long row = m_grid.GetRow(), rowSel = m_grid.GetRowSel(), col = m_grid.GetCol(), colSel = m_grid.GetColSel();
    return Block{std::min(row, rowSel), std::max(row, rowSel), std::min(col, colSel), std::max(col, colSel)};
}

long RegisterClipboard::inputFormOf(long column) const { return m_grid.GetColData(column).deref().asLong(); }

unsigned int RegisterClipboard::objectOfRow(long row) const {
    return static_cast<unsigned int>(m_grid.GetRowData(row).deref().asLong());
}

bool RegisterClipboard::canCopy() const {
    DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    const Block block = selectedBlock();
    for (long row = block.top; row <= block.bottom; ++row) {
        if (row < 1) continue;
        IRoroz* object = objects.getIRoroz(objectOfRow(row));
        if (getRole<DmRorozCancelDrawingFile>(object, ROLE_DM_CANCELDRAWINGFILE) != nullptr) return false;
    }
    if (block.left == -1 || block.right == -1) return false;
    for (long column = block.left; column <= block.right; ++column)
        if (!isCopyableForm(inputFormOf(column))) return false;
    return true;
}

bool RegisterClipboard::canPaste() const {
    if (!canCopy()) return false;
    tarrow::OpenedClipboard clipboard(m_owner);
    return clipboard.isOpen() && ::GetClipboardData(CF_TEXT) != nullptr;
}

bool RegisterClipboard::copyToClipboard() const {
    std::string text;
    try {
        const std::string kept(m_grid.GetClipSeparators());
        m_grid.SetClipSeparators("\t\n");
        try {
            text = std::string(m_grid.GetClip());
        } catch (...) {
            m_grid.SetClipSeparators(kept.c_str());
            throw;
        }
        m_grid.SetClipSeparators(kept.c_str());
    } catch (const std::exception&) {
        return false;
    }
    tarrow::OpenedClipboard clipboard(m_owner);
    if (!clipboard.isOpen()) return false;
    ::EmptyClipboard();
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (block == nullptr) return false;
    std::memcpy(::GlobalLock(block), text.c_str(), text.size() + 1);
    ::GlobalUnlock(block);
    if (::SetClipboardData(CF_TEXT, block) == nullptr) {
        ::GlobalFree(block);
        return false;
    }
    return true;
}

int RegisterClipboard::getSelectedItems(std::vector<XmlElementItem>& items) const {
    items.clear();
    brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    const Block block = selectedBlock();
    for (long row = block.top; row <= block.bottom; ++row) {
        for (long column = block.left; column <= block.right; ++column) {
            XmlElementItem item;
            item.objectID = objectOfRow(row);
            item.elementName = cellText(m_grid, 0, column);
            item.elementValue = cellText(m_grid, row, column);
            items.push_back(std::move(item));
        }
    }
    return static_cast<int>(items.size());
}

int RegisterClipboard::getPasteItems(StringTokenizer& tokens, std::vector<XmlElementItem>& items) const {
    items.clear();
    const long c0 = m_grid.GetCol(), r0 = m_grid.GetRow();
    const long lastColumn =
        tokens.getColumnCount() < m_grid.GetCols() - c0 ? c0 + tokens.getColumnCount() - 1 : m_grid.GetCols() - 1;
    const long lastRow =
        tokens.getRowCount() < m_grid.GetRows() - r0 ? r0 + tokens.getRowCount() - 1 : m_grid.GetRows() - 1;
    long i = 1;
    for (long row = r0; row <= lastRow; ++row, ++i) {
        for (long column = c0; column <= lastColumn; ++column) {
            if (!isCopyableForm(inputFormOf(column))) continue;
            XmlElementItem item;
            item.objectID = objectOfRow(row);
            item.elementName = cellText(m_grid, 0, column);
            item.elementValue = tokens.getValue(i, column - c0 + 1);
            items.push_back(std::move(item));
        }
    }
    return static_cast<int>(items.size());
}

bool RegisterClipboard::readPasteItems(std::vector<XmlElementItem>& items) const {
    std::string text;
    {
        tarrow::OpenedClipboard clipboard(m_owner);
        if (!clipboard.isOpen()) return false;
        text = clipboard.text();
    }
    if (text.empty()) return false;
    StringTokenizer tokens;
    if (!tokens.analysis(text)) return false;
    getPasteItems(tokens, items);
    return true;
}
