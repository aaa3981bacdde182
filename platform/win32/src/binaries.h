// Private to the platform: how a Windows binary name ("Garnox.dll", "Morphex.exe", a path with
// backslashes) names our file, shared by the module loader and the process starter.
#pragma once

#include <string>
#include <vector>

namespace rz::detail {

bool endsWithNoCase(const std::string& text, const std::string& suffix);
bool hasFolderPart(const std::string& name);
// "X.dll" (any case) → "X.so", a name without extension → "X.so"; others unchanged.
std::string libraryFileName(const std::string& name);
// "X.exe" (any case) → "X"; others unchanged.
std::string programFileName(const std::string& name);
// The running program's own file and folder (program form).
std::string executablePath();
std::string executableFolder();
// The parts of a list between any of the separators, in order, empty parts left out.
std::vector<std::string> splitList(const std::string& list, const char* separators);
// The folders of PATH in their order (program form), empty entries left out.
std::vector<std::string> pathFolders();

}  // namespace rz::detail
