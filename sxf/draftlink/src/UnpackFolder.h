// The folders that zipped drawings are unpacked into: new private folders named "sxf..." directly
// in the program's private temporary folder.
#pragma once

#include <string>

namespace draftlink {

// A new, empty folder (no final '/'); empty when none can be made.
std::string MakeUnpackFolder();

// Whether the path names such a folder (a folder named "sxf..." directly in the private temporary
// folder); nothing else is ever removed as one.
bool IsUnpackFolder(const std::string& path);

}  // namespace draftlink
