// Statics that file registration and the readers share: a file's size and update time as the file
// lists show them, a path made relative to the medium image (or the work folder), and the search
// for the object already registered for a file path. The work area and the tree are the active
// product's managers 7 and 1; a missing one throws BrumeException.
#pragma once

#include <cstdint>
#include <string>

class HierarchyManager;
class TreeNode;
class WorkAreaManager;

class FileRegistCommonFunction {
public:
    // Kilobytes rounded up; 0 when the size cannot be read.
    static int64_t getFileSize(const std::string& path);
    // "year/mm/dd h:mm" in local time; empty when the time cannot be read.
    static const std::string getFileUpdateTime(const std::string& path);
    // The path without the first occurrence of the image folder ("ImagePath" upper-cased, with
    // its separator), or else of the work folder ("WorkPath"/WORK upper-cased, with its
    // separator); otherwise unchanged. The search is exact, so a path in another case is kept.
    static std::string removeImagePath(const std::string& path);
    // The same on the work area given (the ordering documents' twins pass their own).
    static std::string removeImagePathOf(WorkAreaManager& workArea, const std::string& path);
    // The first node below `root` (pre-order, root first) whose object is named like the path's
    // file name (exactly) and whose folder chain, relative to the medium, is the path's. On a
    // match a real file stored under a bare name takes the path and the current medium number,
    // and the work area records the object's id for the path. Null when none matches.
    static TreeNode* isRegistTreeNode(const std::string& path, TreeNode* root);
    // The search of `isRegistTreeNode` alone, on the tree and work area given, without updating
    // the node found; `ignoreCase` compares names and folder chains without regard to case (the
    // ordering documents' twin). Answered by the tree's index.
    static TreeNode* findRegistTreeNode(HierarchyManager& hierarchy, WorkAreaManager& workArea,
                                        const std::string& path, TreeNode* root, bool ignoreCase);
};
