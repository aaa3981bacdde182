#include <tarrow/DataCheckResultWndFactory.h>

#include <tarrow/DataCheckResultObservers.h>
#include <tarrow/DataCheckResultPageController.h>
#include <tarrow/DataCheckResultSubjects.h>
#include <tarrow/DataCheckResultViewController.h>
#include <tarrow/EditionMakers.h>
#include <tarrow/ResourceHandleGuard.h>

#include <DataCheckResultPage.h>
#include <DataCheckResultTabCtrl.h>
#include <DataCheckResultView.h>

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/ControllerManager.h>
#include <fennix/SubjectComposite.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/gdi.h>
#include <mfc/winapp.h>
#include <win32/tab.h>
#include <win32/wingdi.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const WindowManager::WindowType kNoWindow{0, nullptr, 0, MVC_Type()};
const char kTitle[] = "チェック結果";
const char kFontFace[] = "ＭＳ Ｐゴシック";

// The results' title; those of a reading stopped part-way say so, with how far it got.
std::string titleOfResults() {
    try {
        WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
        if (!workArea.isProperties()) return kTitle;
        const MasterItem* stopped = workArea.getProperties().findProperty("MediaReadStopped");
        if (stopped == nullptr || stopped->toString().empty()) return kTitle;
        return std::string(kTitle) + "【" + stopped->toString() + "】";
    } catch (const std::exception&) {
        return kTitle;
    }
}

// A window being made: unless it is finished, the frame and all recorded for it go when this
// goes, on every return and every exception.
class UnfinishedFrame {
public:
    UnfinishedFrame(DataCheckResultWndFactory& factory, WindowManager::WindowType& record, CFrameWnd* frame)
        : m_factory(factory), m_record(record), m_frame(frame) {}
    ~UnfinishedFrame() {
        if (m_finished) return;
        try {
            m_factory.destroyWindow(m_record);
            m_frame->DestroyWindow();
        } catch (...) {
        }
    }
    UnfinishedFrame(const UnfinishedFrame&) = delete;
    UnfinishedFrame& operator=(const UnfinishedFrame&) = delete;
    void finished() { m_finished = true; }

private:
    DataCheckResultWndFactory& m_factory;
    WindowManager::WindowType& m_record;
    CFrameWnd* m_frame;
    bool m_finished = false;
};

// One page's observer, subject, controller and dialog: this owner's until the frame's record
// holds them, and left out together (tab, window, registration) when the page cannot be made.
class PageParts {
public:
    PageParts(unsigned int product, DataCheckResultTabCtrl& tab)
        : m_tab(tab),
          observer(new DataCheckResultPageObserver()),
          controller(new DataCheckResultPageController(product, observer)),
          page(controller->getVisitorWnd()),
          subject(new DataCheckResultPageSubject(product)) {
        subject->attachObserver(observer);
    }
    ~PageParts() {
        if (m_handedOver) return;
        if (m_inTab >= 0) {
            m_tab.DeleteItem(m_inTab);
            m_tab.removePage(page);
        }
        if (page != nullptr && page->GetSafeHwnd() != nullptr) page->DestroyWindow();
        try {
            brume::activeManager<ChangeManager>(MANAGER_CHANGE).removeSubject(subject);
        } catch (...) {
        }
        controller->detachWindow();
        delete controller;
        delete subject;  // and its observer
        delete page;
    }
    PageParts(const PageParts&) = delete;
    PageParts& operator=(const PageParts&) = delete;

    // The tab the page was given, at `position`.
    void inTab(int position) { m_inTab = position; }
    void handedOver() { m_handedOver = true; }

private:
    DataCheckResultTabCtrl& m_tab;
    int m_inTab = -1;
    bool m_handedOver = false;

public:
    DataCheckResultPageObserver* const observer;
    DataCheckResultPageController* const controller;
    DataCheckResultPage* const page;
    DataCheckResultPageSubject* const subject;
};

// The view with its observer, subject and controller, under 0 of the frame's table; null when
// the view cannot be made.
DataCheckResultViewController::VisitorWnd* addView(ChildFrameWndFactory::FrameController& frameController,
                                                   SubjectComposite& composite, unsigned int product) {
    auto* frame = frameController.getVisitorWnd();
    CCreateContext context;
    context.m_pNewViewClass = DataCheckResultViewController::VisitorWnd::runtimeClass();
    auto* view = dynamic_cast<DataCheckResultViewController::VisitorWnd*>(frame->CreateView(&context, AFX_IDW_PANE_FIRST));
    if (view == nullptr) return nullptr;
    frame->SetActiveView(view, TRUE);
    const std::string title = titleOfResults();
    frame->SetWindowText(title.c_str());
    frame->SetTitle(title.c_str());
    if (HICON icon = LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(DataCheckResultWndFactory::FRAME_ICON)))
        frame->SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));

    auto* viewObserver = new DataCheckResultViewObserver();
    auto* viewController = tarrow::makeCheckResultViewController(viewObserver, view);
    auto* viewSubject = new DataCheckResultViewSubject(product);
    composite.append(viewSubject);  // the frame's subject owns it from here
    viewSubject->attachObserver(viewObserver);
    viewObserver->setTargetWindow(view);
    frameController.setWindowType(0, WindowManager::WindowType{31, view, 0, MVC_Type(viewObserver, viewSubject, viewController)});
    return view;
}

// The tab control filling the view, with its observer, subject and controller, under 1 of the
// frame's table; null when it cannot be made.
DataCheckResultTabCtrl* addTabControl(ChildFrameWndFactory::FrameController& frameController, SubjectComposite& composite,
                                      DataCheckResultView& view, unsigned int product) {
    auto* tabObserver = new DataCheckResultTabObserver();
    auto* tabController = new DataCheckResultTabController(product, tabObserver);
    auto* tabSubject = new DataCheckResultTabSubject(product);
    composite.append(tabSubject);
    tabSubject->attachObserver(tabObserver);
    DataCheckResultTabCtrl* tab = tabController->getVisitorWnd();
    // recorded before the window exists, so a failure below takes the tab control along
    frameController.setWindowType(1, WindowManager::WindowType{31, tab, 1, MVC_Type(tabObserver, tabSubject, tabController)});
    if (tab == nullptr) return nullptr;
    view.setTabCtrl(tab);
    CRect client;
    view.GetClientRect(&client);
    if (!tab->Create(WS_CHILD | WS_VISIBLE, client, &view, DataCheckResultWndFactory::TAB_CONTROL_ID)) {
        view.setTabCtrl(nullptr);
        return nullptr;
    }
    tabObserver->setTargetWindow(tab);
    tab->SetExtendedStyle(tab->GetExtendedStyle() | 0x67);
    return tab;
}

// The tab font, made from the control's own; null when it cannot be made.
CFont* tabFont(DataCheckResultTabCtrl& tab) {
    LOGFONT logFont{};
    if (CFont* current = tab.GetFont()) current->GetLogFont(&logFont);
    logFont.lfHeight = 12;
    logFont.lfWidth = 0;
    logFont.lfWeight = FW_LIGHT;
    std::strncpy(logFont.lfFaceName, kFontFace, sizeof logFont.lfFaceName - 1);
    auto font = std::make_unique<CFont>();
    return font->CreateFontIndirect(&logFont) ? font.release() : nullptr;
}

// The page of check type `p` as the tab control's last tab, under p + 2 of the frame's table; a
// page that cannot be made is left out. `chosen` becomes its tab when it is the first with a
// count.
void addPage(ChildFrameWndFactory::FrameController& frameController, SubjectComposite& composite, DataCheckResultTabCtrl& tab,
             unsigned int product, uint32_t p, int& chosen) {
    PageParts parts(product, tab);
    DataCheckResultPage* page = parts.page;
    if (page == nullptr) return;
    parts.observer->setTargetWindow(page);
    page->setPageIndex(p);
    const int position = tab.GetItemCount();
    const std::string caption = checkresult::pageCaption(p);
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(caption.c_str());
    tab.InsertItem(position, &item);
    tab.addPage(page);
    parts.inTab(position);
    if (!page->Create(DataCheckResultWndFactory::PAGE_DIALOG, &tab)) return;
    if (chosen < 0) {
        char buffer[51] = {};
        TCITEM read{};
        read.mask = TCIF_TEXT;
        read.pszText = buffer;
        read.cchTextMax = 50;
        if (tab.GetItem(position, &read) && checkresult::captionCount(buffer) > 0) chosen = position;
    }
    parts.subject->setCheckType(p);
    frameController.setWindowType(p + 2, WindowManager::WindowType{31, page, p + 2,
                                                                    MVC_Type(parts.observer, parts.subject, parts.controller)});
    parts.handedOver();
    composite.append(parts.subject);
}

}  // namespace

DataCheckResultWndFactory::DataCheckResultWndFactory() = default;

DataCheckResultWndFactory::~DataCheckResultWndFactory() {
    if (m_pFont != nullptr) {
        m_pFont->DeleteObject();
        delete m_pFont;
    }
}

WindowManager::WindowType DataCheckResultWndFactory::showWindow(unsigned int key) { return createWindow(key); }

bool DataCheckResultWndFactory::destroyWindow(WindowManager::WindowType windowType) {
    if (auto* frameController = dynamic_cast<FrameController*>(windowType.mvc.controller)) {
        auto& table = frameController->getWindowTypes();
        auto view = table.find(0);
        if (view != table.end()) {
            if (auto* resultView = dynamic_cast<DataCheckResultView*>(view->second.wnd)) resultView->setTabCtrl(nullptr);
        }
    }
    return ChildFrameWndFactory::destroyWindow(windowType);
}

// The view (0) deletes itself with its window; the tab control and the pages are objects their
// controllers made, which nothing else deletes.
bool DataCheckResultWndFactory::isDeleteWnd(unsigned int key) { return key != 0; }

void DataCheckResultWndFactory::deleteWnd(WindowManager::WindowType& windowType) {
    if (windowType.wnd != nullptr && windowType.key != 0 && isDeleteWnd(windowType.key)) {
        try {
            if (windowType.wnd->GetSafeHwnd() != nullptr) windowType.wnd->DestroyWindow();
            delete windowType.wnd;
        } catch (...) {
        }
    }
    windowType.wnd = nullptr;
}

WindowManager::WindowType DataCheckResultWndFactory::createWindow(unsigned int key) {
    WindowManager::WindowType record;
    {
        tarrow::ResourceHandleGuard resourceHandle;
        record = createFrameWndType(key);
        if (record.wnd == nullptr) return kNoWindow;
        auto* frameController = static_cast<FrameController*>(record.mvc.controller);
        auto* frame = frameController->getVisitorWnd();
        auto* composite = dynamic_cast<SubjectComposite*>(record.mvc.subject);
        const unsigned int product = brume::activeProductID();

        // whatever fails below takes the frame and all made for it along
        UnfinishedFrame unfinished(*this, record, frame);
        if (composite == nullptr) return kNoWindow;
        DataCheckResultViewController::VisitorWnd* view = addView(*frameController, *composite, product);
        if (view == nullptr) return kNoWindow;
        if (!addToolBar(frame, 2, frameController->getWindowTypes()[0].mvc.subject)) return kNoWindow;
        DataCheckResultTabCtrl* tab = addTabControl(*frameController, *composite, *view, product);
        if (tab == nullptr) return kNoWindow;
        if (m_pFont == nullptr) m_pFont = tabFont(*tab);
        if (m_pFont != nullptr) tab->SetFont(m_pFont, TRUE);

        WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
        std::vector<uint32_t> types;
        if (workArea.getProperties().getBoolProperty("DataCheck")) {
            for (uint32_t p = 0; p < checkresult::PAGE_COUNT; ++p) types.push_back(p);
        } else {
            types.push_back(1);
        }
        int chosen = -1;
        for (uint32_t p : types) addPage(*frameController, *composite, *tab, product, p, chosen);
        tab->showPage(chosen >= 0 ? chosen : 0);
        unfinished.finished();
    }

    auto* frameController = static_cast<FrameController*>(record.mvc.controller);
    Subject* composite = record.mvc.subject;
    composite->initUpdate();
    brume::activeManager<ChangeManager>(MANAGER_CHANGE).appendSubject(composite);
    ControllerManager& controllers = brume::activeManager<ControllerManager>(MANAGER_CONTROLLER);
    controllers.appendWndController(frameController);
    auto& table = frameController->getWindowTypes();
    controllers.appendWndController(dynamic_cast<MidWndController*>(table[0].mvc.controller));
    controllers.appendWndController(dynamic_cast<MidWndController*>(table[1].mvc.controller));
    return record;
}
