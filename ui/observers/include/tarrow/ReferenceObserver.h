// The file search dialog's observer: when the dialog opens it fills it from the subject (the
// folders, the attribute items, the string search and the options), puts back the conditions
// of the last search when there are any (folders and items matched by text without regard to
// case, a vanished one skipped) or else ticks every folder, and builds the hidden folder tree
// under "ルートフォルダ" from the delivery view. Afterwards it keeps the attribute list, the
// subject's ticked items and its three choices in step with the dialog's changes.
#pragma once

#include <fennix/Observer.h>
#include <mfc/imagelist.h>
#include <win32/commctrl.h>

#include <list>
#include <utility>

class CReferenceDlg;
class ReferenceSubject;
class ViewNode;

class ReferenceObserver : public Observer {
public:
    typedef std::list<std::pair<HTREEITEM, ViewNode*>> ITEM_LIST;

    ReferenceObserver();
    ~ReferenceObserver() override;

    // False without the subject or the dialog, or for an unknown target kind. BrumeException
    // without the window or view manager.
    bool initUpdate() override;
    bool update(CommandParameter* parameter) override;

    virtual unsigned int getType();
    virtual void destroyWindow();
    virtual bool onStringSearch(CommandParameter* parameter);
    virtual bool onAcceptChange(CommandParameter* parameter);
    virtual bool checkAllItems(CommandParameter* parameter);
    virtual bool refreshItemList();
    virtual bool collectCheckedItems();
    virtual bool selectInspectedChecked(CommandParameter* parameter);
    virtual bool selectTagSet(CommandParameter* parameter);
    virtual bool selectRedPenSet(CommandParameter* parameter);

    HTREEITEM insertFolder(ViewNode* node);
    HTREEITEM findTreeItem(ViewNode* node);
    bool expandFolders();
    void setCheckAll(bool check);
    void setCheckChildren(HTREEITEM item, bool check);

private:
    CReferenceDlg* dialog();
    ReferenceSubject* subject();
    bool buildFolderTree(CReferenceDlg* dialog);

    ITEM_LIST m_items;
    CImageList m_images;
    HTREEITEM m_root = nullptr;
};
