/*
 * Defines Layout's destructor, which has no cleanup of its own.
 */
#include <garnox/Layout.h>

Layout::~Layout() = default;
