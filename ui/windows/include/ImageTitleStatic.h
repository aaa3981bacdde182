// A static control that paints its text in its own font and colour on its own background: the
// frame bars' titles and the work-name bar's text.
#pragma once

#include <mfc/controls.h>
#include <mfc/gdi.h>

class ImageTitleStatic : public CStatic {
    DECLARE_DYNAMIC(ImageTitleStatic)
    DECLARE_MESSAGE_MAP()
public:
    // The font of the default GUI font, the window-text colour on the button face.
    ImageTitleStatic();
    ~ImageTitleStatic() override;

    // The background becomes the colour; repainted at once.
    void setBackColor(COLORREF color);
    // 1: bold; anything else: the default GUI font's weight. Repainted at once.
    void setBold(int bold);

    COLORREF getTextColor() const { return m_textColor; }
    const LOGFONT& getLogFont() const { return m_logFont; }

protected:
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);

private:
    void repaint();

    LOGFONT m_logFont{};
    LONG m_defaultWeight = 400;
    CFont m_font;
    COLORREF m_textColor;
    CBrush m_brush;
};
