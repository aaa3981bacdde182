// The drawing reader (role 1) of the drawing management file of June 2004: the base drawing pack's
// reader with the sub-folders of the DRAWING folder. The sub-folders that the common information
// declares ("サブフォルダ"/"追加サブフォルダ名称") are registered when the reading starts; a drawing
// that names a declared sub-folder ("格納サブフォルダ") is registered below it with its raster, one
// that names an undeclared one is collected and registered, below that folder, once the file has
// been walked. Names that are no plain file names count as none. Its CAD settings line:
// "%s CAD製図基準適合チェック設定情報：[責任主体] %s".
#pragma once

#include <skizzob/ErrSubFolder.h>

#include <skizzoa/CADImageReader.h>

#include <list>
#include <string>

class TreeNode;

namespace mlit_doboku_sekkei_drawing_H16_06 {

class RZ_EXPORT ImageReader : public mlit_doboku_sekkei_drawing_H15_07::CADImageReader {
public:
    explicit ImageReader(IRule* rule);
    ~ImageReader() override;

    // A copy of the undeclared sub-folders collected so far.
    ErrSubFolderList getErrSubFolderList() const;
    // The text of the first descendant named `tag` that has a child; false otherwise, `value` kept.
    bool hasTagNameInDrawingInfo(std::string& value, const std::string& tag, Xcs270XmlNode& element);
    // The drawing's "格納サブフォルダ" when it is a usable folder name.
    bool hasSubFolderInDrawingInfo(std::string& folder, Xcs270XmlNode& element);
    // The drawing's "図面ファイル名" when it is not empty.
    bool hasFileNameInDrawingInfo(std::string& file, Xcs270XmlNode& element);
    // The first node of a registered sub-folder (kind 3004) of that name below the guideline node.
    bool hasSubFolderInCommonInfo(TreeNode*& node, const std::string& folder);
    // An item for the drawing below the sub-folder's node, then its rasters; false when those failed.
    bool resistFileInSubFolder(Xcs270XmlNode& element, TreeNode* subFolder, const std::string& folder,
                               const std::string& file);
    // An item registering the element's file as the kind below the sub-folder's node, nothing
    // more; `registered` gets its path (empty when the hook declined it). False without a list
    // of children.
    bool registFileInSubFolder(unsigned int kind, Xcs270XmlNode& element, TreeNode* subFolder,
                               const std::string& folder, const std::string& file, std::string* registered = nullptr);
    // Registers every declared sub-folder; true.
    bool registSubFolder(Xcs270XmlNode& root);
    // An item for every undeclared sub-folder, which makes the items of its drawings; false.
    bool registErrSubFolderNode(Xcs270XmlNode& root);

protected:
    bool registInitNode() override;
    bool registFileNode(Xcs270XmlNode& root) override;
    // The sub-folder name of a sub-folder element (3004); the engine's for any other kind.
    std::string getFileName(unsigned int kind, Xcs270XmlNode& element) override;
    void reportCADCheckInfo() override;
    // The rasters of a drawing in a sub-folder; false when a step threw.
    virtual bool registDependenceFileEx(std::list<IImageReadItem*>* children, std::string path, TreeNode* parent);
    virtual void registRasterNode(std::list<IImageReadItem*>* children, std::string path, TreeNode* parent,
                                  const std::string& raster);
    using CADImageReader::registRasterNode;
    // One element of the walk of registFileNode: a drawing (section 3003) in its sub-folder, any
    // other file-creating element by registOrgFile; false ends the walk.
    virtual bool registFileElement(Xcs270XmlNode& element);

    ErrSubFolderList m_errSubFolders;
};

// Whether a name read from a management file can name a folder or file of the medium: allowed
// characters and a plain file name.
RZ_EXPORT bool isUsableName(const std::string& name);

}  // namespace mlit_doboku_sekkei_drawing_H16_06
