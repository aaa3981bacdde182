// The client reader of what the management file does not list (role 6): a drawing pack's reader
// of unlisted objects (the template's base) that first takes the client's two folders of the
// medium's DRAWING folder: IMAGE (3007) with its files (3008), while the tree holds an image
// folder object, and VIEW (3009) with its files (3010). A folder is one right in the medium
// folder; a file is one with an extension in DRAWING/IMAGE or DRAWING/VIEW of any folder. An
// image file also becomes the real file of every drawing record of its file name. Everything
// else is the base's. Later client packs instantiate the template over their generation's reader.
#pragma once

#include <skizzob/IrregularImageReader.h>
#include <skizzoe/ImageReader_Vesk.h>

#include <moldo/FileRegisterOperator.h>
#include <moldo/STEPFileUtils.h>
#include <garnox/WorkAreaManager.h>
#include <win32/module.h>

#include <list>
#include <map>
#include <string>
#include <vector>

class IImageReadItem;
class IRoroz;
class IRule;

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

namespace client_reading {

const unsigned int kImageFolderKind = 3007;
const unsigned int kImageFileKind = 3008;
const unsigned int kViewFolderKind = 3009;
const unsigned int kViewFileKind = 3010;
inline constexpr char kImageFolder[] = "IMAGE";
inline constexpr char kViewFolder[] = "VIEW";

// DRAWING/<folder> right in the folder of medium `medium`: the folder it is read from
// ("ImagePathDisk<medium>"), its work copy, or in a copied reading any folder "DISK<medium>".
// Names without regard to case.
RZ_EXPORT bool isClientFolder(const std::string& path, const char* folder, unsigned int medium);
// A file with an extension in DRAWING/<folder>, whichever folder holds that.
RZ_EXPORT bool isClientFile(const std::string& path, const char* folder);
// Whether the delivery tree holds an object of the kind. BrumeException without the hierarchy
// manager.
RZ_EXPORT bool treeHoldsKind(unsigned int kind);
// The drawing records (3003) of the delivery tree by their file name upper-cased. BrumeException
// without the hierarchy manager.
RZ_EXPORT std::map<std::string, std::vector<IRoroz*>> drawingsByName();
// Sets the real file of every record of `drawings` named like the file of `path` (any case) to it,
// and the medium of such a record that has none yet to `medium`.
RZ_EXPORT void pointDrawingsAt(const std::map<std::string, std::vector<IRoroz*>>& drawings, const std::string& path,
                               unsigned int medium);

}  // namespace client_reading

template <class Base>
class VeskIrregularImageReader : public Base {
public:
    explicit VeskIrregularImageReader(IRule* rule) : Base(rule) {}

    int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) override {
        // what the tree holds does not change while the items are collected
        m_imageFolderInTree = -1;
        m_drawingsKnown = false;
        return Base::createChildren(parent, items);
    }

protected:
    bool registXmlNotWrittenRegulationData(IImageReadItem* parent, std::list<IImageReadItem*>& items,
                                           WorkAreaManager::WorkAreaObject* object) override {
        unsigned int kind = 0;
        if (isImage(object, kind)) return createImageRegisterOperator(parent, items, object, kind);
        if (isView(object, kind)) return createViewRegisterOperator(parent, items, object, kind);
        return Base::registXmlNotWrittenRegulationData(parent, items, object);
    }
    // An item registering the object as the kind; true.
    virtual bool createViewRegisterOperator(IImageReadItem* parent, std::list<IImageReadItem*>& items,
                                            WorkAreaManager::WorkAreaObject* object, unsigned int kind) {
        mlit_doboku_sekkei_drawing_H16_06::appendObjectItem(createRegisterOperator(), parent, items, object->path,
                                                           this->m_specNode, this->m_mediaNum, kind);
        return true;
    }
    virtual bool createImageRegisterOperator(IImageReadItem* parent, std::list<IImageReadItem*>& items,
                                             WorkAreaManager::WorkAreaObject* object, unsigned int kind) {
        return createViewRegisterOperator(parent, items, object, kind);
    }
    // BrumeException without the hierarchy manager.
    virtual bool isImage(WorkAreaManager::WorkAreaObject* object, unsigned int& kind) {
        if (m_imageFolderInTree < 0) {
            m_imageFolderInTree = client_reading::treeHoldsKind(client_reading::kImageFolderKind) ? 1 : 0;
        }
        if (m_imageFolderInTree == 0) return false;
        if (isImageFolder(object->path)) {
            kind = client_reading::kImageFolderKind;
            return true;
        }
        if (!isImageFile(object->path) || !chackImageFileName(object->path)) return false;
        SetDrawingFilePath(object->path);
        kind = client_reading::kImageFileKind;
        return true;
    }
    virtual bool isView(WorkAreaManager::WorkAreaObject* object, unsigned int& kind) {
        if (isViewFolder(object->path)) {
            kind = client_reading::kViewFolderKind;
            return true;
        }
        if (!isViewFile(object->path) || !chackViewFileName(object->path)) return false;
        kind = client_reading::kViewFileKind;
        return true;
    }
    virtual bool isViewFolder(const std::string& path) {
        return client_reading::isClientFolder(path, client_reading::kViewFolder, this->m_mediaNum);
    }
    virtual bool isViewFile(const std::string& path) {
        return client_reading::isClientFile(path, client_reading::kViewFolder);
    }
    virtual bool isImageFolder(const std::string& path) {
        return client_reading::isClientFolder(path, client_reading::kImageFolder, this->m_mediaNum);
    }
    virtual bool isImageFile(const std::string& path) {
        return client_reading::isClientFile(path, client_reading::kImageFolder);
    }
    virtual bool chackViewFileName(const std::string&) { return true; }
    virtual bool chackImageFileName(const std::string&) { return true; }
    // The client register operator; null when it cannot be made.
    virtual FileRegisterOperator* createRegisterOperator() { return newClientRegisterOperator(this->getIRule()); }

    // The drawing records named like the image file get it as their real file. BrumeException
    // without the hierarchy manager.
    void SetDrawingFilePath(const std::string& path) {
        if (!m_drawingsKnown) {
            m_drawings = client_reading::drawingsByName();
            m_drawingsKnown = true;
        }
        client_reading::pointDrawingsAt(m_drawings, path, this->m_mediaNum);
    }

private:
    // 1 yes, 0 no, -1 not looked at yet in this createChildren
    int m_imageFolderInTree = -1;
    bool m_drawingsKnown = false;
    std::map<std::string, std::vector<IRoroz*>> m_drawings;
};

// The client reader over a generation whose other data (OTHRS) and raster files are objects of
// their own: other data first, then the client's image and view folders, then a file that raster
// objects of `RasterKind` of a drawing in its folder name (any case) takes them up; anything else
// is left to the caller as a file outside the guideline.
template <class Base, unsigned int RasterKind>
class VeskOtherDataIrregularImageReader : public VeskIrregularImageReader<Base> {
public:
    explicit VeskOtherDataIrregularImageReader(IRule* rule) : VeskIrregularImageReader<Base>(rule) {}

    int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) override {
        m_rastersKnown = false;
        return VeskIrregularImageReader<Base>::createChildren(parent, items);
    }

protected:
    bool registXmlNotWrittenRegulationData(IImageReadItem* parent, std::list<IImageReadItem*>& items,
                                           WorkAreaManager::WorkAreaObject* object) override {
        unsigned int kind = 0;
        if (this->isOthrs(object, kind)) return this->createOthrsRegisterOperator(parent, items, object, kind);
        if (this->isImage(object, kind)) return this->createImageRegisterOperator(parent, items, object, kind);
        if (this->isView(object, kind)) return this->createViewRegisterOperator(parent, items, object, kind);
        // the raster objects come from the management file: none is added while the files are read
        if (!m_rastersKnown) {
            m_rasters = STEPFileUtils::rasterNodesByName(RasterKind, this->m_specNode);
            m_rastersKnown = true;
        }
        const std::vector<TreeNode*> nodes = STEPFileUtils::searchRasterNode(object->path, m_rasters);
        if (nodes.empty() || !STEPFileUtils::setPathToRorozHasCadRef(nodes, object->path)) return false;
        STEPFileUtils::setRorozMediaInfoToRaster(nodes, this->m_mediaNum);
        return true;
    }

private:
    bool m_rastersKnown = false;
    STEPFileUtils::RasterNodes m_rasters;
};

class RZ_EXPORT IrregularImageReader_Vesk
    : public VeskIrregularImageReader<mlit_doboku_sekkei_drawing_H15_07::IrregularImageReader> {
public:
    explicit IrregularImageReader_Vesk(IRule* rule);
    ~IrregularImageReader_Vesk() override;
};

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
