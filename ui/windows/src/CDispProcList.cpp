/*
 * Shows progress in a list by laying a small bitmap window over each marked row and moving a
 * current mark along on a timer. A row's item data holds its mark, and zero means none. OnTimer
 * picks the current row and forces a repaint; DrawItem then updates the mark and creates, moves or
 * replaces the row's window in m_markers. Those windows do not follow the rows, so scrolling hides
 * them until DrawItem places them again.
 */
#include "CDispProcList.h"

#include <win32/module.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CDispProcList, CListViewEx)

BEGIN_MESSAGE_MAP(CDispProcList, CListViewEx)
    ON_WM_TIMER()
    ON_MESSAGE(WM_VSCROLL, &CDispProcList::OnScroll)
    ON_MESSAGE(WM_HSCROLL, &CDispProcList::OnScroll)
    ON_MESSAGE(WM_MOUSEWHEEL, &CDispProcList::OnMouseWheel)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDispProcList::CDispProcList() {
    m_bmpCurrent = ::LoadBitmap(RzThisModule(), MAKEINTRESOURCE(111));
    m_bmpMarked = ::LoadBitmap(RzThisModule(), MAKEINTRESOURCE(112));
}

CDispProcList::~CDispProcList() {
    for (auto& [row, marker] : m_markers) {
        if (::IsWindow(marker)) ::DestroyWindow(marker);
    }
    // The static controls only borrow these bitmaps, so they are freed here, after the marker
    // windows are gone.
    if (m_bmpCurrent) ::DeleteObject(m_bmpCurrent);
    if (m_bmpMarked) ::DeleteObject(m_bmpMarked);
}

HWND CDispProcList::markerOf(int row) const {
    auto it = m_markers.find(row);
    return it == m_markers.end() ? nullptr : it->second;
}

void CDispProcList::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    int row = static_cast<int>(lpDrawItemStruct->itemID);
    DWORD_PTR mark = GetItemData(row);
    if (!mark) {
        CListViewEx::DrawItem(lpDrawItemStruct);
        return;
    }
    // Once m_bFinished is set no row counts as current, and the last current row falls back to
    // kMarked when it is next drawn.
    DWORD_PTR now = row == m_nCurrent && !m_bFinished ? kCurrent : kMarked;
    CRect rect(lpDrawItemStruct->rcItem);
    HWND marker = markerOf(row);
    // A row that was and stays marked already has the right bitmap, so its window is just moved
    // and shown. In the other cases the window is built anew, since the image depends on the mark.
    if (mark == kMarked && now == kMarked && marker) {
        ::SetWindowPos(marker, nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        ::ShowWindow(marker, SW_SHOW);
        return;
    }
    // the mark is written only when it changes: writing it repaints the row
    if (mark != now) SetItemData(row, now);
    CListViewEx::DrawItem(lpDrawItemStruct);
    if (marker) ::DestroyWindow(marker);
    marker = ::CreateWindowEx(0, "Static", "", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, rect.left, rect.top,
                              rect.Width(), rect.Height(), m_hWnd, reinterpret_cast<HMENU>(0xFFFF), nullptr, nullptr);
    if (marker) {
        ::SendMessage(marker, STM_SETIMAGE, IMAGE_BITMAP,
                      reinterpret_cast<LPARAM>(now == kCurrent ? m_bmpCurrent : m_bmpMarked));
    }
    m_markers[row] = marker;
}

BOOL CDispProcList::PreTranslateMessage(MSG* pMsg) {
    switch (pMsg->message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: return TRUE;  // rows are not for selecting
    default: return CListViewEx::PreTranslateMessage(pMsg);
    }
}

void CDispProcList::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != static_cast<UINT_PTR>(GetDlgCtrlID())) {
        CListViewEx::OnTimer(nIDEvent);
        return;
    }
    int count = GetItemCount();
    if (m_bFinished || count == 0) return;
    int current = m_nCurrent + 1;
    if (current >= count) current = std::max(0, current - 3);
    // Looks for the next row holding kMarked. With marks on rows 1 and 3 and row 1 current, the
    // search starts at 2 and stops at 3. The step limit ends the loop when no row matches.
    for (int steps = 0; steps < count && GetItemData(current) != kMarked; ++steps) {
        ++current;
        if (current >= count) {
            if (m_bFinished) break;
            current = std::max(0, current - 2);
        }
    }
    m_nCurrent = std::min(current, count - 1);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDispProcList::hideMarkers() {
    for (auto& [row, marker] : m_markers) {
        if (::IsWindow(marker)) ::ShowWindow(marker, SW_HIDE);
    }
}

LRESULT CDispProcList::OnScroll(WPARAM, LPARAM) {
    hideMarkers();
    return Default();
}

// Swallowed, so the wheel cannot scroll the rows without passing through hideMarkers.
LRESULT CDispProcList::OnMouseWheel(WPARAM, LPARAM) {
    return 0;
}

void CDispProcList::OnDestroy() {
    Default();
    for (auto& [row, marker] : m_markers) {
        if (::IsWindow(marker)) ::DestroyWindow(marker);
    }
    m_markers.clear();
}
