// The client edition's rows after a move command: the moved drawing trades places with the row it
// lands on, and the rows in between keep theirs.
#pragma once

#include "RegisterRowMoves.h"

class ClientRowMoves : public RegisterRowMoves {
protected:
    long moveRow(CVSFlexGrid& grid, Rows& rows, long from, long to, long bottom) override;
};
