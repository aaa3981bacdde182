// A node of a view tree (inspection, image or search-result view): a name, a kind, a node
// number and a self RorozID, and the object id of the delivery object it stands for (0 for a
// grouping node). The first child's previous link holds the last child. The hierarchy owns
// and links the nodes.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

class IRoroz;

class ViewNode {
public:
    // Bit flags chosen by the view builders; 0 is no kind at all.
    enum NodeKind : uint32_t {
        KIND_NONE = 0,
        KIND_XML = 1,
        KIND_FOLDER = 2,
        KIND_OTHERS = 4,
        KIND_USERFOLDER = 8,
        KIND_FILE = 16,
        KIND_GROUP = 32,
        KIND_RELATED = 64,
    };

    static const uint16_t NORMAL = 1;
    static const uint16_t PARENT = 2;
    static const uint16_t FIRSTCHILD = 4;

    virtual ~ViewNode();
    virtual ViewNode* getParentNode() const;
    // Null for a first child.
    virtual ViewNode* getPreviousSibling() const;
    virtual ViewNode* getNextSibling() const;
    virtual ViewNode* getFirstChild() const;
    virtual ViewNode* getLastChild() const;

    NodeKind getNodeKind() const;
    unsigned int getNodeID() const;
    const std::string& getName() const;
    unsigned int getReferenceID() const;
    unsigned int getSelfRorozID() const;
    void setSelfRorozID(unsigned int rorozID);
    // The live object of the reference id; null when there is none or anything fails.
    IRoroz* getReference() const;

    bool isNormal() const;
    void isNormal(bool flag);
    bool isParent() const;
    void isParent(bool flag);
    bool isFirstChild() const;
    void isFirstChild(bool flag);

    // The first child of that name (and of one of the kinds, when given); null when none.
    ViewNode* getFirstChildNamed(const std::string& name, const std::set<NodeKind>* kinds) const;
    // The first child whose node number is `nodeID` or more; null when none.
    ViewNode* getFirstChildFromNodeID(unsigned int nodeID) const;

    // Links, reference id, kind, name, node id and self RorozID equal; flags not compared.
    int operator==(const ViewNode& other) const;

    // A copy would claim the original's place in the tree.
    ViewNode(const ViewNode&) = delete;
    ViewNode& operator=(const ViewNode&) = delete;

protected:
    // The hierarchy makes, links and deletes the nodes of its tree.
    friend class ViewHierarchy;

    ViewNode();
    explicit ViewNode(IRoroz* reference);
    // Appended as the last child of `parent` when it is not null.
    ViewNode(IRoroz* reference, ViewNode* parent);

    void setNodeKind(NodeKind kind);
    void setNodeID(unsigned int id);
    void setName(const std::string& name);

    virtual ViewNode& appendChild(ViewNode* child);
    // Before `ref`, or last when `ref` is null; a node hanging elsewhere is unlinked first.
    virtual ViewNode& insertBefore(ViewNode* node, ViewNode* ref);
    // Unlinks the child (not deleted).
    virtual ViewNode& removeChild(ViewNode* child);

private:
    void setFlag(uint16_t flag, bool on);

    // A parent of many children finds a child by name, or the place of a node number, without a
    // walk of the children: their names and a bound of their node numbers, kept as they are linked.
    struct ChildIndex;
    void indexChild(ViewNode* child);
    void unindexChild(ViewNode* child);

    template <class>
    friend struct TreeLinks;

    ViewNode* m_firstChild;
    ViewNode* m_nextSibling;
    ViewNode* m_previousSibling;
    ViewNode* m_parent;
    unsigned int m_referenceID;
    uint16_t m_flags;
    NodeKind m_kind;
    uint32_t m_childCount;
    std::string m_name;
    unsigned int m_nodeID;
    unsigned int m_selfRorozID;
    std::unique_ptr<ChildIndex> m_childIndex;
};
