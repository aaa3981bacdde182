/*
 * Runs the dialog page on which the user edits the register of drawings for the ordering
 * documents. Grid events, tool bar commands, button clicks and keys come in through the dialog and
 * are routed to handlers, which find a row's drawing by the object id kept in its row data and
 * change data by running command objects. Row 0 of the grid is the heading row and its texts
 * double as XML element names, so loops over drawings start at row 1. Back, Next and the jumps to
 * reached steps must pass checkBeforeLeave(), while Cancel and the return to drawing management
 * ask their own question and close the data. Adding files or setting one value on the drawings
 * withdraws the checked state that the XML check step gives to the work area.
 */
#include <tarrow/HacchuzuXmlWndController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/HacchuzuXmlObserver.h>
#include <tarrow/HacchuzuXmlSubject.h>
#include <tarrow/HoverGuidance.h>
#include <tarrow/DmDSelectPageSubject.h>
#include <tarrow/MediaReadPageController.h>
#include <tarrow/MediaReadSheetWndController.h>
#include <tarrow/RegisterMarkedRows.h>
#include <tarrow/RegisterRevision.h>
#include <tarrow/RorozCasts.h>
#include <tarrow/TarrowCommandUtils.h>
#include <tarrow/WndType.h>

#include "CDrawThumnailWnd.h"
#include "CMediaReadSheet.h"
#include "RegisterCadChecker.h"
#include "RegisterHeadingSort.h"
#include "RegisterRowSelection.h"
#include "RegisterThumbnails.h"

#include <axiomet/AbstractIRule.h>
#include <axiomet/IRuleChecker.h>
#include <axiomet/RulesFactory.h>
#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterItem.h>
#include <brume/StringUtil.h>
#include <fennix/ICommand.h>
#include <fennix/MacroCommand.h>
#include <fennix/WindowManager.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/ExtMasterOperator.h>
#include <garnox/LogPriority.h>
#include <garnox/LoggingManager.h>
#include <garnox/OperatorRole.h>
#include <garnox/RorozRealFile.h>
#include <garnox/SPEC_INFO.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>
#include <moldo/DmCheckErrReporterImpl.h>
#include <moldo/RoleAccess.h>
#include <tholm/DmCategory.h>
#include <tholm/DmCheckLogAppender.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmRorozCancelDrawingFile.h>
#include <fennix/ChangeManager.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaDefsType.h>
#include <tholm/DmCommonFunction.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmWorkAreaManager.h>

#include <grid/VSFlexGrid.h>
#include <grid/grid.h>
#include <mfc/cmdui.h>
#include <mfc/filedialog.h>
#include <mfc/winapp.h>
#include <win32/combobox.h>
#include <win32/commctrl.h>
#include <win32/fileapi.h>
#include <win32/listview.h>
#include <win32/path.h>
#include <win32/input.h>
#include <win32/mbstring.h>

#include <algorithm>
#include <exception>
#include <list>
#include <memory>
#include <set>

namespace {

using View = CHacchuzuXmlViewDlg;
// Controls that can have a guidance text. showGuidance() leaves the caller's text alone for an id
// that is not listed here.
const UINT kGuided[] = {View::IDC_RESULT_LIST, View::IDC_SELECT_ALL,   View::IDC_CLEAR_ALL, View::IDC_FILE_ADD,
                        View::IDC_FILE_REMOVE, View::IDC_REVISION_ADD, View::IDC_CAD_CHECK, View::IDC_CHECK_OUTPUT,
                        View::IDC_CHECK_ITEMS, View::IDC_THUMBNAIL,    View::IDC_PREVIEW};
// Page indexes under which the sheet records the steps reached so far. jumpTo() ignores a click on
// a page that has not been reached.
const unsigned int kSheetConstruction = 12, kSheetSpecial = 13, kSheetCreate = 14, kSheetFolder = 9;
// Counted in bytes of the stored name, so a double-byte character counts as two. The name must
// have exactly this length, or at least this length when m_drawingNameNewType is set.
const size_t kNameLength = 12;

const char kQuit[] = "発注図書作成を終了しますか？";
const char kBackToFolder[] = "図面管理登録画面に戻る場合は読込み中のデータを破棄します。よろしいですか？";
const char kXmlStale[] =
    "図面情報のXMLチェックが最新情報で実行されていません。\n\nXMLチェックを一度も行わずに他の画面に移動しますか？";
const char kNoneTicked[] = "発注図書として作成する図面ファイルをひとつ以上登録してください。";
const char kBadName[] = "空の図面ファイル名か不正なファイル名が見つかりました。図面ファイル名を確認してください。";
const char kNoTarget[] = "対象のファイルを選択してください。";
const char kDuplicateName[] = "重複する図面ファイル名が見つかりました。重複しない図面ファイル名を設定してください。";
const char kSortQuestion[] = "項目名「%s」でソートします。よろしいですか？";
const char kNumberReminder[] = "図面表題欄の図面番号と図面情報の図面番号が一致しているか確認してください。";
const char kReminderCaption[] = "確認";
const char kCheckQuestion[] = "データチェックを行います。";
const char kCheckFailed[] = "Drawingのデータチェックに失敗しました｡";
const char kRemoveQuestion[] = "選択されたファイルを削除します。よろしいですか？";
// Asked once for each selected file that is missing on disk. A No ends the whole removal, not just
// that file's.
const char kMissingQuestion[] = "ファイルが存在しません。そのままXMLの情報のみ削除しますか？\nファイル：%s";
const char kChosenMissing[] = "選択されたファイルが見つかりません。%s";
// Takes the refused file names, one per line, and then the one reason that covers them all.
const char kNotAdded[] = "次のファイルを図面として追加できませんでした。\n%s\n\n%s";
const char kNoRegisterFolder[] = "図面を登録する図面フォルダ(図面管理ファイルのあるフォルダ)がありません。";
const char kRegisterRefused[] = "図面フォルダ[%s]には、この図面ファイルを登録できません。";
const char kRemoveFailed[] = "ファイルの削除に失敗しました。";
const char kMoveWhileSorted[] = "ソート表示中は選択行を移動できません。";
const char kNoFurtherUp[] = "これ以上選択行を上に移動できません。";
const char kNoFurtherDown[] = "これ以上選択行を下に移動できません。";
const char kMixedFolders[] = "格納サブフォルダの異なる複数のファイルを一度に移動することはできません。";
const char kOtherFolder[] = "格納サブフォルダが異なる位置へ移動することはできません。";
const char kNoWorkFolder[] =
    "作業フォルダが見つかりません。\n中間ファイルの保存ができませんでした。\n作業フォルダ:[%s]";
// Selects which extensions the folder's extension master lists for the open dialog.
const unsigned int kDrawingKind = 2003;
// the open dialog's buffer for the chosen names
const size_t kChosenNamesSize = 52000;

// Reported against the single drawing that could not be checked, after which checkRows() goes on
// with the next row.
const char kCadNotRun[] = "CAD製図基準適合チェックを実行できませんでした。";

// The drafting-standard check of one drawing by its pack's check driver; false when there is no
// driver for it or the driver could not run the check.
bool cadCheckOf(RulesFactory& rules, IRoroz* drawing) {
    // The catch-all turns an exception from the rule or its driver into a plain false, so one
    // drawing cannot break off the loop in checkRows().
    try {
        IRule* rule = rules.getDmIRuleByRorozID(drawing->getType().rorozID);
        if (rule == nullptr) return false;
        // role owns the operator and deletes it on return. checker is only another view of the
        // same object and must not be used after role is gone.
        std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_DM_RULE_CHECKER));
        auto* checker = dynamic_cast<IRuleChecker*>(role.get());
        if (checker == nullptr) return false;
        checker->setIRoroz(drawing);
        return checker->actionCad();
    } catch (...) {
        return false;
    }
}

// An event may carry fewer arguments than its handler reads. An absent one counts as 0 here and in
// the two readers below, instead of indexing past the end.
short shortArg(const std::vector<COleVariant>& args, size_t i) {
    return i < args.size() ? static_cast<short>(args[i].deref().asLong()) : 0;
}
long longArg(const std::vector<COleVariant>& args, size_t i) { return i < args.size() ? args[i].deref().asLong() : 0; }
float floatArg(const std::vector<COleVariant>& args, size_t i) {
    return i < args.size() ? static_cast<float>(args[i].deref().asDouble()) : 0.0f;
}
// A BOOL* argument: read, then written back after the operation.
template <class F>
void withFlag(const std::vector<COleVariant>& args, size_t i, F operation) {
    // With the argument absent the operation still runs on a local false, and nothing is written
    // back.
    bool flag = i < args.size() && args[i].deref().asBool();
    operation(flag);
    if (i < args.size()) args[i].set(COleVariant::boolean(flag));
}

}  // namespace

// ---- the dialog ------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CHacchuzuXmlViewDlgEx, CHacchuzuXmlViewDlg)

CHacchuzuXmlViewDlgEx::CHacchuzuXmlViewDlgEx() = default;

CHacchuzuXmlViewDlgEx::~CHacchuzuXmlViewDlgEx() = default;

// The cast gives null when no controller is set and when it is of another class, so both event
// hooks below test the result before use.
HacchuzuXmlWndController* CHacchuzuXmlViewDlgEx::controller() {
    return dynamic_cast<HacchuzuXmlWndController*>(m_pController);
}

// Unpacks the grid's events by argument position and returns TRUE for the events taken here.
// Values the grid reads back, such as cancel flags and the target row of a move, are written into
// args only after the controller has run.
BOOL CHacchuzuXmlViewDlgEx::OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) {
    HacchuzuXmlWndController* c = controller();
    if (id != View::IDC_GRID || c == nullptr) return FALSE;
    switch (event) {
    case rz::grid::kBeforeMouseDown:
        withFlag(args, 4, [&](bool& cancel) {
            c->onGridBeforeMouseDown(shortArg(args, 0), shortArg(args, 1), floatArg(args, 2), floatArg(args, 3),
                                     cancel);
        });
        return TRUE;
    case rz::grid::kDblClick: c->onGridDblClick(); return TRUE;
    case rz::grid::kBeforeMoveRow: {
        // The controller may change the target of the move, so it works on a local copy that is
        // stored into the second argument afterwards. The moved row itself is only read.
        long position = longArg(args, 1);
        c->onGridBeforeMoveRow(longArg(args, 0), position);
        if (args.size() > 1) args[1].set(COleVariant::i4(position));
        return TRUE;
    }
    case rz::grid::kAfterEdit: c->onGridAfterEdit(longArg(args, 0), longArg(args, 1)); return TRUE;
    case rz::grid::kBeforeEdit:
        withFlag(args, 2, [&](bool& cancel) { c->onGridBeforeEdit(longArg(args, 0), longArg(args, 1), cancel); });
        return TRUE;
    case rz::grid::kMouseUp:
        c->onGridMouseUp(shortArg(args, 0), shortArg(args, 1), floatArg(args, 2), floatArg(args, 3));
        return TRUE;
    case rz::grid::kMouseDown:
        c->onGridMouseDown(shortArg(args, 0), shortArg(args, 1), floatArg(args, 2), floatArg(args, 3));
        return TRUE;
    case rz::grid::kAfterRowColChange:
        // The arguments are old row, old column, new row and new column. The handler uses only the
        // last two.
        c->onGridAfterSelChange(longArg(args, 0), longArg(args, 1), longArg(args, 2), longArg(args, 3));
        return TRUE;
    case rz::grid::kComboDropDown: c->onGridComboDropDown(longArg(args, 0), longArg(args, 1)); return TRUE;
    case rz::grid::kComboCloseUp:
        withFlag(args, 2, [&](bool& finish) { c->onGridComboCloseUp(longArg(args, 0), longArg(args, 1), finish); });
        return TRUE;
    case rz::grid::kAfterScroll:
        c->onGridAfterScroll(longArg(args, 0), longArg(args, 1), longArg(args, 2), longArg(args, 3));
        return TRUE;
    // Taken without a test of the new value. The arguments stay as they came, so no edit is
    // refused at this point.
    case rz::grid::kValidateEdit: return TRUE;
    default: return FALSE;
    }
}

// Takes only ids from RegisterSave to RegisterAppOpen, which therefore have to stay one contiguous
// range. Other ids, and other notification codes for these ids, go on to the base class so that
// the usual MFC routing still works.
BOOL CHacchuzuXmlViewDlgEx::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    HacchuzuXmlWndController* c = controller();
    // the tool bar's commands and their update requests reach the controller through the dialog
    if (c != nullptr && nID >= Command::RegisterSave && nID <= Command::RegisterAppOpen) {
        // CN_UPDATE_COMMAND_UI is an unsigned constant while nCode is signed, hence the cast
        // before comparing.
        if (static_cast<UINT>(nCode) == CN_UPDATE_COMMAND_UI)
            return c->OnUpdateCmdUI(static_cast<CCmdUI*>(pExtra)) != 0;
        if (nCode == CN_COMMAND) {
            // a handler query is answered without running the command
            if (pHandlerInfo == nullptr) c->OnCommand(nID, nullptr);
            // MFC puts such a query when an update handler has not set the enabled state, and
            // greys the item if the answer is FALSE. Returning TRUE keeps the tool bar buttons
            // usable.
            return TRUE;
        }
    }
    return DlgController<CHacchuzuXmlViewDlg>::VisitorWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- the controller --------------------------------------------------------------------------

HacchuzuXmlWndController::HacchuzuXmlWndController(unsigned int productID, HacchuzuXmlObserver* observer,
                                                   CHacchuzuXmlViewDlgEx* dialog)
    : DlgController<CHacchuzuXmlViewDlg>(productID, observer, dialog),
      m_pHacchuzuObserver(observer),
      m_pDialog(dialog),
      m_selection(std::make_unique<RegisterRowSelection>()),
      m_thumbnails(std::make_unique<RegisterThumbnails>(dialog)),
      m_cadChecker(std::make_unique<RegisterCadChecker>(productID)),
      m_headingSort(std::make_unique<RegisterHeadingSort>()) {
    m_pGuidanceCommand = tarrow::createGuidanceCommand(productID);
}

// Creates the dialog itself. An observer of another class becomes null through the cast, which is
// why the code tests observer() before calling it.
HacchuzuXmlWndController::HacchuzuXmlWndController(unsigned int productID, Observer* observer)
    : HacchuzuXmlWndController(productID, dynamic_cast<HacchuzuXmlObserver*>(observer), new CHacchuzuXmlViewDlgEx) {}

// Returns a reference into the selection object, so an assignment through it changes the drag
// state itself. The reference is good only as long as this controller lives.
long& HacchuzuXmlWndController::dragAnchorRow() { return m_selection->anchorRow(); }

bool& HacchuzuXmlWndController::dragSelecting() { return m_selection->dragging(); }

const std::map<unsigned int, DrawingThumbnailItem*>& HacchuzuXmlWndController::thumbnailItems() const {
    return m_thumbnails->items();
}

bool HacchuzuXmlWndController::checkerAbove299() const { return m_cadChecker->isAbove299(); }

HacchuzuXmlWndController::~HacchuzuXmlWndController() {
    // the preview box's worker stops and its items go while the dialog is still there
    m_thumbnails.reset();
}

HacchuzuXmlObserver* HacchuzuXmlWndController::observer() { return m_pHacchuzuObserver; }

CHacchuzuXmlViewDlgEx* HacchuzuXmlWndController::getWnd() { return m_pDialog; }

void HacchuzuXmlWndController::releaseWnd() { detachVisitorWnd(); }

Observer* HacchuzuXmlWndController::getObserver() { return m_pObserver; }

// Null without an observer. Methods that need the sort state or the register file cast the result
// to HacchuzuXmlSubject and test it once more.
Subject* HacchuzuXmlWndController::getSubject() { return m_pObserver != nullptr ? m_pObserver->getSubject() : nullptr; }

// Null without a dialog, and callers also allow for a dialog that has no grid to give. Methods
// here fetch it anew instead of keeping the pointer.
CVSFlexGrid* HacchuzuXmlWndController::grid() { return m_pDialog != nullptr ? m_pDialog->getGridInterface() : nullptr; }

// Tests the id range again because it can be called without going through OnCmdMsg(). An id
// outside the range gives 0 and runs nothing, and 1 means that the handler returned true.
int HacchuzuXmlWndController::OnCommand(unsigned int commandID, void*) {
    if (commandID < Command::RegisterSave || commandID > Command::RegisterAppOpen) return 0;
    return onToolBarCommand(commandID) ? 1 : 0;
}

int HacchuzuXmlWndController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID < Command::RegisterSave || cmdUI->m_nID > Command::RegisterAppOpen) return 0;
    return onUpdateToolBarCommand(cmdUI) ? 1 : 0;
}

bool HacchuzuXmlWndController::onToolBarCommand(unsigned int commandID) {
    switch (commandID) {
    case Command::RegisterSave: return saveIntermediateFile();
    case Command::RegisterCut: return onCut();
    case Command::RegisterCopy: return onCopy();
    case Command::RegisterPaste: return onPaste();
    case Command::RegisterMoveUp: return onMoveUp();
    case Command::RegisterMoveDown: return onMoveDown();
    case Command::RegisterRenumber: return onRenumber();
    case Command::RegisterAppOpen: return onAppOpen();
    // An id inside the range that has no case of its own counts as handled.
    default: return true;
    }
}

// Leaves the CCmdUI untouched, so the buttons do not follow the selection or the sort state. The
// handlers have to test those themselves when they run, as moveSelectedRows() does.
bool HacchuzuXmlWndController::onUpdateToolBarCommand(CCmdUI*) { return true; }

// True means that the message is used up, false lets the dialog process it as well. Among the
// cases written out here only a refused Cancel returns true.
bool HacchuzuXmlWndController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE: onSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return false;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header != nullptr && header->idFrom == View::IDC_RESULT_LIST &&
            header->code == static_cast<UINT>(NM_DBLCLK))
            onResultListDblClick();
        return false;
    }
    case WM_COMMAND: {
        // The high word is the notification code, and 0 is a button click. A menu choice also has
        // 0 there but comes without a window handle, so the next test drops it.
        if (HIWORD(wParam) != 0 || m_pDialog == nullptr) return false;
        const HWND from = reinterpret_cast<HWND>(lParam);
        if (from == nullptr) return false;
        struct Route {
            UINT id;
            void (*run)(HacchuzuXmlWndController&);
        };
        using Dlg = CHacchuzuXmlViewDlg;
        // Lambdas without captures convert to plain function pointers, so one static table serves
        // every controller and the instance is passed in at the call. A click is matched by the
        // window handle of the control, not by the id in wParam.
        static const Route routes[] = {
            {Dlg::IDC_STEP_DRAWING_MANAGEMENT, [](HacchuzuXmlWndController& c) { c.onStepDrawingManagement(); }},
            {Dlg::IDC_STEP_CONSTRUCTION_INFO, [](HacchuzuXmlWndController& c) { c.onStepConstructionInfo(); }},
            {Dlg::IDC_STEP_SPECIAL_SPEC, [](HacchuzuXmlWndController& c) { c.onStepSpecialSpec(); }},
            {Dlg::IDC_STEP_CREATE_DOCUMENTS, [](HacchuzuXmlWndController& c) { c.onStepCreateDocuments(); }},
            {Dlg::IDC_SUBSTEP_LIFE_CYCLE, [](HacchuzuXmlWndController& c) { c.onStepLifeCycle(); }},
            {Dlg::IDC_SUBSTEP_REVISION, [](HacchuzuXmlWndController& c) { c.onStepRevision(); }},
            {Dlg::IDC_SUBSTEP_SERIAL_NUMBER, [](HacchuzuXmlWndController& c) { c.onStepSerialNumber(); }},
            {Dlg::IDC_SUBSTEP_FILE_APPEND, [](HacchuzuXmlWndController& c) { c.onStepFileAppend(); }},
            {Dlg::IDC_SUBSTEP_DRAWING_NUMBER_CHECK, [](HacchuzuXmlWndController& c) { c.onStepDrawingNumberCheck(); }},
            {Dlg::IDC_SUBSTEP_XML_CHECK, [](HacchuzuXmlWndController& c) { c.onStepXmlCheck(); }},
            {Dlg::IDC_SELECT_ALL, [](HacchuzuXmlWndController& c) { c.onCheckAll(); }},
            {Dlg::IDC_CLEAR_ALL, [](HacchuzuXmlWndController& c) { c.onUncheckAll(); }},
            {Dlg::IDC_FILE_ADD, [](HacchuzuXmlWndController& c) { c.onFileAppend(); }},
            {Dlg::IDC_FILE_REMOVE, [](HacchuzuXmlWndController& c) { c.onFileRemove(); }},
            {Dlg::IDC_REVISION_ADD, [](HacchuzuXmlWndController& c) { c.onAddRevisionDrawing(); }},
            {Dlg::IDC_CAD_CHECK, [](HacchuzuXmlWndController& c) { c.onCadStandardCheck(); }},
            {Dlg::IDC_CHECK_OUTPUT, [](HacchuzuXmlWndController& c) { c.onOutputCheckResult(); }},
            {Dlg::IDC_CHECK_ITEMS, [](HacchuzuXmlWndController& c) { c.onCheckItemSetting(); }},
            {Dlg::IDC_BACK, [](HacchuzuXmlWndController& c) { c.onBack(); }},
            {Dlg::IDC_NEXT, [](HacchuzuXmlWndController& c) { c.onNext(); }},
            {Dlg::IDC_PREVIEW, [](HacchuzuXmlWndController& c) { c.onPreviewCheck(); }},
        };
        for (const Route& route : routes) {
            CWnd* control = m_pDialog->GetDlgItem(route.id);
            if (control != nullptr && control->GetSafeHwnd() == from) {
                // The handler's result is dropped. Whether the page closes depends on the handler
                // having called leaveWith(), not on the value returned here.
                route.run(*this);
                return false;
            }
        }
        CWnd* cancel = m_pDialog->GetDlgItem(IDCANCEL);
        // a refused Cancel is consumed so that the dialog stays
        if (cancel != nullptr && cancel->GetSafeHwnd() == from) return !onCancel();
        return false;
    }
    case CDrawThumnailWnd::kConvertStarted:
        m_thumbnails->conversionStarted();
        // Back, Next and Cancel are disabled while pictures are converted. The step buttons and
        // the Return key do not depend on these buttons, so checkBeforeLeave() tests for a running
        // conversion as well.
        enableNavigation(false);
        return false;
    case CDrawThumnailWnd::kConvertEnded:
        m_thumbnails->conversionEnded();
        enableNavigation(true);
        setThumbnailBusy(false);
        return false;
    default: return DlgController<CHacchuzuXmlViewDlg>::WindowProc(message, wParam, lParam);
    }
}

// Covers only the three buttons that close the page. A button missing from the dialog is passed
// over.
void HacchuzuXmlWndController::enableNavigation(bool enable) {
    if (m_pDialog == nullptr) return;
    const UINT buttons[] = {View::IDC_BACK, View::IDC_NEXT, IDCANCEL};
    for (UINT id : buttons) {
        if (CWnd* button = m_pDialog->GetDlgItem(id)) button->EnableWindow(enable ? TRUE : FALSE);
    }
}

void HacchuzuXmlWndController::setThumbnailBusy(bool busy) { m_thumbnails->setBusy(busy); }

bool HacchuzuXmlWndController::isThumbnailThreadRunning() const { return m_thumbnails->isConverting(); }

// text changes only if the control is listed in kGuided and a guidance text is found for it on
// this page. The result is true in either case, so it does not tell whether a text was found.
bool HacchuzuXmlWndController::showGuidance(UINT controlID, std::string& text) {
    for (UINT guided : kGuided) {
        if (guided != controlID) continue;
        std::string found;
        if (tarrow::pageGuidance(controlID, CHacchuzuXmlViewDlg::IDD, found)) text = found;
    }
    return true;
}

// Sees a key before the dialog does, and true means that the key is used up. The order matters:
// editKeyOnGrid() looks first, then come the Ctrl shortcuts, then Escape and Return for an open
// cell editor, and last the keys that act on the whole page.
bool HacchuzuXmlWndController::PreTranslateMessage(MSG* pMsg) {
    if (pMsg == nullptr || m_pDialog == nullptr) return false;
    if (editKeyOnGrid(*pMsg)) return true;
    if (pMsg->message != WM_KEYDOWN) return false;
    const WPARAM key = pMsg->wParam;
    if (::GetKeyState(VK_CONTROL) < 0) {  // the high bit: down
        switch (key) {
        case 'C':
        case 'c': onCopy(); break;
        case 'S':
        case 's': saveIntermediateFile(); break;
        case 'V':
        case 'v': onPaste(); break;
        case 'X':
        case 'x': onCut(); break;
        default: break;
        }
        // The shortcut has run, but the key still goes on to the control that has the focus.
        return false;
    }
    CVSFlexGrid* flex = grid();
    const HWND focus = ::GetFocus();
    const bool onGrid = flex != nullptr && focus != nullptr && focus == flex->GetSafeHwnd();
    // a cell being edited takes Escape (its value comes back) and Return (stored, then the next
    // row, as Return on the grid moves); an open list keeps both for itself
    const HWND editor = flex != nullptr ? flex->GetEditWindow() : nullptr;
    // The focus can sit on a child of the editor, as with the edit field inside a combo box, so
    // testing the editor's own handle would not be enough.
    const bool inEditor = editor != nullptr && focus != nullptr && (focus == editor || ::IsChild(editor, focus));
    if (inEditor && (key == VK_ESCAPE || key == VK_RETURN)) {
        // Asked before the key is forwarded, because Return closes an open list and the state
        // would then be lost. With the list open, Return only picks the entry and the cursor stays
        // on its row.
        const bool listOpen = ::SendMessage(editor, CB_GETDROPPEDSTATE, 0, 0) != 0;
        ::SendMessage(focus, WM_KEYDOWN, key, pMsg->lParam);
        // The cursor moves on only when the editor is really gone. An editor that is still there
        // after Return means that the edit has not ended.
        if (key == VK_RETURN && !listOpen && flex->GetEditWindow() == nullptr) {
            const long row = flex->GetRow(), col = flex->GetCol();
            // In a grid of 5 rows, an edit in row 3 moves on to row 4, while an edit in row 4
            // stays there because it is the last.
            if (row < flex->GetRows() - 1) {
                flex->SetRow(row + 1);
                flex->ShowCell(row + 1, col);
            }
        }
        return true;
    }
    // A dialog turns Escape into Cancel. Using the key up here keeps a stray Escape from asking to
    // quit the page.
    if (key == VK_ESCAPE) return true;
    if (key == VK_DELETE) {
        if (!onGrid) return false;
        const long row = flex->GetRow(), col = flex->GetCol(), rowSel = flex->GetRowSel(), colSel = flex->GetColSel();
        // Both corners of the selection must lie below the heading row and to the right of column
        // 1. A block from row 1, column 2 to row 3, column 4 is cleared, while one that starts in
        // column 1 is left alone. The key is used up either way.
        if (row > 0 && rowSel > 0 && col > 1 && colSel > 1) clearCells(row, rowSel, col, colSel);
        return true;
    }
    if (key == VK_RETURN) {
        CWnd* preview = m_pDialog->GetDlgItem(View::IDC_PREVIEW);
        if (preview != nullptr && focus == preview->GetSafeHwnd()) {
            // Calls the step directly without going through the Next button, so a disabled button
            // does not hold it back. checkBeforeLeave() inside onNext() does.
            onNext();
            return true;
        }
        if (!onGrid) return false;
        long row = flex->GetRow();
        const long col = flex->GetCol();
        // On the last row the cursor stays where it is, but the cell is still scrolled into view
        // below.
        if (row != flex->GetRows() - 1) ++row;
        flex->SetRow(row);
        flex->ShowCell(row, col);
        return true;
    }
    return false;
}

// ---- step navigation -------------------------------------------------------------------------

void HacchuzuXmlWndController::leaveWith(int result) {
    // The result is stored before the dialog ends, so that code reacting to the end already finds
    // it.
    m_pDialog->setStepResult(result);
    m_pDialog->EndDialog(result);
}

bool HacchuzuXmlWndController::onBack() {
    if (m_pDialog == nullptr || !checkBeforeLeave()) return false;
    leaveWith(CHacchuzuXmlViewDlg::kBack);
    return true;
}

bool HacchuzuXmlWndController::onNext() {
    if (m_pDialog == nullptr || !checkBeforeLeave()) return false;
    leaveWith(CHacchuzuXmlViewDlg::kNext);
    // From now on the special specification step counts as reached and jumpTo() will open it. Back
    // marks nothing.
    if (CMediaReadSheet* sheet = m_pDialog->getSheet()) sheet->insertReached(kSheetSpecial);
    return true;
}

// The question comes before anything else, so a No leaves sheet, page and data as they were.
// WindowProc() uses the result to decide whether the dialog may go on with its own Cancel.
bool HacchuzuXmlWndController::onCancel() {
    if (AfxMessageBox(kQuit, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    if (m_pDialog != nullptr) {
        if (CMediaReadSheet* sheet = m_pDialog->getSheet()) {
            // The sheet object may exist without a window, and ending the dialog makes sense only
            // for a live one.
            if (::IsWindow(sheet->GetSafeHwnd())) sheet->EndDialog(IDCANCEL);
        }
        leaveWith(CHacchuzuXmlViewDlg::kCancelled);
    }
    // The bag is handed over with the call and not touched again here. The data are closed last,
    // after the sheet and this page have been told to end.
    executeCommand(Command::DmClose, new CommandParameter(COMMAND_TYPE{m_productID, Command::DmClose, 0}));
    return true;
}

// Does not run checkBeforeLeave(), because the register is discarded and its names and ticks no
// longer matter. The user's Yes is the only condition.
bool HacchuzuXmlWndController::onStepDrawingManagement() {
    if (AfxMessageBox(kBackToFolder, MB_YESNO | MB_ICONWARNING) != IDYES) return false;
    executeCommand(Command::DmClose, new CommandParameter(COMMAND_TYPE{m_productID, Command::DmClose, 0}));
    CMediaReadSheet* sheet = m_pDialog != nullptr ? m_pDialog->getSheet() : nullptr;
    if (sheet != nullptr) sheet->resetSteps();
    // The steps have been reset just before, so the page closes only if the folder page still
    // counts as reached after that. Without a sheet there is nothing to ask and the page closes at
    // once.
    if (m_pDialog != nullptr && (sheet == nullptr || sheet->isReached(kSheetFolder)))
        leaveWith(CHacchuzuXmlViewDlg::kDrawingManagement);
    return true;
}

// A page that has not been reached yields true, since there is nothing to do and nothing went
// wrong. False means only that checkBeforeLeave() refused.
bool HacchuzuXmlWndController::jumpTo(unsigned int sheetIndex, int result) {
    CMediaReadSheet* sheet = m_pDialog != nullptr ? m_pDialog->getSheet() : nullptr;
    if (sheet == nullptr || !sheet->isReached(sheetIndex)) return true;
    if (!checkBeforeLeave()) return false;
    leaveWith(result);
    return true;
}

bool HacchuzuXmlWndController::onStepConstructionInfo() {
    return jumpTo(kSheetConstruction, CHacchuzuXmlViewDlg::kConstructionInfo);
}
bool HacchuzuXmlWndController::onStepSpecialSpec() { return jumpTo(kSheetSpecial, CHacchuzuXmlViewDlg::kSpecialSpec); }
bool HacchuzuXmlWndController::onStepCreateDocuments() {
    return jumpTo(kSheetCreate, CHacchuzuXmlViewDlg::kCreateDocuments);
}

// True needs a count above zero from the observer, which checkBeforeLeave() reads as at least one
// file ticked. Most other callers ignore the result and call this just to store the ticks before
// rows change or move.
bool HacchuzuXmlWndController::saveCheckList() { return observer() != nullptr && observer()->saveCheckList() > 0; }

// Reads the name from the drawing's XML data and not from a cell, so the column layout does not
// matter. A row without a drawing gives an empty string, which findInvalidFileName() treats as a
// bad name.
std::string HacchuzuXmlWndController::fileNameOfRow(long row) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return std::string();
    const auto id = static_cast<unsigned int>(flex->GetRowData(row).deref().asLong());
    IRoroz* drawing = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(id);
    return drawing != nullptr ? DmCommonFunction::getXMLSpecialData(drawing, SchemaDefsType::SPECIAL_FILE_NAME)
                              : std::string();
}

// Gives the first row with a bad name, or -1 if there is none. Rows are examined whether they are
// ticked or not.
int HacchuzuXmlWndController::findInvalidFileName() {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return -1;
    for (long row = 1; row < flex->GetRows(); ++row) {
        const std::string name = fileNameOfRow(row);
        // A name of 12 bytes passes in both modes and one of 11 in neither. A name of 14 bytes
        // passes only when m_drawingNameNewType is set.
        const bool wrong =
            name.empty() || (m_drawingNameNewType ? name.size() < kNameLength : name.size() != kNameLength);
        if (wrong) return static_cast<int>(row);
    }
    return -1;
}

int HacchuzuXmlWndController::findDuplicateFileName() {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return -1;
    // the documents land on Windows media, where names differing in case collide
    std::set<std::string> seen;
    for (long row = 1; row < flex->GetRows(); ++row) {
        // insert() reports false for a name that is already in the set, so the later row of a pair
        // is returned: abc in row 2 and ABC in row 5 give 5. Empty names would collide too, but
        // checkBeforeLeave() has turned those away before it gets here.
        if (!seen.insert(rz::mbUpper(fileNameOfRow(row))).second) return static_cast<int>(row);
    }
    return -1;
}

void HacchuzuXmlWndController::selectFileNameCell(long row) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return;
    long column = observer() != nullptr ? observer()->fileNameColumn() : -1;
    // Used when there is no observer or it does not know the column. The file name then stands in
    // column 10 or 9, depending on the naming mode.
    if (column < 0) column = m_drawingNameNewType ? 10 : 9;
    if (column >= flex->GetCols()) return;
    flex->Select(row, column, row, column);
    flex->ShowCell(row, column);
}

// Stops at the first test that fails. A running thumbnail conversion refuses without a message,
// and a missing XML check only asks. No ticked file, a bad name or a repeated name refuses with a
// message, and for the two name tests the cursor is put on the row concerned.
bool HacchuzuXmlWndController::checkBeforeLeave() {
    if (m_thumbnails->isConverting()) return false;
    DmWorkAreaManager& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    if (!work.IsXmlChecked() && AfxMessageBox(kXmlStale, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    if (!saveCheckList()) {
        AfxMessageBox(kNoneTicked, MB_OK | MB_ICONWARNING);
        return false;
    }
    const int invalid = findInvalidFileName();
    if (invalid >= 0) {
        AfxMessageBox(kBadName, MB_OK | MB_ICONWARNING);
        selectFileNameCell(invalid);
        return false;
    }
    const int duplicate = findDuplicateFileName();
    if (duplicate >= 0) {
        AfxMessageBox(kDuplicateName, MB_OK | MB_ICONWARNING);
        selectFileNameCell(duplicate);
        return false;
    }
    saveCheckList();
    return true;
}

// ---- the grid's mouse, row moves and drop-down lists ----------------------------------------

void HacchuzuXmlWndController::onGridMouseDown(short, short, float, float) { m_selection->press(grid()); }

void HacchuzuXmlWndController::onGridMouseUp(short button, short shift, float, float) {
    m_selection->release(grid(), button, shift);
}

// Counts the rows selected in the grid, not the ticks in column 0. It tells the user itself when
// there are none, so callers just return on 0 without a second message.
int HacchuzuXmlWndController::countSelectedRows() {
    CVSFlexGrid* flex = grid();
    int count = 0;
    if (flex != nullptr && flex->GetRows() >= 2) {
        for (long row = 1; row < flex->GetRows(); ++row)
            if (flex->GetIsSelected(row)) ++count;
    }
    if (count == 0) AfxMessageBox(kNoTarget, MB_OK);
    return count;
}

void HacchuzuXmlWndController::onGridBeforeMoveRow(long row, long& position) {
    RegisterRowSelection::moveAsBlock(grid(), row, position);
}

void HacchuzuXmlWndController::onGridComboDropDown(long row, long col) {
    CVSFlexGrid* flex = grid();
    // Set before anything can return early. onGridComboCloseUp() takes it back when the list is
    // closed with Escape.
    m_dropDownOpened = true;
    if (flex == nullptr) return;
    // cells show stored values, so the entry's value is what matches
    const std::string text(flex->GetTextMatrix(row, col));
    for (long i = 0; i < flex->GetComboCount(); ++i) {
        if (std::string(flex->GetComboData(i)) == text) {
            // Without a matching entry the list keeps the index it opened with.
            flex->SetComboIndex(i);
            return;
        }
    }
}

// finish is read but never changed here. The flag is cleared only if finish is set while Escape is
// down, and any other way of closing the list leaves it set.
void HacchuzuXmlWndController::onGridComboCloseUp(long, long, bool& finish) {
    if (finish && ::GetKeyState(VK_ESCAPE) < 0) m_dropDownOpened = false;  // Esc down
}

// ---- the current cell's editor --------------------------------------------------------------

IRoroz* HacchuzuXmlWndController::drawingOfRow(long row) {
    CVSFlexGrid* flex = grid();
    // The heading row, a negative row and a row past the end all give null, so a caller may pass a
    // grid position as it stands and test only the result.
    if (flex == nullptr || row < 1 || row >= flex->GetRows()) return nullptr;
    const auto id = static_cast<unsigned int>(flex->GetRowData(row).deref().asLong());
    return brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(id);
}

// With cursor and mouse both on row 3, column 5 the answer is true. After an arrow key moves the
// cursor to row 4 while the mouse still rests on row 3 it is false, and onGridAfterSelChange()
// then does nothing.
bool HacchuzuXmlWndController::takesCellChange(long r, long c) {
    CVSFlexGrid* flex = grid();
    // only a cell the user put the cursor on with the mouse gets its editor
    return flex != nullptr && flex->GetRow() == r && flex->GetCol() == c && flex->GetMouseRow() == r &&
           flex->GetMouseCol() == c;
}

void HacchuzuXmlWndController::onGridAfterSelChange(long, long, long r, long c) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return;
    if (!takesCellChange(r, c)) return;
    const auto id = static_cast<unsigned int>(flex->GetRowData(r).deref().asLong());
    // An id of 0 means that the row has no object behind it, so there is nothing to edit or to
    // show.
    if (id == 0 || r == 0) return;
    prepareCellEditor(r, c);
    IRoroz* drawing = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(id);
    // prepareCellEditor() runs a command, so the cursor's row is compared again. Otherwise the
    // names of this row could appear while the cursor is already on another one.
    if (drawing != nullptr && flex->GetRow() == r && observer() != nullptr)
        observer()->showFileNames(std::string(flex->GetTextMatrix(r, 1)),
                                  DmCommonFunction::getXMLSpecialData(drawing, SchemaDefsType::SPECIAL_FILE_NAME));
    showDrawingThumbnail(drawing);
}

// The column data choose the way of editing: 0 is free typing, 2 is read-only, and 1 and 3 offer a
// drop-down list. Any other value leaves the editable state as it was.
void HacchuzuXmlWndController::prepareCellEditor(long r, long c) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr || r <= 0 || r >= flex->GetRows()) return;
    const auto id = static_cast<unsigned int>(flex->GetRowData(r).deref().asLong());
    if (id == 0) return;
    // The list belongs to the whole grid and not to a cell, so the one from the previous cell has
    // to go before a plain text cell is set up.
    flex->SetComboList("");
    switch (flex->GetColData(c).deref().asLong()) {
    case 0: flex->SetEditable(1); break;
    case 2: flex->SetEditable(0); break;
    case 1:
    case 3: setupCellDropDown(id, c); break;
    default: break;
    }
    applyCellInputMode();
}

// Looks up the input rule for the element named in the column's heading. Without a rule the cell
// becomes read-only, and with a rule and a proper list it gets the drop-down. The result does not
// tell whether the cell can be edited.
bool HacchuzuXmlWndController::setupCellDropDown(unsigned int objectID, long col) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return false;
    const std::string name(flex->GetTextMatrix(0, col));
    IRoroz* drawing = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(objectID);
    const std::string kind = DmCommonFunction::getXMLSpecialElement(drawing, SchemaDefsType::SPECIAL_DRAWING_KIND);
    const std::string kindNote =
        DmCommonFunction::getXMLSpecialElement(drawing, SchemaDefsType::SPECIAL_DRAWING_KIND_NOTE);
    unsigned int form = 2;
    std::vector<std::string> values, texts;
    if (!inputRule(m_productID, drawing, name, form, &values, &texts)) {
        flex->SetEditable(0);
        return true;
    }
    if (values.empty() || values.size() != texts.size()) {
        // kind and kindNote are element names, not values, which is why they are compared with the
        // heading. Without a usable list, only those two elements or a rule of form 3 may be typed
        // in.
        const bool typed = form == 3 || name == kind || name == kindNote;
        flex->SetEditable(typed ? 1 : 0);
        return false;
    }
    // A leading bar makes the grid's combo accept typed text as well. Values 1 and 2 with texts A
    // and B give "|#1;A|#2;B|" for column data 3, and the same without the first bar for column
    // data 1.
    std::string list = flex->GetColData(col).deref().asLong() == 3 ? "|" : "";
    for (size_t i = 0; i < values.size(); ++i) list += "#" + values[i] + ";" + texts[i] + "|";
    flex->SetEditable(1);
    flex->SetComboList(list.c_str());
    return true;
}

// The heading text is what identifies the element to the InputMode command, so nothing happens on
// the heading row or in a column without a heading.
void HacchuzuXmlWndController::applyCellInputMode() {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr || flex->GetRow() == 0) return;
    const std::string name(flex->GetTextMatrix(0, flex->GetCol()));
    if (name.empty()) return;
    auto* bag = new CommandParameter(COMMAND_TYPE{m_productID, Command::InputMode, 0});
    bag->setParameter("GeneralStr", new TParameter<std::string>(name));
    bag->setParameter("CWnd", new TParameter<CWnd*>(m_pDialog));
    bag->setParameter("IRoroz", new TParameter<IRoroz*>(drawingOfRow(flex->GetRow())));
    executeCommand(Command::InputMode, bag);
}

// A missing grid and a missing rule both give 2, so a caller cannot tell them from a rule whose
// form is 2.
int HacchuzuXmlWndController::getInputRuleForm(long row, long col) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return 2;
    unsigned int form = 2;
    if (!inputRule(m_productID, drawingOfRow(row), std::string(flex->GetTextMatrix(0, col)), form)) return 2;
    return static_cast<int>(form);
}

// ---- rows that became visible ----------------------------------------------------------------

void HacchuzuXmlWndController::onGridAfterScroll(long oldTop, long, long newTop, long) {
    // The direction is 1 when the view moved down and 0 otherwise: an old top row of 5 and a new
    // one of 8 give 1, while 8 and then 5 give 0.
    updateVisibleRows(newTop, oldTop < newTop ? 1u : 0u);
}

// A taller window can uncover rows without any scrolling, so the update runs here too, for the
// present top row and with the downward direction.
void HacchuzuXmlWndController::onSize(UINT, int, int) {
    if (CVSFlexGrid* flex = grid()) updateVisibleRows(flex->GetTopRow(), 1u);
}

bool HacchuzuXmlWndController::updateVisibleRows(long top, unsigned int direction) {
    Subject* held = getSubject();
    CVSFlexGrid* flex = grid();
    if (held == nullptr || flex == nullptr) return false;
    if (flex->GetRows() <= 1) return true;
    IRoroz* drawing = drawingOfRow(top);
    // When top is the grid's present top row, the two cancel out and the bottom row less one is
    // left: a bottom row of 29 gives 28. That is the row's position counted from 0 below the
    // heading.
    const long shown = flex->GetBottomRow() + top - flex->GetTopRow() - 1;
    // The bag lives on the stack and ends with this call, so the subject may use it only during
    // update().
    CommandParameter bag(COMMAND_TYPE{m_productID, Command::ViewScroll, 0});
    bag.setParameter("IRoroz", new TParameter<IRoroz*>(drawing));
    bag.setParameter("ViewScroll", new TParameter<long>(shown));
    bag.setParameter("ViewScrollDirection", new TParameter<unsigned int>(direction));
    held->update(&bag);
    return true;
}

// ---- sorting by a heading ---------------------------------------------------------------------

void HacchuzuXmlWndController::onGridBeforeMouseDown(short, short, float, float, bool&) {
    CVSFlexGrid* flex = grid();
    auto* held = dynamic_cast<HacchuzuXmlSubject*>(getSubject());
    // Only a press on the heading row of a grid that has data rows starts a sort. The cancel flag
    // is never set, so the grid goes on with its own handling of the mouse in every case.
    if (flex == nullptr || held == nullptr || flex->GetRows() <= 1 || flex->GetMouseRow() != 0) return;
    const long column = flex->GetMouseCol();
    if (column < 0 || column >= flex->GetCols()) return;
    // Scroll position and end of the selection are noted now, because the sort may move both, and
    // they are put back at the end.
    const long top = flex->GetTopRow(), left = flex->GetLeftCol();
    const long endRow = flex->GetRowSel(), endCol = flex->GetColSel();
    const std::string element(flex->GetTextMatrix(0, column));
    if (AfxMessageBox(formatString(kSortQuestion, element.c_str()).c_str(), MB_YESNO) != IDYES) return;
    // The ticks are stored before the rows change places.
    saveCheckList();
    int state = held->getSortDirection();
    // Each confirmed sort goes one state further, 0 to 1 to 2 and back to 0, since (2 + 1) % 3 is
    // 0. A state outside this range is kept. State 0 is the one in which moveSelectedRows() allows
    // rows to be moved.
    if (state == 0 || state == 1 || state == 2) state = (state + 1) % 3;
    // The DmSort bag carries only the element name, so the subject must know the new direction
    // before update() is called.
    held->setSortDirection(state);
    {
        CommandParameter bag(COMMAND_TYPE{m_productID, Command::DmSort, 0});
        bag.setParameter("ElementName", new TParameter<std::string>(element));
        held->update(&bag);
    }
    if (!m_headingSort->showPictures(*flex, column, state)) return;
    // What comes back is the position, not the drawing: the cursor returns to the same row number,
    // where another drawing may now stand. Each value is tested against the present size of the
    // grid.
    if (endRow >= 0 && endRow < flex->GetRows()) flex->SetRow(endRow);
    if (endCol >= 0 && endCol < flex->GetCols()) flex->SetCol(endCol);
    if (top >= 0 && top < flex->GetRows()) flex->SetTopRow(top);
    if (left >= 0 && left < flex->GetCols()) flex->SetLeftCol(left);
}

// ---- one value for every drawing and the XML check ------------------------------------------

bool HacchuzuXmlWndController::setElementOnAllDrawings(const std::string& name, const std::string& value) {
    brume::activeManager<TarrowCommandUtils>(MANAGER_COMMAND_FACTORY);
    brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    // One XmlUpdate command per drawing is gathered in this macro, and the whole set is run in one
    // go after the loop.
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(Command::XmlUpdate, true));
    CVSFlexGrid* flex = grid();
    if (macro == nullptr || flex == nullptr) return true;
    for (long row = 1; row < flex->GetRows(); ++row) {
        IRoroz* file = tarrow::realFileOf(drawingOfRow(row));
        // Cancelled drawings keep the value they have, and a row that leads to no real file is
        // skipped.
        if (file == nullptr || file->hasRole(ROLE_DM_CANCELDRAWINGFILE)) continue;
        auto* bag = new CommandParameter(macro->getType());
        bag->setParameter("IRoroz", new TParameter<IRoroz*>(file));
        bag->setParameter("ElementName", new TParameter<std::string>(name));
        bag->setParameter("ElementData", new TParameter<std::string>(value));
        appendCommandWithParameter(*macro, Command::XmlUpdate, bag);
    }
    runInProcessCommand(macro.get());
    // Also true when there was no macro or no grid, so the result does not say that any drawing
    // was changed.
    return true;
}

// To be called after a change to the XML data or the set of files. Until onStepXmlCheck() has run
// through again, checkBeforeLeave() asks before the page may be left.
void HacchuzuXmlWndController::resetXmlCheck() {
    if (m_pDialog != nullptr) m_pDialog->resetFinalStep();
    brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA).unXmlCheck();
}

// Gets one value from the HacchuzuReplace command and writes it into the named element of the
// drawings. The step is marked as done first, even if no value is chosen afterwards.
bool HacchuzuXmlWndController::setValueForAll(int step, unsigned int special, const std::string& name) {
    if (m_pDialog == nullptr) return false;
    m_pDialog->setStepDone(step);
    std::string value;
    {
        auto* bag = new CommandParameter(COMMAND_TYPE{m_productID, Command::HacchuzuReplace, 0});
        bag->setParameter("GeneralUint", new TParameter<unsigned int>(special));
        std::unique_ptr<ICommand> command(createCommandWithParameter(Command::HacchuzuReplace, bag));
        if (command == nullptr) {
            // Without a command nothing has taken over the bag, so it is deleted here. Once a
            // command exists the bag is left to it.
            delete bag;
        } else if (runInProcessCommand(command.get())) {
            // The answer comes back in the same bag, so it has to be read while the command is
            // still alive. It is copied into value before the block ends.
            const std::vector<std::string> chosen = stringParameters(bag, "GeneralStr");
            if (!chosen.empty()) value = chosen.front();
        }
    }
    // No value chosen means no change. Returning before resetXmlCheck() keeps an earlier XML check
    // in force.
    if (value.empty()) return false;
    resetXmlCheck();
    return setElementOnAllDrawings(name, value);
}

// This step and the next two differ only in step number, special item and element. The Japanese
// text is the name of the XML element to be written, so it cannot be reworded like a label.
bool HacchuzuXmlWndController::onStepLifeCycle() { return setValueForAll(1, SchemaDefsType::SPECIAL_LIFE_CYCLE, "ライフサイクル"); }
bool HacchuzuXmlWndController::onStepRevision() { return setValueForAll(2, SchemaDefsType::SPECIAL_REVISION, "改訂履歴"); }
bool HacchuzuXmlWndController::onStepSerialNumber() { return setValueForAll(3, SchemaDefsType::SPECIAL_SERIAL_NUMBER, "整理番号"); }

// The step is marked as done as soon as it is chosen, whether or not a file is added in the end.
bool HacchuzuXmlWndController::onStepFileAppend() {
    if (m_pDialog == nullptr) return false;
    m_pDialog->setStepDone(4);
    onFileAppend();
    return true;
}

// Compares nothing itself. The message asks the user to hold the number in each title block
// against the one in the drawing information.
bool HacchuzuXmlWndController::onStepDrawingNumberCheck() {
    if (m_pDialog == nullptr) return false;
    m_pDialog->setStepDone(5);
    m_pDialog->MessageBox(kNumberReminder, kReminderCaption, MB_OK | MB_ICONINFORMATION);
    return true;
}

// The work area is marked as checked only after checkRows() and showCheckResults() have both ended
// without an exception. It means that the check has run, not that it found nothing. A No to the
// question returns true and leaves the state as it was.
bool HacchuzuXmlWndController::onStepXmlCheck() {
    DmWorkAreaManager& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    if (m_pDialog == nullptr || dynamic_cast<HacchuzuXmlSubject*>(getSubject()) == nullptr) return false;
    if (AfxMessageBox(kCheckQuestion, MB_YESNO | MB_ICONWARNING) != IDYES) return true;
    m_pDialog->setStepDone(6);
    try {
        // Every row, not just the selected ones, and the data check instead of the
        // drafting-standard check.
        checkRows(false, false);
        showCheckResults();
    } catch (...) {
        // an unchecked register must not pass for a checked one
        CommonFunction::errorLogging(kCheckFailed);
        AfxMessageBox(kCheckFailed, MB_OK | MB_ICONWARNING);
        return false;
    }
    work.doXmlCheck();
    return true;
}

// ---- drawing files added, removed and opened ------------------------------------------------

IRoroz* HacchuzuXmlWndController::registerFolder() {
    // The folder is the parent of the register file's own tree node, so new drawings are
    // registered beside that file. A break anywhere in the chain gives null, which onFileAppend()
    // reports as a missing folder.
    auto* held = dynamic_cast<HacchuzuXmlSubject*>(getSubject());
    IRoroz* file = held != nullptr ? held->getRegisterObject() : nullptr;
    TreeNode* node = file != nullptr ? file->getTreeMainRef() : nullptr;
    TreeNode* parent = node != nullptr ? node->getParentNode() : nullptr;
    return parent != nullptr ? parent->getReference() : nullptr;
}

// Builds the filter in the form CFileDialog expects, with label and pattern separated by bars and
// a double bar at the end. Without a folder, a rule or a list of extensions only the entry for all
// files remains, so the dialog can still be used.
void HacchuzuXmlWndController::getDrawingFileFilter(std::string& filter) {
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    std::list<MasterItem> extensions;
    try {
        IRoroz* folder = registerFolder();
        auto* rule = folder != nullptr
                         ? dynamic_cast<AbstractIRule*>(rules.getDmIRuleByRorozID(folder->getType().rorozID))
                         : nullptr;
        IMaster* master = rule != nullptr ? rule->getMaster(MASTER_EXT) : nullptr;
        if (master != nullptr) {
            ExtMasterOperator reader(master, false);
            if (reader.initData()) reader.getExtList(kDrawingKind, extensions);
        }
    } catch (const std::exception&) {
        // A list that was only partly read is dropped, so the filter never offers half of the
        // extensions.
        extensions.clear();
    }
    filter.clear();
    std::string label = "図面ファイル(", pattern;
    bool any = false;
    // Each extension adds a separator that is replaced after the loop. P21 and SFC give the label
    // 図面ファイル(*.P21,*.SFC) and the pattern *.P21;*.SFC, each followed by a bar.
    for (const MasterItem& item : extensions) {
        const std::string extension = item.toString();
        if (extension.empty()) continue;
        label += "*." + extension + ",";
        pattern += "*." + extension + ";";
        any = true;
    }
    if (any) {
        label.back() = ')';
        label += "|";
        pattern.back() = '|';
        filter = label + pattern;
    }
    filter += "すべてのファイル(*.*)|*.*||";
}

// Chooses the files, registers them one by one and then reports. A refused file does not stop the
// others, as the refused names are collected for one message at the end.
bool HacchuzuXmlWndController::onFileAppend() {
    brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    if (dynamic_cast<HacchuzuXmlSubject*>(getSubject()) == nullptr) return false;
    std::string filter;
    getDrawingFileFilter(filter);
    std::vector<std::string> paths;
    {
        CFileDialog dialog(TRUE, "", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ALLOWMULTISELECT, filter.c_str(),
                           m_pDialog);
        // The dialog writes the chosen names into this buffer and the loop below reads them from
        // it, so it must outlive both. The names are copied into paths before the block ends.
        std::vector<char> names(kChosenNamesSize, '\0');
        dialog.m_ofn.lpstrFile = names.data();
        dialog.m_ofn.nMaxFile = static_cast<DWORD>(names.size());
        // Closing the dialog without a choice counts as success, and nothing has been changed up
        // to this point.
        if (dialog.DoModal() != IDOK) return true;
        for (POSITION pos = dialog.GetStartPosition(); pos != nullptr;)
            paths.push_back(std::string(dialog.GetNextPathName(pos)));
    }
    saveCheckList();
    IRoroz* folder = registerFolder();
    std::string refused;
    for (const std::string& path : paths) {
        WIN32_FIND_DATAA found{};
        HANDLE search = ::FindFirstFileA(path.c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) {
            CommonFunction::generalLogging(formatString(kChosenMissing, path.c_str()), PRIORITY_WARNING, nullptr);
            continue;
        }
        ::FindClose(search);
        // Without a folder no registration is tried, and each file goes straight to the refused
        // ones.
        if (folder == nullptr || !registerDrawingFile(folder, path)) refused += rz::diskSpelling(path) + "\n";
    }
    // The check is withdrawn even if every file was refused.
    resetXmlCheck();
    if (!refused.empty()) {
        // Takes off the last line break, so that "a\nb\n" becomes "a\nb" and the blank line in the
        // message is not doubled.
        refused.pop_back();
        tellNotAdded(folder, refused);
    }
    return true;
}

// One reason serves for all names: either there is no folder to register in, or there is one and
// it did not take them. The same text goes to the log and to the user.
void HacchuzuXmlWndController::tellNotAdded(IRoroz* folder, const std::string& names) {
    // a chosen file that did not become a row is never passed over in silence
    const std::string reason =
        folder == nullptr ? std::string(kNoRegisterFolder) : formatString(kRegisterRefused, folder->getName().c_str());
    const std::string text = formatString(kNotAdded, names.c_str(), reason.c_str());
    CommonFunction::generalLogging(text, PRIORITY_WARNING, nullptr);
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONWARNING);
}

// Registers one file with the FileRegister command and then enters it in the work area. False
// covers a missing command, a failed run and a run that left no new object id, and in these cases
// no work area entry is made.
bool HacchuzuXmlWndController::registerDrawingFile(IRoroz* folder, const std::string& path) {
    DmWorkAreaManager& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    auto* bag = new CommandParameter(COMMAND_TYPE{m_productID, Command::FileRegister, 0});
    bag->setParameter("IRoroz", new TParameter<IRoroz*>(folder));
    bag->setParameter("Path", new TParameter<std::string>(path));
    std::unique_ptr<ICommand> command(createCommandWithParameter(Command::FileRegister, bag));
    if (command == nullptr) {
        delete bag;
        return false;
    }
    if (!runInProcessCommand(command.get()) || !bag->isExistParameter("RorozObjectID")) return false;
    // The command puts the id of the new object into the bag it was given, so the bag must be read
    // before command goes out of scope.
    const unsigned int id = getTParameter<unsigned int>(bag, "RorozObjectID")->getValue();
    work.appendObject(new WorkAreaManager::WorkAreaObject{rz::upperPath(path), "", id, 3, 1, 0, ""});
    return true;
}

bool HacchuzuXmlWndController::onFileRemove() {
    if (countSelectedRows() == 0) return true;
    if (AfxMessageBox(kRemoveQuestion, MB_YESNO | MB_ICONWARNING) != IDYES) return true;
    brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    try {
        saveCheckList();
        std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(Command::FileRemove, true));
        CVSFlexGrid* flex = grid();
        if (macro == nullptr || flex == nullptr) return true;
        // Files are collected first and the commands are built only after the last question. A No
        // for one missing file therefore ends the removal before anything is deleted.
        std::vector<IRoroz*> files;
        for (long row = 1; row < flex->GetRows(); ++row) {
            if (!flex->GetIsSelected(row)) continue;
            IRoroz* file = tarrow::realFileOf(drawingOfRow(row));
            if (file == nullptr) continue;
            auto* real = getRole<RorozRealFile>(file, ROLE_REALFILE);
            const std::string path = real != nullptr ? real->getPath() : std::string();
            if (!FileInfoGetter::isExist(path) &&
                AfxMessageBox(formatString(kMissingQuestion, rz::diskSpelling(path).c_str()).c_str(),
                              MB_YESNO | MB_ICONQUESTION) != IDYES)
                return false;
            files.push_back(file);
        }
        for (IRoroz* file : files) {
            auto* bag = new CommandParameter(macro->getType());
            bag->setParameter("IRoroz", new TParameter<IRoroz*>(file));
            appendCommandWithParameter(*macro, Command::FileRemove, bag);
        }
        // The rows have changed now, so the ticks are stored once more, but only after a
        // successful run.
        if (runInProcessCommand(macro.get())) saveCheckList();
    } catch (const std::exception& error) {
        CommonFunction::generalLogging(error.what(), PRIORITY_ERROR, nullptr);
    } catch (...) {
        CommonFunction::generalLogging(kRemoveFailed, PRIORITY_ERROR, nullptr);
    }
    return true;
}

bool HacchuzuXmlWndController::onAppOpen() {
    brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    if (countSelectedRows() == 0) return true;
    CVSFlexGrid* flex = grid();
    // Collected before the first file is opened, so the loop that runs the commands no longer
    // depends on the grid's selection.
    std::vector<IRoroz*> files;
    for (long row = 1; flex != nullptr && row < flex->GetRows(); ++row) {
        if (!flex->GetIsSelected(row)) continue;
        if (IRoroz* file = tarrow::realFileOf(drawingOfRow(row))) files.push_back(file);
    }
    for (IRoroz* file : files) {
        auto* real = getRole<RorozRealFile>(file, ROLE_REALFILE);
        auto* bag = new CommandParameter(COMMAND_TYPE{m_productID, Command::FileAppOpen, 0});
        bag->setParameter("GeneralStr", new TParameter<std::string>(real != nullptr ? real->getPath() : std::string()));
        bag->setParameter("RorozObjectID", new TParameter<unsigned int>(file->getID()));
        bag->setParameter("GeneralInt", new TParameter<int>(1));
        executeCommand(Command::FileAppOpen, bag);
    }
    return true;
}

// ---- row order, ticks, preview and the findings' jump ---------------------------------------

std::string HacchuzuXmlWndController::subFolderOf(IRoroz* drawing, std::string* elementName) {
    // An empty element name tells the caller that this drawing has no storage folder element at
    // all. That differs from an element whose value is empty.
    if (elementName != nullptr)
        *elementName = DmCommonFunction::getXMLSpecialElement(drawing, SchemaDefsType::SPECIAL_STORAGE_FOLDER);
    return drawing != nullptr ? DmCommonFunction::getXMLSpecialData(drawing, SchemaDefsType::SPECIAL_STORAGE_FOLDER)
                              : std::string();
}

namespace {
// Same length and equal without regard to letter case.
bool sameFolder(const std::string& a, const std::string& b) {
    // Also used to match element names with headings. DRAWINGF equals drawingf, but not DRAWING,
    // where the lengths already differ and nothing needs converting.
    return a.size() == b.size() && rz::mbUpper(a) == rz::mbUpper(b);
}
}  // namespace

bool HacchuzuXmlWndController::isSameSubFolder() {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return true;
    // An empty sub-folder is a proper value to compare with, so a flag and not an empty string
    // marks the first selected row.
    bool first = true;
    std::string folder;
    for (long row = 1; row < flex->GetRows(); ++row) {
        if (!flex->GetIsSelected(row)) continue;
        IRoroz* drawing = drawingOfRow(row);
        std::string element;
        const std::string value = subFolderOf(drawing, &element);
        // Without a storage folder element there are no sub-folders to keep apart, so the
        // selection counts as lying in one folder.
        if (element.empty()) return true;
        if (first) {
            folder = value;
            first = false;
        } else if (!sameFolder(folder, value)) {
            return false;
        }
    }
    return true;
}

// Each drawing's check by its pack's check driver into a check log begun again: every row or
// the selected ones, the data check or the drafting-standard check. A missing check log, or a row
// without its drawing, throws; so does a drawing without its rule or driver in the data check,
// while the drafting-standard check reports that drawing as not checked and goes on.
void HacchuzuXmlWndController::checkRows(bool selectedOnly, bool cad) {
    DmLoggingManager& logging = brume::activeManager<DmLoggingManager>(MANAGER_DM_LOGGING);
    DmCategory* category = logging.getDmCategory(LoggingManager::CHECK_LOG);
    auto* log = category != nullptr
                    ? dynamic_cast<DmCheckLogAppender*>(category->getAppender(LoggingManager::CHECK_LOG))
                    : nullptr;
    if (log == nullptr) throw BrumeException();
    log->reopen();
    brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    CVSFlexGrid* flex = grid();
    // Without a grid the loop does not run, and the reopened log is left with no entries from
    // here.
    const long rows = flex != nullptr ? flex->GetRows() : 0;
    for (long row = 1; row < rows; ++row) {
        if (selectedOnly && !flex->GetIsSelected(row)) continue;
        IRoroz* drawing = drawingOfRow(row);
        if (drawing == nullptr) throw BrumeException();
        if (cad) {
            if (!cadCheckOf(rules, drawing)) {
                DmCheckErrReporterImpl reporter;
                reporter.createReport_FileContents(drawing, Evaluation::Warning, kCadNotRun);
            }
            // The row ends here for the drafting-standard check. What follows belongs to the data
            // check alone.
            continue;
        }
        IRule* rule = rules.getDmIRuleByRorozID(drawing->getType().rorozID);
        if (rule == nullptr) throw BrumeException();
        std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_DM_RULE_CHECKER));
        auto* checker = dynamic_cast<IRuleChecker*>(role.get());
        if (checker == nullptr) throw BrumeException();
        checker->setIRoroz(drawing);
        checker->action();
    }
}

bool HacchuzuXmlWndController::onMoveUp() { return moveSelectedRows(0); }

bool HacchuzuXmlWndController::onMoveDown() { return moveSelectedRows(1); }

// The selected rows one place up (0) or down (1): refused while the rows are sorted, at the edge
// and across sub-folders, each with its message.
bool HacchuzuXmlWndController::moveSelectedRows(int direction) {
    saveCheckList();
    if (countSelectedRows() == 0) return true;
    auto* held = dynamic_cast<HacchuzuXmlSubject*>(getSubject());
    // In a sorted view the row above is not the one that comes before in the stored order, so one
    // place up would have no clear meaning.
    if (held != nullptr && held->getSortDirection() != 0) {
        AfxMessageBox(kMoveWhileSorted, MB_OK | MB_ICONWARNING);
        return false;
    }
    CVSFlexGrid* flex = grid();
    const bool room = flex != nullptr && (direction == 0 ? RegisterMarkedRows(*flex, held).isUp()
                                                         : RegisterMarkedRows(*flex, held).isDown());
    if (!room) {
        AfxMessageBox(direction == 0 ? kNoFurtherUp : kNoFurtherDown, MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!isSameSubFolder()) {
        AfxMessageBox(kMixedFolders, MB_OK | MB_ICONWARNING);
        return false;
    }
    // The selected rows are known to share one folder by now. moveFiles() still has to compare
    // them with the row they would pass.
    return moveFiles(direction);
}

bool HacchuzuXmlWndController::moveFiles(int direction) {
    saveCheckList();
    DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(Command::FileMove, true));
    std::vector<unsigned int> selected;
    CVSFlexGrid* flex = grid();
    auto* held = dynamic_cast<HacchuzuXmlSubject*>(getSubject());
    if (macro == nullptr || flex == nullptr) return false;
    const RegisterMarkedRows marked(*flex, held);
    if (!marked.getSelectFiles(selected) || selected.empty()) return false;
    // neighbour is used only for the folder test. target goes into each command as the reference
    // object, and if it is null that parameter is left out.
    IRoroz* neighbour = marked.getMoveNeighbour(direction, selected);
    IRoroz* target = marked.getMoveTarget(direction, selected);
    const std::string beside = subFolderOf(neighbour);
    for (unsigned int id : selected) {
        // The folders of all selected files are tested before the first command is built, so a
        // refused move changes nothing.
        if (!sameFolder(beside, subFolderOf(objects.getIRoroz(id)))) {
            AfxMessageBox(kOtherFolder, MB_OK | MB_ICONWARNING);
            return false;
        }
    }
    for (unsigned int id : selected) {
        auto* bag = new CommandParameter(macro->getType());
        bag->setParameter("IRoroz", new TParameter<IRoroz*>(objects.getIRoroz(id)));
        if (target != nullptr) bag->setParameter("RorozObjectID", new TParameter<unsigned int>(target->getID()));
        appendCommandWithParameter(*macro, Command::FileMove, bag);
    }
    runInProcessCommand(macro.get());
    return true;
}

bool HacchuzuXmlWndController::onCheckAll() {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr || flex->GetRows() <= 1) return false;
    // One call covers column 0 from the first row below the headings to the last. With 6 rows, one
    // of them fixed, these are rows 1 to 5.
    flex->SetCell(rz::grid::kCellChecked, flex->GetFixedRows(), 0, flex->GetRows() - 1, 0,
                  COleVariant::i4(rz::grid::kChecked));
    saveCheckList();
    return true;
}

bool HacchuzuXmlWndController::onUncheckAll() {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr || flex->GetRows() <= 1) return false;
    flex->SetCell(rz::grid::kCellChecked, flex->GetFixedRows(), 0, flex->GetRows() - 1, 0,
                  COleVariant::i4(rz::grid::kUnchecked));
    // Storing right away leaves no file ticked, and checkBeforeLeave() refuses until one is ticked
    // again.
    saveCheckList();
    return true;
}

// The mode is stored for both states of the box. Switching it on also shows the current drawing at
// once instead of waiting for the next cell to be clicked.
bool HacchuzuXmlWndController::onPreviewCheck() {
    DmWorkAreaManager& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    const bool on = m_pDialog != nullptr && m_pDialog->IsDlgButtonChecked(View::IDC_PREVIEW) == BST_CHECKED;
    work.setPreviewMode(on);
    if (!on) return true;
    if (IRoroz* drawing = selectedDrawing()) showDrawingThumbnail(drawing);
    return true;
}

bool HacchuzuXmlWndController::attachSelectedThumbnail() {
    IRoroz* drawing = selectedDrawing();
    return drawing != nullptr && m_thumbnails->attach(drawing);
}

IRoroz* HacchuzuXmlWndController::selectedDrawing() {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return nullptr;
    // A selection dragged upwards ends above the row where it began, so the smaller number is its
    // top: row 7 and selection end 3 give 3.
    const long top = std::min(flex->GetRow(), flex->GetRowSel());
    if (top < 1 || top >= flex->GetRows() || flex->GetRowData(top).deref().asLong() == 0) return nullptr;
    return drawingOfRow(top);
}

// Leads from the findings selected in the result list to their place in the grid. Column 3 of the
// list names the element and the item data hold the drawing's id. With several findings selected,
// the last one that is found decides the final selection.
void HacchuzuXmlWndController::onResultListDblClick() {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr || m_pDialog == nullptr) return;
    CListCtrl& list = m_pDialog->m_checkList;
    // Searches by id because a drawing's row can change through sorting and moving after the
    // check. The result is -1 if the drawing is no longer in the grid.
    auto rowOf = [&](unsigned int id) -> long {
        for (long row = 1; row < flex->GetRows(); ++row)
            if (static_cast<unsigned int>(flex->GetRowData(row).deref().asLong()) == id) return row;
        return -1;
    };
    for (int item = list.GetNextItem(-1, LVNI_SELECTED); item >= 0; item = list.GetNextItem(item, LVNI_SELECTED)) {
        const std::string element(list.GetItemText(item, 3));
        const auto id = static_cast<unsigned int>(list.GetItemData(item));
        bool matched = false;
        if (!element.empty()) {
            for (long column = 1; column < flex->GetCols() && !matched; ++column) {
                if (!sameFolder(std::string(flex->GetTextMatrix(0, column)), element)) continue;
                // Set as soon as the heading fits, even if the drawing's row is then not found.
                // Otherwise the fallback below would repeat the same vain search.
                matched = true;
                const long row = rowOf(id);
                if (row >= 1) {
                    flex->Select(row, column, row, column);
                    flex->ShowCell(row, column);
                }
            }
        }
        if (!matched) {
            const long row = rowOf(id);
            if (row >= 1) {
                // No heading has the finding's element name, or it has none, so the whole row is
                // selected instead of a cell.
                flex->Select(row, 0, row, flex->GetCols() - 1);
                flex->ShowCell(row, 0);
            }
        }
    }
}

// ---- the intermediate work file -------------------------------------------------------------

bool HacchuzuXmlWndController::getWorkFolderPath(std::string& path) {
    DmWorkAreaManager& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    path = work.getProperties().getProperty(formatString("TempPathDisk%d", 1)).toString();
    // path keeps the configured value even when the result is false, and saveIntermediateFile()
    // shows it in its message.
    return !path.empty() && ::GetFileAttributes(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

DmDSelectPageSubject* HacchuzuXmlWndController::orderingPageSubject() {
    return MediaReadSheetWndController::openDrawingSelectPage();
}

// The work folder is tested first, before any ticks are stored or a file specification is asked
// for. Each later failure returns false without setting the save mode.
bool HacchuzuXmlWndController::saveIntermediateFile() {
    std::string folder;
    if (!getWorkFolderPath(folder)) {
        AfxMessageBox(formatString(kNoWorkFolder, folder.c_str()).c_str(), MB_OK);
        return false;
    }
    saveCheckList();
    DmDSelectPageSubject* folderPage = orderingPageSubject();
    if (folderPage == nullptr) return false;
    SPEC_INFO create = folderPage->getCreateSpecInfo();
    SPEC_INFO active = folderPage->getActiveSpecInfo();
    bool cancelled = false;
    SPEC_INFO index = folderPage->getIndexCreateSpecInfo(&active, &create, cancelled);
    // Cancelling ends the save before a command exists, though the ticks have been stored already.
    if (cancelled) return false;
    auto* bag = new CommandParameter(COMMAND_TYPE{m_productID, Command::DmTnxCreate, 0});
    // The bag gets pointers to the locals create and index, so the command has to finish before
    // this method returns. Both go in under the same name, create first and index second.
    bag->setParameter("SpecInfo", new TParameter<SPEC_INFO*>(&create));
    bag->setParameter("SpecInfo", new TParameter<SPEC_INFO*>(&index));
    std::unique_ptr<ICommand> command(createCommandWithParameter(Command::DmTnxCreate, bag));
    if (command == nullptr) {
        delete bag;
        return false;
    }
    if (!runInProcessCommand(command.get())) return false;
    // Reached only after the command has succeeded, so the mode is never switched on for a file
    // that was not written by this call.
    brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA).setTNXSaveMode(true);
    return true;
}

// ---- the thumbnail of the current drawing ---------------------------------------------------

bool HacchuzuXmlWndController::showDrawingThumbnail(IRoroz* drawing) { return m_thumbnails->show(drawing); }
