// A report list whose cells are edited in place: a click on a cell of the focused row opens the
// shared edit box, or the shared drop-down list for the columns registered as combo columns
// (the parent fills it on WM_COMBO_LIST_ENTRIES); read-only columns are not edited. When an edit
// ends the cell takes the text and the parent hears WM_COMBO_LIST_EDITED.
#pragma once

#include <mfc/afx.h>

#include <vector>

// wParam the column, lParam a CStringList* to fill with the drop-down list's entries.
#define WM_COMBO_LIST_ENTRIES (WM_APP + 1020)
// wParam the list's control id, lParam the NMLVDISPINFO* of the finished edit.
#define WM_COMBO_LIST_EDITED (WM_APP + 1021)

class CInPlaceCombo;
class CInPlaceEdit;

class CComboListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CComboListCtrl)
    DECLARE_MESSAGE_MAP()
public:
    CComboListCtrl();
    // Deletes the shared editors.
    ~CComboListCtrl() override;

    void setComboColumn(int column, bool on);
    void setReadOnlyColumn(int column, bool on);
    bool isComboColumn(int column) const;
    bool isReadOnlyColumn(int column) const;
    // The characters the edit box takes (empty: any).
    void setValidChars(LPCTSTR chars) { m_strValidChars = chars ? chars : ""; }

protected:
    // The row under the point and, in `column`, the column; -1 outside every cell.
    int hitTestEx(CPoint point, int* column) const;
    // The cell's rectangle within the client area, the list scrolled so that the column shows.
    CRect cellRect(int row, int column);
    CInPlaceCombo* showInPlaceCombo(int row, int column, CStringList& entries, const CString& text, int select);
    CInPlaceEdit* showInPlaceEdit(int row, int column, const CString& text);

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnScroll(WPARAM wParam, LPARAM lParam);
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);

    std::vector<int> m_comboColumns;
    std::vector<int> m_readOnlyColumns;
    CString m_strValidChars;
    DWORD m_dwEditStyle;
    DWORD m_dwComboStyle;
};
