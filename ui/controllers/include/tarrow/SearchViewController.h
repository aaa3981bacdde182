// The controller of the search-result window's file view (window type 34): the file list's
// controller, shown on the thumbnails only. The detail-list button stays disabled and the
// thumbnail button does nothing.
#pragma once

#include <tarrow/FileListViewController.h>

class SearchViewController : public FileListViewController {
public:
    SearchViewController(FileListObserver* observer, VisitorWnd* view, unsigned int key);
    ~SearchViewController() override;

    unsigned int getWndType() override;                // 34
    bool onUpdateDetailList(CCmdUI* cmdUI) override;   // disabled
    bool onThumbNail() override;                       // nothing; true
};
