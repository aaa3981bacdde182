// What the drawing packs' two views share (over the engine's browsing or inspection view builder):
// the view master read into a working copy of the builder's own with one record per drawing
// sub-folder (node ids from 3002 up, a file-list node of drawings named by the sub-folder), and
// files placed only below the node their own folder belongs to: the drawing folder's below node
// 3000, the other-data folder's below node 3300, a sub-folder's below the node of its name. A
// rule without the view master gives no view and logs nothing. Both instantiations are exported;
// the later drawing packs hand them out.
#pragma once

#include <moldo/ImageViewCreaterImpl.h>
#include <moldo/InspectViewCreaterImpl.h>
#include <win32/module.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class IMaster;

namespace mlit_doboku_sekkei_drawing_H16_06 {

template <class Base>
class RZ_EXPORT DrawingViewCreater : public Base {
public:
    // `viewMaster`: the rule's view master (117 browsing, 116 inspection); `folderPath`: the view
    // path of the drawing folder's node, below which the sub-folder nodes go.
    DrawingViewCreater(IRule* rule, unsigned int viewMaster, const std::string& folderPath);
    ~DrawingViewCreater() override;
    DrawingViewCreater(const DrawingViewCreater&) = delete;
    DrawingViewCreater& operator=(const DrawingViewCreater&) = delete;

protected:
    // The engine's for a user-folder node; else every node of the filter below the start node
    // whose folder belongs to the parent view node.
    void createChildren(MasterData& record, ViewNode* node) override;
    // The working copy with a record per sub-folder; null without the rule's view master.
    IMaster* getViewDefMasterExtend() override;

    // Whether the files held directly by `folder` belong below `parent`. Asked only about the folders
    // a node can take: the drawing and other-data folders, and the other folders of the node's name.
    virtual bool createChildren_getRegistFlag(IRoroz* folder, ViewNode* parent);
    // Steps after the sub-folder records are in; true, nothing changes.
    virtual bool sortFolder(ViewDefMasterOperator& op);
    // The 名称 of a sub-folder's record.
    virtual std::string subFolderRecordName(const std::string& folderName);
    virtual bool finishViewDef(ViewDefMasterOperator& op);

    std::unique_ptr<IMaster> m_pViewDefMaster;
    unsigned int m_viewMaster;
    std::string m_folderPath;

private:
    // The files of one kind below the guideline node in walk order, grouped by the folder holding
    // them; made once per build from the builder's index of kinds, so that a node looks at the
    // folders rather than at every file. A folder's files mostly follow each other in the walk: a
    // group is a chain of runs (a stretch of consecutive files of the folder), not a copy of its
    // files.
    struct FileRun {
        unsigned int begin;
        unsigned int end;
        unsigned int next;  // the group's next run, or kNoRun
    };
    struct FolderFiles {
        IRoroz* folder;
        unsigned int firstRun;
        unsigned int lastRun;
        size_t nextOfName;  // the next group whose folder has this one's name, or kNoGroup
    };
    static constexpr size_t kNoGroup = ~static_cast<size_t>(0);
    static constexpr unsigned int kNoRun = ~0u;
    // The groups of one kind, and where to find the ones a node can take: the places of the drawing
    // and other-data folders' groups, and of the other groups by their folder's name (the first of
    // the name, the others chained from it in the groups' order; a folder without a name belongs
    // to no node), so that a node of a sub-folder looks at its own folder rather than at every
    // folder's.
    struct KindGroups {
        std::vector<TreeNode*> files;
        std::vector<FileRun> runs;
        std::vector<FolderFiles> groups;
        std::vector<size_t> special;
        std::unordered_map<std::string, size_t> byName;
    };
    const KindGroups& filesByFolder(unsigned int kind);

    std::map<unsigned int, KindGroups> m_filesByFolder;
    // the runs one node takes, kept from node to node for their room
    std::vector<std::pair<unsigned int, unsigned int>> m_spans;
};

extern template class RZ_EXPORT DrawingViewCreater<ImageViewCreaterImpl>;
extern template class RZ_EXPORT DrawingViewCreater<InspectViewCreaterImpl>;

}  // namespace mlit_doboku_sekkei_drawing_H16_06
