// SXF drawings (STEP physical-file form "P21" and feature-comment form "SFC", told apart by the
// extension) and the raster images (TIFF) they reference: which file is which, the raster name
// that a drawing's text names, the raster objects of the delivery tree that wait for a file, and
// giving those objects the file's path and medium. All static; the delivered data's managers
// (work area 7, objects 2). A missing manager throws BrumeException. A raster name that is no
// plain file name is not used: an error line goes to the system log.
#pragma once

#include <map>
#include <string>
#include <vector>

class IRoroz;
class ObjectManager;
class TreeNode;
class WorkAreaManager;

class STEPFileUtils {
public:
    STEPFileUtils& operator=(const STEPFileUtils&) { return *this; }

    static bool isTIF(const std::string& path);
    static bool isSFC_P21(const std::string& path);
    // False while the first medium is read; otherwise true (the candidate in `rasterPath`) when
    // a file named like the drawing with the extension "TIF" lies beside it.
    static bool isRasterFile(const std::string& drawingPath, std::string& rasterPath);
    // The name after the first raster marker of the drawing's text (bytes 3 to the size less 2,
    // up to the first zero byte), a P21 name turned into code page 932; empty when there is none.
    static std::string getRasterFileNMFromFile(const std::string& drawingPath);
    // Raster objects of the kind under `root` (main nodes only) named like the file whose drawing
    // lies in the file's folder.
    static std::vector<TreeNode*> searchRasterNode(const std::string& filePath, unsigned int rorozID,
                                                   TreeNode* root);
    // The raster objects of the kind under `root` (main nodes only) by upper-cased name, gathered
    // once for the many look-ups of one pass over a medium's files while no raster object is added.
    typedef std::multimap<std::string, TreeNode*> RasterNodes;
    static RasterNodes rasterNodesByName(unsigned int rorozID, TreeNode* root);
    // searchRasterNode among the raster objects gathered.
    static std::vector<TreeNode*> searchRasterNode(const std::string& filePath, const RasterNodes& byName);
    // The direct child of the folder node whose raster role names the drawing; null when none.
    static TreeNode* searchRasterNode(const std::string& drawingPath, TreeNode* folderNode);
    // False at the first node without an object or raster role, or for an empty path.
    static bool setPathToRorozHasCadRef(std::vector<TreeNode*> nodes, const std::string& rasterPath);
    static void setRorozMediaInfoToRaster(IRoroz* object, unsigned int mediaNum);
    // Stops at the first node without an object or raster role.
    static void setRorozMediaInfoToRaster(std::vector<TreeNode*> nodes, unsigned int mediaNum);

protected:
    // The name after the first "$$RASTER$$" of the text, up to the apostrophe ("P21"), or up to
    // the character before it (any other kind: the backslash of the escaped quote).
    static std::string getRasterFileName(std::string kind, const std::string& text);
    // The path without the first medium image folder ("ImagePathDisk<n>", upper case) it holds.
    static std::string removeImagePath(const std::string& path);

    // The steps shared with the ordering-documents twin, on the managers given.
    static bool isRasterFileOf(WorkAreaManager& workArea, const std::string& drawingPath, std::string& rasterPath);
    static std::vector<TreeNode*> searchRasterNodeWith(const std::string& fileFolder, const std::string& fileName,
                                                       unsigned int rorozID, TreeNode* root,
                                                       std::string (*removeMediaFolder)(const std::string&));
    static std::string removeImagePathOf(WorkAreaManager& workArea, const std::string& path);
    // The node's object is a raster object named `fileName` whose drawing lies in `fileFolder`.
    static bool isRasterOf(TreeNode* node, const std::string& fileFolder, const std::string& fileName,
                           std::string (*removeMediaFolder)(const std::string&));
    static bool setPathToRorozHasCadRefOf(WorkAreaManager& workArea, const std::vector<TreeNode*>& nodes,
                                          const std::string& rasterPath);
    static void setRorozMediaInfoToRasterOf(ObjectManager& objects, IRoroz* object, unsigned int mediaNum);
    static void setRorozMediaInfoToRasterOf(ObjectManager& objects, const std::vector<TreeNode*>& nodes,
                                            unsigned int mediaNum);
    // The image folder or work folder of the work area taken off a path: the first occurrence of
    // "ImagePath" upper-cased with a final '/', else of "WorkPath"/"WORK" so; else the path.
    static std::string removeWorkFolder(WorkAreaManager& workArea, const std::string& path);
};
