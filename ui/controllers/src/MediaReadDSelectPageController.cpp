#include <tarrow/MediaReadDSelectPageController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/MediaReadCheckPageBaseSubject.h>

#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <brume/StringUtil.h>

#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/TParameter.h>

#include <garnox/BrastelFolder.h>
#include <garnox/CADDefMasterOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <sentrel/CZamberBaseCmd.h>

#include <win32/mbstring.h>

#include <algorithm>
#include <exception>
#include <memory>

namespace {

void sendEmpty(unsigned int product, unsigned int command) {
    runDefaultCommand(product, command, new CommandParameter(COMMAND_TYPE{product, command, 0}));
}

void sendText(unsigned int product, unsigned int command, const std::string& text) {
    auto* parameter = new CommandParameter(COMMAND_TYPE{product, command, 0});
    parameter->setParameter("GeneralStr", new TParameter<std::string>(text));
    runDefaultCommand(product, command, parameter);
}

std::string recordOf(CCheckBoxTreeView& tree, HTREEITEM item) {
    const CString* record = tree.getItemData(item);
    return record != nullptr ? std::string(static_cast<LPCTSTR>(*record)) : std::string();
}

}  // namespace

MediaReadDSelectPageController::MediaReadDSelectPageController(unsigned int productID, Observer* observer)
    : MediaReadPageController<CMediaReadDSelectPage>(productID, observer) {
    readCheckerVersion();
}

MediaReadDSelectPageController::MediaReadDSelectPageController(unsigned int productID, Observer* observer, VisitorWnd* page)
    : MediaReadPageController<CMediaReadDSelectPage>(productID, observer, page) {
    readCheckerVersion();
}

MediaReadDSelectPageController::~MediaReadDSelectPageController() = default;

void MediaReadDSelectPageController::readCheckerVersion() {
    // the checker folder is always the application's own; a work area's folder is ignored there
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    m_bNewCheckData = garnox::readCheckerSettings(garnox::brastelSettingsPath(&workArea)).version3;
}

int MediaReadDSelectPageController::OnCommand(unsigned int, void*) {
    return 1;
}

int MediaReadDSelectPageController::OnUpdateCmdUI(CCmdUI*) {
    return 1;
}

bool MediaReadDSelectPageController::PreTranslateMessage(MSG*) {
    return false;
}

bool MediaReadDSelectPageController::initUpdate() {
    if (auto* subject = dynamic_cast<MediaReadCheckPageBaseSubject*>(getSubject())) subject->initObserverUpdate();
    return true;
}

bool MediaReadDSelectPageController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COMMAND) return MediaReadPageController<CMediaReadDSelectPage>::WindowProc(message, wParam, lParam);
    if (HIWORD(wParam) != BN_CLICKED || m_pWnd == nullptr) return false;
    HWND from = reinterpret_cast<HWND>(lParam);
    if (from == nullptr) return false;
    auto is = [&](int id) { return from == ::GetDlgItem(m_pWnd->GetSafeHwnd(), id); };
    if (is(1050)) tarrow::guardedWizardStep([this] { onSave(); });
    else if (is(1049)) tarrow::guardedWizardStep([this] { onAllSelect(); });
    else if (is(1051)) tarrow::guardedWizardStep([this] { onSurvey(); });
    else if (is(1052)) tarrow::guardedWizardStep([this] { onDesign(); });
    else if (is(1053)) tarrow::guardedWizardStep([this] { onConstruction(); });
    else if (is(1054)) tarrow::guardedWizardStep([this] { onMaintenance(); });
    else if (is(1041)) tarrow::guardedWizardStep([this] { onCheckItemSetting(); });
    return false;
}

bool MediaReadDSelectPageController::showGuidance(UINT controlID, std::string& text) {
    switch (controlID) {
    case 1003:
    case 1049:
    case 1050:
    case 1051:
    case 1052:
    case 1053:
    case 1054:
        if (!tarrow::pageGuidance(controlID, 148, text)) text.clear();
        break;
    default: text.clear(); break;
    }
    return true;
}

bool MediaReadDSelectPageController::onSave() {
    sendEmpty(m_productID, Command::SaveDrawingSetting);
    return true;
}

bool MediaReadDSelectPageController::sendParty(UINT box, unsigned int command) {
    if (m_pWnd == nullptr) return true;
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, command, 0});
    parameter->setParameter("GeneralUint", new TParameter<unsigned int>(m_pWnd->IsDlgButtonChecked(box)));
    runDefaultCommand(m_productID, command, parameter);
    return true;
}

bool MediaReadDSelectPageController::onSurvey() {
    return sendParty(1051, Command::ResponsibleSurvey);
}

bool MediaReadDSelectPageController::onDesign() {
    return sendParty(1052, Command::ResponsibleDesign);
}

bool MediaReadDSelectPageController::onConstruction() {
    return sendParty(1053, Command::ResponsibleConstruction);
}

bool MediaReadDSelectPageController::onMaintenance() {
    return sendParty(1054, Command::ResponsibleMaintenance);
}

bool MediaReadDSelectPageController::onAllSelect() {
    CCheckBoxTreeView* tree = m_pWnd != nullptr ? m_pWnd->getTreeView() : nullptr;
    if (tree == nullptr || !::IsWindow(tree->GetSafeHwnd())) return true;
    std::vector<std::string> codes;
    for (HTREEITEM item = tree->GetRootItem(); item != nullptr; item = tree->GetNextSiblingItem(item))
        codes.push_back(recordOf(*tree, item));
    sendEmpty(m_productID, Command::ClearDrawingKinds);
    for (const std::string& code : codes) sendText(m_productID, Command::SelectAllDrawingKinds, code);
    tree->SendMessage(WM_USER + 1, 0, 0);
    return true;
}

bool MediaReadDSelectPageController::onCheckItemSetting() {
    auto* subject = dynamic_cast<MediaReadCheckPageBaseSubject*>(getSubject());
    if (subject == nullptr) return true;
    auto properties = std::make_unique<Properties>();
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::CollectReadData, 0});
    parameter->setParameter("PropParameter", new TParameter<Properties*>(properties.get()));
    if (!runDefaultCommand(m_productID, Command::CollectReadData, parameter)) return true;
    const std::string specClass =
        properties->isExistPropety("SpecClass") ? properties->getProperty("SpecClass").toString() : std::string();
    const std::string specKey =
        properties->isExistPropety("SpecKey") ? properties->getProperty("SpecKey").toString() : std::string();
    IMaster* definition = subject->getMaster();
    if (definition == nullptr || !definition->isLoad()) return true;
    std::string key;
    {
        CommonMasterOperator records(definition, false);
        if (!records.initData()) return true;
        const unsigned int count = records.getCount();
        for (unsigned int i = 1; i <= count; ++i) {
            MasterData record = records.indexOf(i);
            if (_mbsicmp(record.getParam(CommonMasterOperator::DRT_TARGET).toString(), CADDefMasterOperator::CAD_CHECK_TARGET) != 0 ||
                _mbsicmp(record.getParam(CommonMasterOperator::DRT_DISP).toString(), specClass) != 0 ||
                _mbsicmp(record.getParam(CommonMasterOperator::DRT_CONDITION).toString(), specKey) != 0)
                continue;
            key = record.getParam(CommonMasterOperator::DRT_DATA).toString();
            break;
        }
    }
    CZamberBaseCmd checker;
    if (checker.status != 0) {
        // without its libraries the checker has no settings to open
        CommonFunction::errorLogging("CADチェッカーを読み込めないため、チェック項目設定を開けませんでした。");
        return true;
    }
    CString wanted(key.c_str());
    CString current;
    bool switched = false;
    if (!m_bNewCheckData) {
        checker.GetCurCheckData(current);
        if (_mbsicmp(std::string(static_cast<LPCTSTR>(current)), key) != 0) {
            switched = true;
            if (checker.SetCurCheckData(wanted)) {
                CommonFunction::normalLogging(formatString("CADチェックキー[%s]をカレント設定に変更しました。", key.c_str()));
            } else {
                CommonFunction::errorLogging(
                    formatString("CADチェックキー[%s]が存在しないためデフォルトキー[%s]でCADチェックの設定が行なわれました。", key.c_str(),
                                 static_cast<LPCTSTR>(current)));
            }
        }
    }
    checker.SetCheckData();
    if (switched && !checker.SetCurCheckData(current))
        CommonFunction::errorLogging(formatString("CADチェックキー[%s]を元に戻せませんでした。", key.c_str()));
    return true;
}

// --- the work-kind tree ---

DSelectTreeViewController::DSelectTreeViewController(unsigned int productID, Observer* observer)
    : WndController<CCheckBoxTreeView>(productID, observer) {}

DSelectTreeViewController::DSelectTreeViewController(unsigned int productID, Observer* observer, VisitorWnd* tree)
    : WndController<CCheckBoxTreeView>(productID, observer, tree) {}

DSelectTreeViewController::~DSelectTreeViewController() = default;

int DSelectTreeViewController::OnCommand(unsigned int, void*) {
    return 1;
}

int DSelectTreeViewController::OnUpdateCmdUI(CCmdUI*) {
    return 1;
}

bool DSelectTreeViewController::showGuidance(UINT, std::string&) {
    return false;
}

bool DSelectTreeViewController::PreTranslateMessage(MSG*) {
    return false;
}

bool DSelectTreeViewController::WindowProc(UINT message, WPARAM, LPARAM lParam) {
    CCheckBoxTreeView* tree = m_pWnd;
    if (tree == nullptr || !::IsWindow(tree->GetSafeHwnd())) return false;
    if (message == WM_USER + 1) {
        tarrow::guardedWizardStep([this] { DSelectUpdate(); });
        return false;
    }
    if (message != WM_NOTIFY || lParam == 0) return false;
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->code != NM_CLICK || header->hwndFrom != tree->GetSafeHwnd()) return false;
    LRESULT result = 0;
    tarrow::guardedWizardStep([&] { onClick(header, &result); });
    return false;
}

void DSelectTreeViewController::onClick(NMHDR*, LRESULT* result) {
    if (result != nullptr) *result = 0;
    CCheckBoxTreeView* tree = m_pWnd;
    if (tree == nullptr) return;
    tree->toggleClickedItem();
    DSelectUpdate();
}

void DSelectTreeViewController::getTargetItem(std::vector<HTREEITEM>& items, HTREEITEM item) {
    CCheckBoxTreeView* tree = m_pWnd;
    for (HTREEITEM at = item; at != nullptr; at = tree->GetNextSiblingItem(at)) {
        const DWORD state = tree->getCheckState(at);
        if (state != 1 && state != 4) continue;
        HTREEITEM child = tree->GetChildItem(at);
        if (state == 1 && child == nullptr && std::find(items.begin(), items.end(), at) == items.end()) items.push_back(at);
        if (child != nullptr) getTargetItem(items, child);
    }
}

void DSelectTreeViewController::DSelectUpdate() {
    CCheckBoxTreeView* tree = m_pWnd;
    if (tree == nullptr || !::IsWindow(tree->GetSafeHwnd())) return;
    std::vector<HTREEITEM> items;
    getTargetItem(items, tree->GetRootItem());
    sendEmpty(m_productID, Command::ClearDrawingKinds);
    for (HTREEITEM item : items) sendText(m_productID, Command::AppendDrawingKind, recordOf(*tree, item));
}
