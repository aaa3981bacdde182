#include "CBitMapButtons.h"

#include <win32/resource.h>

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CBitMapButtons, CButton)

BEGIN_MESSAGE_MAP(CBitMapButtons, CButton)
    ON_WM_SETCURSOR()
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_MESSAGE(WM_SYSCOLORCHANGE, &CBitMapButtons::OnSysColorChange)
    ON_MESSAGE(WM_ACTIVATE, &CBitMapButtons::OnActivate)
    ON_MESSAGE(WM_ENABLE, &CBitMapButtons::OnEnable)
    ON_MESSAGE(WM_CANCELMODE, &CBitMapButtons::OnCancelMode)
    ON_MESSAGE(WM_GETDLGCODE, &CBitMapButtons::OnGetDlgCode)
    ON_MESSAGE(BM_SETSTYLE, &CBitMapButtons::OnSetStyle)
END_MESSAGE_MAP()

CBitMapButtons::CBitMapButtons() {
    SetDefaultColors(FALSE);
}

CBitMapButtons::~CBitMapButtons() {
    freeResources();
    if (m_hCursor) ::DestroyCursor(m_hCursor);
    if (m_pToolTip) {
        m_pToolTip->DestroyWindow();
        delete m_pToolTip;
    }
}

void CBitMapButtons::repaintIf(BOOL bRepaint) {
    if (bRepaint && ::IsWindow(m_hWnd)) Invalidate();
}

void CBitMapButtons::freeResources() {
    for (Icon& i : m_icons) {
        if (i.icon) ::DestroyIcon(i.icon);
        i = Icon{};
    }
    for (Bitmap& b : m_bitmaps) {
        if (b.bitmap) ::DeleteObject(b.bitmap);
        if (b.mask) ::DeleteObject(b.mask);
        b = Bitmap{};
    }
}

DWORD CBitMapButtons::SetIcon(int nIconIn, int nIconOut) {
    HINSTANCE instance = AfxGetResourceHandle();
    HICON in = nIconIn ? static_cast<HICON>(::LoadImage(instance, MAKEINTRESOURCE(nIconIn), IMAGE_ICON, 0, 0, 0)) : nullptr;
    HICON out = nullptr;
    if (nIconOut == kGrayOut) {
        out = reinterpret_cast<HICON>(static_cast<intptr_t>(kGrayOut));
    } else if (nIconOut) {
        out = static_cast<HICON>(::LoadImage(instance, MAKEINTRESOURCE(nIconOut), IMAGE_ICON, 0, 0, 0));
        // an out icon that does not load leaves nothing half set
        if (!out) {
            if (in) ::DestroyIcon(in);
            return BTNST_INVALIDRESOURCE;
        }
    }
    return SetIcon(in, out);
}

DWORD CBitMapButtons::SetIcon(HICON hIconIn, HICON hIconOut) {
    freeResources();
    if (!hIconIn) return BTNST_OK;
    ICONINFO info{};
    if (!::GetIconInfo(hIconIn, &info)) return BTNST_INVALIDRESOURCE;
    m_icons[0] = Icon{hIconIn, static_cast<int>(info.xHotspot * 2), static_cast<int>(info.yHotspot * 2)};
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    if (hIconOut == reinterpret_cast<HICON>(static_cast<intptr_t>(kGrayOut))) hIconOut = CreateGrayscaleIcon(hIconIn);
    if (hIconOut) {
        if (!::GetIconInfo(hIconOut, &info)) return BTNST_INVALIDRESOURCE;
        m_icons[1] = Icon{hIconOut, static_cast<int>(info.xHotspot * 2), static_cast<int>(info.yHotspot * 2)};
        ::DeleteObject(info.hbmColor);
        ::DeleteObject(info.hbmMask);
    }
    repaintIf(TRUE);
    return BTNST_OK;
}

DWORD CBitMapButtons::SetBitmaps(int nBitmapIn, COLORREF crTransColorIn, int nBitmapOut, COLORREF crTransColorOut) {
    HINSTANCE instance = AfxGetResourceHandle();
    HBITMAP in = nBitmapIn ? ::LoadBitmap(instance, MAKEINTRESOURCE(nBitmapIn)) : nullptr;
    HBITMAP out = nBitmapOut ? ::LoadBitmap(instance, MAKEINTRESOURCE(nBitmapOut)) : nullptr;
    if ((nBitmapIn && !in) || (nBitmapOut && !out)) {
        if (in) ::DeleteObject(in);
        if (out) ::DeleteObject(out);
        return BTNST_INVALIDRESOURCE;
    }
    return SetBitmaps(in, crTransColorIn, out, crTransColorOut);
}

DWORD CBitMapButtons::SetBitmaps(HBITMAP hBitmapIn, COLORREF crTransColorIn, HBITMAP hBitmapOut,
                                 COLORREF crTransColorOut) {
    freeResources();
    if (!hBitmapIn) return BTNST_OK;
    HBITMAP sources[2] = {hBitmapIn, hBitmapOut};
    COLORREF keys[2] = {crTransColorIn, crTransColorOut};
    for (int i = 0; i < 2; ++i) {
        if (!sources[i]) continue;
        BITMAP info{};
        if (!::GetObject(sources[i], sizeof info, &info)) {
            freeResources();
            return BTNST_INVALIDRESOURCE;
        }
        m_bitmaps[i].bitmap = sources[i];
        m_bitmaps[i].width = info.bmWidth;
        m_bitmaps[i].height = info.bmHeight;
        m_bitmaps[i].mask = CreateBitmapMask(sources[i], static_cast<DWORD>(info.bmWidth), static_cast<DWORD>(info.bmHeight), keys[i]);
        if (!m_bitmaps[i].mask) {
            freeResources();
            return BTNST_FAILEDMASK;
        }
    }
    repaintIf(TRUE);
    return BTNST_OK;
}

DWORD CBitMapButtons::SetFlat(BOOL bFlat, BOOL bRepaint) {
    m_bIsFlat = bFlat != FALSE;
    repaintIf(bRepaint);
    return BTNST_OK;
}

DWORD CBitMapButtons::SetAlign(BYTE byAlign, BOOL bRepaint) {
    if (byAlign > ST_ALIGN_OVERLAP) return BTNST_INVALIDALIGN;
    m_byAlign = byAlign;
    repaintIf(bRepaint);
    return BTNST_OK;
}

DWORD CBitMapButtons::SetPressedStyle(BYTE byStyle, BOOL bRepaint) {
    switch (byStyle) {
    case BTNST_PRESSED_LEFTRIGHT: m_ptPressedOffset = CPoint(1, 1); break;
    case BTNST_PRESSED_TOPBOTTOM: m_ptPressedOffset = CPoint(0, 2); break;
    default: return BTNST_INVALIDPRESSEDSTYLE;
    }
    repaintIf(bRepaint);
    return BTNST_OK;
}

DWORD CBitMapButtons::SetDefaultColors(BOOL bRepaint) {
    m_crColors[BTNST_COLOR_BK_IN] = ::GetSysColor(COLOR_BTNFACE);
    m_crColors[BTNST_COLOR_FG_IN] = ::GetSysColor(COLOR_BTNTEXT);
    m_crColors[BTNST_COLOR_BK_OUT] = ::GetSysColor(COLOR_BTNFACE);
    m_crColors[BTNST_COLOR_FG_OUT] = ::GetSysColor(COLOR_BTNTEXT);
    m_crColors[BTNST_COLOR_BK_FOCUS] = ::GetSysColor(COLOR_BTNFACE);
    m_crColors[BTNST_COLOR_FG_FOCUS] = ::GetSysColor(COLOR_BTNTEXT);
    repaintIf(bRepaint);
    return BTNST_OK;
}

DWORD CBitMapButtons::SetColor(BYTE byColorIndex, COLORREF crColor, BOOL bRepaint) {
    if (byColorIndex >= BTNST_MAX_COLORS) return BTNST_INVALIDINDEX;
    m_crColors[byColorIndex] = crColor;
    repaintIf(bRepaint);
    return BTNST_OK;
}

DWORD CBitMapButtons::GetColor(BYTE byColorIndex, COLORREF* crpColor) {
    if (byColorIndex >= BTNST_MAX_COLORS) return BTNST_INVALIDINDEX;
    if (crpColor) *crpColor = m_crColors[byColorIndex];
    return BTNST_OK;
}

DWORD CBitMapButtons::OffsetColor(BYTE byColorIndex, short shOffset, BOOL bRepaint) {
    if (byColorIndex >= BTNST_MAX_COLORS) return BTNST_INVALIDINDEX;
    if (shOffset < -255 || shOffset > 255) return BTNST_BADPARAM;
    COLORREF c = m_crColors[byColorIndex];
    int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    int offset = shOffset;
    // one offset for the three components, cut so that none leaves 0..255
    if (offset > 0) offset = std::min({offset, 255 - r, 255 - g, 255 - b});
    else if (offset < 0) offset = -std::min({-offset, r, g, b});
    m_crColors[byColorIndex] = RGB(r + offset, g + offset, b + offset);
    repaintIf(bRepaint);
    return BTNST_OK;
}

DWORD CBitMapButtons::SetBtnCursor(int nCursorId, BOOL bRepaint) {
    HCURSOR cursor = nullptr;
    if (nCursorId) {
        cursor = static_cast<HCURSOR>(::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(nCursorId), IMAGE_CURSOR, 0, 0, 0));
        if (!cursor) return BTNST_INVALIDRESOURCE;
    }
    if (m_hCursor) ::DestroyCursor(m_hCursor);
    m_hCursor = cursor;
    repaintIf(bRepaint);
    return BTNST_OK;
}

DWORD CBitMapButtons::DrawBorder(BOOL bEnable, BOOL bRepaint) {
    m_bDrawBorder = bEnable != FALSE;
    repaintIf(bRepaint);
    return BTNST_OK;
}

DWORD CBitMapButtons::DrawFlatFocus(BOOL bDrawFlatFocus, BOOL bRepaint) {
    m_bDrawFlatFocus = bDrawFlatFocus != FALSE;
    repaintIf(bRepaint);
    return BTNST_OK;
}

void CBitMapButtons::initToolTip() {
    if (m_pToolTip) return;
    m_pToolTip = new CToolTipCtrl;
    m_pToolTip->Create(this);
    m_pToolTip->Activate(FALSE);
    m_pToolTip->SetMaxTipWidth(400);
}

void CBitMapButtons::SetTooltipText(int nText, BOOL bActivate) {
    char buffer[1024];
    if (::LoadString(AfxGetResourceHandle(), static_cast<UINT>(nText), buffer, sizeof buffer) > 0) SetTooltipText(buffer, bActivate);
}

void CBitMapButtons::SetTooltipText(LPCSTR lpszText, BOOL bActivate) {
    if (!lpszText || !::IsWindow(m_hWnd)) return;
    initToolTip();
    CRect client;
    GetClientRect(&client);
    if (m_pToolTip->GetToolCount() == 0) m_pToolTip->AddTool(this, lpszText, &client, 1);
    else m_pToolTip->UpdateTipText(lpszText, this, 1);
    m_pToolTip->Activate(bActivate);
}

void CBitMapButtons::ActivateTooltip(BOOL bEnable) {
    if (m_pToolTip && m_pToolTip->GetToolCount() > 0) m_pToolTip->Activate(bEnable);
}

void CBitMapButtons::SizeToContent() {
    int w = m_icons[0].icon ? m_icons[0].width : m_bitmaps[0].width;
    int h = m_icons[0].icon ? m_icons[0].height : m_bitmaps[0].height;
    if (!w || !h) return;
    m_marginX = m_marginY = 0;
    SetWindowPos(nullptr, -1, -1, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

HICON CBitMapButtons::CreateGrayscaleIcon(HICON hIcon) {
    ICONINFO info{};
    if (!hIcon || !::GetIconInfo(hIcon, &info)) return nullptr;
    int w = static_cast<int>(info.xHotspot * 2), h = static_cast<int>(info.yHotspot * 2);
    HICON grey = nullptr;
    HDC source = ::CreateCompatibleDC(nullptr);
    HDC target = ::CreateCompatibleDC(nullptr);
    HBITMAP bitmap = ::CreateBitmap(w, h, 1, 32, nullptr);
    if (source && target && bitmap && w > 0 && h > 0) {
        HGDIOBJ oldSource = ::SelectObject(source, info.hbmColor);
        HGDIOBJ oldTarget = ::SelectObject(target, bitmap);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                COLORREF c = ::GetPixel(source, x, y);
                if (c == RGB(0, 0, 0) || c == CLR_INVALID) {
                    ::SetPixel(target, x, y, RGB(0, 0, 0));
                    continue;
                }
                auto g = static_cast<BYTE>(std::trunc(0.299 * GetRValue(c) + 0.587 * GetGValue(c) + 0.114 * GetBValue(c)));
                ::SetPixel(target, x, y, RGB(g, g, g));
            }
        }
        ::SelectObject(source, oldSource);
        ::SelectObject(target, oldTarget);
        ICONINFO made{TRUE, info.xHotspot, info.yHotspot, info.hbmMask, bitmap};
        grey = ::CreateIconIndirect(&made);
    }
    if (bitmap) ::DeleteObject(bitmap);
    if (source) ::DeleteDC(source);
    if (target) ::DeleteDC(target);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    return grey;
}

HBITMAP CBitMapButtons::CreateBitmapMask(HBITMAP hSourceBitmap, DWORD dwWidth, DWORD dwHeight, COLORREF crTransColor) {
    HBITMAP mask = ::CreateBitmap(static_cast<int>(dwWidth), static_cast<int>(dwHeight), 1, 1, nullptr);
    if (!mask) return nullptr;
    HDC src = ::CreateCompatibleDC(nullptr);
    HDC dst = ::CreateCompatibleDC(nullptr);
    HGDIOBJ oldSrc = ::SelectObject(src, hSourceBitmap);
    HGDIOBJ oldDst = ::SelectObject(dst, mask);
    // the transparent colour becomes white in the mask, then black in the bitmap
    COLORREF oldBk = ::SetBkColor(src, crTransColor);
    ::BitBlt(dst, 0, 0, static_cast<int>(dwWidth), static_cast<int>(dwHeight), src, 0, 0, SRCCOPY);
    ::SetBkColor(src, oldBk);
    for (int y = 0; y < static_cast<int>(dwHeight); ++y) {
        for (int x = 0; x < static_cast<int>(dwWidth); ++x) {
            bool transparent = (::GetPixel(src, x, y) & 0xFFFFFF) == (crTransColor & 0xFFFFFF);
            ::SetPixel(dst, x, y, transparent ? RGB(255, 255, 255) : RGB(0, 0, 0));
            if (transparent) ::SetPixel(src, x, y, RGB(0, 0, 0));
        }
    }
    ::SelectObject(src, oldSrc);
    ::SelectObject(dst, oldDst);
    ::DeleteDC(src);
    ::DeleteDC(dst);
    return mask;
}

void CBitMapButtons::PreSubclassWindow() {
    UINT type = GetButtonStyle() & 0x1Fu;
    if (type & 0x02u) m_bIsCheckBox = true;
    if (type == BS_DEFPUSHBUTTON) m_bIsDefault = true;
    ModifyStyle(0x1Fu, BS_OWNERDRAW, SWP_FRAMECHANGED);
    CButton::PreSubclassWindow();
}

BOOL CBitMapButtons::PreTranslateMessage(MSG* pMsg) {
    initToolTip();
    m_pToolTip->RelayEvent(pMsg);
    if (pMsg->message == WM_LBUTTONDBLCLK) pMsg->message = WM_LBUTTONDOWN;
    return CButton::PreTranslateMessage(pMsg);
}

BOOL CBitMapButtons::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        SetFocus();
        if (m_bIsCheckBox) {
            m_bChecked = !m_bChecked;
            Invalidate();
        }
        return FALSE;  // the parent hears the click as well
    }
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        if (pResult) *pResult = reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CBitMapButtons::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (m_hCursor) {
        ::SetCursor(m_hCursor);
        return TRUE;
    }
    return CButton::OnSetCursor(pWnd, nHitTest, message);
}

void CBitMapButtons::cancelHover() {
    if (!m_bIsFlat || !m_bMouseOnButton) return;
    m_bMouseOnButton = false;
    Invalidate();
}

void CBitMapButtons::OnKillFocus(CWnd* pNewWnd) {
    CButton::OnKillFocus(pNewWnd);
    cancelHover();
}

void CBitMapButtons::OnMouseMove(UINT nFlags, CPoint point) {
    CButton::OnMouseMove(nFlags, point);
    if (!m_bIsFlat) return;
    if ((nFlags & MK_LBUTTON) && !m_bMouseOnButton) return;
    CPoint screen = point;
    ClientToScreen(&screen);
    HWND under = ::WindowFromPoint(screen);
    if (under == m_hWnd) {
        if (!m_bMouseOnButton) {
            m_bMouseOnButton = true;
            Invalidate();
            TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
            ::TrackMouseEvent(&track);
        }
    } else {
        cancelHover();
    }
}

void CBitMapButtons::OnMouseLeave() {
    cancelHover();
}

LRESULT CBitMapButtons::OnSysColorChange(WPARAM, LPARAM) {
    Default();
    SetDefaultColors(TRUE);
    return 0;
}

LRESULT CBitMapButtons::OnActivate(WPARAM wParam, LPARAM) {
    LRESULT r = Default();
    if (LOWORD(wParam) == WA_INACTIVE) cancelHover();
    return r;
}

LRESULT CBitMapButtons::OnEnable(WPARAM wParam, LPARAM) {
    LRESULT r = Default();
    if (!wParam) {
        CWnd* parent = GetParent();
        if (parent && !::GetNextDlgTabItem(parent->GetSafeHwnd(), m_hWnd, FALSE)) parent->SetFocus();
        cancelHover();
    }
    return r;
}

LRESULT CBitMapButtons::OnCancelMode(WPARAM, LPARAM) {
    LRESULT r = Default();
    cancelHover();
    return r;
}

LRESULT CBitMapButtons::OnGetDlgCode(WPARAM, LPARAM) {
    LRESULT code = Default();
    return code | (m_bIsDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

LRESULT CBitMapButtons::OnSetStyle(WPARAM wParam, LPARAM lParam) {
    UINT type = static_cast<UINT>(wParam) & 0x1Fu;
    if (type == BS_PUSHBUTTON) m_bIsDefault = false;
    if (type == BS_DEFPUSHBUTTON) m_bIsDefault = true;
    return DefWindowProc(BM_SETSTYLE, (wParam & ~static_cast<WPARAM>(0x14u)) | BS_OWNERDRAW, lParam);
}

DWORD CBitMapButtons::OnDrawBackground(CDC* pDC, CRect* pRect) {
    COLORREF colour = m_crColors[BTNST_COLOR_BK_OUT];
    if (m_bMouseOnButton || m_bIsPressed) colour = m_crColors[BTNST_COLOR_BK_IN];
    else if (m_bIsFocused) colour = m_crColors[BTNST_COLOR_BK_FOCUS];
    pDC->FillSolidRect(pRect, colour);
    return BTNST_OK;
}

DWORD CBitMapButtons::OnDrawBorder(CDC* pDC, CRect* pRect) {
    if (m_bIsPressed) pDC->Draw3dRect(pRect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHILIGHT));
    else pDC->Draw3dRect(pRect, ::GetSysColor(COLOR_BTNHILIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    return BTNST_OK;
}

void CBitMapButtons::prepareImageRect(bool hasTitle, RECT* rpItem, CRect* rpTitle, bool isPressed, int imageWidth,
                                      int imageHeight, CRect* rpImage) const {
    CRect item(*rpItem);
    rpImage->CopyRect(&item);
    switch (m_byAlign) {
    case ST_ALIGN_HORIZ:
        if (!hasTitle) {
            rpImage->left += (rpImage->Width() - imageWidth) / 2;
        } else {
            rpImage->left += m_marginX;
            rpTitle->left += imageWidth + m_marginX;
        }
        rpImage->top += (rpImage->Height() - imageHeight) / 2;
        break;
    case ST_ALIGN_HORIZ_RIGHT:
        if (!hasTitle) {
            rpImage->left += (rpImage->Width() - imageWidth) / 2;
        } else {
            rpTitle->right = rpTitle->Width() - imageWidth - m_marginX;
            rpTitle->left = m_marginX;
            rpImage->left = item.right - imageWidth - m_marginX;
            rpImage->top += (rpImage->Height() - imageHeight) / 2;
        }
        break;
    case ST_ALIGN_VERT:
        rpImage->left += (rpImage->Width() - imageWidth) / 2;
        if (!hasTitle) {
            rpImage->top += (rpImage->Height() - imageHeight) / 2;
        } else {
            rpImage->top = m_marginY + imageHeight / 2;
            rpTitle->top += imageHeight;
        }
        break;
    case ST_ALIGN_VERT_TOP:
        rpImage->left += (rpImage->Width() - imageWidth) / 2;
        if (!hasTitle) {
            rpImage->top += (rpImage->Height() - imageHeight) / 2;
        } else {
            rpImage->top = m_marginY;
            rpTitle->top += imageHeight;
        }
        break;
    default: break;  // the image stays at the item's corner
    }
    // the image keeps its own size where it is placed
    rpImage->right = rpImage->left + imageWidth;
    rpImage->bottom = rpImage->top + imageHeight;
    if (isPressed && !m_bIsCheckBox) rpImage->OffsetRect(m_ptPressedOffset.x, m_ptPressedOffset.y);
}

// The picture above the caption where the button is too short for both: the picture shrinks to the
// inner height if it must and stands left of the caption, the pair centred in the button. Answers
// false, touching nothing, where the picture and the caption show in full one above the other.
bool CBitMapButtons::fitPictureBesideCaption(CDC* pDC, const CRect& item, CRect* rpTitle, int imageWidth,
                                             int imageHeight, CRect* rpImage) const {
    if (imageWidth <= 0 || imageHeight <= 0) return false;
    CString title;
    GetWindowText(title);
    CRect text(*rpTitle);
    pDC->DrawText(title, -1, &text, DT_WORDBREAK | DT_CENTER | DT_CALCRECT);
    bool pictureShows = rpImage->top >= item.top && rpImage->bottom <= item.bottom;
    bool captionShows = rpTitle->top + text.Height() <= item.bottom;
    if (pictureShows && captionShows) return false;
    int size = std::max(1, std::min(imageHeight, item.Height() - 2 * m_marginY));
    int width = std::max(1, imageWidth * size / imageHeight);
    CRect room(0, 0, std::max(1, item.Width() - width - 3 * m_marginX), item.Height());
    text = room;
    pDC->DrawText(title, -1, &text, DT_WORDBREAK | DT_CENTER | DT_CALCRECT);
    int textWidth = std::min(text.Width(), room.Width());
    int left = item.left + std::max(m_marginX, (item.Width() - (width + m_marginX + textWidth)) / 2);
    int top = item.top + (item.Height() - size) / 2;
    rpImage->SetRect(left, top, left + width, top + size);
    int textLeft = rpImage->right + m_marginX;
    rpTitle->SetRect(textLeft, item.top, textLeft + textWidth, item.bottom);
    return true;
}

void CBitMapButtons::DrawTheIcon(CDC* pDC, bool hasTitle, RECT* rpItem, CRect* rpCaption, bool isPressed,
                                 bool isDisabled) {
    int index = (m_bIsCheckBox && isPressed) || (!m_bIsCheckBox && (isPressed || m_bMouseOnButton)) ? 0 : 1;
    if (!m_icons[index].icon) index = 0;
    CRect image;
    prepareImageRect(hasTitle, rpItem, rpCaption, false, m_icons[0].width, m_icons[0].height, &image);
    if (hasTitle && m_byAlign == ST_ALIGN_VERT)
        fitPictureBesideCaption(pDC, CRect(*rpItem), rpCaption, m_icons[0].width, m_icons[0].height, &image);
    if (isPressed && !m_bIsCheckBox) image.OffsetRect(m_ptPressedOffset.x, m_ptPressedOffset.y);
    ::DrawState(pDC->m_hDC, nullptr, nullptr, reinterpret_cast<LPARAM>(m_icons[index].icon), 0, image.left, image.top,
                image.Width(), image.Height(), DST_ICON | (isDisabled ? DSS_DISABLED : DSS_NORMAL));
}

void CBitMapButtons::DrawTheBitmap(CDC* pDC, bool hasTitle, RECT* rpItem, CRect* rpCaption, bool isPressed, bool isDisabled) {
    int index = (m_bIsCheckBox && isPressed) || (!m_bIsCheckBox && (isPressed || m_bMouseOnButton)) ? 0 : 1;
    if (!m_bitmaps[index].bitmap) index = 0;
    const Bitmap& b = m_bitmaps[index];
    CRect image;
    prepareImageRect(hasTitle, rpItem, rpCaption, isPressed, m_bitmaps[0].width, m_bitmaps[0].height, &image);
    if (isDisabled && m_bShowDisabledBitmap) {
        // the image's shape embossed: the mask (the transparent colour white, the image black),
        // not the image, whose transparent part was made black for the masked blit
        HBITMAP shape = b.mask != nullptr ? b.mask : b.bitmap;
        ::DrawState(pDC->m_hDC, nullptr, nullptr, reinterpret_cast<LPARAM>(shape), 0, image.left, image.top, b.width,
                    b.height, DST_BITMAP | DSS_DISABLED);
        return;
    }
    HDC mem = ::CreateCompatibleDC(pDC->m_hDC);
    HGDIOBJ old = ::SelectObject(mem, b.mask);
    ::BitBlt(pDC->m_hDC, image.left, image.top, b.width, b.height, mem, 0, 0, SRCAND);
    ::SelectObject(mem, b.bitmap);
    ::BitBlt(pDC->m_hDC, image.left, image.top, b.width, b.height, mem, 0, 0, SRCPAINT);
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
}

void CBitMapButtons::DrawTheText(CDC* pDC, LPCTSTR lpszText, RECT*, CRect* rpCaption, bool isPressed, bool isDisabled) {
    CRect centre = *rpCaption;
    pDC->DrawText(lpszText, -1, rpCaption, DT_WORDBREAK | DT_CENTER | DT_CALCRECT);
    rpCaption->OffsetRect((centre.Width() - rpCaption->Width()) / 2, (centre.Height() - rpCaption->Height()) / 2);
    if (isPressed && !m_bIsCheckBox) rpCaption->OffsetRect(m_ptPressedOffset.x, m_ptPressedOffset.y);
    pDC->SetBkMode(TRANSPARENT);
    if (isDisabled) {
        rpCaption->OffsetRect(1, 1);
        pDC->SetTextColor(::GetSysColor(COLOR_BTNHILIGHT));
        pDC->DrawText(lpszText, -1, rpCaption, DT_WORDBREAK | DT_CENTER);
        rpCaption->OffsetRect(-1, -1);
        pDC->SetTextColor(::GetSysColor(COLOR_BTNSHADOW));
        pDC->DrawText(lpszText, -1, rpCaption, DT_WORDBREAK | DT_CENTER);
        return;
    }
    bool in = m_bMouseOnButton || isPressed;
    pDC->SetTextColor(m_crColors[in ? BTNST_COLOR_FG_IN : BTNST_COLOR_FG_OUT]);
    pDC->SetBkColor(m_crColors[in ? BTNST_COLOR_BK_IN : BTNST_COLOR_BK_OUT]);
    pDC->DrawText(lpszText, -1, rpCaption, DT_WORDBREAK | DT_CENTER);
}

void CBitMapButtons::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    m_bIsPressed = (lpDIS->itemState & ODS_SELECTED) != 0;
    if (m_bIsCheckBox) m_bIsPressed = m_bIsPressed || m_bChecked;
    m_bIsFocused = (lpDIS->itemState & ODS_FOCUS) != 0;
    m_bIsDisabled = (lpDIS->itemState & ODS_DISABLED) != 0;
    CRect item(lpDIS->rcItem);
    pDC->SetBkMode(TRANSPARENT);
    if (!m_bIsFlat && (m_bIsFocused || m_bIsDefault)) {
        CBrush black(RGB(0, 0, 0));
        pDC->FrameRect(&item, &black);
        item.DeflateRect(1, 1);
    }
    OnDrawBackground(pDC, &item);
    if (!m_bIsPressed) {
        if (!m_bIsFlat) {
            pDC->DrawEdge(&item, EDGE_RAISED, BF_RECT);
        } else if (m_bMouseOnButton && m_bDrawBorder) {
            OnDrawBorder(pDC, &item);
        }
    } else if (!m_bIsFlat) {
        CBrush shadow(::GetSysColor(COLOR_BTNSHADOW));
        pDC->FrameRect(&item, &shadow);
    } else if (m_bDrawBorder) {
        OnDrawBorder(pDC, &item);
    }
    CString title;
    GetWindowText(title);
    CRect caption(lpDIS->rcItem);
    if (m_icons[0].icon) DrawTheIcon(pDC, !title.IsEmpty(), &lpDIS->rcItem, &caption, m_bIsPressed, m_bIsDisabled);
    else if (m_bitmaps[0].bitmap) DrawTheBitmap(pDC, !title.IsEmpty(), &lpDIS->rcItem, &caption, m_bIsPressed, m_bIsDisabled);
    if (!title.IsEmpty()) DrawTheText(pDC, title, &lpDIS->rcItem, &caption, m_bIsPressed, m_bIsDisabled);
    if (m_bIsFocused && (!m_bIsFlat || m_bDrawFlatFocus)) {
        CRect focus(lpDIS->rcItem);
        focus.DeflateRect(3, 3);
        pDC->DrawFocusRect(&focus);
    }
}
