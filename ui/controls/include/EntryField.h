// What the two entry fields (CEnterNum, CEnterString) share: the windows above a field that its
// keys go to, Enter and Escape sent to a dropped combo box or the dialog, a disabled field that
// leaves the tab order and ignores the mouse, and the colours (window, button face when disabled).
#pragma once

#include <mfc/afx.h>

#include "CStatusHelp.h"

class EntryField : public CEdit, public CStatusHelp {
    DECLARE_DYNAMIC(EntryField)
    DECLARE_MESSAGE_MAP()
public:
    EntryField();
    ~EntryField() override;

    // The nearest dialog above the field (at most 100 levels), the nearest one with a default
    // button, and the combo box the field belongs to while its list is dropped down.
    virtual CWnd* findDialog();
    virtual CWnd* findDialogWithDefault();
    virtual CWnd* droppedParentCombo();

protected:
    // Enter and Escape go to a dropped combo box; Escape cancels the dialog. True when the key went.
    bool sendEnterEscape(MSG* pMsg);
    // Reflected WM_CTLCOLOR: the text colour given, on the field's background.
    HBRUSH colours(CDC* pDC, COLORREF text);
    void setInputMethod(bool open);

    afx_msg LRESULT OnEnable(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMouse(WPARAM wParam, LPARAM lParam);

private:
    CBrush m_brNormal;
    CBrush m_brDisabled;
};
