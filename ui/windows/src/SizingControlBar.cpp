#include "SizingControlBar.h"

#include <mfc/dockbar.h>
#include <mfc/frame.h>

IMPLEMENT_DYNAMIC(SizingControlBar, CControlBar)

namespace {

// The insets of a bar docked at one side: the edge toward the frame's client area, 1 pixel on
// the side before it and 3 on the others; the border bits of the three sides without the edge.
struct DockSide {
    UINT dockBar;
    int left, top, right, bottom;  // -1: the edge
    DWORD borders;
};

const DockSide kSides[] = {
    {AFX_IDW_DOCKBAR_TOP, 1, 3, 3, -1, CBRS_BORDER_LEFT | CBRS_BORDER_TOP | CBRS_BORDER_RIGHT},
    {AFX_IDW_DOCKBAR_LEFT, 3, 1, -1, 3, CBRS_BORDER_LEFT | CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM},
    {AFX_IDW_DOCKBAR_RIGHT, -1, 1, 3, 3, CBRS_BORDER_TOP | CBRS_BORDER_RIGHT | CBRS_BORDER_BOTTOM},
    {AFX_IDW_DOCKBAR_BOTTOM, 1, -1, 3, 3, CBRS_BORDER_LEFT | CBRS_BORDER_RIGHT | CBRS_BORDER_BOTTOM},
};

const DockSide* sideOf(UINT dockBar) {
    for (const DockSide& side : kSides)
        if (side.dockBar == dockBar) return &side;
    return nullptr;
}

}  // namespace

SizingControlBar::SizingControlBar(int edgeWidth, UINT dockBarID)
    : m_clrHighlight(::GetSysColor(COLOR_BTNHIGHLIGHT)),
      m_clrShadow(::GetSysColor(COLOR_BTNSHADOW)),
      m_nDockBarID(dockBarID),
      m_cxEdge(edgeWidth) {
    m_brushBkgnd.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
}

SizingControlBar::~SizingControlBar() = default;

BOOL SizingControlBar::createBar(CWnd* pParentWnd, CString* title, DWORD style, int height) {
    m_dwStyle = style & CBRS_ALL;
    LPCTSTR windowClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), static_cast<HBRUSH>(m_brushBkgnd));
    const CString text = title != nullptr ? *title : CString();
    return CWnd::Create(windowClass, text, style & ~CBRS_ALL, CRect(0, 0, 0, height), pParentWnd, 0);
}

CSize SizingControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    CFrameWnd* frame = m_pDockSite != nullptr ? m_pDockSite : GetParentFrame();
    auto dockLength = [frame](UINT id, bool width) {
        CControlBar* dock = frame != nullptr ? frame->GetControlBar(id) : nullptr;
        if (dock == nullptr) return 0;
        CRect rect;
        dock->GetWindowRect(&rect);
        return width ? rect.Width() : rect.Height();
    };
    if (bHorz) return CSize(bStretch ? 32767 : dockLength(AFX_IDW_DOCKBAR_TOP, true) + 4, m_sizeHorz.cy);
    return CSize(m_sizeVert.cx, bStretch ? 32767 : dockLength(AFX_IDW_DOCKBAR_LEFT, false) + 4);
}

CSize SizingControlBar::CalcDynamicLayout(int nLength, DWORD nMode) {
    if (nMode & (LM_HORZDOCK | LM_VERTDOCK)) {
        if (::IsWindow(m_hWnd)) {
            SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        }
        return CControlBar::CalcDynamicLayout(nLength, nMode);
    }
    if (nMode & LM_MRUWIDTH) return m_sizeFloat;
    if (nMode & LM_COMMIT) {
        m_sizeFloat.cx = nLength;
        return m_sizeFloat;
    }
    if (nMode & LM_LENGTHY) {
        m_sizeFloat.cy = std::max<LONG>(nLength, m_sizeMin.cy);
        return CSize(m_sizeFloat.cx, m_sizeFloat.cy);
    }
    return CSize(std::max<LONG>(nLength, m_sizeMin.cx), m_sizeFloat.cy);
}

void SizingControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

LRESULT SizingControlBar::hitTest(CPoint screenPoint) {
    CRect window;
    GetWindowRect(&window);
    CRect edge = m_rectEdge;
    edge.OffsetRect(window.left, window.top);
    return edge.PtInRect(screenPoint) ? HTSIZE : HTCLIENT;
}

void SizingControlBar::calcNonClient(RECT* rect) {
    const DockSide* side = sideOf(m_nDockBarID);
    const CRect window(*rect);
    m_dwStyle &= ~CBRS_BORDER_ANY;
    if (side == nullptr) {
        // floating: no edge, all four borders
        m_rectEdge.SetRectEmpty();
        m_dwStyle |= CBRS_BORDER_ANY;
        return;
    }
    m_dwStyle |= side->borders;
    CRect client = window;
    client.left += side->left < 0 ? m_cxEdge : side->left;
    client.top += side->top < 0 ? m_cxEdge : side->top;
    client.right -= side->right < 0 ? m_cxEdge : side->right;
    client.bottom -= side->bottom < 0 ? m_cxEdge : side->bottom;
    // the edge strip, in window coordinates
    CRect edge(0, 0, window.Width(), window.Height());
    if (side->left < 0) edge.right = m_cxEdge;
    if (side->top < 0) edge.bottom = m_cxEdge;
    if (side->right < 0) edge.left = edge.right - m_cxEdge;
    if (side->bottom < 0) edge.top = edge.bottom - m_cxEdge;
    m_rectEdge = edge;
    if (client.right < client.left) client.right = client.left;
    if (client.bottom < client.top) client.bottom = client.top;
    *rect = client;
}

void SizingControlBar::paintNonClient() {
    CDC* dc = GetWindowDC();
    if (dc == nullptr) return;
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    ClientToScreen(&client);
    client.OffsetRect(-window.left, -window.top);
    window.OffsetRect(-window.left, -window.top);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    // the borders around the client area, then the edge
    dc->FillSolidRect(CRect(window.left, window.top, window.right, client.top), face);
    dc->FillSolidRect(CRect(window.left, client.bottom, window.right, window.bottom), face);
    dc->FillSolidRect(CRect(window.left, client.top, client.left, client.bottom), face);
    dc->FillSolidRect(CRect(client.right, client.top, window.right, client.bottom), face);
    if (!m_rectEdge.IsRectEmpty()) dc->Draw3dRect(&m_rectEdge, m_clrHighlight, m_clrShadow);
    ReleaseDC(dc);
}

void SizingControlBar::windowPosChanged(const WINDOWPOS* position) {
    CRect client;
    GetClientRect(&client);
    // a frame recalculation lays the content out again
    if (m_bRecalcFrame || (position != nullptr && (position->flags & SWP_FRAMECHANGED))) {
        layoutClient(client);
        return;
    }
    CWnd* parent = GetParent();
    const UINT dockBar = parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CDockBar)) ? parent->GetDlgCtrlID() : 0;
    const bool allBorders = (m_dwStyle & CBRS_BORDER_ANY) == CBRS_BORDER_ANY;
    if (dockBar == m_nDockBarID && position != nullptr && (position->flags & SWP_NOSIZE) && !allBorders) return;
    m_nDockBarID = dockBar;
    m_bRecalcFrame = true;
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    m_bRecalcFrame = false;
    GetClientRect(&client);
    layoutClient(client);
}

LRESULT SizingControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCALCSIZE: {
        RECT* rect = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
        calcNonClient(rect);
        return 0;
    }
    case WM_NCHITTEST:
        return hitTest(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
    case WM_NCPAINT:
        paintNonClient();
        return 0;
    case WM_WINDOWPOSCHANGED: {
        const LRESULT result = CControlBar::WindowProc(message, wParam, lParam);
        windowPosChanged(reinterpret_cast<const WINDOWPOS*>(lParam));
        return result;
    }
    default:
        return CControlBar::WindowProc(message, wParam, lParam);
    }
}
