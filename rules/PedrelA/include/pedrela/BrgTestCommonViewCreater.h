// What the soil tests' two views share (over the engine's browsing or inspection view builder):
// the view master edited in memory before the view is built. The list-file record goes to the one
// list shown (STLIST.PDF, a file-list node, when it is there, else STLIST.XML, an XML node) and
// moves to the end; a record per data folder follows, named by its 地点名 with "(サイト)" or
// "(既設孔)" after a site or existing-borehole code (a folder without a code is left out), its
// data sheets below it; records of node id 99999 go and the user-folder record moves last. The
// records it adds name their object by id in 基準項目名. Messages: "%sのロードに失敗しました。"
// ("MST_IMAGE_VIEWDEF", "MST_INSPCET_VIEWDEF"), "%sの登録に失敗しました。" (土質試験一覧表ファイル,
// 電子データシートフォルダ), "%sのソートに失敗しました。", "マスタに不備があります。". Both
// instantiations are exported; the later soil-test packs derive from them.
#pragma once

#include <moldo/ImageViewCreaterImpl.h>
#include <moldo/InspectViewCreaterImpl.h>

#include <garnox/SchemaMasterOperator.h>
#include <win32/module.h>

#include <list>
#include <map>
#include <memory>
#include <string>

class IMaster;

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

template <class Base>
class RZ_EXPORT BrgTestCommonViewCreater : public Base {
public:
    // `viewMaster`: the rule's view master the builder edits (117 browsing, 116 inspection).
    BrgTestCommonViewCreater(IRule* rule, unsigned int viewMaster);
    ~BrgTestCommonViewCreater() override;
    BrgTestCommonViewCreater(const BrgTestCommonViewCreater&) = delete;
    BrgTestCommonViewCreater& operator=(const BrgTestCommonViewCreater&) = delete;

protected:
    // A data folder is a related-file node of its own object; other nodes the base's.
    ViewNode* createChildViewNode(TreeNode* node) override;
    // The node of the object whose id the record's 基準項目名 holds; the walk's start node without one.
    // BrumeException without the object manager.
    TreeNode* getRootNode(MasterData& record) override;
    Filter* createFilterNomalFolder(MasterData& record) override;
    // Kind bit 1: the management file of the RorozID; bit 32: getTargetIRoroz; else null.
    IRoroz* getViewRegistIRoroz(ViewNode::NodeKind kind, MasterData& record) override;
    // Of the list files only the chosen one.
    bool checkTargetNode(TreeNode* node) override;
    using Base::checkTargetNode;
    // The edited master (the builder's own), null after logging when a step failed.
    IMaster* getViewDefMasterExtend() override;

    // Chooses the list file and moves its record to the end; false (logged) without either name
    // among the list files or without a list-file record. No list file: true, nothing changes.
    virtual bool setSTListFile(ViewDefMasterOperator& op);
    // Adds one data folder (its record and sub-folders); false when the schema master cannot be
    // read or a sub-folder fails.
    virtual bool setDataSheetFolder(IRoroz* folder, ViewDefMasterOperator& op);
    // Every data folder below the start node in walk order; the first false ends it.
    virtual bool setDataSheetFolder(ViewDefMasterOperator& op);
    // The sub-folders of a data folder; nothing here.
    virtual bool setGraph_Sketch_PicFolder(std::string parentPath, IRoroz* folder, ViewDefMasterOperator& op);
    // The next node id, the kind, and window type 32 (kind bit 1) or 30.
    virtual bool setListFileNodeParam(MasterData& record, unsigned int kind);
    // Fills a folder record (next node id, path, name, kind 2, window 30, the object id, the
    // RorozIDs numbered from 1); the view path of the new node.
    virtual std::string ImportData(const std::string& parentPath, const std::string& name, MasterData& record,
                                   std::list<unsigned int> rorozIDs, unsigned int objectID);
    // Appends the site or existing-borehole mark; false for an empty code.
    virtual bool setFolderKindName(std::string& name, const std::string& code);
    // Drops the records of node id 99999 and moves the last user-folder record to the end.
    virtual bool sortViewDefData(ViewDefMasterOperator& op);
    // The first object of the RorozID below the start node that checkTargetNode lets through.
    virtual IRoroz* getTargetIRoroz(unsigned int rorozID);
    // The kind of the edition's soil-test list files, kept out of the engine's walk but the one
    // chosen, and whose record places the data folders: 5016.
    virtual unsigned int listFileKind() const;

    // The working copy with or without the list-file step.
    IMaster* buildWorkingCopy(bool withListFile);
    // Appends the folder's record (named by its point name and code, listing its data sheets) at the
    // path of the first record of `referenceKind`; `added` false when the folder gets no node (no
    // code), else `nodePath` the new node's path. False when the schema master cannot be read.
    bool appendDataFolderRecord(IRoroz* folder, ViewDefMasterOperator& op, unsigned int referenceKind, bool& added,
                                std::string& nodePath);

    std::unique_ptr<IMaster> m_pViewDefMaster;
    unsigned int m_nodeID = 0;
    std::string m_listFileName;
    unsigned int m_viewMaster;

private:
    // Read once per working copy: the schema master's operator, and per reference kind the path
    // of its first record (records are only appended after it while the data folders are added).
    std::unique_ptr<SchemaMasterOperator> m_schema;
    bool m_schemaRead = false;
    std::map<unsigned int, std::string> m_referencePaths;
    // The place-name and folder-name elements of each data-folder kind, asked of the schema
    // master once per build.
    std::map<unsigned int, std::pair<std::string, std::string>> m_folderElements;
};

extern template class RZ_EXPORT BrgTestCommonViewCreater<ImageViewCreaterImpl>;
extern template class RZ_EXPORT BrgTestCommonViewCreater<InspectViewCreaterImpl>;

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
