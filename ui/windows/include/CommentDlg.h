// "データの編集" (template 233): the values of one repeating element of an ordering-documents
// object, one per row of grid 1013 (number | data), with the element's schema summary in list
// 1201, 追加 (1066) and 削除 (1067). OK packs away empty rows (61245), renumbers, lets the kind's
// role 13 refuse a value, and ends with IDOK only when the list differs from what it was given.
// Messages: 61242 (title), 61243, 61244 (delete), 61245 (empty rows).
#pragma once

#include <grid/VSFlexGrid.h>

#include <mfc/afx.h>
#include <mfc/controls.h>
#include <mfc/dialog.h>
#include <mfc/listctrl.h>
#include <mfc/olecontrol.h>

#include <list>
#include <string>

class IRoroz;

class CommentDlg : public CDialog, public COleEventSink {
public:
    enum { IDD = 233 };
    CommentDlg(IRoroz* object, std::string elementName, unsigned int selectIndex, CWnd* pParent = nullptr);
    // The first value current.
    CommentDlg(IRoroz* object, std::string elementName, CWnd* pParent = nullptr);
    ~CommentDlg() override;

    // The data of every row from row 1 in order, one empty value when there is none; the count.
    virtual unsigned int getCommenData(std::list<std::string>& values);
    virtual bool initFormat();
    virtual std::string getCellData(long row, long col);
    // True when the rows differ from the values the dialog was given.
    virtual bool checkListData();
    virtual void setRenumber();
    virtual void setInputMode();
    virtual void setCellCondition(unsigned int objectID, long row);
    // The kind's role 13 on the whole list; false with the row to show when it refuses.
    virtual bool ruleVisitor(long& errorRow);
    virtual void ErrorPosition(long row);
    int getCheckIndex() { return -1; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) override;

    CListCtrl m_summary;  // 1201
    CButton m_addButton;  // 1066
    CButton m_deleteButton;  // 1067
    CVSFlexGrid m_grid;  // 1013

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnBtnAdd();
    afx_msg void OnBtnDel();
    DECLARE_MESSAGE_MAP()

    void OnDblClickCommentGrid();
    void OnSelChangeCommentGrid();
    void OnClickGrid();
    void OnAfterSelChangeGrid(long oldRow, long oldCol, long newRow, long newCol);
    void OnAfterEditCommentGrid(long row, long col);
    void OnComboDropDownCommentGrid(long row, long col);
    void OnComboCloseUpCommentGrid(long row, long col, bool finish);

private:
    IRoroz* m_object;
    std::string m_elementName;
    std::list<std::string> m_initial;
    unsigned int m_selectIndex;
    bool m_dropped = false;
};
