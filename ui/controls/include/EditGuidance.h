// The guidance box: a read-only, multi-line edit on white that takes no keys.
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
};
