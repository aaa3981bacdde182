// The SXF drawing utilities for ordering documents: the same operations on the
// ordering-documents managers (work area 17, objects 16). `isRasterFile` reads the raster name
// from the drawing itself and answers that name.
#pragma once

#include <moldo/STEPFileUtils.h>

class DmSTEPFileUtils : public STEPFileUtils {
public:
    DmSTEPFileUtils& operator=(const DmSTEPFileUtils&) { return *this; }

    // True (the name in `rasterPath`) when the drawing's text names a raster file.
    static bool isRasterFile(const std::string& drawingPath, std::string& rasterPath);
    static std::vector<TreeNode*> searchRasterNode(const std::string& filePath, unsigned int rorozID,
                                                   TreeNode* root);
    using STEPFileUtils::searchRasterNode;
    static bool setPathToRorozHasCadRef(std::vector<TreeNode*> nodes, const std::string& rasterPath);
    static void setRorozMediaInfoToRaster(IRoroz* object, unsigned int mediaNum);
    static void setRorozMediaInfoToRaster(std::vector<TreeNode*> nodes, unsigned int mediaNum);
};
