#include <tarrow/SearchViewController.h>

#include <mfc/cmdui.h>

SearchViewController::SearchViewController(FileListObserver* observer, VisitorWnd* view, unsigned int key)
    : FileListViewController(observer, view, key) {}

SearchViewController::~SearchViewController() = default;

unsigned int SearchViewController::getWndType() { return 34; }

bool SearchViewController::onUpdateDetailList(CCmdUI* cmdUI) {
    if (cmdUI != nullptr) cmdUI->Enable(FALSE);
    return true;
}

bool SearchViewController::onThumbNail() { return true; }
