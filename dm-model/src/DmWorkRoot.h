// The ordering-documents work folder and "_ROROZ_DM" above it must be real folders: through a
// link, the work folder and its copies would lie outside the medium-information root.
#pragma once

#include <garnox/OwnedFolders.h>

#include <win32/path.h>

#include <string>

namespace tholm {

// True, and logged, when the work folder or the folder that holds it is a symbolic link.
inline bool isLinkedWorkRoot(const std::string& work) {
    return garnox::isLinkedOwnedFolder(rz::parentPath(work)) || garnox::isLinkedOwnedFolder(work);
}

}  // namespace tholm
