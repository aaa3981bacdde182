// Path rules of the medium reader for what a management file names: a path named there is used
// only where it really lies inside a folder the reading owns (links followed), and a file name
// of a record is taken only when it stays inside the folder it is joined to.
#pragma once

#include <garnox/WorkAreaManager.h>

#include <functional>
#include <string>
#include <vector>

class FileRegisterOperator;
class ObjectManager;
class TreeNode;

namespace moldo {
namespace reader {

// The path part of a value|path text is one the reading owns: inside the medium's image folder
// ("ImagePath") or the work area ("WorkPath") of the work area given.
bool isOwnedByReading(WorkAreaManager& workArea, const std::string& path);
// The warning (400, image-read log) that names a path the reading does not own:
// "管理ファイルに記載されたパス[%s]は作業領域の外を指しているため使用しません。".
void warnPathOutside(const std::string& path);

// CRC-32 and size of the two files agree; false when either file cannot be read.
bool sameFile(const std::string& a, const std::string& b);

// The text split at every "|" that starts a character (code page 932).
std::vector<std::string> splitAtBars(const std::string& text);

// The work copy of a medium: "WorkPath"/WORK/DISK<medium>, upper case ("WORK/DISK<medium>" when
// the work area has no "WorkPath").
std::string workDiskOf(WorkAreaManager& workArea, unsigned int medium);

// The folder of `node` relative to the medium folder as the work area lists it ("DISK1/DATA/SUB"):
// the names of the node and its parents, where the guideline's top entry (a node right below the
// root of the delivery, or one named "default") and the root itself stand for "DISK<medium>".
// Empty for a null node.
std::string mediumFolderChain(TreeNode* node, unsigned int mediaNum);

// The work copy of a folder that lies below `prefix` ("<work>/WORK/DISK<media>/the rest", compared
// upper-cased); false when `parent` does not lie below `prefix`.
bool workCopyFolder(const std::string& work, const std::string& parent, const std::string& prefix, unsigned int media,
                    std::string& folder);

// The main node of the object that the work area gives `folder` on the first of media 1 to `media`
// that knows it; `fallback` when none does, null for a folder registered without object.
TreeNode* registeredFolderNode(WorkAreaManager& workArea, ObjectManager& objects, const std::string& folder,
                               unsigned int media, TreeNode* fallback);

// The tree node of the folder that holds `path` on the current medium ("MediaNum"): the object
// registered for that folder's work copy (or, for a folder or in data-check mode, for the parent
// path itself) on medium 1 to the current one, the first found; `fallback` for a file directly in
// the medium's image folder and when no medium has the folder registered; null for a path outside
// the medium's image folder or a registered folder without object.
TreeNode* folderNodeOf(WorkAreaManager& workArea, ObjectManager& objects, const std::string& path, TreeNode* fallback);

// An object that no management file lists, given to its registration operator: a folder (work-area
// kind 0) as 999000, anything else as 999001, a management or DTD file (kinds 1 and 2) handed to
// `takeOver` first; the operator gets the guideline node, the medium and the object's path.
void setOutsideObject(FileRegisterOperator& op, WorkAreaManager::WorkAreaObject& object, TreeNode* specNode,
                      unsigned int medium, const std::function<void(WorkAreaManager::WorkAreaObject*)>& takeOver);

}  // namespace reader
}  // namespace moldo
