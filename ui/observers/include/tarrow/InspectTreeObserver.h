// Fills the inspection tree from its subject's list: one item per node (parents first), with the
// node's name (groups with their file count), its image, every item expanded and the first root
// shown. It also makes the tree the folder bar's folder "検査". The client edition's tree logs the
// error "基準外フォルダが存在します。[<the folders of its files>]" (check type 0) for a non-standard folder ("基準外フォルダ")
// that holds other files than drawing specifications, once per folder and reading.
#pragma once

#include <fennix/Observer.h>
#include <tarrow/InspectTreeSubject.h>

#include <tarrow/Edition.h>

#include <map>
#include <set>
#include <string>
#include <vector>

class InspectTree;
class ViewNode;

class InspectTreeObserver : public Observer {
public:
    InspectTreeObserver();
    ~InspectTreeObserver() override;

    // Command Command::InsertOutBarFolder: the tree becomes the folder "検査" (third, second in the
    // client edition, closed until a medium is read);
    // false when that fails.
    bool initUpdate() override;
    // MenuCommand::FileClose: clearTree; MenuCommand::InspectionShow and Command::MediaReadComplete: initViewTree; false for anything else.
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
    // The client edition's (the general edition defines none): whether every file of the node
    // (its direct children of kind 0x10 or 0x40 exactly, with a real file) is a drawing
    // specification: a TIF file with a folder named with "DRAWING" among the last three parts of
    // its path, or a file under the folders DRAWINGS and SPEC in that order. False for a node
    // without children.
    bool getSpecOnly(ViewNode* node);

    // The pieces of `text` between any of the characters of `delimiters` (CP932-aware), empty
    // pieces dropped; their number. No delimiter gives the whole text as one piece.
    static int splitPath(const std::string& text, const std::string& delimiters, std::vector<std::string>& pieces);

private:
    // A reading's end or a new one: the client edition forgets the folders it reported; the
    // general edition keeps nothing of a reading here.
    void forgetReading();
    // A node as it enters the tree with its image: the client edition reports a non-standard
    // folder (image 6, "基準外フォルダ") that is not all drawing specifications; the general
    // edition checks no folder here.
    void checkFolder(ViewNode* node, int image);
    // The client edition's (checkFolder): the non-standard-folder finding for the node, unless
    // this reading already has it.
    void reportNonStandardFolder(ViewNode* node);
    // The folders the client edition reported in this reading, each by its files' object ids: a
    // switch of the view shows the same folder as another node. Empty in the general edition.
    std::set<std::vector<unsigned int>> m_reportedFolders;
    // The images of file extensions already in the tree's image list; the list lives as long as
    // the tree and never loses an image.
    std::map<std::string, int> m_fileImages;
};
