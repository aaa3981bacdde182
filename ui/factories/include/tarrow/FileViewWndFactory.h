// The file-list kind of MDI child window: a splitter of one row and two columns, the file view
// (list control and thumbnails) on the left and the related-files pane on the right (closed at
// first), with tool bar 1. The frame's table: 0 the splitter (with the window's key), 1 the file
// view, 2 its list control, 3 the thumbnails, 4 the related-files view, 5 its list control.
// FileListWndFactory builds type 30; the search window builds on the same frame with its hooks.
#pragma once

#include <tarrow/ChildFrameWndFactory.h>

#include <vector>

class CWnd;
class FileListObserver;
class FileListViewController;
class FileListView;

class FileViewWndFactory : public ChildFrameWndFactory {
public:
    ~FileViewWndFactory() override;

    // The frame's record; all zero when a part cannot be made (the frame and all made for it gone).
    WindowManager::WindowType createWindow(unsigned int key) override;
    WindowManager::WindowType showWindow(unsigned int key) override;
    // The frame's tear-down; then the splitter window (the views go with it) and the objects
    // that are no views (the splitter, both list controls), each once.
    bool destroyWindow(WindowManager::WindowType windowType) override;
    // Forgets the part; an object whose window never came is deleted here, a view with a window
    // deletes itself, the other objects wait for destroyWindow.
    void deleteWnd(WindowManager::WindowType& windowType) override;
    bool isDeleteWnd(unsigned int key) override;

    // Shows the list control or the thumbnails to start with.
    virtual void initViewMode(FileListView* view) = 0;
    virtual FileListViewController* createViewController(FileListObserver* observer, CWnd* view, unsigned int key) = 0;

protected:
    FileViewWndFactory();

private:
    std::vector<CWnd*> m_pending;  // objects that are no views, deleted after their windows
};

class FileListWndFactory : public FileViewWndFactory {
public:
    FileListWndFactory();
    ~FileListWndFactory() override;

    unsigned int getWndType() override { return 30; }
    // The list control shown with the focus, the thumbnails hidden.
    void initViewMode(FileListView* view) override;
    FileListViewController* createViewController(FileListObserver* observer, CWnd* view, unsigned int key) override;
};
