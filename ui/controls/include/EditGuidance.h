// The guidance box: a read-only, multi-line edit on white that takes no keys; its text is drawn
// broken into lines at the box's width, as a word-wrapping edit shows it.
#pragma once

#include <mfc/afx.h>

class EditGuidance : public CEdit {
    DECLARE_DYNAMIC(EditGuidance)
    DECLARE_MESSAGE_MAP()
public:
    EditGuidance();
    ~EditGuidance() override;

protected:
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg LRESULT OnKey(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
};
