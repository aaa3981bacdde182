// The fixed columns of a file list (window types 30 and 34), left of its data columns: the
// general edition's inspected box, label mark and file-type icon, the client edition's file-type
// icon alone (no box, no label). Every count of the list's columns starts from these.
#pragma once

#include <tarrow/Edition.h>

namespace filelist {

constexpr int kLabelColumn = tarrow::kClientEdition ? -1 : 1;  // the client's: none
constexpr int kIconColumn = tarrow::kClientEdition ? 0 : 2;
constexpr int kFirstDataColumn = tarrow::kClientEdition ? 1 : 3;

}  // namespace filelist
