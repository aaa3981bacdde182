// The file search dialog "ファイル検索" (template 137): the folders to search (check list 1037,
// made by the window factory and bound here), the string search (1028) with its text (1030),
// target (1029 file name, 1006 attribute data with its items in 1107, 1007 file contents, 1004
// tag contents) and the inspected (1031), red-pen (1032) and tag (1033) options, each with its
// choice pair; "検索(&F)" (1020) and the progress bar (1003). The dialog only enables controls and
// stores its conditions; its controller searches and fills the result list.
#pragma once

#include <CBitMapButtons.h>
#include <CFileCheckListBox.h>
#include <CProgressCtrls.h>

#include <tarrow/ReferenceCondition.h>

#include <mfc/afx.h>
#include <mfc/controls.h>
#include <mfc/dialog.h>
#include <mfc/tabctrl.h>
#include <mfc/treectrl.h>

#include <list>

class CReferenceDlg : public CDialog {
    DECLARE_DYNCREATE(CReferenceDlg)
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = 137 };
    // the dialog's big icon
    enum { IDI_SEARCH = 118 };
    explicit CReferenceDlg(CWnd* pParent = nullptr);
    ~CReferenceDlg() override;

    BOOL OnInitDialog() override;
    // The search button follows the choices before every message.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;

    void initControls();
    void initTabs();
    void showTabControls();
    // 1107, 1114 and 1115 only with the string search on and the attribute data its target.
    void enableListOptions();
    // The search button: enabled when searching is allowed, some folder is ticked and some
    // condition (1028, 1031, 1032, 1033) is on.
    void updateSearchButton();
    // Copies the dialog's conditions into the remembered ones and marks them saved; false
    // without remembered conditions.
    bool storeSearchConditions();
    // Every folder below the tree item gets the check, deepest first.
    void checkSubtree(HTREEITEM item, BOOL check);
    // Whether the point (tree client coordinates) lies on the check box of the item there.
    bool onCheckBox(CPoint point, HTREEITEM* hit = nullptr);

    void setCondition(ReferenceCondition* condition) { m_condition = condition; }
    ReferenceCondition* getCondition() const { return m_condition; }
    bool isButtonChecked(int id) const;

    CFileCheckListBox* m_folderList = nullptr;  // the factory's, not owned
    ReferenceCondition* m_condition = nullptr;  // the controller's, not owned
    int m_currentTab = 0;
    bool m_searchEnabled = true;
    std::list<unsigned int> m_resultIds;

    CTabCtrl m_tab;
    CFileCheckListBox m_itemList;
    CTreeCtrl m_folderTree;
    CBitMapButtons m_btnSearch;
    CProgressCtrls m_progress;

protected:
    afx_msg void onStringSearchClicked();
    afx_msg void onTargetClicked();
    afx_msg void enableCheckStateOptions();
    afx_msg void enableSettingOptions1();
    afx_msg void enableSettingOptions2();
    afx_msg void onSelectAllFolders();
    afx_msg void onTabChanged(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void onClickFolderTree(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void onFolderTreeItemExpanding(NMHDR* pNotify, LRESULT* pResult);

private:
    void enable(int id, bool on);
    void show(int id, bool on);
    void enablePair(int box, int first, int second);
};
