#include "WaitCursor.h"

namespace fennix {

WaitCursor::WaitCursor() {}

WaitCursor::~WaitCursor() {}

}  // namespace fennix
