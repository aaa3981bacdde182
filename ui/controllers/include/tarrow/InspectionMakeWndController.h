// The inspection-document dialog's controller: the list, tabs, grid and buttons become changes of
// the subject (Command::InspectionSelectFile to Command::InspectionSave, Command::InspectionTab);
// "出力(&O)" (1015) writes the changed element masters, builds the inspection view on a worker
// when it is missing and, with 1010, writes the catalogue on a second worker where a Save As
// dialog chose, opens it and ends the dialog. While a worker runs the settings and 1015 are
// disabled; キャンセル or closing stops it, and nothing it made is left half written. The grid
// refuses edits of the names and of fixed items. Messages: "検査資料作成に失敗しました。処理を中止します。",
// "目録ファイルの作成に失敗しました。", string 20014 (unsaved changes) and the reset question.
#pragma once

#include <tarrow/Command.h>
#include <tarrow/DlgController.h>
#include <tarrow/OutputWorker.h>

#include "CInspectionMakeDlg.h"

#include <moldo/InspectCreateOperator.h>
#include <moldo/MokurokuCreateOperator.h>
#include <mfc/olecontrol.h>

#include <functional>
#include <string>
#include <vector>

struct NMLISTVIEW;
class InspectionMakeSubject;

class InspectionMakeWndController : public DlgController<CInspectionMakeDlg> {
public:
    // The dialog made here (CInspectionMakeDlgEx, with the grid's events).
    InspectionMakeWndController(unsigned int productID, Observer* observer);
    InspectionMakeWndController(unsigned int productID, Observer* observer, VisitorWnd* dialog);
    ~InspectionMakeWndController() override;

    // Command::InspectionGridRow: onSelChange; other numbers: 0.
    int OnCommand(unsigned int commandID, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;  // 1, nothing changed
    // Clicks, the list's and tabs' notifications and the workers' ends; only a キャンセル that
    // keeps the dialog open and a handled notification are consumed.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool showGuidance(UINT controlID, std::string& text) override;  // false: no texts
    bool PreTranslateMessage(MSG* pMsg) override;  // false
    bool initUpdate() override;

    // The grid's events (after edit, before edit, selection change); false for another event. A
    // refused grid call passes to the caller.
    bool onGridEvent(DISPID event, const std::vector<COleVariant>& args);
    virtual bool onAfterEdit(long row, long col);
    // Cancels an edit of the name column and of a fixed item.
    virtual bool onBeforeEdit(long row, long col, bool& cancel);
    virtual bool onSelChange();
    // True when the dialog may close.
    virtual bool onQueryCancel();
    virtual bool onPress_SaveSW();
    virtual bool onPress_SortSW();
    virtual bool onPress_Up();
    virtual bool onPress_Down();
    virtual bool onPress_SelectALL();
    virtual bool onPress_Default();
    virtual bool onExecute();
    virtual bool onListItemChanged(const NMLISTVIEW* notification);
    virtual bool onTabChanged();
    virtual bool saveAndExecute();
    // The loaded rule packs that isCatalogueRule keeps, in their order.
    virtual bool setMokurokuRules(MokurokuCreateOperator* mokuroku);
    virtual bool onOpenFile();
    virtual bool errEndThread();

    // Whether a rule pack goes into the catalogue: spec ids 1 and 2 always; others, never "default"
    // (either name), when their control name holds their spec's main control name (the general
    // edition) or when it does not (the client edition, an empty main name counting as held).
    static bool isCatalogueRule(unsigned int specID, const std::string& controlName, const std::string& mainControlName);

    // False, with nothing started and 1015 left enabled, when a worker cannot be made or started.
    bool beginInspectThread();
    bool beginMokurokuThread();
    bool showFileSaveDialog();
    // The workers' reports (on the workers): 2 finished, 3 failed, else progress; 1.
    int onInspectCreate(int position, int range, unsigned int kind, void* data);
    int onMokurokuCreate(int position, int range, unsigned int kind, void* data);
    void deleteOperators();

    // The inspection view's end (on the user-interface thread): "InspectCreate" "1", then the
    // catalogue or the end of the dialog; its failure: the warning, 1015 stays disabled.
    bool onInspectEnded();
    bool onInspectFailed();

    const std::string& getMokurokuPath() const { return m_mokurokuPath; }
    SAVE_TYPE getSaveType() const { return m_saveType; }
    bool isRunning() const { return m_inspect.isRunning() || m_mokuroku.isRunning(); }

private:
    InspectionMakeSubject* subject();
    // A change of the subject with the values `fill` adds; false without a subject.
    bool sendChange(unsigned int code, const std::function<void(CommandParameter&)>& fill = {});
    std::string currentItemName();
    void enableSettings(bool enable);

    tarrow::OutputWorker<InspectCreateOperator, InspectionMakeWndController> m_inspect;
    tarrow::OutputWorker<MokurokuCreateOperator, InspectionMakeWndController> m_mokuroku;
    std::string m_mokurokuPath;
    SAVE_TYPE m_saveType = SAVE_HTML;
};

// The dialog as the window manager makes it: the grid's events go to its controller; a call the
// grid refuses on the way is logged and ends the event.
class CInspectionMakeDlgEx : public InspectionMakeWndController::VisitorWnd, public COleEventSink {
public:
    BOOL OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) override;
};
