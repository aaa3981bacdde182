#include "ClientRowMoves.h"

long ClientRowMoves::moveRow(CVSFlexGrid& grid, Rows& rows, long from, long to, long bottom) {
    long dest = from;
    if (to == -1) {
        dest = bottom;
    } else if (to < from) {
        dest = to;
    } else if (to > from) {
        dest = to - 1;
    }
    // one exchange: the rows in between keep their places
    if (dest != from) changeRowData(grid, rows, from, dest);
    return dest;
}
