// The extension settings dialog's controller: the trees' selections, the list's, the grid's
// edits, "<<", ">>", "編集(&E)" (or "登録(&A)"), "削除(&D)", "初期設定に戻す(&R)", OK, Apply and Cancel
// become the changes of the model (Command::ExtCategorySelected to Command::AppExtDelete). Only
// notes can be typed; Delete on a note clears it. After a reading the one button, "閉じる", ends
// the dialog. A failed Apply keeps the dialog open. Messages: "設定情報が変更されています。保存しますか？",
// "管理項目を初期化します。よろしいですか？" (caption "拡張子設定").
#pragma once

#include <tarrow/MasterSettingsWndController.h>

#include "CExtSettingDlg.h"

#include <string>
#include <vector>

class CommandParameter;
class ExtSettingSubject;

class ExtSettingWndController : public tarrow::MasterSettingsWndController<CExtSettingDlg> {
public:
    ExtSettingWndController(unsigned int productID, Observer* observer);
    ExtSettingWndController(unsigned int productID, Observer* observer, VisitorWnd* dialog);
    ~ExtSettingWndController() override;

    int OnCommand(unsigned int commandID, void* data) override;
    // Keeps Apply (general edition), "<<" and ">>" in step; Delete on a note clears it. Always
    // false.
    bool PreTranslateMessage(MSG* pMsg) override;

    virtual bool onAfterEdit(long row, long col);
    virtual bool onBeforeEdit(long row, long col, bool& cancel);
    virtual bool onGuidelineSelected();
    virtual bool onFolderSelected();
    virtual bool onListSelected();
    virtual bool onAppExtRegister();
    virtual bool onAppExtDelete();
    virtual bool onClearNote(long row, long col);
    virtual bool onExtAdd();
    virtual bool onExtRemove();
    bool onGridEvent(DISPID event, const std::vector<COleVariant>& args) override;

protected:
    bool onTreeSelected(UINT treeID) override;
    // "登録"/"編集" (1014), "削除" (1015), "<<" (1010), ">>" (1011), the list's selection (1012) and
    // the observer's request to take the list selection (WM_USER + 1).
    bool dialogMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& answer) override;

private:
    ExtSettingSubject* subject();
    // The row's identification: "RorozID", or "Title" and "Path" for survey classes.
    void identifyRow(CommandParameter* parameter, long row);
    long extColumn();
    std::string m_beforeEdit;
};

// The dialog as the window manager makes it: the grid's edit events go to its controller.
class CExtSettingDlgEx : public tarrow::MasterSettingsDlgEx<ExtSettingWndController> {};
