// The inspection tree's controller: Enter on an item or a double click on its label opens what the
// node stands for (a file's preview, a group's file list, the search view of the search results).
#pragma once

#include <tarrow/WndController.h>

#include "InspectTree.h"

class ViewNode;

class InspectTreeWndController : public WndController<InspectTree> {
public:
    // The controller of the active product; it makes the tree object.
    explicit InspectTreeWndController(Observer* observer);
    ~InspectTreeWndController() override;

    // A double click reflected from the tree opens its node; the tree still handles it.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Enter opens the selected item's node; without a selection the key is consumed.
    bool PreTranslateMessage(MSG* pMsg) override;
    // The node opened last; null before the first.
    virtual ViewNode* getSelectNode();
    // The node under the message's position, unless on its button or in its indent, is opened.
    virtual void onDblClk();
    // A file (kinds 1, 16, 48): Command::FilePreview with "RorozObjectID"; a group (2, 4, 8) with files: Command::ShowFileList
    // with "ViewNodeID", or in the search view "検索結果": Command::SearchView with its files' "RorozObjectID".
    // Anything else, or a group without files: nothing.
    virtual void openNode(ViewNode* node);
    // The active view is the inspection or the delivery view. BrumeException without the view
    // manager.
    virtual bool isStandardView();

private:
    void runCommand(unsigned int id, CommandParameter* parameter);

    ViewNode* m_pSelectNode = nullptr;
};
