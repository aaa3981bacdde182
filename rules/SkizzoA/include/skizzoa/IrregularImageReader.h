// The drawing packs' reader of what the management file does not list (role 6): first every file
// that is already registered (on a later medium: a drawing of an earlier medium's management
// file) gets, when it is an SXF drawing with a raster image beside it, a raster object (kind 3100)
// placed before it and related to it; then every other object of the medium is taken up by the
// raster objects named like it whose drawing lies in its folder, or else registered as the
// engine's folder (999000) or file (999001) outside the guideline.
#pragma once

#include <moldo/IrregularImageReaderImpl.h>
#include <moldo/STEPFileUtils.h>
#include <win32/module.h>

#include <list>
#include <string>

class IImageReadItem;
class IMaster;
class IRoroz;
class TreeNode;

namespace mlit_doboku_sekkei_drawing_H15_07 {

class RZ_EXPORT IrregularImageReader : public IrregularImageReaderImpl {
public:
    explicit IrregularImageReader(IRule* rule);
    ~IrregularImageReader() override;

    // The items of the medium's unlisted objects; the number of items in the list afterwards, 0
    // when the medium's objects cannot be listed.
    int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) override;

protected:
    // Keeps the node found (null when none) for the raster placed before it.
    bool isRegistTreeNode(const std::string& path, TreeNode* node) override;
    // True when raster objects named like the object took up its path and medium.
    bool registXmlNotWrittenRegulationData(IImageReadItem* parent, std::list<IImageReadItem*>& items,
                                           WorkAreaManager::WorkAreaObject* object) override;
    // The raster beside an SXF drawing on a later medium; empty otherwise.
    virtual std::string getRastarFileName(const std::string& path) const;
    // A raster object for the raster, named by its file name, placed before the drawing's node
    // that the last isRegistTreeNode found and related to the drawing; false, with nothing made,
    // when there is no such node or the structure master cannot be read. BrumeException without
    // the object, work-area or hierarchy manager.
    virtual bool registDummyRasterFile(const std::string& drawingPath, const std::string& rasterPath);
    // The last object of the kind below the guideline node; null for kind 0 and when there is none.
    virtual IRoroz* getLastRegByID(unsigned int rorozID);
    virtual IRoroz* getAcceptorIRoroz(IRoroz* sender, unsigned int rorozID);
    // Relates the object to the last object of each kind that the relation master (102 when null)
    // names for it, until a kind has none; false when the master cannot be read or a relation fails.
    virtual bool doRelate(IRoroz* object, IMaster* master);

    // An item registering the object as the engine's folder or file outside the guideline.
    void appendOutsideObject(IImageReadItem* parent, std::list<IImageReadItem*>& items,
                             WorkAreaManager::WorkAreaObject* object);

    TreeNode* m_lastRegistNode;
    // The raster objects below the guideline node once the first pass has placed its own.
    STEPFileUtils::RasterNodes m_rasterNodes;
};

}  // namespace mlit_doboku_sekkei_drawing_H15_07
