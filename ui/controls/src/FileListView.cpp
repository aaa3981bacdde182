#include "FileListView.h"

IMPLEMENT_DYNCREATE(FileListView, CView)

BEGIN_MESSAGE_MAP(FileListView, CView)
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

FileListView::FileListView() = default;
FileListView::~FileListView() = default;

void FileListView::setFileList(CWnd* pWnd) {
    m_pFileList = pWnd;
}

CWnd* FileListView::getFileList() {
    return m_pFileList;
}

void FileListView::setThumbnailView(CWnd* pWnd) {
    m_pThumbnailView = pWnd;
}

CWnd* FileListView::getThumbnailView() {
    return m_pThumbnailView;
}

void FileListView::OnDraw(CDC* pDC) {
    (void)pDC;
}

void FileListView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    if (m_pFileList == nullptr || m_pThumbnailView == nullptr) return;
    if (m_pFileList->GetSafeHwnd() != nullptr) m_pFileList->MoveWindow(0, 0, cx, cy);
    if (m_pThumbnailView->GetSafeHwnd() != nullptr) m_pThumbnailView->MoveWindow(0, 0, cx, cy);
}

void FileListView::OnSetFocus(CWnd* pOldWnd) {
    CView::OnSetFocus(pOldWnd);
    for (CWnd* child : {m_pFileList, m_pThumbnailView}) {
        if (child != nullptr && child->GetSafeHwnd() != nullptr && (child->GetStyle() & WS_VISIBLE) != 0) {
            child->SetFocus();
            return;
        }
    }
}
