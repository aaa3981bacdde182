// The registration operators of the drawing packs' sub-folders and other data:
//  - SubFolderRegisterOperator registers a sub-folder (kind 3004) that the management file
//    declares, placed by the structure master;
//  - FileInSubFolderRegisterOperator registers a drawing (3003) or its raster (3100) below the
//    node of the sub-folder that holds it, the raster with its drawing in its reference role;
//  - ErrSubFolderRegisterOperator registers a sub-folder that drawings name undeclared and then
//    makes one item per file collected for it (a drawing, or a file a drawing brings along, as
//    the kind it was collected as), below the folder's new node;
//  - RuleFileRegisterOperator registers other data (the folder 3007 and its files 3008, which
//    lose their management-data role) and places a file below the folder it lies in; a client
//    pack names further kinds that lose that role.
#pragma once

#include <skizzoa/RasterFileRegisterOperator.h>

#include <moldo/FileRegisterItem.h>
#include <moldo/FileRegisterOperator.h>
#include <win32/module.h>

#include <list>
#include <set>
#include <string>

class IImageReadItem;

namespace mlit_doboku_sekkei_drawing_H16_06 {

class ErrSubFolder;

class RZ_EXPORT SubFolderRegisterOperator : public FileRegisterOperator {
public:
    SubFolderRegisterOperator(TreeNode* parent, IRule* rule, IMaster* master);
    ~SubFolderRegisterOperator() override;
};

class RZ_EXPORT FileInSubFolderRegisterOperator : public mlit_doboku_sekkei_drawing_H15_07::RasterFileRegisterOperator {
public:
    FileInSubFolderRegisterOperator(TreeNode* parent, TreeNode* subFolder, IRule* rule, IMaster* master);
    ~FileInSubFolderRegisterOperator() override;

    // Appended below the sub-folder's node (or before the structure master's "insertBefore" kind),
    // then related; null when no node results.
    TreeNode* registFile(unsigned int kind, const std::string& path) override;

protected:
    // 3004 is the sub-folder's node; any other kind the first main node below the parent node.
    TreeNode* getNode(unsigned int kind) override;
    using FileRegisterOperator::getNode;
    // The engine's object, with the parent kind the caller gave left as it was.
    IRoroz* createRegistIRoroz(unsigned int kind, const std::string& path, unsigned int& parentKind,
                               unsigned int& insertBefore) override;

    TreeNode* m_subFolderNode;
};

class RZ_EXPORT ErrSubFolderRegisterOperator : public FileRegisterOperator {
public:
    ErrSubFolderRegisterOperator(ErrSubFolder* record, TreeNode* parent, IRule* rule, IMaster* master);
    ~ErrSubFolderRegisterOperator() override;

    // One item per file of the record, of its kind, under `item`, into `children`; a file that
    // is registered already is passed over. False without a record or without files.
    bool createFiles(IImageReadItem* item, std::list<IImageReadItem*>& children);

private:
    ErrSubFolder* m_record;
};

// The item of an undeclared sub-folder: its operator registers the folder, then the item makes
// the folder's drawing items.
class RZ_EXPORT ErrSubFolderRegisterItem : public FileRegisterItem {
public:
    ErrSubFolderRegisterItem(IImageReadItem* parent, ErrSubFolderRegisterOperator* op);
    ~ErrSubFolderRegisterItem() override;

protected:
    int createChildren(std::list<IImageReadItem*>& children) override;

private:
    ErrSubFolderRegisterOperator* m_folderOperator;
};

class RZ_EXPORT RuleFileRegisterOperator : public FileRegisterOperator {
public:
    RuleFileRegisterOperator(TreeNode* parent, IRule* rule);
    // The kinds given instead of the file of other data lose the management-data role.
    RuleFileRegisterOperator(TreeNode* parent, IRule* rule, std::set<unsigned int> withoutXmlData);
    ~RuleFileRegisterOperator() override;

    // The object's roles without the drawing-reference one; an object of a kind without
    // management data (a file of other data, 3008) first loses its management-data role. False
    // at the first step that fails.
    bool setDataToRorozRole(IRoroz* object) override;

protected:
    // A file of other data hangs below the folder object registered for the folder it lies in.
    TreeNode* getNode(unsigned int kind) override;
    using FileRegisterOperator::getNode;

private:
    std::set<unsigned int> m_withoutXmlData;
};

// The path of a sub-folder (`file` empty) or of a drawing in it below `base`/DRAWING, as the work
// area lists it; the path where it would lie when the list does not hold it. Empty for a name that
// is no plain file name or a path that the reading does not own (a link out of the medium).
RZ_EXPORT std::string drawingObjectPath(const std::string& base, const std::string& folder, const std::string& file);

}  // namespace mlit_doboku_sekkei_drawing_H16_06
