/*
 * Check list box with calls to tick or clear the whole list and to ask whether something is
 * ticked.
 */
#include "CFileCheckListBox.h"

IMPLEMENT_DYNAMIC(CFileCheckListBox, CCheckListBox)

CFileCheckListBox::CFileCheckListBox() = default;
CFileCheckListBox::~CFileCheckListBox() = default;

void CFileCheckListBox::setCheckStyle() {
    SetCheckStyle(BS_CHECKBOX);
}

void CFileCheckListBox::checkAll() {
    for (int i = 0; i < GetCount(); ++i) SetCheck(i, 1);
}

void CFileCheckListBox::uncheckAll() {
    for (int i = 0; i < GetCount(); ++i) SetCheck(i, 0);
}

// Counts state 1 alone, so an indeterminate item does not qualify, and an empty list gives false.
bool CFileCheckListBox::hasChecked() const {
    for (int i = 0; i < GetCount(); ++i)
        if (GetCheck(i) == 1) return true;
    return false;
}
