#include <tarrow/MediaReadSheetWndController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/DmDSelectPageSubject.h>
#include <tarrow/MediaReadPageController.h>
#include <tarrow/WIZ_PARAM.h>
#include <tarrow/WndType.h>

#include "SheetSteps.h"
#include "WaitCursor.h"

#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>

#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/TParameter.h>

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <brume/StringUtil.h>
#include <mfc/cmdui.h>
#include <mfc/wnd.h>
#include <mfc/hostapp.h>
#include <mfc/winapp.h>

#include <cstdlib>
#include <memory>

namespace {

#if !TARROW_CLIENT_EDITION
bool firstPassDone() {
    CHostApp* host = AfxGetHostApp();
    return host == nullptr || host->firstPassDone();
}

void setFirstPassDone() {
    if (CHostApp* host = AfxGetHostApp()) host->setFirstPassDone(true);
}
#endif

}  // namespace

namespace tarrow {

std::unique_ptr<ICommand> askPagesForNext(unsigned int product, CMediaReadSheet* sheet, CPropertyPage* page,
                                          int activeIndex) {
    WIZ_PARAM record;
    record.currentPage = static_cast<uint32_t>(activeIndex + 1);
    record.nextPage = 0;
    record.sheet = sheet;
    record.page = page;
    CommandParameter* bag = tarrow::wizParameter(product, Command::WizardNext, record);
    std::unique_ptr<CommandParameter> ownedBag(bag);
    std::unique_ptr<ICommand> next(createDefaultCommand(COMMAND_TYPE{product, Command::WizardNext, 0}, bag));
    if (next) ownedBag.release();
    if (!next || !runInProcessCommand(next.get())) {
        AfxMessageBox("予期せぬエラーが発生しました。", MB_ICONWARNING | MB_OK);
        return nullptr;
    }
    return next;
}

void announceActivation(unsigned int product, ICommand& next, const WIZ_PARAM& chosen) {
    CommandParameter* activation = tarrow::wizParameter(product, Command::PageActivated, chosen);
    if (next.getParameter()->isExistParameter("GeneralUint")) {
        const unsigned int value = getTParameter<unsigned int>(next.getParameter(), "GeneralUint")->getValue();
        activation->setParameter("GeneralUint", new TParameter<unsigned int>(value));
    }
    runDefaultCommand(product, Command::PageActivated, activation);
}

}  // namespace tarrow

MediaReadSheetWndController::MediaReadSheetWndController(unsigned int productID, Observer* observer)
    : DlgController<CMediaReadSheet>(productID, observer) {
    m_pGuidanceCommand = tarrow::createGuidanceCommand(productID);
}

MediaReadSheetWndController::MediaReadSheetWndController(unsigned int productID, Observer* observer, VisitorWnd* sheet)
    : DlgController<CMediaReadSheet>(productID, observer, sheet) {
    m_pGuidanceCommand = tarrow::createGuidanceCommand(productID);
}

MediaReadSheetWndController::~MediaReadSheetWndController() = default;

int MediaReadSheetWndController::OnCommand(unsigned int, void*) {
    return 1;
}

int MediaReadSheetWndController::OnUpdateCmdUI(CCmdUI*) {
    return 1;
}

bool MediaReadSheetWndController::showGuidance(UINT, std::string&) {
    return false;
}

bool MediaReadSheetWndController::PreTranslateMessage(MSG*) {
    return false;
}

CMediaReadSheet* MediaReadSheetWndController::sheet() {
    return m_pWnd != nullptr && ::IsWindow(m_pWnd->GetSafeHwnd()) ? m_pWnd : nullptr;
}

void MediaReadSheetWndController::setPageList(std::map<int, WindowManager::WindowType> pages) {
    m_pageList = std::move(pages);
}

std::map<int, WindowManager::WindowType> MediaReadSheetWndController::getPageList() const {
    return m_pageList;
}

Subject* MediaReadSheetWndController::openPageSubject(int page) {
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    for (const WindowManager::WindowType& open : windows.getWndList()) {
        if (open.type != WndType::MediaRead) continue;
        auto* sheet = dynamic_cast<MediaReadSheetWndController*>(open.mvc.controller);
        if (sheet == nullptr) return nullptr;
        const auto found = sheet->m_pageList.find(page);
        return found == sheet->m_pageList.end() ? nullptr : found->second.mvc.subject;
    }
    return nullptr;
}

DmDSelectPageSubject* MediaReadSheetWndController::openDrawingSelectPage() {
    return dynamic_cast<DmDSelectPageSubject*>(openPageSubject(WizardPage::DmDrawingSelect));
}

unsigned int MediaReadSheetWndController::getActiveIndex() {
    if (m_activeIndex == 0 && m_pWnd != nullptr) {
        const int active = m_pWnd->GetActiveIndex();
        if (active > 0) m_activeIndex = static_cast<unsigned int>(active);
    }
    return m_activeIndex;
}

void MediaReadSheetWndController::setActiveIndex(unsigned int index) {
    m_activeIndex = index;
}

bool MediaReadSheetWndController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        if (HIWORD(wParam) != 0) return true;
        HWND from = reinterpret_cast<HWND>(lParam);
        CMediaReadSheet* s = sheet();
        auto is = [&](int id) {
            HWND control = s != nullptr ? ::GetDlgItem(s->GetSafeHwnd(), id) : nullptr;
            return control != nullptr && from == control;
        };
        // the system menu's close comes without a control
        const bool cancelFromMenu = from == nullptr && LOWORD(wParam) == IDCANCEL;
        if (is(ID_WIZBACK)) {
            tarrow::guardedWizardStep([this] { onBack(); });
        } else if (is(ID_WIZNEXT)) {
            tarrow::guardedWizardStep([this] { onNext(); });
        } else if (is(ID_WIZFINISH)) {
            tarrow::guardedWizardStep([this] { onFinish(); });
        } else if (is(IDCANCEL) || cancelFromMenu) {
            bool stay = true;
            if (!tarrow::guardedWizardStep([&] { stay = onCancel(); })) stay = true;
            return stay;
        } else if (is(1210)) {
            tarrow::guardedWizardStep([this] { onBtn1(); });
        } else if (is(1211)) {
            tarrow::guardedWizardStep([this] { onBtn2(); });
        } else if (is(1212)) {
            tarrow::guardedWizardStep([this] { onBtn3(); });
        } else if (is(1213)) {
            tarrow::guardedWizardStep([this] { onBtn4(); });
        } else if (is(1214)) {
            tarrow::guardedWizardStep([this] { onBtn5(); });
        }
        return true;
    }
    if (message == PSM_PRESSBUTTON) {
        switch (wParam) {
        case 0: tarrow::guardedWizardStep([this] { onBack(); }); break;
        case 1: tarrow::guardedWizardStep([this] { onNext(); }); break;
        case 2: tarrow::guardedWizardStep([this] { onFinish(); }); break;
        case 5: {
            bool stay = true;
            tarrow::guardedWizardStep([&] { stay = onCancel(); });
            // Cancel pressed by a message ends the sheet as the button would
            if (!stay && sheet() != nullptr) sheet()->EndDialog(IDCANCEL);
            break;
        }
        default: break;
        }
        return true;
    }
    return false;
}

bool MediaReadSheetWndController::initUpdate() {
    if (!tarrow::initPageSubject(getSubject())) return false;
    try {
        CommonMasterOperator common(CommonFunction::getCommonMaster(MASTER_COMMON), false);
        if (!common.initData()) return false;
        std::vector<MasterData> records;
        if (common.getData(records, "詳細設定", "8") > 0 &&
            std::atoi(records.front().getParam(CommonMasterOperator::DRT_DATA).toString().c_str()) != 0) {
            CMediaReadSheet* s = m_pWnd;
            CPropertyPage* page = s != nullptr ? s->GetActivePage() : nullptr;
            if (page != nullptr && page->GetSafeHwnd() != nullptr) ::PostMessage(page->GetSafeHwnd(), 0x815, 0, 0);
        }
    } catch (const std::exception&) {
        return false;
    }
#if TARROW_CLIENT_EDITION
    return showBackButton();
#else
    return true;
#endif
}

#if !TARROW_CLIENT_EDITION
void MediaReadSheetWndController::onNext() {
    CMediaReadSheet* s = sheet();
    if (s == nullptr) return;
    tarrow::WaitCursor wait(s);
    // On the first pass the page change happens out of sight; the sheet stays on the screen until
    // the page has accepted Next, so that a box the page raises about its choice shows over it.
    const bool outOfSight = !firstPassDone();
    CPropertyPage* page = s->GetActivePage();
    const int activeIndex = s->GetActiveIndex();
    if (page != nullptr && page->GetSafeHwnd() != nullptr && ::SendMessage(page->GetSafeHwnd(), SheetMessage::BeforeNext, 0, 0) != 0) {
        s->ShowWindow(SW_SHOW);
        return;
    }
    std::unique_ptr<ICommand> next = tarrow::askPagesForNext(m_productID, s, page, activeIndex);
    if (!next) {
        s->ShowWindow(SW_SHOW);
        return;
    }
    if (brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).isNgIndex()) {
        s->EndDialog(IDCANCEL);
        return;
    }
    const WIZ_PARAM chosen = tarrow::wizParam(next->getParameter());
    if (chosen.nextPage == 0) {
        s->ShowWindow(SW_SHOW);
        return;
    }
    const unsigned int index = chosen.nextPage - 1;
    if (outOfSight) s->ShowWindow(SW_HIDE);
    m_activeIndex = index;
    s->SetActivePage(static_cast<int>(index));
    s->insertReached(index);
    onShowButton(index);

    tarrow::announceActivation(m_productID, *next, chosen);
    s->ShowWindow(SW_SHOW);

    bool step = false;
    CHostApp* host = AfxGetHostApp();
    switch (chosen.nextPage) {
    case 6: {
        CoreMain* core = CoreMain::getInstance();
        const bool registration = core != nullptr && core->getAppType(m_productID) == 1 && !core->getTestKeepAddinActiveFlg();
        if (!registration) step = !firstPassDone();
        setFirstPassDone();
        break;
    }
    case 18:
        step = host != nullptr && !host->holdSpecSelect() && host->specAutoSelect() && host->specAutoSelected();
        setFirstPassDone();
        break;
    case 3: step = host != nullptr && !host->holdCheckSelect(); break;
    default: break;
    }
    if (step) {
        s->ShowWindow(SW_HIDE);
        s->PostMessage(PSM_PRESSBUTTON, 1, 0);
    }
}
#endif

#if !TARROW_CLIENT_EDITION
void MediaReadSheetWndController::onBack() {
    CMediaReadSheet* s = sheet();
    if (s == nullptr) return;
    CPropertyPage* page = s->GetActivePage();
    const int activeIndex = s->GetActiveIndex();
    if (page != nullptr && page->GetSafeHwnd() != nullptr) ::SendMessage(page->GetSafeHwnd(), SheetMessage::BeforeBack, 0, 0);
    auto* bag = new CommandParameter(COMMAND_TYPE{m_productID, Command::WizardBack, 0});
    bag->setParameter("GeneralUint", new TParameter<unsigned int>(static_cast<unsigned int>(activeIndex)));
    runDefaultCommand(m_productID, Command::WizardBack, bag);
    m_activeIndex = static_cast<unsigned int>(s->GetActiveIndex());
    onShowButton(m_activeIndex);
}

bool MediaReadSheetWndController::onCancel() {
    CMediaReadSheet* s = sheet();
    if (s == nullptr) return false;
    CPropertyPage* page = s->GetActivePage();
    const int activeIndex = s->GetActiveIndex();
    if (page != nullptr && page->GetSafeHwnd() != nullptr) ::SendMessage(page->GetSafeHwnd(), SheetMessage::BeforeCancel, 0, 0);
    auto* bag = new CommandParameter(COMMAND_TYPE{m_productID, Command::WizardCancel, 0});
    bag->setParameter("GeneralUint", new TParameter<unsigned int>(static_cast<unsigned int>(activeIndex)));
    std::unique_ptr<CommandParameter> ownedBag(bag);
    std::unique_ptr<ICommand> cancel(createDefaultCommand(COMMAND_TYPE{m_productID, Command::WizardCancel, 0}, bag));
    if (!cancel) return false;
    ownedBag.release();
    runInProcessCommand(cancel.get());
    CommandParameter* answered = cancel->getParameter();
    if (answered == nullptr || !answered->isExistParameter("Generalbool")) {
        // no page answered: the sheet closes as Cancel asks
        CommonFunction::generalLogging(
            formatString("キャンセルに応答するページがありませんでした。:%d", activeIndex), 400, nullptr);
        return false;
    }
    return getTParameter<bool>(answered, "Generalbool")->getValue();
}

#endif

void MediaReadSheetWndController::onFinish() {
    if (CMediaReadSheet* s = sheet()) s->EndDialog(IDOK);
}

void MediaReadSheetWndController::stepTo(unsigned int index) {
    CMediaReadSheet* s = sheet();
    if (s == nullptr) return;
    s->SetActivePage(static_cast<int>(index));
    m_activeIndex = index;
    s->updateStepIcons();
}

#if !TARROW_CLIENT_EDITION
void MediaReadSheetWndController::onBtn1() {
    CMediaReadSheet* s = sheet();
    if (s == nullptr) return;
    const int active = s->GetActiveIndex();
    if (active == 9 || active == 10 || active == 11) return;
    if (AfxMessageBox("図面管理登録画面に戻る場合は読込み中のデータを破棄します。よろしいですか？", MB_ICONWARNING | MB_YESNO) != IDYES)
        return;
    auto bag = std::make_unique<CommandParameter>(COMMAND_TYPE{m_productID, Command::DmClose, 0});
    std::unique_ptr<ICommand> close(createCommandWithParameter(Command::DmClose, bag.get()));
    if (close) {
        bag.release();
        runInProcessCommand(close.get());
    }
    s->resetSteps();
    stepTo(9);
}

void MediaReadSheetWndController::onBtn2() {
    CMediaReadSheet* s = sheet();
    if (s != nullptr && s->GetActiveIndex() != 12 && s->isReached(12)) stepTo(12);
}

void MediaReadSheetWndController::onBtn4() {
    CMediaReadSheet* s = sheet();
    if (s != nullptr && s->GetActiveIndex() != 13 && s->isReached(13)) stepTo(13);
}

void MediaReadSheetWndController::onBtn5() {
    CMediaReadSheet* s = sheet();
    if (s != nullptr && s->GetActiveIndex() != 14 && s->isReached(14)) stepTo(14);
}

void MediaReadSheetWndController::onBtn3() {
    CMediaReadSheet* s = sheet();
    if (s == nullptr || !s->isReached(100)) return;
    auto bag = std::make_unique<CommandParameter>(COMMAND_TYPE{m_productID, Command::HacchuzuXml, 0});
    bag->setParameter("CWnd", new TParameter<CWnd*>(s));
    CommandParameter* raw = bag.get();
    std::unique_ptr<ICommand> drawings(createCommandWithParameter(Command::HacchuzuXml, raw));
    if (!drawings) return;
    bag.release();
    s->ShowWindow(SW_HIDE);
    if (!runInProcessCommand(drawings.get())) {
        s->ShowWindow(SW_SHOW);
        return;
    }
    int choice = 0;
    if (drawings->getParameter()->isExistParameter("GeneralInt"))
        choice = getTParameter<int>(drawings->getParameter(), "GeneralInt")->getValue();
    int index = -1;
    switch (choice) {
    case 1:
    case 2000: index = 12; break;
    case 2:
    case 4000: index = 13; break;
    case 1000: index = 9; break;
    case 5000: index = 14; break;
    default: break;
    }
    if (index >= 0) {
        s->SetActivePage(index);
        m_activeIndex = static_cast<unsigned int>(index);
        onShowButton(static_cast<unsigned int>(index));
    }
    s->ShowWindow(SW_SHOW);
}

void MediaReadSheetWndController::onShowButton(unsigned int index) {
    CMediaReadSheet* s = sheet();
    if (s == nullptr) return;
    s->showStepControls(SW_HIDE);
    if (index < 9 || index > 14) return;
    s->paintHeader();
    s->updateStepIcons();
    s->showStepControls(SW_SHOW);
}
#endif
