/*
 * Wraps one image list handle that the object owns. Creating, loading or attaching a list first
 * destroys the one held, the destructor destroys the last, and Detach hands the handle to the
 * caller, who must then destroy it.
 */
#include <mfc/imagelist.h>
#include <mfc/winapp.h>

CImageList::~CImageList() {
    DeleteImageList();
}

// The old list goes before the new one is made, so on failure the object is left empty.
BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
    DeleteImageList();
    m_hImageList = ImageList_Create(cx, cy, nFlags, nInitial, nGrow);
    return m_hImageList != nullptr;
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask) {
    return Create(MAKEINTRESOURCE(nBitmapID), cx, nGrow, crMask);
}

BOOL CImageList::Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask) {
    DeleteImageList();
    // cx is the width of one image, and the bitmap's width sets the count: 64 pixels with cx 16
    // gives 4 images.
    m_hImageList = ImageList_LoadBitmap(AfxGetResourceHandle(), lpszBitmapID, cx, nGrow, crMask);
    return m_hImageList != nullptr;
}

BOOL CImageList::Attach(HIMAGELIST hImageList) {
    // Rejecting null before the delete keeps the current list intact.
    if (!hImageList) return FALSE;
    DeleteImageList();
    m_hImageList = hImageList;
    return TRUE;
}

HIMAGELIST CImageList::Detach() {
    HIMAGELIST h = m_hImageList;
    m_hImageList = nullptr;
    return h;
}

BOOL CImageList::DeleteImageList() {
    if (!m_hImageList) return FALSE;
    ImageList_Destroy(m_hImageList);
    // Clearing the handle makes a repeated call, or the destructor afterwards, a harmless FALSE.
    m_hImageList = nullptr;
    return TRUE;
}

// The list copies the pixels, so the caller keeps ownership of both bitmaps. The result is the
// first new image's index, or -1 on failure.
int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask) {
    return ImageList_Add(m_hImageList, pbmImage ? static_cast<HBITMAP>(*pbmImage) : nullptr,
                         pbmMask ? static_cast<HBITMAP>(*pbmMask) : nullptr);
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask) {
    return ImageList_AddMasked(m_hImageList, pbmImage ? static_cast<HBITMAP>(*pbmImage) : nullptr, crMask);
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) {
    return pDC ? ImageList_Draw(m_hImageList, nImage, pDC->m_hDC, pt.x, pt.y, nStyle) : FALSE;
}
