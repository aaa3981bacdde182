// The management-item settings dialog's controller: the trees' selections, the grid's edits and
// Delete on a cell, "初期設定に戻す(&D)", OK, Apply and Cancel become the changes of the model
// (Command::SchemaCategorySelected to Command::SchemaCellCleared). After a reading the one
// button, "閉じる", ends the dialog. A failed Apply keeps the dialog open. Messages:
// "設定情報が変更されています。保存しますか？", "管理項目を初期化します。よろしいですか？" (caption "管理項目設定").
#pragma once

#include <tarrow/MasterSettingsWndController.h>

#include "CSchemaMstDlg.h"

#include <string>
#include <vector>

class CommandParameter;
class SchemaMstSubject;

class SchemaMstWndController : public tarrow::MasterSettingsWndController<CSchemaMstDlg> {
public:
    SchemaMstWndController(unsigned int productID, Observer* observer);
    SchemaMstWndController(unsigned int productID, Observer* observer, VisitorWnd* dialog);
    ~SchemaMstWndController() override;

    int OnCommand(unsigned int commandID, void* data) override;  // 1
    // Keeps Apply in step with the changed marker (general edition); Delete on a cell clears it.
    // Always false.
    bool PreTranslateMessage(MSG* pMsg) override;

    virtual bool onAfterEdit(long row, long col);
    virtual bool onCategorySelected();
    virtual bool onItemSelected();
    virtual bool onClearCell(long row, long col);
    bool onGridEvent(DISPID event, const std::vector<COleVariant>& args) override;

protected:
    bool onTreeSelected(UINT treeID) override;

private:
    SchemaMstSubject* subject();
    CommandParameter* valueChange(long row, long col, const std::string& value);
    std::string m_beforeEdit;
};

// The dialog as the window manager makes it: the grid's edit events go to its controller.
class CSchemaMstDlgEx : public tarrow::MasterSettingsDlgEx<SchemaMstWndController> {};
