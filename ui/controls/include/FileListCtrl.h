// The report list of a file-list window: rows of delivery objects with check boxes. The first
// three columns (check box, label mark, file type) are drawn without the selection look; Ctrl+A
// selects every row; a header click is kept from the parent (the window's controller takes it);
// deleting all rows sends no notice per row, and inserted rows stay with the list.
#pragma once

#include <mfc/afx.h>

class FileListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(FileListCtrl)
    DECLARE_MESSAGE_MAP()
public:
    FileListCtrl();
    ~FileListCtrl() override;

protected:
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    // Rows are deleted all at once without a notice each.
    afx_msg void OnDeleteAllItems(NMHDR* pNMHDR, LRESULT* pResult);
    // An inserted row concerns nobody above the list.
    afx_msg void OnInsertItem(NMHDR* pNMHDR, LRESULT* pResult);
};
