// Fills the inspection tree from its subject's list: one item per node (parents first), with the
// node's name (groups with their file count), its image, every item expanded and the first root
// shown. It also makes the tree the folder bar's folder "検査".
#pragma once

#include <fennix/Observer.h>
#include <tarrow/InspectTreeSubject.h>

#include <map>
#include <string>

class InspectTree;
class ViewNode;

class InspectTreeObserver : public Observer {
public:
    InspectTreeObserver();
    ~InspectTreeObserver() override;

    // Command Command::InsertOutBarFolder: the tree becomes the folder "検査" (third, closed until a medium is read);
    // false when that fails.
    bool initUpdate() override;
    // 0x6002: clearTree; 0x6066 and Command::MediaReadComplete: initViewTree; false for anything else.
    bool update(CommandParameter* parameter) override;

    // The tree rebuilt from the subject's list; true.
    virtual bool initViewTree(CommandParameter* parameter);
    // The first root item made visible, and selected in the search view. BrumeException without
    // the view manager.
    virtual bool setRootFocus();
    // Every item of the list expanded; false when that fails.
    virtual bool setTreeExpand();
    // The pair at `at` takes the item; the iterator of that pair.
    virtual InspectTreeSubject::ITEM_LIST::iterator appendList(InspectTreeSubject::ITEM_LIST::iterator at,
                                                               HTREEITEM item, InspectTreeSubject::ITEM_LIST& list);
    // The node's item, last below its parent's item (or at the top); null when its name is empty.
    virtual HTREEITEM insertTree(ViewNode* node);
    virtual InspectTree* getTreeCtrl();
    // The node's image and selected image; a file's icon enters the tree's image list once per
    // extension.
    virtual void getIconIndex(ViewNode* node, int& image, int& selectedImage);
    // Groups of kind 2, 4 or 8: "<name> (<files>)", empty without any child; others their name.
    virtual std::string getNodeName(ViewNode* node);
    // The direct children of kind 0x10 or 0x40 exactly.
    virtual int getChildCount(ViewNode* node);
    virtual bool clearTree();

private:
    // The images of file extensions already in the tree's image list; the list lives as long as
    // the tree and never loses an image.
    std::map<std::string, int> m_fileImages;
};
