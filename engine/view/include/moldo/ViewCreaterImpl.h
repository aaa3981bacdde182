// The base of every view builder (inspection view, image view and the rule packs' own): turns
// the delivery tree into one view hierarchy of manager 10 from a view definition master, one
// record per view node. The virtual order below is what the packs derive from; keep it.
// Message: "ViewHierarchyの生成に失敗しました。"; GarnoxException "パラメータが不正です。" for a
// record kind without a filter (a class node of kind 32 alone lists nothing and is no fault) or a
// management-XML record without its object.
#pragma once

#include <axiomet/IViewCreater.h>
#include <garnox/ViewNode.h>

#include <brume/MasterData.h>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class Filter;
class IMaster;
class IRoroz;
class TreeNode;
class ViewCreateFilterEx;
class ViewDefMasterOperator;
class ViewHierarchy;

class ViewCreaterImpl : public IViewCreater {
public:
    enum PATHINFO { PATH_CHILD = 0, PATH_PARENT = 1 };

    ~ViewCreaterImpl() override;
    bool action() override;

protected:
    void rollback() override;

public:
    virtual void setSpecNode(TreeNode* node);

protected:
    explicit ViewCreaterImpl(IRule* rule);

    virtual void createChildren(MasterData& record, ViewNode* node);
    // createChildren's filling with the filter createFilter made for the record: for a pack whose
    // own createChildren has made the filter already.
    void fillChildren(Filter& filter, MasterData& record, ViewNode* node);
    // Hands a filter that createFilter made back when its record is done: a listing filter is kept
    // (one at a time), and createFilterFolderEx fills it again for a later record rather than
    // making one. Any other filter is deleted.
    void recycleFilter(std::unique_ptr<Filter> filter);
    virtual ViewNode* createChildViewNode(TreeNode* node);
    virtual TreeNode* getRootNode(MasterData& record);
    virtual TreeNode* getUserFolderNode(MasterData& record, bool& deep);
    virtual unsigned int createViewNodeID(unsigned int id);
    // The caller owns the filter.
    virtual Filter* createFilter(MasterData& record, ViewNode* node);
    virtual Filter* createFilterNomalFolder(MasterData& record);
    virtual Filter* createFilterOthersFolder(MasterData& record);
    virtual Filter* createFilterXml(MasterData& record);
    virtual Filter* createFilterOrgFile(MasterData& record);
    virtual Filter* createFilterRorozObjectID(MasterData& record);
    virtual Filter* createFilterFolderEx(MasterData& record, const std::string& attribute);
    virtual IRoroz* getXML(unsigned int rorozID);
    virtual TreeNode* findRootNode();
    // Must set the hierarchy member.
    virtual void getViewHierarchy() = 0;
    virtual IMaster* getViewDefMaster() = 0;
    virtual std::string getJoinPathName(const std::string& first, const std::string& second, PATHINFO mode);
    virtual bool checkRepertTargetVal(const std::string& value, const std::string& key, std::string& joined);
    virtual bool getInspectRorozID(ViewDefMasterOperator& op, const std::string& name, unsigned int& rorozID);
    virtual ViewNode* createViewNode(const std::string& name, unsigned int id, ViewNode::NodeKind kind, IRoroz* reference,
                                     const std::string& path);
    virtual std::list<IRoroz*> getIRorozList(MasterData& record, ViewNode* node);
    virtual IRoroz* getViewRegistIRoroz(ViewNode::NodeKind kind, MasterData& record);
    virtual ViewNode* setSelf_ViewHierarchy(ViewNode* parent, ViewNode* node);
    virtual bool checkTargetNode(TreeNode* node);
    virtual bool checkTargetNode(TreeNode* node, ViewNode* viewNode);
    virtual bool isRegistFileViewNode(ViewNode* child, ViewNode* parent);
    virtual const std::string getReplaceString_FromSlashToUnderbar(const std::string& text);

    // Whether a walk from `start` with `filter` may be read from the build's index of kinds: during
    // a build, deep from the start node (m_pSpecNode), with a plain kind filter (ViewCreateFilter itself).
    bool isIndexedWalk(const Filter& filter, TreeNode* start, bool deep) const;
    // As isIndexedWalk, for the listing filter (ViewCreateFilterEx itself), whose kinds bound
    // what it can accept.
    bool isIndexedKindsWalk(const Filter& filter, TreeNode* start, bool deep) const;
    // During a build (from the reading of the view definition on), the start node's subtree nodes of
    // the kind in walk order, from that index (made once per build); outside a build false, having
    // visited nothing.
    bool forEachNodeOfKind(unsigned int rorozID, const std::function<void(TreeNode*)>& visit);
    // The same nodes appended to `nodes` in that order, for a pack that keeps them; outside a
    // build false, having appended nothing.
    bool appendNodesOfKind(unsigned int rorozID, std::vector<TreeNode*>& nodes);
    // Room in `parent`'s duplicate test for `count` more file nodes, when a build knows how many
    // candidates it is about to offer, so that the test does not grow step by step.
    void reserveFileNodes(const ViewNode* parent, size_t count);
    // A file view node of `found` below `node` when the node takes it (checkTargetNode) and holds
    // no node of its object yet (isRegistFileViewNode).
    void addFileNode(TreeNode* found, ViewNode* node);

    ViewHierarchy* m_pViewHierarchy;
    TreeNode* m_pSpecNode;

private:
    // The reference IDs already under one view node: open addressing in one array, since a build
    // adds thousands of IDs to a folder and a node per ID would cost more than the view node.
    class ReferenceSet {
    public:
        bool insert(unsigned int id);
        // Room for `count` more IDs without a rehash.
        void reserve(size_t count);

    private:
        void rehash(size_t slots);

        // Most view nodes take a file or two: their IDs stay in m_few, compared one by one, until
        // there are more than it holds; then they move to m_slots.
        static constexpr size_t kFew = 6;
        unsigned int m_few[kFew] = {};
        std::vector<unsigned int> m_slots;  // 0 marks a free slot; ID 0 is kept in m_hasZero
        size_t m_size = 0;
        bool m_hasZero = false;
    };

    // The parent's duplicate set, made from its present children on first use.
    ReferenceSet& referencesOf(const ViewNode* parent);
    void indexKinds();
    unsigned int kindCount(unsigned int rorozID);
    // Calls `visit` for the start node's subtree nodes of one kind, in walk order; the index is
    // made once per build.
    template <class Visit>
    void forEachOfKind(unsigned int rorozID, Visit visit);
    void endBuild();
    // Forgets what one build gathered (file references, the kind index).
    void clearBuildCaches();

    std::map<std::string, std::list<std::string>> m_repeatMemory;
    // A listing filter handed back by recycleFilter, for createFilterFolderEx to fill again; a
    // copy of the builder starts without one (it is only kept memory).
    struct SpareFilter {
        SpareFilter();
        SpareFilter(const SpareFilter&);
        SpareFilter& operator=(const SpareFilter&);
        ~SpareFilter();
        std::unique_ptr<ViewCreateFilterEx> filter;
    };
    SpareFilter m_spareFilter;
    // The reference IDs of the file nodes under each view node, filled during one build so that
    // the duplicate test does not rescan a large folder for every file.
    std::unordered_map<const ViewNode*, ReferenceSet> m_fileReferences;
    const ViewNode* m_lastParent = nullptr;
    ReferenceSet* m_lastReferences = nullptr;
    bool m_building;
    bool m_kindIndexed;
    // The walk below the start node: every node with an object in walk order, each with its object
    // and the position of the next node of the same kind; per kind the first and last position (one
    // array for the walk rather than a growing list per kind).
    struct WalkNode {
        TreeNode* node;
        IRoroz* object;
        unsigned int next;
    };
    std::vector<WalkNode> m_walkNodes;
    struct KindChain {
        unsigned int kind;
        unsigned int first;
        unsigned int last;
        unsigned int count;
    };
    KindChain* findChain(unsigned int rorozID);
    std::unordered_map<unsigned int, KindChain> m_kindChains;
};
