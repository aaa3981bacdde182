// The drop-down list shown over a cell of a CComboListCtrl, one per process. Enter and Escape
// reach it before any dialog; Escape cancels; Enter, Escape or closing its list gives the focus
// back to the list, and losing the focus ends the edit as CInPlaceEdit does.
#pragma once

#include <mfc/afx.h>

class CInPlaceCombo : public CComboBox {
    DECLARE_DYNAMIC(CInPlaceCombo)
    DECLARE_MESSAGE_MAP()
public:
    static CInPlaceCombo* getInstance();
    static void deleteInstance();

    // Fills the list with the entries and selects `select` (-1: none); false when the box could
    // not be made. An existing box is reused as it is.
    bool showCombo(DWORD style, const RECT& rect, CWnd* parent, UINT id, int row, int column, const CStringList& entries,
                   LPCTSTR text, int select);
    bool isActive() const { return m_bActive; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    CInPlaceCombo();
    ~CInPlaceCombo() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnCloseUp();

private:
    int m_nRow = -1;
    int m_nColumn = -1;
    CStringList m_entries;
    CString m_strInitial;
    bool m_bCancelled = false;
    bool m_bActive = false;
    static CInPlaceCombo* s_instance;
};
