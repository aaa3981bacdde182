#include "SplitterWndEx.h"

IMPLEMENT_DYNAMIC(SplitterWndEx, CSplitterWnd)

BEGIN_MESSAGE_MAP(SplitterWndEx, CSplitterWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_SIZE()
END_MESSAGE_MAP()

SplitterWndEx::SplitterWndEx() : m_columnFlags(1, 0) {}

SplitterWndEx::~SplitterWndEx() = default;

bool SplitterWndEx::isSecondColumnHidden() {
    return isColumnHidden(1);
}

bool SplitterWndEx::hideSecondColumn(bool hidden) {
    return setColumnHidden(1, hidden);
}

bool SplitterWndEx::isColumnHidden(int column) {
    if (column < 1 || static_cast<size_t>(column) > m_columnFlags.size()) return false;
    return m_columnFlags[static_cast<size_t>(column - 1)] != 0;
}

bool SplitterWndEx::setColumnHidden(int column, bool hidden) {
    if (column >= 1 && static_cast<size_t>(column) <= m_columnFlags.size())
        m_columnFlags[static_cast<size_t>(column - 1)] = hidden ? 1 : 0;
    m_bLocked = false;
    for (unsigned char flag : m_columnFlags) m_bLocked = m_bLocked || flag != 0;
    return m_bLocked;
}

void SplitterWndEx::setCollapsibleColumnCount(int count) {
    if (count < 1) return;
    m_columnFlags.resize(static_cast<size_t>(count), 0);
}

void SplitterWndEx::OnLButtonDown(UINT nFlags, CPoint point) {
    if (m_bLocked) return;
    CSplitterWnd::OnLButtonDown(nFlags, point);
}

void SplitterWndEx::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bLocked) {
        Default();
        return;
    }
    CSplitterWnd::OnMouseMove(nFlags, point);
}

BOOL SplitterWndEx::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (m_bLocked) return static_cast<BOOL>(Default());
    return CSplitterWnd::OnSetCursor(pWnd, nHitTest, message);
}

void SplitterWndEx::OnSize(UINT nType, int cx, int cy) {
    CSplitterWnd::OnSize(nType, cx, cy);
    if (!m_bLocked) return;
    CRect client;
    GetClientRect(&client);
    int width = client.Width();
    SetColumnInfo(0, width, width);
    for (int column = 1; column < GetColumnCount(); ++column) {
        bool collapsed = isColumnHidden(column);
        SetColumnInfo(column, collapsed ? 0 : width, collapsed ? 0 : width);
    }
    RecalcLayout();
}
