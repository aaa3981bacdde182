// The controllers of the environment sheet and of its page "詳細設定". The page's turns a click
// on a setting, or Space on the list, into Command::SettingToggled for its subject (an arrow key's
// selection change toggles nothing), writes the settings on Apply (a failure is shown and keeps
// the sheet open) and lets the sheet's controller decide about Cancel. The sheet's asks
// "設定情報が変更されています。保存しますか？" (caption "終了確認") when a page holds changes: Yes saves through
// the page's controller, No leaves, Cancel stays.
#pragma once

#include <tarrow/DlgController.h>

#include "CSysSetDetailPage.h"
#include "CSysSetSheet.h"

class SysSetSheetWndController;

class SysSetDetailWndController : public DlgController<CSysSetDetailPage> {
public:
    SysSetDetailWndController(unsigned int productID, Observer* observer);
    SysSetDetailWndController(unsigned int productID, Observer* observer, VisitorWnd* page);
    ~SysSetDetailWndController() override;

    int OnCommand(unsigned int commandID, void* data) override;  // 1, nothing done
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;  // 1, nothing changed
    // The list's selection change toggles; PSN_APPLY saves (taken, so the sheet stays, when the
    // save fails); PSN_QUERYCANCEL is taken when the sheet is to stay.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool showGuidance(UINT controlID, std::string& text) override;
    // Up and Down mark the next selection change as a move; Space on the list toggles. Always
    // false.
    bool PreTranslateMessage(MSG* pMsg) override;
    // The subject joins the change manager, then fills the page; false for another window.
    bool initUpdate() override;
    // Writes the settings; a failure is shown with its text.
    virtual bool onApply();
    // True when the sheet may close.
    virtual bool onQueryCancel();
    virtual bool onCheckItem();

    void setParentController(SysSetSheetWndController* parent) { m_pParent = parent; }
    SysSetSheetWndController* getParentController() const { return m_pParent; }

private:
    void construct();

    SysSetSheetWndController* m_pParent = nullptr;
    bool m_arrowKey = false;
};

class SysSetSheetWndController : public DlgController<CSysSetSheet> {
public:
    // Makes the sheet "環境設定" itself.
    SysSetSheetWndController(unsigned int productID, Observer* observer);
    SysSetSheetWndController(unsigned int productID, Observer* observer, VisitorWnd* sheet);
    ~SysSetSheetWndController() override;

    int OnCommand(unsigned int commandID, void* data) override;  // 1, nothing done
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;  // 1, nothing changed
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;  // false
    bool showGuidance(UINT controlID, std::string& text) override;  // false
    bool PreTranslateMessage(MSG* pMsg) override;  // false
    // The subject joins the change manager and starts.
    bool initUpdate() override;
    // True when the sheet may close (see above).
    virtual bool onQueryCancel();
    // The page's save; false when it fails.
    virtual bool saveAll();

    void setDetailController(SysSetDetailWndController* detail) { m_pDetail = detail; }
    SysSetDetailWndController* getDetailController() const { return m_pDetail; }

private:
    void construct();

    SysSetDetailWndController* m_pDetail = nullptr;
};
