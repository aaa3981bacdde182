// Folder chains of the packs whose guideline lies in one folder of the medium (the geology chapter
// under BORING): the reader's chain of folders below the medium folder with that folder put after
// the medium ("DISK1/PIC" becomes "DISK1/BORING/PIC"), and whether a path runs through that folder
// and one of its sub-folders, as whole components compared without regard to letter case; the
// unlisted files that a pack's reader of unlisted files leaves to the others; and, for the packs
// whose folders hang below another pack's (the soil tests and core photographs below the boring
// logs' BORING, kind 5000), whether that folder stands and the folder chains below it.
#pragma once

#include <garnox/WorkAreaManager.h>

class IRoroz;
class StructMasterOperator;

#include <string>
#include <vector>

namespace rz::pack {

// An empty chain (the guideline's top entry) stays empty.
std::string withFolderAfterMedium(const std::string& chain, const std::string& folder);
// "BORING/PIC/A.JPG" runs through BORING then PIC; "BORING/PICTURE/X.TXT" does not.
bool runsThrough(const std::string& path, const std::string& folder, const std::vector<const char*>& subFolders);
// Takes out of the candidates of a reader of unlisted files those that are listed (an object id)
// and those in the sub-folders of `folder` that other packs read.
void leaveToOtherPacks(std::vector<WorkAreaManager::WorkAreaObject*>& candidates, const std::string& folder,
                       const std::vector<const char*>& otherPacksFolders);

// Whether the delivery tree holds an object of the kind (main nodes). BrumeException without the
// hierarchy manager.
bool kindStands(unsigned int kind);
// The names of the structure record and its parents up to, not including, record `top`, joined by
// "/" from the top down ("PIC/COREPIC.XML", "PIC"), as the engine's reader places a guideline's
// folders below the folder of its top record: empty for `top` itself and without a master. A
// master whose parents run in a circle ends after one pass over its records.
std::string folderChainBelow(unsigned int kind, StructMasterOperator* structure, unsigned int top);
// The work area's entry, on the current medium, of the file `name` in a reader's chain of folders
// ("DISK1/BORING/DATA", the medium folder first, standing for "ImagePath"); empty when the work
// area lists none. BrumeException without the work-area manager.
std::string mediumEntry(const std::string& chain, const std::string& name);

// The path that a check reads of the object's real file (role 1): the file's own path, or in the
// work area's data-check mode the path its work-area entry records; empty without the role or the
// entry. BrumeException without the work-area manager.
std::string pathToCheck(IRoroz* object);
// The master folder `name` beside the folder of the master file at `masterPath` (two folders up,
// then `name`): the schema master of "TEST" finds "BORING-DATA" of the same edition.
std::string masterFolderBeside(const std::string& masterPath, const std::string& name);

}  // namespace rz::pack
