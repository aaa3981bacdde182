/*
 * Off-screen drawing surface that is copied to its target on destruction; for a printer it borrows
 * the target's handles and draws directly.
 */
#include "CMemDC.h"

CMemDC::CMemDC(CDC* pDC) : m_pDC(pDC), m_bMemDC(!pDC->IsPrinting()) {
    pDC->GetClipBox(&m_rect);
    if (m_bMemDC) {
        CreateCompatibleDC(pDC);
        m_bitmap.CreateCompatibleBitmap(pDC, m_rect.Width(), m_rect.Height());
        m_oldBitmap = SelectObject(&m_bitmap);
        // Callers keep the target's coordinates: with a clip box starting at 20, x = 20 lands on
        // the bitmap's first column.
        SetWindowOrg(m_rect.left, m_rect.top);
    } else {
        m_hDC = pDC->m_hDC;
        m_hAttribDC = pDC->m_hAttribDC;
    }
}

CMemDC::~CMemDC() {
    if (m_bMemDC) {
        m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top, SRCCOPY);
        // A bitmap cannot be deleted while selected, so the old one goes back first.
        SelectObject(m_oldBitmap);
        DeleteDC();
    } else {
        // borrowed handles: the target keeps them
        m_hDC = nullptr;
        m_hAttribDC = nullptr;
    }
    m_bitmap.DeleteObject();
}
