// One view tree (inspection, image or search-result view): the hierarchy is itself the top
// node, and owns every node linked below it. Messages: "ViewNodeの追加に失敗しました。",
// "ViewNodeの削除に失敗しました。".
#pragma once

#include <garnox/ViewNode.h>

#include <set>
#include <string>

class ViewNodeFilter;
class ViewNodeIterator;

class ViewHierarchy : public ViewNode {
public:
    enum VIEW_TYPE : int { INSPECTION_VIEW = 0, IMAGE_VIEW = 1, SEARCH_VIEW = 2 };
    // The separator of names in a node path: '/'.
    static const int PATH_DEM = 47;

    ~ViewHierarchy() override;

    // The hierarchy holds at least one node.
    virtual bool isCreate();
    // The hierarchy itself when it holds nodes, else null.
    virtual ViewNode* getRoot();
    // A new unlinked node (the caller's until linked); null for kind 0.
    virtual ViewNode* createViewNode(unsigned int nodeID, NodeKind kind, const std::string& name, IRoroz* reference);
    // A new unlinked node named after the object; null for a null object.
    virtual ViewNode* createFileViewNode(IRoroz* object, NodeKind kind);
    // Deletes every node; GarnoxException when there is none.
    virtual bool removeAll();
    // A deep iterator that the caller deletes.
    virtual ViewNodeIterator* createNodeIterator(ViewNode* start, ViewNodeFilter* filter);
    // Follows names separated by '/' from the top; the hierarchy itself for an empty path,
    // null when a step finds nothing (so an empty name anywhere gives null).
    virtual ViewNode* getNode(const std::string& path, const std::set<NodeKind>* kinds);
    // The first child of `parent` of that name (and of one of the kinds, when given).
    virtual ViewNode* getChildNode(ViewNode* parent, const std::string& name, const std::set<NodeKind>* kinds);

    VIEW_TYPE getViewType() const;

    // A new node for the object as the last child of `parent`.
    ViewNode* appendChild(IRoroz* object, ViewNode* parent);
    // Links `child` (moved when it hangs elsewhere) as the last child of `parent`; without a
    // parent the child comes back unlinked while the hierarchy is empty.
    ViewNode* appendChild(const ViewNode* parent, const ViewNode* child);
    ViewNode* insertBefore(IRoroz* object, ViewNode* ref);
    // Links `node` (moved when it hangs elsewhere) before `ref` under `ref`'s parent.
    ViewNode* insertBefore(const ViewNode* node, const ViewNode* ref);
    // Deletes the node with its subtree; false for null.
    bool remove(ViewNode* node);

protected:
    friend class ViewHierarchyManager;

    explicit ViewHierarchy(VIEW_TYPE type);
    void eraseNode(ViewNode* node);

private:
    // A new unlinked node made from the object (or empty), with its number, kind and name.
    static ViewNode* createNode(IRoroz* reference, unsigned int nodeID, NodeKind kind, const std::string* name);

    VIEW_TYPE m_viewType;
};
