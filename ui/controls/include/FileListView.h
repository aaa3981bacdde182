// The left pane of a file-list window: it holds the file list and the thumbnail view, each
// filling the whole pane; the window's controller shows one and hides the other. The print
// commands go to the view's standard print handlers.
#pragma once

#include <mfc/afx.h>

class FileListView : public CView {
    DECLARE_DYNCREATE(FileListView)
    DECLARE_MESSAGE_MAP()
public:
    FileListView();
    ~FileListView() override;

    virtual void setFileList(CWnd* pWnd);
    virtual CWnd* getFileList();
    virtual void setThumbnailView(CWnd* pWnd);
    virtual CWnd* getThumbnailView();

protected:
    // The children paint themselves.
    void OnDraw(CDC* pDC) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // The focus goes on to the child that is shown.
    afx_msg void OnSetFocus(CWnd* pOldWnd);

private:
    CWnd* m_pFileList = nullptr;
    CWnd* m_pThumbnailView = nullptr;
};
