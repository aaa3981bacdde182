// The general edition's file list has three fixed columns: the inspection mark, the label image
// and the file-type icon; the image columns' headers show 4/5 and 6/7 when the list is sorted by
// them.
#include <tarrow/FileListColumns.h>
#include <tarrow/FileListCtrlObserver.h>

#include <mfc/afx.h>

void FileListCtrlObserver::insertFixedColumns(CListCtrl& list) {
    list.InsertColumn(0, "検査", LVCFMT_LEFT, 40);
    list.InsertColumn(filelist::kLabelColumn, "", LVCFMT_IMAGE, 30);
    list.InsertColumn(filelist::kIconColumn, "", LVCFMT_IMAGE, 30);
}

bool FileListCtrlObserver::fixedColumnImage(int item, int column, SORT_DIRECTION direction, int& image) {
    if (item != filelist::kLabelColumn && item != filelist::kIconColumn) return false;
    const bool label = item == filelist::kLabelColumn;
    const int sorted = label ? 4 : 6;
    image = item != column || direction == SORT_NONE ? (label ? 0 : 1)
                                                     : sorted + (direction == SORT_DESCENDING ? 1 : 0);
    return true;
}
