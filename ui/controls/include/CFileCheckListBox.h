// A list of files with check boxes: all checked or cleared at once, and whether any is checked.
#pragma once

#include <mfc/afx.h>

class CFileCheckListBox : public CCheckListBox {
    DECLARE_DYNAMIC(CFileCheckListBox)
public:
    CFileCheckListBox();
    ~CFileCheckListBox() override;

    // The plain check box: the owner decides what a click does.
    void setCheckStyle();
    void checkAll();
    void uncheckAll();
    bool hasChecked() const;
};
