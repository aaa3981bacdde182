// Turns input on a thumbnail view into selection changes and commands: click, Ctrl and Shift
// clicks, arrows, Ctrl+A and Escape select; a click on an item's box marks every selected item
// (one macro of Command::CheckItem); a double click previews (Command::FilePreview); the context menu asks for 0x7000; each
// change tells the window's other panes (Command::SelectedObjectChanged, Command::ThumbnailSelectionChanged) and the status line. Printing goes to
// the printing extension (Command::PrintPage, Command::PrintEnded; the page count comes with Command::PrintPageCount).
#pragma once

#include <tarrow/FileListSubject.h>
#include <tarrow/ViewController.h>

#include <fennix/WindowManager.h>

#include <tarrow/WndController.h>

#include "CXTQReferView.h"
#include "RelateListView.h"

#include <cstdint>
#include <string>

class CommandParameter;

class ThumbNailViewController : public ViewController<CXTQReferView> {
public:
    // On a view that exists (the preview's related pane).
    ThumbNailViewController(Observer* observer, VisitorWnd* view, unsigned int key);
    // Makes the view object; its window is created by the file-list window's factory.
    ThumbNailViewController(Observer* observer, unsigned int key);
    ~ThumbNailViewController() override;

    int OnCommand(unsigned int commandID, void* data) override;
    void detachWindow() override;
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    bool OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    bool OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    virtual bool setCheckForSelection(bool check);
    virtual unsigned int getWndKey();
    virtual WindowManager::WindowType getWndType();
    virtual void getFrameRecord(WindowManager::WindowType& record, int index);
    virtual bool notifySelection();
    virtual bool showStatusText();
    // The selection as Command::ThumbnailSelectionChanged for the list of the file-list window of this key (type 30 or 34,
    // as the window really is).
    virtual bool notifyThumbnailSelection(CXTQReferView* view);
    virtual FILE_SELECT_STATE getFileSelectState();
    virtual bool allSelectedHaveRole(unsigned int roles);
    virtual bool setPageCount(CommandParameter* parameter);

    void onLButtonDown(UINT flags, int x, int y);
    void onLButtonDblClk(UINT flags, int x, int y);
    bool onContextMenu(CWnd* pWnd, int x, int y);
    void onKeyDown(UINT key);

    unsigned int getPageCount() const { return m_pageCount; }

protected:
    // 30 when pane 1 of the window of this key is a file-list view, else 34.
    unsigned int listWindowType();
    bool notify(unsigned int id, CommandParameter* parameter);
    IRoroz* objectOf(int index);

private:
    unsigned int m_key;
    unsigned int m_pageCount = 0;
};

// The controllers of the related-files pane: the view's (nothing of its own) and the list's
// (double click or Enter on one item previews it, Command::FilePreview).
class RelateListViewController : public ViewController<RelateListView> {
public:
    RelateListViewController(Observer* observer, VisitorWnd* view);
    ~RelateListViewController() override;
    int OnCommand(unsigned int commandID, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    struct SavedValues {
        uint32_t values[6];
    };
    virtual void setSavedValues(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, uint32_t f);
    virtual SavedValues getSavedValues();

private:
    SavedValues m_saved{{0, 0, 0, 0, 0, 0}};
};

class RelateListCtrlController : public WndController<RelateListCtrl> {
public:
    explicit RelateListCtrlController(Observer* observer);
    ~RelateListCtrlController() override;
    int OnCommand(unsigned int commandID, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    // A double click previews; always false.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool showGuidance(UINT controlID, std::string& text) override;
    // Enter previews and is consumed.
    bool PreTranslateMessage(MSG* pMsg) override;

    virtual bool hasSelection();
    virtual bool hasMultipleSelection();
    virtual void onLButtonDblClk(UINT flags, int x, int y);
    // Command::FilePreview for the one selected item; false without exactly one.
    virtual bool preview();
    // As FileListCtrlController::openItem.
    bool openItem();
    // As FileListCtrlController::getRealFile (the client edition's).
    IRoroz* getRealFile(IRoroz* object);
    // The client edition's: Command::FileAppOpen for the one selected item's file; false without
    // exactly one or a file.
    bool openSelectedFile();
};
