// The work kinds of the register (template 241): the standard kinds of the master, fixed, then the
// user's own, which may be added, renumbered (from a base that the mode sets, up to 999), renamed
// and deleted. One row carries the check mark of 選択; OK answers its number. Numbers that drawings
// use and that were renumbered or deleted after a Yes are answered too, for their drawings to lose
// their kind and file name.
#pragma once

#include <grid/VSFlexGrid.h>

#include <mfc/afx.h>
#include <mfc/controls.h>
#include <mfc/dialog.h>
#include <mfc/olecontrol.h>

#include <list>
#include <set>
#include <string>
#include <vector>

// One work kind: the master's (userDefined false) or the user's, its number as text.
struct KoshuItem {
    bool userDefined = false;
    std::string number;
    std::string summary;
};

class CDlg_Koshu : public CDialog, public COleEventSink {
public:
    enum { IDD = 241 };
    enum { IDC_GRID = 1065, IDC_ADD = 1066, IDC_DELETE = 1067 };
    // The highest number of a kind of the user's.
    enum { kMaxNumber = 999 };

    explicit CDlg_Koshu(CWnd* pParent = nullptr);
    ~CDlg_Koshu() override;

    BOOL OnInitDialog() override;
    BOOL OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) override;

    // In: the standard kinds first, then the user's; after OK: the user's kinds as the grid shows them.
    std::list<KoshuItem> m_items;
    // In: the number to check; after OK: the checked row's.
    std::string m_currentNumber;
    // The numbers drawings of the register use (the owner's).
    std::set<std::string> m_numbersInUse;
    // After OK: the numbers whose drawings lose their kind and file name; empty after Cancel.
    std::set<std::string> m_numbersToClear;
    // 0: no adding or deleting (base 600); 1: from 100; 2: from 600; 3: from 601.
    int m_mode = 1;

    CVSFlexGrid m_grid;  // 1065
    CButton m_addButton;  // 1066
    CButton m_deleteButton;  // 1067

    void OnBtnAdd();
    void OnBtnDel();
    void OnBeforeRowColChangeGrid(long oldRow, long oldCol, long newRow, long newCol, bool& cancel);
    void OnBeforeEditGrid(long row, long col, bool& cancel);
    void OnValidateEditGrid(long row, long col, bool& cancel);
    void OnAfterEditGrid(long row, long col);

    void updateDeleteButton(long row);
    void updateAddButton();
    bool isDuplicateNumber(long number, long row);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

private:
    bool isUserRow(long row);
    long checkedRow();
    void setChecked(long row, bool checked);
    void appendRow(const std::string& number, const std::string& summary, bool userDefined);

    long m_fixedCount = 0;
    long m_userCount = 0;
    long m_baseNumber = 100;
    std::string m_oldNumber;
    std::string m_newNumber;
};
