#include <mfc/object.h>

// Out of line, so that CObject's type information lives in this library only.
CObject::~CObject() = default;
