// The controller of a file-list window's left pane (FileListView): the window's tool-bar commands
// (print, detail list, thumbnails, copy, preview, open with the associated application, display
// settings, sticky label, related files) with their update rules, the switch between the list
// control (view mode 1) and the thumbnails (2), and the hooks that hand printing to the printing
// extension. The search window's controller derives from it.
#pragma once

#include <tarrow/ViewController.h>

#include <fennix/WindowManager.h>

#include "FileListView.h"

#include <string>
#include <vector>

class CommandParameter;
class CXTQReferView;
class FileListCtrl;
class FileListObserver;
class FileListViewSubject;
class IRoroz;

class FileListViewController : public ViewController<FileListView> {
public:
    FileListViewController(FileListObserver* observer, VisitorWnd* view, unsigned int key);
    ~FileListViewController() override;

    int OnCommand(unsigned int commandID, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    // Message 0xE107 prints the thumbnails; the rest as the template.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool showGuidance(UINT controlID, std::string& text) override;
    bool OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    bool OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    bool OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    virtual unsigned int getFirstSelectedIndex();
    virtual unsigned int getViewMode();
    virtual bool onFilePrint();
    virtual bool onUpdateFilePrint(CCmdUI* cmdUI);
    virtual bool onDetailList();
    virtual bool onUpdateDetailList(CCmdUI* cmdUI);
    virtual bool onThumbNail();
    virtual bool onUpdateThumbNail(CCmdUI* cmdUI);
    virtual bool onFileCopy();
    // One object of a copy: asks before an existing target (the file's or its raster's) is
    // overwritten; No answers false. Adds the object's id.
    virtual bool checkCopyTarget(const std::string& destination, unsigned int objectID, CommandParameter* parameter);
    virtual bool onUpdateFileCopy(CCmdUI* cmdUI);
    virtual bool onPreview();
    virtual bool onUpdatePreview(CCmdUI* cmdUI);
    virtual bool onAppOpen();
    virtual bool onUpdateAppOpen(CCmdUI* cmdUI);
    virtual bool onThumbNailSetting();
    virtual bool onUpdateThumbNailSetting(CCmdUI* cmdUI);
    virtual bool onTagSetting();
    virtual bool onUpdateTagSetting(CCmdUI* cmdUI);
    virtual bool onRelateFile();
    virtual bool onUpdateRelateFile(CCmdUI* cmdUI);
    virtual bool hasSelection();
    virtual bool hasMultipleSelection();
    virtual bool hasItems();
    virtual bool switchView();
    virtual unsigned int getSelectedObjectID();
    virtual bool isRealFileObject(unsigned int objectID);
    // The real file behind an object: itself, or the first real file a related virtual file names.
    virtual IRoroz* resolveRealFile(IRoroz* object);
    // The folder chosen for a copy; empty when cancelled.
    virtual std::string chooseCopyFolder();
    virtual bool setPrintPageCount(CommandParameter* parameter);
    virtual bool printThumbNails();
    virtual unsigned int getWndType();
    virtual WindowManager::WindowType getWindowPart(unsigned int index);

    unsigned int getPageCount() const { return m_pageCount; }

protected:
    FileListViewSubject* fileList();
    FileListCtrl* listCtrl();
    CXTQReferView* thumbnails();
    // The selected objects' ids in the shown display's order.
    std::vector<unsigned int> selectedIDs();
    bool notify(unsigned int id, CommandParameter* parameter);
    unsigned int m_key;

private:
    unsigned int m_pageCount = 0;
};
