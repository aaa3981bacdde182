// The inspection tree's model: the view nodes of the active view to show, in walk order (parents
// before children), each with the tree item the observer made for it. The filter refills the list
// when a medium was read or the view switched and empties it when the delivery closes. The
// subject owns no node.
#pragma once

#include <fennix/Subject.h>
#include <fennix/SubjectFilter.h>
#include <win32/commctrl.h>

#include <list>
#include <utility>

class ViewNode;

class InspectTreeSubject : public Subject {
public:
    typedef std::pair<HTREEITEM, ViewNode*> ITEM_PAIR;
    typedef std::list<ITEM_PAIR> ITEM_LIST;

    explicit InspectTreeSubject(unsigned int productID);
    ~InspectTreeSubject() override;

    ITEM_LIST& getItemList();
    // The item of the first pair holding the node; null when none.
    virtual HTREEITEM findData(ViewNode* node);
    // The node of the first pair holding the item; null when none.
    virtual ViewNode* findData(HTREEITEM item);

protected:
    SubjectFilter* createFilter() override;

private:
    ITEM_LIST m_items;
};

class InspectTreeSubjectFilter : public SubjectFilter {
public:
    explicit InspectTreeSubjectFilter(InspectTreeSubject* subject);
    ~InspectTreeSubjectFilter() override;

    // MenuCommand::FileClose: the list emptied; MenuCommand::InspectionShow and Command::MediaReadComplete: updateTree; MenuCommand::AllUpdate: nothing changes, true.
    // False for anything else and for no bag.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    // The list emptied.
    bool initUpdate() override;
    // The list refilled from the active view; false (the list empty, the tree not told) without
    // an active view or when the walk fails. BrumeException without the view manager.
    virtual bool updateTree();
    // Appends the nodes to show below `root` (root included); false without an active view.
    virtual bool createItemList(ViewNode* root);

private:
    InspectTreeSubject* m_pTree;
};
