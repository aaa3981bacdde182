// The client edition's file list has one fixed column, the file-type icon: header image 1, 6 or 7
// when the list is sorted by it.
#include <tarrow/FileListColumns.h>
#include <tarrow/FileListCtrlObserver.h>

#include <mfc/afx.h>

void FileListCtrlObserver::insertFixedColumns(CListCtrl& list) {
    list.InsertColumn(filelist::kIconColumn, "", LVCFMT_IMAGE, 30);
}

bool FileListCtrlObserver::fixedColumnImage(int item, int column, SORT_DIRECTION direction, int& image) {
    if (item != filelist::kIconColumn) return false;
    image = item != column || direction == SORT_NONE ? 1 : direction == SORT_DESCENDING ? 7 : 6;
    return true;
}
