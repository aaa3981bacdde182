// "設定" (template 276), captioned with its group: every occurrence of one repeating group of an
// ordering-documents object as an outline in grid 1013 (item | data; a node row per element with
// children, a value row per element with text), the schema summary of the selected element in list
// 1201, 追加 (1066) and 削除 (1067) for repeatable elements. OK tidies empty occurrences and empty
// repeated values (61297, 61298), lets the kind's role 13 refuse, and appends to its caller's
// macro the commands that make the document equal the grid (Command::XmlParentNodeAppend,
// Command::XmlParentNodeDelete, Command::XmlUpdate, Command::XmlDataRepeatEdit); it never writes
// the document itself. A group the document lacks closes it as cancelled (logged). 61260: delete.
#pragma once

#include "CRepeatEditDlg.h"

#include <brume/MasterData.h>

#include <mfc/controls.h>
#include <mfc/listctrl.h>

#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <list>
#include <string>
#include <vector>

class CommandParameter;
class IRoroz;
class MacroCommand;
class SchemaMasterOperator;

// One grid row as OK found it.
struct OkListEntry {
    long level = 0;
    bool isGroup = false;
    std::string name;
    std::string value;
};

class CRepeatParentDlg : public CRepeatEditDlg {
public:
    enum { IDD = 276, IDC_ADD = 1066, IDC_DELETE = 1067 };
    CRepeatParentDlg(IRoroz* object, std::string elementName, std::string groupName, unsigned int occurrenceIndex,
                     CWnd* pParent = nullptr);
    ~CRepeatParentDlg() override;
    CRepeatParentDlg(const CRepeatParentDlg&) = delete;
    CRepeatParentDlg& operator=(const CRepeatParentDlg&) = delete;

    // The macro that OK fills; the caller's.
    void setMacroCommand(MacroCommand* macro) { m_macroCommand = macro; }

    virtual bool initFormat();
    virtual std::string getCellData(long row, long col);
    virtual bool checkListData() { return true; }
    virtual void setRenumber() {}
    virtual void setInputMode();
    void setCellCondition(unsigned int objectID, long row) override;
    virtual void setListString(std::string element);
    virtual void ReadXMLNode(Xcs270XmlNode node, int level);
    virtual bool setRequiredColor(unsigned int required, long row);
    virtual void EnableButtonState(std::string element);
    virtual std::string getCurElement();
    virtual void createItem(std::string name, std::string value, long row, int level, bool isValue);
    virtual bool EmptyCheck(std::list<long>& rows);
    virtual bool EmptyNodeCheck(std::list<long>& rows);
    // Whether the subtree of the row holds data (one blank is none).
    virtual bool EmptyNode(long row, long level);
    virtual void AutoDelete(long row);
    virtual bool IsMessageBox(bool& asked, std::string name, long row, std::list<long>& rows);
    virtual bool ruleVisitor(long& row);
    virtual void ErrorPosition(long row);
    virtual void createMacroCommand();
    virtual bool level1Update(std::string group, int documentCount);
    virtual bool level2Update(Xcs270XmlNodeList& occurrences, bool existing);
    virtual bool xmlDataUpdate(int count, bool existing);
    virtual int setElementData(CommandParameter* parameter, unsigned int& command, int& entry, std::string group,
                               int repeatIndex, int documentIndex);
    virtual bool action_level_item(std::string name, int gridCount, int documentCount, int index);
    virtual void addNode();
    virtual void delNode();
    virtual void settingOKList();
    virtual bool IsEditable(std::string element);
    int getCheckIndex() { return -1; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    const std::vector<OkListEntry>& okList() const { return m_okList; }

protected:
    void OnOK() override;
    void PostNcDestroy() override;
    afx_msg void OnBtnAdd() { addNode(); }
    afx_msg void OnBtnDel() { delNode(); }
    DECLARE_MESSAGE_MAP()

    std::string selectedElement() override { return getCurElement(); }
    void OnSelChangeCommentGrid() override;

private:
    bool isNodeRow(long row);
    long levelOf(long row);
    // The schema records of the object's section, in order.
    const std::vector<MasterData>& records();
    MasterData record(const std::string& name);
    unsigned int number(const std::string& name, const char* field);
    // The group's occurrences in the document.
    bool occurrences(Xcs270XmlNodeList& list);
    void removeRows(std::list<long> rows);

    // Appends the command of the number with the bag; BrumeException when none is made.
    void append(unsigned int id, CommandParameter* bag);

    std::vector<OkListEntry> m_okList;
    MacroCommand* m_macroCommand = nullptr;
    std::string m_elementName;
    std::string m_groupName;
    long m_startRow = 0;
    unsigned int m_occurrenceIndex;
    unsigned int m_occurrenceCount = 0;
    SchemaMasterOperator* m_schemaOperator = nullptr;
    std::vector<MasterData> m_records;
    bool m_recordsRead = false;
};
