// The delivery tree and its objects on disk: DTREELIST.DXML keeps the shape of the tree (one
// "Node" element per tree node, by object id) and DOBJECTLIST.DXML each object's "File" element
// (name, kind, roles and their values), both written in one pre-order walk of the hierarchy
// and read back together into the object and hierarchy managers under the same ids. The two
// files are one unit: both roots carry the id of the save that wrote them, and a pair from two
// saves is not loaded. A tree file with a node without a proper id is refused. A failure while
// the objects are rebuilt is logged and both managers are emptied, so no half-loaded tree stays
// behind. Messages: "%sのシリアライズに失敗しました。",
// "%sのデシリアライズに失敗しました。", "オブジェクトのシリアライズに失敗しました。(Name:%s,ObjectID:%u,RorozID:%u)",
// "オブジェクトのデシリアライズに失敗しました。(Name:%s,ObjectID:%u,RorozID:%u)".
#pragma once

#include <quenta/Xcs270XmlNode.h>
#include <quenta/XmlStreamWriter.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class IRoroz;
class Properties;
class TreeNode;
struct TreeListReadAhead;

class TreeListFile {
public:
    static const char* const TREE_FILE_NAME;    // "DTREELIST.DXML"
    static const char* const OBJECT_FILE_NAME;  // "DOBJECTLIST.DXML"

    // How one object is written into (appended to the object root) or read from its "File"
    // element; by default the object's own serialize and deserialize. While the object list is
    // streamed the save is also given its stream, where the object's element may be written
    // straight away (IRoroz::streamSerialize) instead of being appended to the root; null
    // otherwise.
    typedef std::function<bool(IRoroz*, Xcs270XmlNode*, XmlStreamWriter*)> SaveObjectHook;
    typedef std::function<bool(IRoroz*, Xcs270XmlNode&)> LoadObjectHook;

    explicit TreeListFile(Properties& properties, SaveObjectHook saveObject = nullptr,
                          LoadObjectHook loadObject = nullptr);
    ~TreeListFile();

    TreeListFile(const TreeListFile&) = delete;
    TreeListFile& operator=(const TreeListFile&) = delete;

    bool saveTreeList();
    // Fills both roots from the current hierarchy; throws when an object cannot be placed or
    // written.
    void createTreeList(Xcs270XmlNode* treeRoot, Xcs270XmlNode* objectRoot);
    // The same, the tree's elements and the objects written to their streams as the walk reaches
    // them.
    void createTreeList(XmlStreamWriter& tree, XmlStreamWriter& objects);
    bool loadTreeList();
    // Rebuilds the object of one "Node" element below its parent's; throws on failure.
    void recursiveLoadTreeList(Xcs270XmlNode& node, Xcs270XmlDocument* objects);
    // The first "File" element of that id, or the null node.
    Xcs270XmlNode findFileInfo(unsigned int id, Xcs270XmlDocument* objects);

    bool saveObjectInfo(IRoroz* object, Xcs270XmlNode* objectRoot, XmlStreamWriter* stream = nullptr);
    bool loadObjectInfo(IRoroz* object, Xcs270XmlNode& file);

    // Both files of the work area read on threads of their own while the caller goes on (the
    // file list loads meanwhile); null when they cannot be started. A loadTreeList given them
    // takes what they read, once, when it reads the same paths; it logs their failures itself.
    static std::shared_ptr<TreeListReadAhead> readAhead(Properties& properties);
    void setReadAhead(std::shared_ptr<TreeListReadAhead> readAhead);

private:
    // Places an element for every node of the hierarchy under `treeRoot` and has each node's
    // object saved; throws when an object cannot be placed or saved.
    void walkTree(Xcs270XmlNode* treeRoot, const std::function<bool(IRoroz*)>& saveObject);
    // Adds the "File" elements of one object document to the index (the first of an id stays).
    void indexFileInfo(Xcs270XmlDocument& objects);

    Properties& m_properties;
    SaveObjectHook m_saveObject;
    LoadObjectHook m_loadObject;
    // Object id to its "File" element, while a tree is loaded.
    std::unique_ptr<std::map<unsigned int, Xcs270XmlNode>> m_index;
    // While a tree is loaded: the elements from the top to the one rebuilt last, each with the
    // tree node made for it, and the ids whose data has been read.
    std::vector<std::pair<Xcs270XmlNode, TreeNode*>> m_built;
    std::unordered_set<unsigned int> m_loadedIDs;
    std::shared_ptr<TreeListReadAhead> m_readAhead;
};
