// The libraries of ROROZ.XML that this process does without. A program that shows no window and
// prints nothing (the batch reading) names the user-interface and print libraries before its
// product starts: the start then loads none of them and makes none of their managers or
// resources, and a library so named that is missing is not missed. Names compare as library
// names do ("X.dll", "X" and "X.so" alike, letter case aside).
#pragma once

#include <string>
#include <vector>

namespace brume {

// Replaces the names left out; an empty list leaves nothing out (the default).
void setLibrariesLeftOut(const std::vector<std::string>& names);
bool isLibraryLeftOut(const std::string& name);

}  // namespace brume
