#include "RegisterPageFill.h"

#include "RegisterRows.h"

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/IRoroz.h>
#include <moldo/RoleAccess.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozCancelDrawingFile.h>
#include <tholm/DmWorkAreaManager.h>

#include <grid/VSFlexGrid.h>
#include <grid/grid.h>

#include <algorithm>
#include <unordered_set>

namespace {

unsigned int objectOf(CVSFlexGrid& flex, long row) {
    return static_cast<unsigned int>(flex.GetRowData(row).deref().asLong());
}

}  // namespace

long RegisterPageFill::page(CVSFlexGrid& flex) { return std::max(0L, flex.GetBottomRow() - flex.GetTopRow()); }

bool RegisterPageFill::fill(CVSFlexGrid& flex, Rows& rows, const std::vector<unsigned int>& ids, bool tickEachRow) {
    DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    std::unordered_set<unsigned int> ticked;
    if (tickEachRow) {
        std::vector<unsigned int> saved;
        brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA).getSaveList(saved);
        ticked.insert(saved.begin(), saved.end());
    }
    flex.SetRows(static_cast<long>(ids.size()) + 1);
    m_rows.restart(page(flex));
    long row = 1;
    for (unsigned int id : ids) {
        m_rows.list(id, row);
        IRoroz* object = objects.getIRoroz(id);
        auto* discarded = getRole<DmRorozCancelDrawingFile>(object, ROLE_DM_CANCELDRAWINGFILE);
        if (discarded != nullptr && discarded->getMotoRoroz() != nullptr)
            m_rows.listCopy(discarded->getMotoRoroz()->getID(), id);
        if (!rows.fillRow(object, row)) return false;
        if (tickEachRow)
            flex.SetCell(rz::grid::kCellChecked, row, 0, row, 0,
                         COleVariant::i4(ticked.count(id) != 0 ? rz::grid::kChecked : rz::grid::kUnchecked));
        ++row;
    }
    if (!tickEachRow) tickSaved(flex);
    if (!ids.empty()) flex.Select(0, 1, 0, 1);
    return true;
}

void RegisterPageFill::tickSaved(CVSFlexGrid& flex) {
    DmWorkAreaManager& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    std::vector<unsigned int> saved;
    work.getSaveList(saved);
    const std::unordered_set<unsigned int> ticked(saved.begin(), saved.end());
    const long last = flex.GetRows() - 1;
    for (long row = 1; row <= last; ++row) {
        const bool on = ticked.count(objectOf(flex, row)) != 0;
        flex.SetCell(rz::grid::kCellChecked, row, 0, row, 0,
                     COleVariant::i4(on ? rz::grid::kChecked : rz::grid::kUnchecked));
    }
    if (last >= 1)
        flex.SetCell(rz::grid::kCellPictureAlignment, 1, 0, last, 0, COleVariant::i4(rz::grid::kAlignCenterCenter));
}

bool RegisterPageFill::follow(CVSFlexGrid& flex, Rows& rows, CommandParameter* parameter) {
    const long row = getTParameter<long>(parameter, "ViewScroll")->getValue();
    const unsigned int direction = getTParameter<unsigned int>(parameter, "ViewScrollDirection")->getValue();
    return fillNear(flex, rows, row, direction == SCROLL_UP ? SCROLL_UP : SCROLL_DOWN);
}

bool RegisterPageFill::fillNear(CVSFlexGrid& flex, Rows& rows, long row, SCROLL_DIRECTION direction) {
    DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    const bool down = direction == SCROLL_DOWN;
    const long covered = page(flex);
    if (m_rows.covers(row, down, covered, flex.GetRows() - 1)) return true;
    long first = 0, last = -1;
    const long p = page(flex);
    m_rows.extend(row, down, p, flex.GetRows() - 1, first, last);
    for (long r = std::max(1L, first); r <= last; ++r) {
        if (!rows.fillRow(objects.getIRoroz(objectOf(flex, r)), r)) return false;
    }
    return true;
}
