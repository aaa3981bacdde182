// "データの編集" (template 233): the values of one repeating element of an ordering-documents
// object, one per row of grid 1013 (number | data), with the element's schema summary in list
// 1201, 追加 (1066) and 削除 (1067). OK packs away empty rows (61245), renumbers, lets the kind's
// role 13 refuse a value, and ends with IDOK only when the list differs from what it was given.
// Messages: 61242 (title), 61243, 61244 (delete), 61245 (empty rows).
#pragma once

#include "CRepeatEditDlg.h"

#include <mfc/controls.h>
#include <mfc/listctrl.h>

#include <list>
#include <string>

class IRoroz;

class CommentDlg : public CRepeatEditDlg {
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
    void setCellCondition(unsigned int objectID, long row) override;
    // The kind's role 13 on the whole list; false with the row to show when it refuses.
    virtual bool ruleVisitor(long& errorRow);
    virtual void ErrorPosition(long row);
    int getCheckIndex() { return -1; }

    BOOL OnInitDialog() override;


protected:
    void OnOK() override;
    afx_msg void OnBtnAdd();
    afx_msg void OnBtnDel();
    DECLARE_MESSAGE_MAP()

    std::string selectedElement() override { return m_elementName; }
    void OnSelChangeCommentGrid() override;

private:
    std::string m_elementName;
    std::list<std::string> m_initial;
    unsigned int m_selectIndex;
};
