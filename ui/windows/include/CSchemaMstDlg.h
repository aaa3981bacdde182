// The management-item settings dialog "管理項目設定" (template 103): per category (1001), which
// guidelines and versions are used (the check boxes of 1005), the items of the chosen guideline
// (grid 1044) under its information text (1007). It keeps the check states per category and
// writes them into the item-check master (CONF/ITEMCHECK.XML of the product's master folder),
// with the survey definition master (CONF/SURVEY_S_DEFINITION.XML) adding the records of a ticked
// survey-results version; a missing master is copied from the shipped one first. It grows from
// its size grip and is never smaller than at start. Messages: "マスタファイルのロードに失敗しました。",
// "チェック状態の保存に失敗しました。".
#pragma once

#include "CMasterSettingsDlg.h"

#include <COutlineTree.h>

#include <mfc/afx.h>
#include <mfc/controls.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class CommonMasterOperator;
class IMaster;

class CSchemaMstDlg : public CMasterSettingsDlg {
    DECLARE_DYNCREATE(CSchemaMstDlg)
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = 103, IDI_DIALOG = 119 };
    struct ItemCheckEntry {
        std::string itemName;  // a guideline
        std::string subName;  // one of its versions; empty for the guideline itself
        int state = 1;  // 1 ticked
    };
    struct ItemCheckGroup {
        std::string key;  // "/" class "/" class "/" class
        bool visited = false;  // filled from the item-check master since the dialog opened
        std::vector<ItemCheckEntry> entries;
    };

    explicit CSchemaMstDlg(CWnd* pParent = nullptr);
    ~CSchemaMstDlg() override;

    BOOL OnInitDialog() override;
    virtual void initControls();
    virtual void applyChanges() {}
    virtual void restoreDefaults() {}
    // True in every case; a master that cannot be had is told and left unloaded.
    virtual bool loadItemCheckMaster();
    virtual bool restoreItemCheckMaster();
    // Rewrites the records of the visited groups; false (after telling) on any failure.
    virtual bool saveCheckState();
    virtual bool loadSurveyDefinitionMaster();
    virtual bool restoreSurveyDefinitionMaster();

    // Read-only: no check boxes, OK saves nothing.
    void setNoCheckMode(bool noCheck);
    bool isNoCheckMode() const { return m_noCheckMode; }
    // The group of the key, made when missing (the table grows as it needs).
    ItemCheckGroup& group(const std::string& key);
    std::vector<ItemCheckGroup>& groups() { return m_groups; }
    // The group key of tree 1001's selection.
    std::string selectedGroupKey();
    void setItemState(HTREEITEM item, int state) { m_itemStates[item] = state; }
    int getItemState(HTREEITEM item) const;
    CommonMasterOperator* getItemCheckOperator() const { return m_itemCheckOperator.get(); }

    COutlineTree m_specTree;  // 1005
    CStatic m_note;  // 1016

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnClickSpecTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnApply();
    afx_msg void OnDefault();
    void OnOK() override;

    // Sets the state of every version below `item`, in the tree, the states and the group.
    void propagate(HTREEITEM item, const std::string& name, int state, ItemCheckGroup* group);

private:
    std::string masterFile(const char* name) const;
    bool restoreFile(const char* name) const;

    std::vector<ItemCheckGroup> m_groups;
    std::map<HTREEITEM, int> m_itemStates;
    std::unique_ptr<IMaster> m_itemCheckMaster;
    std::unique_ptr<CommonMasterOperator> m_itemCheckOperator;
    std::unique_ptr<IMaster> m_surveyMaster;
    std::unique_ptr<CommonMasterOperator> m_surveyOperator;
    bool m_noCheckMode = false;
};
