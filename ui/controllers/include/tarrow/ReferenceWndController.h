// The controller of the file search dialog (window 54): the dialog's clicks become changes of
// its subject; "検索(&F)" checks the conditions ("検索文字列を入力してください" for an empty text or
// one of "+" and blanks only, "属性データ項目を選択してください" for attribute data without an
// item), then searches on a worker with the dialog's progress bar and ends the dialog with OK
// when something was found ("検索結果が0件でした。" otherwise, "検索に失敗しました。" when the
// search failed). Child window 1 is the folder check list. Closing the dialog stops a search
// still running: the worker is abandoned and no report reaches the dialog afterwards.
#pragma once

#include <tarrow/ChildWindowsController.h>
#include <tarrow/ModalDlgController.h>
#include <tarrow/OutputWorker.h>

#include "CReferenceDlg.h"

#include <fennix/WindowManager.h>
#include <moldo/SearchOperator.h>

#include <map>
#include <string>

class ReferenceWndController : public tarrow::ChildWindowsController<tarrow::ModalDlgController<CReferenceDlg>> {
public:
    ReferenceWndController(unsigned int productID, Observer* observer);
    ~ReferenceWndController() override;

    // Command::FolderChecksChanged: onFolderChecked; anything else 0.
    int OnCommand(unsigned int commandID, void* data) override;
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Common master 8's text for the dialog's controls (template 137); true for each of them.
    bool showGuidance(UINT controlID, std::string& text) override;
    // Child window 1's subject, then this dialog's; false when either is missing or fails.
    bool initUpdate() override;

    virtual bool onSearchEnd();
    virtual bool errEndThread();
    // False when the search was refused (the conditions incomplete).
    virtual bool onPress_SearchSW();
    virtual bool onPress_FolderSelectAll();
    virtual bool onPress_StringSW();
    virtual bool onPress_FileName();
    virtual bool onPress_Attribute();
    virtual bool onPress_FileContents();
    virtual bool onPress_TagContents();
    virtual bool onChangeSearchText();
    virtual bool onPress_InspectSW();
    virtual bool onPress_RedInfoSW();
    virtual bool onPress_TagInfoSW();
    virtual bool onPress_ItemSelectAll();
    virtual bool onPress_ItemClearAll();
    virtual bool onFolderChecked();
    virtual bool onItemChecked();
    virtual bool onPress_InspectOpt();
    virtual bool onPress_TagOpt();
    virtual bool onPress_RedOpt();
    virtual bool setSearchCondition();
    // False, logged, with nothing running, when the worker cannot be made, listed or started.
    virtual bool beginThread();
    virtual bool endThread();

    // The worker's reports (on the worker): 2 finished, 3 failed, anything else progress; 1.
    int onSearch(int position, int range, unsigned int state, void* data);

    bool isSearching() const { return m_worker.isRunning(); }

private:
    // A change of the dialog for the subject, with the check of `checkBox` as "Generalbool"
    // (none for 0); the dialog's own numbers that the conversion shares are addressed to it.
    bool sendChange(unsigned int id, int checkBox, bool addressed = false);

    tarrow::OutputWorker<SearchOperator, ReferenceWndController> m_worker;
    SearchOperator* m_operator = nullptr;
};
