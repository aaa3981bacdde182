// Window type 34, the files a search found: the file-list window's frame, opening on the
// thumbnails, with the search window's view controller. Opening it closes an open file list or
// search result of another key (the window manager's rule).
#pragma once

#include <tarrow/FileViewWndFactory.h>

class SearchViewWndFactory : public FileViewWndFactory {
public:
    SearchViewWndFactory();
    ~SearchViewWndFactory() override;

    unsigned int getWndType() override { return 34; }
    // The thumbnails shown, the detail list hidden.
    void initViewMode(FileListView* view) override;
    FileListViewController* createViewController(FileListObserver* observer, CWnd* view, unsigned int key) override;
};
