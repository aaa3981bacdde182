// The controller of the data-check page's check tree. A new selection sends Command::CheckItemSelected with the
// selected item's check id ("GeneralUlong"; 0 for a group heading); a click lets the tree apply
// it (a click on the box toggles) and sends Command::CheckItemClicked once for every check item the click concerns
// (the item itself, or every check item of a group, in visible order) with its id and its shown
// state ("GeneralUint": 0 off, 1 on, 2 fixed off, 3 fixed on, 4 partly on).
#pragma once

#include <tarrow/WndController.h>

#include "CCheckBoxTreeView.h"

#include <vector>

class CheckBoxTreeViewController : public WndController<CCheckBoxTreeView> {
public:
    // Makes the tree window, the observer's target.
    CheckBoxTreeViewController(unsigned int productID, Observer* observer);
    // Takes the caller's tree window.
    CheckBoxTreeViewController(unsigned int productID, Observer* observer, VisitorWnd* tree);
    ~CheckBoxTreeViewController() override;

    int OnCommand(unsigned int id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    // Selection changes and clicks of its own tree; never consumes them.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool showGuidance(UINT controlID, std::string& text) override;
    bool PreTranslateMessage(MSG* pMsg) override;

    void onSelChanged(NMHDR* header, LRESULT* result);
    void onClick(NMHDR* header, LRESULT* result);
    // The items a click on `item` concerns, in visible order: the item alone when it has no
    // child; otherwise (expanded first) every check item that follows it up to the next group of
    // its own level, group headings inside it passed over.
    std::vector<HTREEITEM> getTargetItem(HTREEITEM item);

private:
    CCheckBoxTreeView* tree();
};
