#include <garnox/ViewNodeFilter.h>

ViewNodeFilter::~ViewNodeFilter() = default;
