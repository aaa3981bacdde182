// Turns the user's actions on a file list (window types 30 and 34) into commands and
// notifications: double click and Enter preview a file (Command::FilePreview; the client edition opens
// it, Command::FileAppOpen), the context menu asks for the
// file-information menu (0x7000), a ticked box marks objects inspected (Command::CheckItem, one macro for a
// selection), a header click sorts (Command::SortByColumn), selection changes are told to the window's other
// panes (Command::SelectedObjectChanged, Command::ListSelectionChanged), scrolling fills the rows coming into view; the main frame's message
// line says how many files are registered or selected.
#pragma once

#include <tarrow/Edition.h>
#include <tarrow/FileListSubject.h>
#include <tarrow/WndController.h>

#include "FileListCtrl.h"

class FileListCtrlObserver;
struct NMLISTVIEW;

class FileListCtrlController : public WndController<FileListCtrl> {
public:
    // With the active product; the list control object is made here and handed to the observer.
    explicit FileListCtrlController(FileListCtrlObserver* observer);
    ~FileListCtrlController() override;

    // Command::ShowDetailList (detail list) fills the visible rows; always 0, so the view's controller sees it too.
    int OnCommand(unsigned int commandID, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    // True only for WM_CONTEXTMENU (consumed).
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Enter with exactly one row selected previews it (consumed).
    bool PreTranslateMessage(MSG* pMsg) override;

    virtual bool setWindowType(unsigned int type, unsigned int key);
    virtual bool hasSelection();
    virtual bool hasMultipleSelection();
    virtual bool isItemSelected(int row);
    virtual bool setCheckForSelection(bool check);
    virtual bool setCheck(int row, bool check);
    virtual bool preview();
    // What Enter and a double click do with the selection: the client edition opens the file
    // (openSelectedFile), the general edition previews it.
    bool openItem();
    virtual bool onContextMenu(CWnd* pWnd, int x, int y);
    // True when nothing is selected.
    virtual bool allSelectedHaveRole(unsigned int roles);
    virtual FILE_SELECT_STATE getFileSelectState();
    virtual void onLButtonDblClk(UINT flags, int x, int y);
    virtual void onLButtonDown(UINT flags, int x, int y);
    virtual void onItemChanged(NMLISTVIEW* pNMListView, LRESULT* pResult);
    virtual void onColumnClick(NMLISTVIEW* pNMListView, LRESULT* pResult);
    virtual void onKillFocus(CWnd* pWnd);
    virtual void onSetFocus(CWnd* pWnd);
    virtual void onVScroll(UINT code, UINT position, CWnd* pWnd);
    virtual void onSize(UINT type, int width, int height);
    virtual void onKeyDown(UINT virtualKey, UINT repeat, UINT flags);
    virtual void onMouseWheel(UINT keyFlags, short distance, int x, int y);
    virtual bool onDetailList();
    virtual bool notifySelection(CListCtrl* pList, NMLISTVIEW* pNMListView);
    virtual bool notifyItemState(CListCtrl* pList, NMLISTVIEW* pNMListView, UINT state);
    // The client edition's opening (its FileListOpening.cpp; the general edition defines none):
    // the object holding the file of a listed object: a real file itself, a related virtual
    // file's first real related object; null otherwise.
    IRoroz* getRealFile(IRoroz* object);
    // Command::FileAppOpen for the first selected row's file; false when nothing is run.
    bool openSelectedFile();

protected:
    FileListCtrlObserver* observer();
    FileListViewSubject* fileList();
    // The file object of the row's id; null for none.
    IRoroz* objectOf(int row);
    void setStatusText();
    // Runs the notification (product, id, 0) with the bag (deleted here); its result.
    bool notify(unsigned int id, CommandParameter* parameter);

private:
    unsigned int m_windowType = 0;
    unsigned int m_windowKey = 0;
};
