#include <mfc/gdi.h>
#include <mfc/splitter.h>
#include <win32/input.h>
#include <win32/wingdi.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CSplitterWnd::CSplitterWnd() = default;
CSplitterWnd::~CSplitterWnd() = default;

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID) {
    if (!pParentWnd || !pParentWnd->m_hWnd || nRows < 1 || nCols < 1 || nRows > 16 || nCols > 16 || m_hWnd)
        return FALSE;
    m_rows.assign(static_cast<size_t>(nRows), CRowColInfo{});
    m_cols.assign(static_cast<size_t>(nCols), CRowColInfo{});
    CRect client;
    pParentWnd->GetClientRect(&client);
    return Create(nullptr, nullptr, dwStyle | WS_CHILD | WS_CLIPCHILDREN, client, pParentWnd, nID);
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext) {
    if (!m_hWnd || row < 0 || col < 0 || row >= GetRowCount() || col >= GetColumnCount() || !pViewClass ||
        GetPane(row, col))
        return FALSE;
    CObject* made = pViewClass->CreateObject();
    auto* pane = dynamic_cast<CWnd*>(made);
    if (!pane) {
        delete made;
        return FALSE;
    }
    m_cols[static_cast<size_t>(col)].nIdealSize = sizeInit.cx;
    m_rows[static_cast<size_t>(row)].nIdealSize = sizeInit.cy;
    CCreateContext context;
    if (pContext) context = *pContext;
    context.m_pNewViewClass = pViewClass;
    if (!pane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, sizeInit.cx, sizeInit.cy),
                      this, static_cast<UINT>(IdFromRowCol(row, col)), &context)) {
        if (!pane->m_hWnd) delete pane;  // one with a window deleted itself as it went
        return FALSE;
    }
    RecalcLayout();
    return TRUE;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const {
    if (!m_hWnd || row < 0 || col < 0 || row >= GetRowCount() || col >= GetColumnCount()) return nullptr;
    HWND h = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col));
    return h ? CWnd::FromHandlePermanent(h) : nullptr;
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const {
    cyCur = cyMin = 0;
    if (row < 0 || row >= GetRowCount()) return;
    cyCur = m_rows[static_cast<size_t>(row)].nCurSize;
    cyMin = m_rows[static_cast<size_t>(row)].nMinSize;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin) {
    if (row < 0 || row >= GetRowCount()) return;
    m_rows[static_cast<size_t>(row)].nIdealSize = std::max(0, cyIdeal);
    m_rows[static_cast<size_t>(row)].nMinSize = std::max(0, cyMin);
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const {
    cxCur = cxMin = 0;
    if (col < 0 || col >= GetColumnCount()) return;
    cxCur = m_cols[static_cast<size_t>(col)].nCurSize;
    cxMin = m_cols[static_cast<size_t>(col)].nMinSize;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin) {
    if (col < 0 || col >= GetColumnCount()) return;
    m_cols[static_cast<size_t>(col)].nIdealSize = std::max(0, cxIdeal);
    m_cols[static_cast<size_t>(col)].nMinSize = std::max(0, cxMin);
}

void CSplitterWnd::layout(std::vector<CRowColInfo>& infos, int size, int splitter) {
    size = std::max(0, size);
    for (size_t i = 0; i < infos.size(); ++i) {
        CRowColInfo& info = infos[i];
        bool last = i + 1 == infos.size();
        if (size == 0) {
            info.nCurSize = 0;
            continue;
        }
        if (size < info.nMinSize && i != 0) {
            // too little room left for this pane: the one before takes it
            info.nCurSize = 0;
            infos[i - 1].nCurSize += size;
            size = 0;
            continue;
        }
        // below its minimum a pane is too small to see; the last one takes the rest
        int want = last ? size : (info.nIdealSize < info.nMinSize ? 0 : info.nIdealSize);
        info.nCurSize = std::min(want, size);
        size -= info.nCurSize;
        if (last) break;
        if (size > splitter) {
            size -= splitter;
        } else {
            info.nCurSize += size;
            size = 0;
        }
    }
}

int CSplitterWnd::startOf(const std::vector<CRowColInfo>& infos, int index, int splitter) {
    int start = 0;
    for (int i = 0; i < index; ++i) start += infos[static_cast<size_t>(i)].nCurSize + splitter;
    return start;
}

void CSplitterWnd::RecalcLayout() {
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    layout(m_cols, client.Width(), m_cxSplitter);
    layout(m_rows, client.Height(), m_cySplitter);
    for (int row = 0; row < GetRowCount(); ++row) {
        for (int col = 0; col < GetColumnCount(); ++col) {
            CWnd* pane = GetPane(row, col);
            if (!pane) continue;
            int cx = m_cols[static_cast<size_t>(col)].nCurSize, cy = m_rows[static_cast<size_t>(row)].nCurSize;
            // a pane without room is hidden rather than squeezed to nothing
            if (cx <= 0 || cy <= 0) {
                pane->ShowWindow(SW_HIDE);
                continue;
            }
            pane->SetWindowPos(nullptr, startOf(m_cols, col, m_cxSplitter), startOf(m_rows, row, m_cySplitter), cx, cy,
                               SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        }
    }
    Invalidate();
}

int CSplitterWnd::barColumnAt(CPoint point) const {
    for (int col = 0; col + 1 < GetColumnCount(); ++col) {
        int left = startOf(m_cols, col, m_cxSplitter) + m_cols[static_cast<size_t>(col)].nCurSize;
        if (point.x >= left && point.x < left + m_cxSplitter) return col;
    }
    return -1;
}

int CSplitterWnd::barRowAt(CPoint point) const {
    for (int row = 0; row + 1 < GetRowCount(); ++row) {
        int top = startOf(m_rows, row, m_cySplitter) + m_rows[static_cast<size_t>(row)].nCurSize;
        if (point.y >= top && point.y < top + m_cySplitter) return row;
    }
    return -1;
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}

void CSplitterWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    for (int col = 0; col + 1 < GetColumnCount(); ++col) {
        int left = startOf(m_cols, col, m_cxSplitter) + m_cols[static_cast<size_t>(col)].nCurSize;
        CRect bar(left, 0, left + m_cxSplitter, client.bottom);
        dc.FillSolidRect(&bar, face);
        dc.Draw3dRect(&bar, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    }
    for (int row = 0; row + 1 < GetRowCount(); ++row) {
        int top = startOf(m_rows, row, m_cySplitter) + m_rows[static_cast<size_t>(row)].nCurSize;
        CRect bar(0, top, client.right, top + m_cySplitter);
        dc.FillSolidRect(&bar, face);
        dc.Draw3dRect(&bar, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    }
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point) {
    m_nTrackCol = barColumnAt(point);
    m_nTrackRow = m_nTrackCol < 0 ? barRowAt(point) : -1;
    if (m_nTrackCol < 0 && m_nTrackRow < 0) return;
    // the bar keeps the place where it was taken
    m_nTrackOffset = m_nTrackCol >= 0
                         ? static_cast<int>(point.x) - startOf(m_cols, m_nTrackCol, m_cxSplitter) -
                               m_cols[static_cast<size_t>(m_nTrackCol)].nCurSize
                         : static_cast<int>(point.y) - startOf(m_rows, m_nTrackRow, m_cySplitter) -
                               m_rows[static_cast<size_t>(m_nTrackRow)].nCurSize;
    SetCapture();
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point) {
    if (CWnd::GetCapture() != this) return;
    // the pane before the bar follows the mouse; the layout keeps the rest in the window
    if (m_nTrackCol >= 0) {
        CRowColInfo& info = m_cols[static_cast<size_t>(m_nTrackCol)];
        info.nIdealSize = std::max(0, static_cast<int>(point.x) - m_nTrackOffset - startOf(m_cols, m_nTrackCol, m_cxSplitter));
        RecalcLayout();
    } else if (m_nTrackRow >= 0) {
        CRowColInfo& info = m_rows[static_cast<size_t>(m_nTrackRow)];
        info.nIdealSize = std::max(0, static_cast<int>(point.y) - m_nTrackOffset - startOf(m_rows, m_nTrackRow, m_cySplitter));
        RecalcLayout();
    }
}

void CSplitterWnd::OnLButtonUp(UINT nFlags, CPoint point) {
    if (CWnd::GetCapture() != this) return;
    OnMouseMove(nFlags, point);
    ::ReleaseCapture();
}

void CSplitterWnd::OnCaptureChanged(CWnd*) {
    m_nTrackCol = m_nTrackRow = -1;
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (pWnd == this && nHitTest == HTCLIENT) {
        POINT at{};
        ::GetCursorPos(&at);
        ScreenToClient(&at);
        if (barColumnAt(at) >= 0) {
            ::SetCursor(::LoadCursor(nullptr, IDC_SIZEWE));
            return TRUE;
        }
        if (barRowAt(at) >= 0) {
            ::SetCursor(::LoadCursor(nullptr, IDC_SIZENS));
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}
