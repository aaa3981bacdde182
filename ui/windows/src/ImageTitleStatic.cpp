#include "ImageTitleStatic.h"

IMPLEMENT_DYNAMIC(ImageTitleStatic, CStatic)

BEGIN_MESSAGE_MAP(ImageTitleStatic, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

ImageTitleStatic::ImageTitleStatic() : m_textColor(::GetSysColor(COLOR_WINDOWTEXT)) {
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof m_logFont, &m_logFont);
    m_defaultWeight = m_logFont.lfWeight;
    m_font.CreateFontIndirect(&m_logFont);
    m_brush.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
}

ImageTitleStatic::~ImageTitleStatic() = default;

void ImageTitleStatic::repaint() {
    if (::IsWindow(m_hWnd)) RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void ImageTitleStatic::setBackColor(COLORREF color) {
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(color);
    repaint();
}

void ImageTitleStatic::setBold(int bold) {
    m_logFont.lfWeight = bold == 1 ? FW_BOLD : m_defaultWeight;
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&m_logFont);
    repaint();
}

HBRUSH ImageTitleStatic::CtlColor(CDC* pDC, UINT nCtlColor) {
    if (nCtlColor == CTLCOLOR_STATIC && pDC != nullptr) {
        pDC->SelectObject(&m_font);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(m_textColor);
    }
    return m_brush;
}
