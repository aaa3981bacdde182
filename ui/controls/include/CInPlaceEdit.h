// The edit box shown over a cell of a CComboListCtrl, one per process. Escape cancels, Enter or
// Escape gives the focus back to the list, and losing the focus ends the edit: the list hears
// LVN_ENDLABELEDIT with the text (the cell's old one when cancelled) and the box closes. With a
// set of allowed characters, other typed characters are refused with a beep and a paste with
// any of them is dropped.
#pragma once

#include <mfc/afx.h>

class CInPlaceEdit : public CEdit {
    DECLARE_DYNAMIC(CInPlaceEdit)
    DECLARE_MESSAGE_MAP()
public:
    static CInPlaceEdit* getInstance();
    static void deleteInstance();

    // False when the box could not be made; an existing box is reused as it is.
    bool showEdit(DWORD style, const RECT& rect, CWnd* parent, UINT id, int row, int column, LPCTSTR allowed,
                  LPCTSTR text);
    bool isActive() const { return m_bActive; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    CInPlaceEdit();
    ~CInPlaceEdit() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);

private:
    int m_nRow = -1;
    int m_nColumn = -1;
    CString m_strAllowed;
    CString m_strInitial;
    bool m_bCancelled = false;
    bool m_bActive = false;
    static CInPlaceEdit* s_instance;
};
