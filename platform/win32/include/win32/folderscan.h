// A quick look into one folder for the files whose names start with a given text, without regard
// to ASCII case: one pass over the folder's entries, no sorting, no conversion of the names that
// do not match. For folders of thousands of files searched once per file.
#pragma once

#include <string>
#include <vector>

namespace rz {

// The names (program form) of the entries of `folder` that are not folders and whose names start
// with `prefix` (ASCII letters in either case, double-byte characters exactly), in no particular
// order. False when the folder cannot be read.
bool filesStartingWith(const std::string& folder, const std::string& prefix, std::vector<std::string>& names);

}  // namespace rz
