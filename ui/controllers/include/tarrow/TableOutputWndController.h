// The catalogue dialog's controller: 1010 records the file-save choice (Command::CatalogueFileSave), 1011 has the
// folder list tick all its items (Command::CheckAllItems), 1019 writes the catalogue of the ticked management
// files on a worker (the output file chosen in a Save As dialog when 1010 is ticked), opens it
// and ends the dialog. While the worker runs the choices and 1019 are disabled; closing the
// dialog stops the worker, which ends on its own. Message: "目録ファイルの作成に失敗しました。".
#pragma once

#include <tarrow/ChildWindowsController.h>
#include <tarrow/Command.h>
#include <tarrow/OutputWndController.h>

#include "CTableOutputDlg.h"

#include <fennix/WindowManager.h>
#include <moldo/MokurokuCreateOperator.h>

#include <map>
#include <string>

class TableOutputWndController : public tarrow::ChildWindowsController<
                                     OutputWndController<CTableOutputDlg, MokurokuCreateOperator, TableOutputWndController>> {
public:
    TableOutputWndController(unsigned int productID, Observer* observer);
    TableOutputWndController(unsigned int productID, Observer* observer, VisitorWnd* dialog);
    ~TableOutputWndController() override;

    // Clicks of 1010, 1011 and 1019, the worker's end (WM_USER+1) and failure (WM_USER+2); the
    // dialog's own handling always follows (false).
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Common master 8's text for 2, 1010, 1011, 1019 and 1037 in this dialog (129).
    bool showGuidance(UINT controlID, std::string& text) override;
    // The file list's subject (child window 1, when there is one), then the catalogue's; every
    // entry of the list ticked.
    bool initUpdate() override;

    virtual bool onPress_SaveSW();
    virtual bool onPress_SelectALL();
    // Nothing with no management file offered; true once started or when the Save As dialog was
    // cancelled.
    virtual bool onExecute();
    bool beginThread() override;
    // The first rule of spec id 1, then, per ticked item in order, every rule of that control name.
    virtual bool setProperties(MokurokuCreateOperator* mokuroku);
    virtual bool onOpenFile();

    // The worker's reports: 2 finished, 3 failed, anything else progress; 1.
    int onMokurokuCreate(int position, int range, unsigned int kind, void* data);

private:
    // The list, 1011, 1010 and 1019.
    void enableChoices(bool enable) override;
    // Every entry of the file list ticked in its model and on screen.
    void tickAllFiles();
};
