// A list of processing steps whose marked rows show a marker (a small bitmap window over the
// row): the current step while the list is not finished, a plain mark otherwise. A timer whose
// id is the list's control id moves the current step along the marked rows. The user cannot
// select rows or scroll with the wheel.
#pragma once

#include "CListViewEx.h"

#include <map>

class CDispProcList : public CListViewEx {
    DECLARE_DYNAMIC(CDispProcList)
    DECLARE_MESSAGE_MAP()
public:
    // A row's item data is its mark: 0 none, kMarked a plain marked row, kCurrent the current step.
    static constexpr DWORD_PTR kMarked = 'p';
    static constexpr DWORD_PTR kCurrent = 'o';

    CDispProcList();
    ~CDispProcList() override;

    int m_nCurrent = 0;
    bool m_bFinished = false;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The marker window of a row (null when none), for its owner and tests.
    HWND markerOf(int row) const;

protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnScroll(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMouseWheel(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();

private:
    void hideMarkers();
    std::map<int, HWND> m_markers;
    HBITMAP m_bmpCurrent = nullptr;
    HBITMAP m_bmpMarked = nullptr;
};
