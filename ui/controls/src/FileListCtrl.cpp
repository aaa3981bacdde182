#include "FileListCtrl.h"

#include <tarrow/FileListColumns.h>

#include <win32/customdraw.h>
#include <win32/input.h>

IMPLEMENT_DYNAMIC(FileListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(FileListCtrl, CListCtrl)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &FileListCtrl::OnCustomDraw)
    ON_WM_KEYDOWN()
    ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, &FileListCtrl::OnColumnClick)
    ON_NOTIFY_REFLECT(LVN_DELETEALLITEMS, &FileListCtrl::OnDeleteAllItems)
    ON_NOTIFY_REFLECT(LVN_INSERTITEM, &FileListCtrl::OnInsertItem)
END_MESSAGE_MAP()

FileListCtrl::FileListCtrl() = default;
FileListCtrl::~FileListCtrl() = default;

void FileListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT: *pResult = CDRF_NOTIFYITEMDRAW; break;
    case CDDS_ITEMPREPAINT: *pResult = CDRF_NOTIFYSUBITEMDRAW; break;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        // the fixed columns (box, label, type) keep their plain look on a selected row
        if (draw->iSubItem >= 0 && draw->iSubItem < filelist::kFirstDataColumn) draw->nmcd.uItemState = CDIS_DEFAULT;
        break;
    default: break;
    }
}

void FileListCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == 'A' && GetAsyncKeyState(VK_CONTROL) < 0) {
        for (int i = 0; i < GetItemCount(); ++i) SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    CListCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

void FileListCtrl::OnDeleteAllItems(NMHDR* pNMHDR, LRESULT* pResult) {
    (void)pNMHDR;
    *pResult = TRUE;
}

void FileListCtrl::OnInsertItem(NMHDR* pNMHDR, LRESULT* pResult) {
    (void)pNMHDR;
    *pResult = 0;
}

void FileListCtrl::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult) {
    (void)pNMHDR;
    *pResult = 0;
}
