// The shipped copy of a per-user master file: the file at the same path below the application
// folder's Master/<product> as the given one lies below the product's per-user master folder.
#pragma once

#include <string>

namespace tarrow {

// Empty for a path outside the per-user master folder (or one that climbs out of it).
std::string shippedMasterPath(unsigned int productID, const std::string& path);
// Copies the shipped file over the per-user one (never following a link there); false for a
// path outside the master folder or a failed copy.
bool restoreShippedMaster(unsigned int productID, const std::string& path);

}  // namespace tarrow
