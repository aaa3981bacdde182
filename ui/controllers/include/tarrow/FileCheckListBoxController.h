// The controller of a folder check list: a click or the space bar toggles the selected entry
// (Command::CheckChange to the subject, then Command::FolderChecksChanged to the main window);
// the arrow keys only move the selection; Command::CheckAllItems ticks every entry.
#pragma once

#include <tarrow/WndController.h>

#include "CFileCheckListBox.h"

class FileCheckListBoxObserver;

class FileCheckListBoxController : public WndController<CFileCheckListBox> {
public:
    FileCheckListBoxController(unsigned int productID, FileCheckListBoxObserver* observer);
    ~FileCheckListBoxController() override;

    // Command::CheckAllItems: onSelectAll; anything else 0.
    int OnCommand(unsigned int commandID, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    // LBN_SELCHANGE of this list: onCheckChange; always false.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool showGuidance(UINT controlID, std::string& text) override;
    // Up and Down mark the coming selection change as a move; Space toggles; always false.
    bool PreTranslateMessage(MSG* pMsg) override;
    // False without a selected entry.
    virtual bool onCheckChange();
    virtual bool onSelectAll();

private:
    bool m_keyMoved = false;
};
