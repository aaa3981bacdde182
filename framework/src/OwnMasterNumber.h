// For operators that serve whatever master they are given (common-layout and view masters).
#pragma once

#include <brume/IMaster.h>

// The master's own number, so any loaded master passes the base's number test; a null master
// is refused by the base.
inline unsigned int ownMasterNumber(IMaster* master) { return master ? master->getType().masterID : 0; }
