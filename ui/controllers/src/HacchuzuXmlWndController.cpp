#include <tarrow/HacchuzuXmlWndController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/HacchuzuXmlObserver.h>
#include <tarrow/HacchuzuXmlSubject.h>
#include <tarrow/HoverGuidance.h>
#include <tarrow/MediaReadPageController.h>

#include "CDrawThumnailWnd.h"
#include "CMediaReadSheet.h"

#include <brume/ManagerAccess.h>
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
#include <mfc/winapp.h>
#include <win32/commctrl.h>
#include <win32/input.h>
#include <win32/mbstring.h>

#include <algorithm>
#include <set>

namespace {

const UINT kGrid = 1054;
const UINT kResultList = 1005;
const UINT kPreviewCheck = 1143;
const UINT kBackButton = 1049, kNextButton = 1050;
const UINT kGuided[] = {1005, 1047, 1048, 1052, 1053, 1055, 1056, 1057, 1058, 1062, 1143};
const unsigned int kSheetConstruction = 12, kSheetSpecial = 13, kSheetCreate = 14, kSheetFolder = 9;
const auto kFileNameElement = static_cast<SchemaDefsType::SPECIALDATA_ELM>(1);
const auto kKindElement = static_cast<SchemaDefsType::SPECIALDATA_ELM>(1004);
const auto kKindNoteElement = static_cast<SchemaDefsType::SPECIALDATA_ELM>(1219);
const size_t kNameLength = 12;

const char kQuit[] = "発注図書作成を終了しますか？";
const char kBackToFolder[] = "図面管理登録画面に戻る場合は読込み中のデータを破棄します。よろしいですか？";
const char kXmlStale[] =
    "図面情報のXMLチェックが最新情報で実行されていません。\n\nXMLチェックを一度も行わずに他の画面に移動しますか？";
const char kNoneTicked[] = "発注図書として作成する図面ファイルをひとつ以上登録してください。";
const char kBadName[] = "空の図面ファイル名か不正なファイル名が見つかりました。図面ファイル名を確認してください。";
const char kNoTarget[] = "対象のファイルを選択してください。";
const char kDuplicateName[] = "重複する図面ファイル名が見つかりました。重複しない図面ファイル名を設定してください。";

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
    bool flag = i < args.size() && args[i].deref().asBool();
    operation(flag);
    if (i < args.size()) args[i].set(COleVariant::boolean(flag));
}

}  // namespace

// ---- the dialog ------------------------------------------------------------------------------

CHacchuzuXmlViewDlgEx::CHacchuzuXmlViewDlgEx() = default;

CHacchuzuXmlViewDlgEx::~CHacchuzuXmlViewDlgEx() = default;

HacchuzuXmlWndController* CHacchuzuXmlViewDlgEx::controller() {
    return dynamic_cast<HacchuzuXmlWndController*>(m_pController);
}

BOOL CHacchuzuXmlViewDlgEx::OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) {
    HacchuzuXmlWndController* c = controller();
    if (id != kGrid || c == nullptr) return FALSE;
    switch (event) {
    case rz::grid::kBeforeMouseDown:
        withFlag(args, 4, [&](bool& cancel) {
            c->onGridBeforeMouseDown(shortArg(args, 0), shortArg(args, 1), floatArg(args, 2), floatArg(args, 3), cancel);
        });
        return TRUE;
    case rz::grid::kDblClick: c->onGridDblClick(); return TRUE;
    case rz::grid::kBeforeMoveRow: {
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
        c->onGridAfterSelChange(longArg(args, 0), longArg(args, 1), longArg(args, 2), longArg(args, 3));
        return TRUE;
    case rz::grid::kComboDropDown: c->onGridComboDropDown(longArg(args, 0), longArg(args, 1)); return TRUE;
    case rz::grid::kComboCloseUp:
        withFlag(args, 2, [&](bool& finish) { c->onGridComboCloseUp(longArg(args, 0), longArg(args, 1), finish); });
        return TRUE;
    case rz::grid::kAfterScroll:
        c->onGridAfterScroll(longArg(args, 0), longArg(args, 1), longArg(args, 2), longArg(args, 3));
        return TRUE;
    case rz::grid::kValidateEdit: return TRUE;
    default: return FALSE;
    }
}

BOOL CHacchuzuXmlViewDlgEx::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    HacchuzuXmlWndController* c = controller();
    // the tool bar's update requests reach the controller through the dialog
    if (c != nullptr && static_cast<UINT>(nCode) == CN_UPDATE_COMMAND_UI && nID >= Command::RegisterCut && nID <= Command::RegisterAppOpen)
        return c->OnUpdateCmdUI(static_cast<CCmdUI*>(pExtra)) != 0;
    return DlgController<CHacchuzuXmlViewDlg>::VisitorWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- the controller --------------------------------------------------------------------------

HacchuzuXmlWndController::HacchuzuXmlWndController(unsigned int productID, HacchuzuXmlObserver* observer,
                                                   CHacchuzuXmlViewDlgEx* dialog)
    : DlgController<CHacchuzuXmlViewDlg>(productID, observer, dialog), m_pHacchuzuObserver(observer),
      m_pDialog(dialog) {
    m_pGuidanceCommand = tarrow::createGuidanceCommand(productID);
}

HacchuzuXmlWndController::HacchuzuXmlWndController(unsigned int productID, Observer* observer)
    : HacchuzuXmlWndController(productID, dynamic_cast<HacchuzuXmlObserver*>(observer), new CHacchuzuXmlViewDlgEx) {}

HacchuzuXmlWndController::~HacchuzuXmlWndController() {
    if (m_pDialog != nullptr) m_pDialog->m_thumbnail.stopConvertThread();
    for (auto& held : m_thumbnailCache) delete held.second;
    m_thumbnailCache.clear();
}

HacchuzuXmlObserver* HacchuzuXmlWndController::observer() { return m_pHacchuzuObserver; }

CHacchuzuXmlViewDlgEx* HacchuzuXmlWndController::getWnd() { return m_pDialog; }

void HacchuzuXmlWndController::releaseWnd() { detachVisitorWnd(); }

Observer* HacchuzuXmlWndController::getObserver() { return m_pObserver; }

Subject* HacchuzuXmlWndController::getSubject() { return m_pObserver != nullptr ? m_pObserver->getSubject() : nullptr; }

CVSFlexGrid* HacchuzuXmlWndController::grid() { return m_pDialog != nullptr ? m_pDialog->getGridInterface() : nullptr; }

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
    default: return true;
    }
}

bool HacchuzuXmlWndController::onUpdateToolBarCommand(CCmdUI*) { return true; }

bool HacchuzuXmlWndController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE: onSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return false;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header != nullptr && header->idFrom == kResultList && header->code == static_cast<UINT>(NM_DBLCLK))
            onResultListDblClick();
        return false;
    }
    case WM_COMMAND: {
        if (HIWORD(wParam) != 0 || m_pDialog == nullptr) return false;
        const HWND from = reinterpret_cast<HWND>(lParam);
        if (from == nullptr) return false;
        struct Route {
            UINT id;
            void (*run)(HacchuzuXmlWndController&);
        };
        static const Route routes[] = {
            {1074, [](HacchuzuXmlWndController& c) { c.onStepDrawingManagement(); }},
            {1075, [](HacchuzuXmlWndController& c) { c.onStepConstructionInfo(); }},
            {1077, [](HacchuzuXmlWndController& c) { c.onStepSpecialSpec(); }},
            {1078, [](HacchuzuXmlWndController& c) { c.onStepCreateDocuments(); }},
            {1079, [](HacchuzuXmlWndController& c) { c.onStepLifeCycle(); }},
            {1080, [](HacchuzuXmlWndController& c) { c.onStepRevision(); }},
            {1081, [](HacchuzuXmlWndController& c) { c.onStepSerialNumber(); }},
            {1082, [](HacchuzuXmlWndController& c) { c.onStepFileAppend(); }},
            {1083, [](HacchuzuXmlWndController& c) { c.onStepDrawingNumberCheck(); }},
            {1084, [](HacchuzuXmlWndController& c) { c.onStepXmlCheck(); }},
            {1047, [](HacchuzuXmlWndController& c) { c.onCheckAll(); }},
            {1048, [](HacchuzuXmlWndController& c) { c.onUncheckAll(); }},
            {1052, [](HacchuzuXmlWndController& c) { c.onFileAppend(); }},
            {1053, [](HacchuzuXmlWndController& c) { c.onFileRemove(); }},
            {1055, [](HacchuzuXmlWndController& c) { c.onAddRevisionDrawing(); }},
            {1056, [](HacchuzuXmlWndController& c) { c.onCadStandardCheck(); }},
            {1057, [](HacchuzuXmlWndController& c) { c.onOutputCheckResult(); }},
            {1058, [](HacchuzuXmlWndController& c) { c.onCheckItemSetting(); }},
            {1049, [](HacchuzuXmlWndController& c) { c.onBack(); }},
            {1050, [](HacchuzuXmlWndController& c) { c.onNext(); }},
            {1143, [](HacchuzuXmlWndController& c) { c.onPreviewCheck(); }},
        };
        for (const Route& route : routes) {
            CWnd* control = m_pDialog->GetDlgItem(route.id);
            if (control != nullptr && control->GetSafeHwnd() == from) {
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
        m_thumbnailThreadRunning = true;
        enableNavigation(false);
        return false;
    case CDrawThumnailWnd::kConvertEnded:
        m_thumbnailThreadRunning = false;
        enableNavigation(true);
        setThumbnailBusy(false);
        return false;
    default: return DlgController<CHacchuzuXmlViewDlg>::WindowProc(message, wParam, lParam);
    }
}

void HacchuzuXmlWndController::enableNavigation(bool enable) {
    if (m_pDialog == nullptr) return;
    for (UINT id : {kBackButton, kNextButton, static_cast<UINT>(IDCANCEL)}) {
        if (CWnd* button = m_pDialog->GetDlgItem(id)) button->EnableWindow(enable ? TRUE : FALSE);
    }
}

void HacchuzuXmlWndController::setThumbnailBusy(bool busy) {
    if (m_pDialog != nullptr) m_pDialog->m_thumbnail.setBusy(busy);
}

bool HacchuzuXmlWndController::showGuidance(UINT controlID, std::string& text) {
    for (UINT guided : kGuided) {
        if (guided != controlID) continue;
        std::string found;
        if (tarrow::pageGuidance(controlID, CHacchuzuXmlViewDlg::IDD, found)) text = found;
    }
    return true;
}

bool HacchuzuXmlWndController::PreTranslateMessage(MSG* pMsg) {
    if (pMsg == nullptr || pMsg->message != WM_KEYDOWN || m_pDialog == nullptr) return false;
    const WPARAM key = pMsg->wParam;
    if ((::GetKeyState(VK_CONTROL) & 0x8000) != 0) {
        switch (key) {
        case 'C': case 'c': onCopy(); break;
        case 'S': case 's': saveIntermediateFile(); break;
        case 'V': case 'v': onPaste(); break;
        case 'X': case 'x': onCut(); break;
        default: break;
        }
        return false;
    }
    if (key == VK_ESCAPE) return true;
    CVSFlexGrid* flex = grid();
    const HWND focus = ::GetFocus();
    const bool onGrid = flex != nullptr && focus != nullptr && focus == flex->GetSafeHwnd();
    if (key == VK_DELETE) {
        if (!onGrid) return false;
        const long row = flex->GetRow(), col = flex->GetCol(), rowSel = flex->GetRowSel(), colSel = flex->GetColSel();
        if (row > 0 && rowSel > 0 && col > 1 && colSel > 1) clearCells(row, rowSel, col, colSel);
        return true;
    }
    if (key == VK_RETURN) {
        CWnd* preview = m_pDialog->GetDlgItem(kPreviewCheck);
        if (preview != nullptr && focus == preview->GetSafeHwnd()) {
            onNext();
            return true;
        }
        if (!onGrid) return false;
        long row = flex->GetRow();
        const long col = flex->GetCol();
        if (row != flex->GetRows() - 1) ++row;
        flex->SetRow(row);
        flex->ShowCell(row, col);
        return true;
    }
    return false;
}

bool HacchuzuXmlWndController::initUpdate() {
    Subject* subject = getSubject();
    brume::activeManager<ChangeManager>(MANAGER_CHANGE).appendSubject(subject);
    const bool started = subject != nullptr && subject->initUpdate();
    if (observer() != nullptr) m_drawingNameNewType = observer()->isNewNameType();
    return started;
}

// ---- step navigation -------------------------------------------------------------------------

void HacchuzuXmlWndController::leaveWith(int result) {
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
    if (CMediaReadSheet* sheet = m_pDialog->getSheet()) sheet->insertReached(kSheetSpecial);
    return true;
}

bool HacchuzuXmlWndController::onCancel() {
    if (AfxMessageBox(kQuit, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    if (m_pDialog != nullptr) {
        if (CMediaReadSheet* sheet = m_pDialog->getSheet()) {
            if (::IsWindow(sheet->GetSafeHwnd())) sheet->EndDialog(IDCANCEL);
        }
        leaveWith(CHacchuzuXmlViewDlg::kCancelled);
    }
    executeCommand(Command::DmClose, new CommandParameter(COMMAND_TYPE{m_productID, Command::DmClose, 0}));
    return true;
}

bool HacchuzuXmlWndController::onStepDrawingManagement() {
    if (AfxMessageBox(kBackToFolder, MB_YESNO | MB_ICONWARNING) != IDYES) return false;
    executeCommand(Command::DmClose, new CommandParameter(COMMAND_TYPE{m_productID, Command::DmClose, 0}));
    CMediaReadSheet* sheet = m_pDialog != nullptr ? m_pDialog->getSheet() : nullptr;
    if (sheet != nullptr) sheet->resetSteps();
    if (m_pDialog != nullptr && (sheet == nullptr || sheet->isReached(kSheetFolder)))
        leaveWith(CHacchuzuXmlViewDlg::kDrawingManagement);
    return true;
}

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

bool HacchuzuXmlWndController::saveCheckList() { return observer() != nullptr && observer()->saveCheckList() > 0; }

std::string HacchuzuXmlWndController::fileNameOfRow(long row) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return std::string();
    const auto id = static_cast<unsigned int>(flex->GetRowData(row).deref().asLong());
    IRoroz* drawing = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(id);
    return drawing != nullptr ? DmCommonFunction::getXMLSpecialData(drawing, kFileNameElement) : std::string();
}

int HacchuzuXmlWndController::findInvalidFileName() {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return -1;
    for (long row = 1; row < flex->GetRows(); ++row) {
        const std::string name = fileNameOfRow(row);
        const bool wrong = name.empty() || (m_drawingNameNewType ? name.size() < kNameLength : name.size() != kNameLength);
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
        if (!seen.insert(rz::mbUpper(fileNameOfRow(row))).second) return static_cast<int>(row);
    }
    return -1;
}

void HacchuzuXmlWndController::selectFileNameCell(long row) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return;
    long column = observer() != nullptr ? observer()->fileNameColumn() : -1;
    if (column < 0) column = m_drawingNameNewType ? 10 : 9;
    if (column >= flex->GetCols()) return;
    flex->Select(row, column, row, column);
    flex->ShowCell(row, column);
}

bool HacchuzuXmlWndController::checkBeforeLeave() {
    if (m_thumbnailThreadRunning) return false;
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

void HacchuzuXmlWndController::onGridMouseDown(short, short, float, float) {
    m_dragAnchorRow = 0;
    m_dragSelecting = false;
    CVSFlexGrid* flex = grid();
    if (flex == nullptr || flex->GetMouseRow() > flex->GetRows()) return;
    m_selectedRowsBefore.clear();
    for (long row = 0; row < flex->GetRows(); ++row) {
        if (!flex->GetIsSelected(row)) continue;
        flex->SetIsSelected(row, FALSE);
        m_selectedRowsBefore.push_back(row);
    }
    const long row = flex->GetMouseRow(), column = flex->GetMouseCol();
    if (row == 0) return;
    if (row < 0) {
        m_dragAnchorRow = -1;
        return;
    }
    if (column == 1) {
        flex->SetIsSelected(row, TRUE);
        m_dragSelecting = true;
        m_dragAnchorRow = row;
    } else if (column == 0) {
        const bool ticked = flex->GetCell(rz::grid::kCellChecked, row, 0, row, 0).deref().asLong() == rz::grid::kChecked;
        flex->SetCell(rz::grid::kCellChecked, row, 0, row, 0,
                      COleVariant::i4(ticked ? rz::grid::kUnchecked : rz::grid::kChecked));
    }
}

void HacchuzuXmlWndController::onGridMouseUp(short button, short shift, float, float) {
    CVSFlexGrid* flex = grid();
    if (!m_dragSelecting || flex == nullptr) return;
    const long m = flex->GetMouseRow(), column = flex->GetMouseCol(), a = m_dragAnchorRow;
    auto mark = [&](long from, long to) {
        for (long row = std::min(from, to); row <= std::max(from, to); ++row)
            if (row >= 1 && row < flex->GetRows()) flex->SetIsSelected(row, TRUE);
    };
    if (m >= 0 && m < a) {
        mark(m, a);
    } else if (m == a && shift == 1 && column == 1) {
        // with nothing selected before there is nothing to extend: the clicked row alone
        if (m_selectedRowsBefore.empty()) mark(a, a);
        else mark(m_selectedRowsBefore.front(), std::max(a, flex->GetRow()));
    } else if (button != 2) {
        if (a == -1) {
            for (long row = 1; row < flex->GetRows(); ++row) flex->SetIsSelected(row, FALSE);
        } else if (shift == 2) {
            for (long row : m_selectedRowsBefore) flex->SetIsSelected(row, TRUE);
        } else if (m >= a) {
            mark(a, m);
        }
    }
    flex->SetRedraw(TRUE);
    m_dragAnchorRow = 0;
    m_dragSelecting = false;
}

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
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return;
    const long n = flex->GetSelectedRows();
    if (n <= 1) return;
    const long last = flex->GetRows() - 1;
    for (long i = 0; i < n; ++i) {
        const long selected = flex->GetSelectedRow(0);
        flex->SetRowPosition(selected, last);
        if (selected < position) --position;
    }
    if (position > row) ++position;
    for (long i = 0; i < n; ++i) flex->SetRowPosition(last, position);
    position = row;
}

void HacchuzuXmlWndController::onGridComboDropDown(long row, long col) {
    CVSFlexGrid* flex = grid();
    m_dropDownOpened = true;
    if (flex == nullptr) return;
    // cells show stored values, so the entry's value is what matches
    const std::string text(flex->GetTextMatrix(row, col));
    for (long i = 0; i < flex->GetComboCount(); ++i) {
        if (std::string(flex->GetComboData(i)) == text) {
            flex->SetComboIndex(i);
            return;
        }
    }
}

void HacchuzuXmlWndController::onGridComboCloseUp(long, long, bool& finish) {
    if (finish && (::GetKeyState(VK_ESCAPE) & 0x8000) != 0) m_dropDownOpened = false;
}

// ---- the current cell's editor --------------------------------------------------------------

IRoroz* HacchuzuXmlWndController::drawingOfRow(long row) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr || row < 1 || row >= flex->GetRows()) return nullptr;
    const auto id = static_cast<unsigned int>(flex->GetRowData(row).deref().asLong());
    return brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(id);
}

void HacchuzuXmlWndController::onGridAfterSelChange(long, long, long r, long c) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return;
    // only a cell the user put the cursor on with the mouse gets its editor
    if (flex->GetRow() != r || flex->GetCol() != c || flex->GetMouseRow() != r || flex->GetMouseCol() != c) return;
    const auto id = static_cast<unsigned int>(flex->GetRowData(r).deref().asLong());
    if (id == 0 || r == 0) return;
    flex->SetComboList("");
    switch (flex->GetColData(c).deref().asLong()) {
    case 0: flex->SetEditable(1); break;
    case 2: flex->SetEditable(0); break;
    case 1:
    case 3: setupCellDropDown(id, c); break;
    default: break;
    }
    applyCellInputMode();
    IRoroz* drawing = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(id);
    if (drawing != nullptr && flex->GetRow() == r && observer() != nullptr)
        observer()->showFileNames(std::string(flex->GetTextMatrix(r, 1)),
                                  DmCommonFunction::getXMLSpecialData(drawing, kFileNameElement));
}

bool HacchuzuXmlWndController::setupCellDropDown(unsigned int objectID, long col) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return false;
    const std::string name(flex->GetTextMatrix(0, col));
    IRoroz* drawing = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(objectID);
    const std::string kind = DmCommonFunction::getXMLSpecialElement(drawing, kKindElement);
    const std::string kindNote = DmCommonFunction::getXMLSpecialElement(drawing, kKindNoteElement);
    unsigned int form = 2;
    std::vector<std::string> values, texts;
    if (!inputRule(m_productID, drawing, name, form, &values, &texts)) {
        flex->SetEditable(0);
        return true;
    }
    if (values.empty() || values.size() != texts.size()) {
        const bool typed = form == 3 || name == kind || name == kindNote;
        flex->SetEditable(typed ? 1 : 0);
        return false;
    }
    std::string list = flex->GetColData(col).deref().asLong() == 3 ? "|" : "";
    for (size_t i = 0; i < values.size(); ++i) list += "#" + values[i] + ";" + texts[i] + "|";
    flex->SetEditable(1);
    flex->SetComboList(list.c_str());
    return true;
}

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

int HacchuzuXmlWndController::getInputRuleForm(long row, long col) {
    CVSFlexGrid* flex = grid();
    if (flex == nullptr) return 2;
    unsigned int form = 2;
    if (!inputRule(m_productID, drawingOfRow(row), std::string(flex->GetTextMatrix(0, col)), form)) return 2;
    return static_cast<int>(form);
}

// ---- rows that became visible ----------------------------------------------------------------

void HacchuzuXmlWndController::onGridAfterScroll(long oldTop, long, long newTop, long) {
    updateVisibleRows(newTop, oldTop < newTop ? 1u : 0u);
}

void HacchuzuXmlWndController::onSize(UINT, int, int) {
    if (CVSFlexGrid* flex = grid()) updateVisibleRows(flex->GetTopRow(), 1u);
}

bool HacchuzuXmlWndController::updateVisibleRows(long top, unsigned int direction) {
    Subject* held = getSubject();
    CVSFlexGrid* flex = grid();
    if (held == nullptr || flex == nullptr) return false;
    if (flex->GetRows() <= 1) return true;
    IRoroz* drawing = drawingOfRow(top);
    const long shown = flex->GetBottomRow() + top - flex->GetTopRow() - 1;
    CommandParameter bag(COMMAND_TYPE{m_productID, Command::ViewScroll, 0});
    bag.setParameter("IRoroz", new TParameter<IRoroz*>(drawing));
    bag.setParameter("ViewScroll", new TParameter<long>(shown));
    bag.setParameter("ViewScrollDirection", new TParameter<unsigned int>(direction));
    held->update(&bag);
    return true;
}

// ---- operations that come with the register's editing --------------------------------------

void HacchuzuXmlWndController::onGridDblClick() {}
void HacchuzuXmlWndController::onGridAfterEdit(long, long) {}
void HacchuzuXmlWndController::onGridBeforeEdit(long, long, bool&) {}
void HacchuzuXmlWndController::onCheckAll() {}
void HacchuzuXmlWndController::onUncheckAll() {}
void HacchuzuXmlWndController::onStepLifeCycle() {}
void HacchuzuXmlWndController::onStepRevision() {}
void HacchuzuXmlWndController::onStepSerialNumber() {}
void HacchuzuXmlWndController::onStepFileAppend() {}
void HacchuzuXmlWndController::onStepDrawingNumberCheck() {}
void HacchuzuXmlWndController::onStepXmlCheck() {}
bool HacchuzuXmlWndController::saveIntermediateFile() { return false; }
bool HacchuzuXmlWndController::onCut() { return false; }
bool HacchuzuXmlWndController::onCopy() { return false; }
bool HacchuzuXmlWndController::onPaste() { return false; }
bool HacchuzuXmlWndController::onFileAppend() { return false; }
bool HacchuzuXmlWndController::onFileRemove() { return false; }
void HacchuzuXmlWndController::onAddRevisionDrawing() {}
void HacchuzuXmlWndController::onCadStandardCheck() {}
void HacchuzuXmlWndController::onOutputCheckResult() {}
void HacchuzuXmlWndController::onCheckItemSetting() {}
bool HacchuzuXmlWndController::onPreviewCheck() { return false; }
bool HacchuzuXmlWndController::onRenumber() { return false; }
bool HacchuzuXmlWndController::onAppOpen() { return false; }
bool HacchuzuXmlWndController::isRepeatElementColumn(bool& inObject) {
    inObject = false;
    return false;
}
bool HacchuzuXmlWndController::isChangedData(IRoroz*, const std::string&, const std::string&) { return false; }
bool HacchuzuXmlWndController::moveFiles(int) { return false; }
bool HacchuzuXmlWndController::onMoveUp() { return false; }
bool HacchuzuXmlWndController::onMoveDown() { return false; }
void HacchuzuXmlWndController::onGridBeforeMouseDown(short, short, float, float, bool&) {}
void HacchuzuXmlWndController::onResultListDblClick() {}
void HacchuzuXmlWndController::clearCells(long, long, long, long) {}
