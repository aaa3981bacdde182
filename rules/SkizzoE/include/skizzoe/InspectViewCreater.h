// The client inspection view (role 3): the view master (116) read into a working copy of the
// builder's own, with one record per sub-folder (格納サブフォルダ) that the drawings of the first
// normal folder name: node ids from 3100 up below that folder, "/" shown as "_", the value "その他"
// an others folder. Folder nodes that receive no file, and an others folder that receives as many
// files as its parent holds directly, are removed. A repeated name or selecting value among the
// master's folders of one path, or a drawing of the first folder without management data, gives no
// view. Nothing is written beside the master.
#pragma once

#include <moldo/InspectViewCreaterImpl.h>
#include <moldo/ViewCreateFilterEx.h>

#include <win32/module.h>

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class IMaster;
class TreeNode;
class RorozXmlData;
class ViewDefMasterOperator;

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

class RZ_EXPORT InspectViewCreater : public InspectViewCreaterImpl {
public:
    explicit InspectViewCreater(IRule* rule);
    ~InspectViewCreater() override;
    InspectViewCreater(const InspectViewCreater&) = delete;
    InspectViewCreater& operator=(const InspectViewCreater&) = delete;

protected:
    // Every file node the record's filter accepts below the guideline's node, then the folder's removal test.
    void createChildren(MasterData& record, ViewNode* node) override;
    // The kinds of the record and its pairs of selecting element and value by their "index".
    Filter* createFilterNomalFolder(MasterData& record) override;
    Filter* createFilterOthersFolder(MasterData& record) override;
    // The working copy, made anew for each build; null when it cannot be made (logged).
    IMaster* getViewDefMasterExtend() override;
    // The base's placement by node id, the search starting at the node placed last under the parent.
    ViewNode* setSelf_ViewHierarchy(ViewNode* parent, ViewNode* node) override;

    // A record for the drawing's value of `element` below `parent` unless the value is empty (false)
    // or was met before (true); false when the first folder's kinds cannot be found.
    virtual bool setFolder(RorozXmlData* drawing, std::string element,
                           const std::list<ViewCreateFilterEx::BaseInfo>& conditions, const std::string& parent,
                           std::string& joined, ViewDefMasterOperator& op);
    // Fills a new record; false for a condition of another element.
    virtual bool ImportData(const std::list<ViewCreateFilterEx::BaseInfo>& conditions, const std::string& parent,
                            const std::string& element, const std::string& value, unsigned int rorozID,
                            MasterData& record);
    // Removes the folder node when it is not wanted (see the file's head); true.
    virtual bool checkRegistFolder(ViewNode* node, unsigned int count);

    std::unique_ptr<IMaster> m_pViewDefMaster;
    std::string m_firstFolderName;
    unsigned int m_lastNodeID = 0;

private:
    // Whether `value` is new under `key`, remembered for one extension of the master.
    bool firstUnder(const std::string& key, const std::string& value);
    // Forgets the working copy and its operator; null.
    IMaster* dropMaster(std::unique_ptr<ViewDefMasterOperator>& op);

    // A drawing of the first folder and its sub-folder value.
    struct Drawing {
        RorozXmlData* data;
        std::string value;
    };
    // From the build's index of kinds in one pass: the drawings the base's getIRorozList gives for
    // the first folder's record, in its order, less those of the previous one's value
    // (`withoutData` when one has no management data), and
    // the nodes of that kind by sub-folder value for the sub-folder records; false when the index
    // cannot stand for the base's walk.
    bool indexFirstFolder(MasterData& record, ViewNode* node, std::vector<Drawing>& drawings, bool& withoutData);
    // The nodes a sub-folder record takes, from the index of one walk per build; false when the
    // record is no such record or the index cannot stand for the walk.
    bool subFolderNodes(MasterData& record, const std::vector<TreeNode*>*& nodes);
    // The one kind whose nodes in the build's index the record's filter is asked about instead of a
    // walk; 0 when the filter may take other kinds or the record has several.
    static unsigned int indexedKind(MasterData& record, const Filter& filter);
    // Whether the record selects by element values (its filter then looks at each object's data).
    static bool hasConditions(MasterData& record);

    std::map<std::string, std::set<std::string>> m_seen;
    // The nodes of the first folder's kinds below the guideline's node by their sub-folder value, in walk
    // order: a record per value would otherwise walk the whole tree again.
    std::map<std::string, std::vector<TreeNode*>> m_bySubFolder;
    std::string m_indexedKinds;
    bool m_indexUsable = false;
    // The node placed last and its parent (see setSelf_ViewHierarchy); cleared when either goes.
    ViewNode* m_lastPlaced = nullptr;
    ViewNode* m_lastPlacedParent = nullptr;
};

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
