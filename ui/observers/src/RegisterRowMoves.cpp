#include "RegisterRowMoves.h"

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/IRoroz.h>

#include <grid/VSFlexGrid.h>
#include <grid/grid.h>

bool RegisterRowMoves::follow(CVSFlexGrid& flex, Rows& rows, CommandParameter* parameter) {
    flex.SetRedraw(FALSE);
    IRoroz* moved = getTParameter<IRoroz*>(parameter, "IRoroz")->getValue();
    const unsigned int m = moved != nullptr ? moved->getID() : 0;
    if (m == 0) {
        flex.SetRedraw(TRUE);
        return false;
    }
    const unsigned int t = parameter->isExistParameter("RorozObjectID")
                               ? getTParameter<unsigned int>(parameter, "RorozObjectID")->getValue()
                               : 0;
    const long from = flex.FindRow(COleVariant::i4(static_cast<long>(m)));
    const long bottom = flex.GetBottomRow();
    const long toRow = t != 0 ? flex.FindRow(COleVariant::i4(static_cast<long>(t))) : -1;
    const long current = flex.GetRow();
    if (from < 1) {
        flex.SetRedraw(TRUE);
        return false;
    }
    const long dest = moveRow(flex, rows, from, toRow, bottom);
    if (from == current) {
        flex.SetCol(1);
        flex.SetRow(dest);
    }
    if (!flex.GetIsSelected(dest)) {
        flex.SetIsSelected(dest, TRUE);
        flex.SetIsSelected(from, FALSE);
    }
    flex.SetRedraw(TRUE);
    return true;
}

long RegisterRowMoves::moveRow(CVSFlexGrid& flex, Rows& rows, long from, long toRow, long bottom) {
    long dest = 0;
    if (toRow != -1 && toRow < from) {
        dest = toRow;
        for (long i = from; i >= dest + 1; --i) changeRowData(flex, rows, i - 1, i);
    } else {
        dest = toRow != -1 ? toRow - 1 : bottom;
        for (long i = from; i <= dest - 1; ++i) changeRowData(flex, rows, i, i + 1);
    }
    return dest;
}

void RegisterRowMoves::changeRowData(CVSFlexGrid& flex, Rows& rows, long a, long b) {
    const COleVariant dataA = flex.GetRowData(a), dataB = flex.GetRowData(b);
    flex.SetRowData(a, dataB);
    flex.SetRowData(b, dataA);
    rows.setRowColor(static_cast<unsigned int>(dataA.deref().asLong()), b);
    rows.setRowColor(static_cast<unsigned int>(dataB.deref().asLong()), a);
    const COleVariant checkA = flex.GetCell(rz::grid::kCellChecked, a, 0, a, 0);
    const COleVariant checkB = flex.GetCell(rz::grid::kCellChecked, b, 0, b, 0);
    flex.SetCell(rz::grid::kCellChecked, a, 0, a, 0, checkB);
    flex.SetCell(rz::grid::kCellChecked, b, 0, b, 0, checkA);
    for (long c = 0; c < flex.GetCols(); ++c) {
        const CString textA = flex.GetTextMatrix(a, c);
        flex.SetTextMatrix(a, c, flex.GetTextMatrix(b, c));
        flex.SetTextMatrix(b, c, textA);
    }
}
