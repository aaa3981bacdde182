// Registers the raster image of a drawing (kind 3100) as the engine registers any file of a
// management file, keeps which drawing it belongs to in the object's drawing-reference role, and
// is related to that drawing.
#pragma once

#include <moldo/FileRegisterOperator.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_drawing_H15_07 {

class RZ_EXPORT RasterFileRegisterOperator : public FileRegisterOperator {
public:
    // A null parent and a null master take the engine's defaults (the tree's root, the rule's
    // structure master).
    RasterFileRegisterOperator(TreeNode* parent, IRule* rule, IMaster* master);
    ~RasterFileRegisterOperator() override;

    void setDrawingPath(const std::string& path);
    void setRasterName(const std::string& name);

protected:
    // The drawing's path and the raster's file name into the drawing-reference role (0x80000);
    // true, also for an object without that role.
    bool setDataToRorozHasCadRefFile(IRoroz* object) override;
    // The raster's own drawing when it is of the kind (found by its path, without a walk of the
    // tree); else, as the engine, the last object of the kind.
    IRoroz* getAcceptorIRoroz(IRoroz* object, unsigned int kind) override;

    std::string m_drawingPath;
    std::string m_rasterName;
};

}  // namespace mlit_doboku_sekkei_drawing_H15_07
