#include <tarrow/SearchViewWndFactory.h>

#include <tarrow/SearchViewController.h>

#include <FileListView.h>

SearchViewWndFactory::SearchViewWndFactory() = default;

SearchViewWndFactory::~SearchViewWndFactory() = default;

void SearchViewWndFactory::initViewMode(FileListView* view) {
    if (view == nullptr) return;
    CWnd* list = view->getFileList();
    CWnd* thumbs = view->getThumbnailView();
    if (list != nullptr) list->ShowWindow(SW_HIDE);
    if (thumbs != nullptr) thumbs->ShowWindow(SW_SHOW);
}

FileListViewController* SearchViewWndFactory::createViewController(FileListObserver* observer, CWnd* view,
                                                                   unsigned int key) {
    return new SearchViewController(observer, dynamic_cast<FileListViewController::VisitorWnd*>(view), key);
}
