#include <tarrow/DataCheckResultWndFactory.h>

#include <tarrow/DataCheckResultObservers.h>
#include <tarrow/DataCheckResultPageController.h>
#include <tarrow/DataCheckResultSubjects.h>
#include <tarrow/DataCheckResultViewController.h>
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
#include <string>
#include <vector>

namespace {

const WindowManager::WindowType kNoWindow{0, nullptr, 0, MVC_Type()};
const char kTitle[] = "チェック結果";
const char kFontFace[] = "ＭＳ Ｐゴシック";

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
        auto fail = [&]() {
            destroyWindow(record);
            frame->DestroyWindow();
            return kNoWindow;
        };
        if (composite == nullptr) return fail();
        try {
        CCreateContext context;
        context.m_pNewViewClass = DataCheckResultViewController::VisitorWnd::runtimeClass();
        auto* view = dynamic_cast<DataCheckResultViewController::VisitorWnd*>(frame->CreateView(&context, AFX_IDW_PANE_FIRST));
        if (view == nullptr) return fail();
        frame->SetActiveView(view, TRUE);
        frame->SetWindowText(kTitle);
        frame->SetTitle(kTitle);
        if (HICON icon = LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(FRAME_ICON)))
            frame->SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));

        auto* viewObserver = new DataCheckResultViewObserver();
        auto* viewController = new DataCheckResultViewController(viewObserver, view);
        auto* viewSubject = new DataCheckResultViewSubject(product);
        composite->append(viewSubject);  // the frame's subject owns it from here
        viewSubject->attachObserver(viewObserver);
        viewObserver->setTargetWindow(view);
        frameController->setWindowType(0, WindowManager::WindowType{31, view, 0,
                                                                    MVC_Type(viewObserver, viewSubject, viewController)});

        if (!addToolBar(frame, 2, viewSubject)) return fail();

        auto* tabObserver = new DataCheckResultTabObserver();
        auto* tabController = new DataCheckResultTabController(product, tabObserver);
        auto* tabSubject = new DataCheckResultTabSubject(product);
        composite->append(tabSubject);
        tabSubject->attachObserver(tabObserver);
        DataCheckResultTabCtrl* tab = tabController->getVisitorWnd();
        // recorded before the window exists, so a failure below takes the tab control along
        frameController->setWindowType(1, WindowManager::WindowType{31, tab, 1,
                                                                    MVC_Type(tabObserver, tabSubject, tabController)});
        if (tab == nullptr) return fail();
        view->setTabCtrl(tab);
        CRect client;
        view->GetClientRect(&client);
        if (!tab->Create(WS_CHILD | WS_VISIBLE, client, view, TAB_CONTROL_ID)) {
            view->setTabCtrl(nullptr);
            return fail();
        }
        tabObserver->setTargetWindow(tab);
        tab->SetExtendedStyle(tab->GetExtendedStyle() | 0x67);

        if (m_pFont == nullptr) {
            LOGFONT logFont{};
            if (CFont* current = tab->GetFont()) current->GetLogFont(&logFont);
            logFont.lfHeight = 12;
            logFont.lfWidth = 0;
            logFont.lfWeight = FW_LIGHT;
            std::strncpy(logFont.lfFaceName, kFontFace, sizeof logFont.lfFaceName - 1);
            auto* font = new CFont;
            if (font->CreateFontIndirect(&logFont)) {
                m_pFont = font;
            } else {
                delete font;
            }
        }
        if (m_pFont != nullptr) tab->SetFont(m_pFont, TRUE);

        WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
        const bool dataCheck = workArea.getProperties().getBoolProperty("DataCheck");
        std::vector<uint32_t> types;
        if (dataCheck) {
            for (uint32_t p = 0; p < checkresult::PAGE_COUNT; ++p) types.push_back(p);
        } else {
            types.push_back(1);
        }
        int chosen = -1;
        for (uint32_t p : types) {
            auto* pageObserver = new DataCheckResultPageObserver();
            auto* pageController = new DataCheckResultPageController(product, pageObserver);
            DataCheckResultPage* page = pageController->getVisitorWnd();
            auto* pageSubject = new DataCheckResultPageSubject(product);
            pageSubject->attachObserver(pageObserver);
            // a page left out takes its parts along
            auto leaveOut = [&]() {
                try {
                    brume::activeManager<ChangeManager>(MANAGER_CHANGE).removeSubject(pageSubject);
                } catch (...) {
                }
                pageController->detachWindow();
                delete pageController;
                delete pageSubject;  // and its observer
                delete page;
            };
            // the page's parts are this loop's own until the frame's record holds them
            int inTab = -1;
            try {
                if (page == nullptr) {
                    leaveOut();
                    continue;
                }
                pageObserver->setTargetWindow(page);
                page->setPageIndex(p);
                const int position = tab->GetItemCount();
                const std::string caption = checkresult::pageCaption(p);
                TCITEM item{};
                item.mask = TCIF_TEXT;
                item.pszText = const_cast<char*>(caption.c_str());
                tab->InsertItem(position, &item);
                tab->addPage(page);
                inTab = position;
                if (!page->Create(PAGE_DIALOG, tab)) {
                    tab->DeleteItem(position);
                    tab->removePage(page);
                    inTab = -1;
                    leaveOut();
                    continue;
                }
                if (chosen < 0) {
                    char buffer[51] = {};
                    TCITEM read{};
                    read.mask = TCIF_TEXT;
                    read.pszText = buffer;
                    read.cchTextMax = 50;
                    if (tab->GetItem(position, &read) && checkresult::captionCount(buffer) > 0) chosen = position;
                }
                pageSubject->setCheckType(p);
                frameController->setWindowType(p + 2, WindowManager::WindowType{31, page, p + 2,
                                                                                MVC_Type(pageObserver, pageSubject, pageController)});
            } catch (...) {
                if (inTab >= 0) {
                    tab->DeleteItem(inTab);
                    tab->removePage(page);
                }
                if (page != nullptr && page->GetSafeHwnd() != nullptr) page->DestroyWindow();
                leaveOut();
                throw;
            }
            composite->append(pageSubject);
        }
        tab->showPage(chosen >= 0 ? chosen : 0);
        } catch (...) {
            fail();
            throw;
        }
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
