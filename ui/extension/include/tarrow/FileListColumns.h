// The fixed columns of a file list (window types 30 and 34), left of its data columns: the
// general edition's inspected box, label mark and file-type icon, the client edition's file-type
// icon alone (no box, no label). Every count of the list's columns starts from these.
#pragma once

#include <tarrow/Edition.h>

namespace filelist {

#if TARROW_CLIENT_EDITION
constexpr int kLabelColumn = -1;  // none
constexpr int kIconColumn = 0;
constexpr int kFirstDataColumn = 1;
#else
constexpr int kLabelColumn = 1;
constexpr int kIconColumn = 2;
constexpr int kFirstDataColumn = 3;
#endif

}  // namespace filelist
