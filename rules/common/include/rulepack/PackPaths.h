// Folder chains of the packs whose guideline lies in one folder of the medium (the geology chapter
// under BORING): the reader's chain of folders below the medium folder with that folder put after
// the medium ("DISK1/PIC" becomes "DISK1/BORING/PIC"), and whether a path runs through that folder
// and one of its sub-folders, as whole components compared without regard to letter case; and the
// unlisted files that a pack's reader of unlisted files leaves to the others.
#pragma once

#include <garnox/WorkAreaManager.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace rz::pack {

// An empty chain (the guideline's top entry) stays empty.
std::string withFolderAfterMedium(const std::string& chain, const std::string& folder);
// "BORING/PIC/A.JPG" runs through BORING then PIC; "BORING/PICTURE/X.TXT" does not.
bool runsThrough(const std::string& path, const std::string& folder, std::initializer_list<const char*> subFolders);
// Takes out of the candidates of a reader of unlisted files those that are listed (an object id)
// and those in the sub-folders of `folder` that other packs read.
void leaveToOtherPacks(std::vector<WorkAreaManager::WorkAreaObject*>& candidates, const std::string& folder,
                       std::initializer_list<const char*> otherPacksFolders);

}  // namespace rz::pack
