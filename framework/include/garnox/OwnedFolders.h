// Writing into the folders a work area owns (a work folder, "_ROROZ_DM"): a copy never goes
// through a symbolic link at its destination, and a folder that is itself a link is refused,
// since what is written there would land outside the medium-information root. Message:
// "作業フォルダがシンボリックリンクのため使用できません。:%s".
#pragma once

#include <string>

namespace garnox {

// True, and logged, when the owned folder is a symbolic link.
bool isLinkedOwnedFolder(const std::string& folder);

// Copies a file into an owned folder, overwriting a file of its own there but never writing
// through a link; the copy stays writable (a read-only file of a CD-ROM). The last error says
// why it failed.
bool copyIntoOwnedFolder(const std::string& from, const std::string& to);

}  // namespace garnox
