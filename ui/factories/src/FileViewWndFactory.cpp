#include <tarrow/FileViewWndFactory.h>

#include <tarrow/Edition.h>
#include <tarrow/FileListCtrlController.h>
#include <tarrow/FileListCtrlObserver.h>
#include <tarrow/FileListObservers.h>
#include <tarrow/FileListSubject.h>
#include <tarrow/FileListViewController.h>
#include <tarrow/IconOperator.h>
#include <tarrow/RelateListSubject.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/ResourceManager.h>
#include <tarrow/ThumbNailViewController.h>
#include <tarrow/ThumbNailViewObserver.h>
#include <SplitterWndEx.h>

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/ControllerManager.h>
#include <fennix/SubjectComposite.h>
#include <garnox/RorozNumbers.h>

#include <mfc/rebar.h>
#include <win32/header.h>

#include <algorithm>

namespace {

const WindowManager::WindowType kNoWindow{0, nullptr, 0, MVC_Type()};

// the client edition's list marks nothing inspected
const DWORD kListBoxes = tarrow::kClientEdition ? 0 : LVS_EX_CHECKBOXES;

const DWORD kListStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LVS_SHAREIMAGELISTS | LVS_SHOWSELALWAYS | LVS_REPORT;

}  // namespace

FileViewWndFactory::FileViewWndFactory() = default;

FileViewWndFactory::~FileViewWndFactory() = default;

WindowManager::WindowType FileViewWndFactory::showWindow(unsigned int key) {
    return createWindow(key);
}

bool FileViewWndFactory::isDeleteWnd(unsigned int key) {
    return key == 0;
}

void FileViewWndFactory::deleteWnd(WindowManager::WindowType& windowType) {
    CWnd* wnd = windowType.wnd;
    windowType.wnd = nullptr;
    if (wnd == nullptr) return;
    if (std::find(m_pending.begin(), m_pending.end(), wnd) != m_pending.end()) return;
    const bool view = dynamic_cast<CView*>(wnd) != nullptr;
    if (wnd->GetSafeHwnd() == nullptr && !dynamic_cast<SplitterWndEx*>(wnd)) {
        delete wnd;  // its window never came: nobody else will
        return;
    }
    if (!view) m_pending.push_back(wnd);
}

bool FileViewWndFactory::destroyWindow(WindowManager::WindowType windowType) {
    m_pending.clear();
    const bool done = ChildFrameWndFactory::destroyWindow(windowType);
    // the splitter first: its panes go with its window, the views delete themselves
    for (CWnd* wnd : m_pending) {
        if (dynamic_cast<SplitterWndEx*>(wnd) != nullptr && wnd->GetSafeHwnd() != nullptr) wnd->DestroyWindow();
    }
    for (CWnd* wnd : m_pending) {
        if (wnd->GetSafeHwnd() != nullptr) wnd->DestroyWindow();
        delete wnd;
    }
    m_pending.clear();
    return done;
}

WindowManager::WindowType FileViewWndFactory::createWindow(unsigned int key) {
    const unsigned int type = getWndType();
    const unsigned int product = brume::activeProductID();
    std::unique_ptr<tarrow::ResourceHandleGuard> resourceHandle(new tarrow::ResourceHandleGuard);
    WindowManager::WindowType record = createFrameWndType(key);
    if (record.wnd == nullptr) return kNoWindow;
    auto* frameController = static_cast<FrameController*>(record.mvc.controller);
    auto* frame = frameController->getVisitorWnd();
    auto* composite = dynamic_cast<SubjectComposite*>(record.mvc.subject);

    // subjects made here and not yet in the frame's subject
    FileListViewSubject* viewSubject = nullptr;
    RelateListCtrlSubject* relateSubject = nullptr;
    auto fail = [&]() {
        resourceHandle.reset();
        auto& parts = frameController->getWindowTypes();
        for (auto& part : parts) {
            // the subjects are not in the frame's subject yet: each goes with its own record
            if (part.second.mvc.subject == viewSubject || part.second.mvc.subject == relateSubject)
                part.second.mvc.subject = nullptr;
        }
        delete viewSubject;
        delete relateSubject;
        destroyWindow(record);
        if (frame->GetSafeHwnd() != nullptr) frame->DestroyWindow();
        return kNoWindow;
    };
    if (composite == nullptr) return fail();
    try {
        auto* splitter = new SplitterWndEx;
        frameController->setWindowType(0, WindowManager::WindowType{type, splitter, key, MVC_Type()});
        if (!splitter->CreateStatic(frame, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return fail();
        CRect client;
        frame->GetClientRect(&client);
        if (!splitter->CreateView(0, 0, FileListViewController::VisitorWnd::runtimeClass(), CSize(client.Width(), 0), nullptr))
            return fail();
        auto* view = dynamic_cast<FileListViewController::VisitorWnd*>(splitter->GetPane(0, 0));
        if (view == nullptr) return fail();

        // the file view
        auto* viewObserver = new FileListObserver;
        FileListViewController* viewController = createViewController(viewObserver, view, key);
        viewSubject = new FileListViewSubject(product);
        viewSubject->attachObserver(viewObserver);
        viewObserver->setTargetWindow(view);
        frameController->setWindowType(1, WindowManager::WindowType{type, view, 1, MVC_Type(viewObserver, viewSubject, viewController)});
        CRect area;
        view->GetClientRect(&area);

        // its list control
        auto* listObserver = new FileListCtrlObserver;
        // the subject owns its observers from now on, also when a window below cannot be made
        viewSubject->attachObserver(listObserver);
        auto* listController = new FileListCtrlController(listObserver);
        FileListCtrl* list = listController->getVisitorWnd();
        frameController->setWindowType(2, WindowManager::WindowType{type, list, 2, MVC_Type(listObserver, nullptr, listController)});
        if (!list->Create(kListStyle, area, view, 1058)) return fail();
        list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_SUBITEMIMAGES | kListBoxes |
                               LVS_EX_FULLROWSELECT);
        listObserver->setTargetWindow(list);
        listController->setWindowType(type, key);

        // the thumbnails
        auto* thumbObserver = new ThumbNailViewObserver;
        viewSubject->attachObserver(thumbObserver);
        auto* thumbController = new ThumbNailViewController(thumbObserver, key);
        CXTQReferView* thumbs = thumbController->getVisitorWnd();
        frameController->setWindowType(3, WindowManager::WindowType{type, thumbs, 3, MVC_Type(thumbObserver, nullptr, thumbController)});
        if (!thumbs->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL, area, view,
                            AFX_IDW_PANE_FIRST, nullptr))
            return fail();
        thumbObserver->setTargetWindow(thumbs);

        // the related-files view, closed at first
        if (!splitter->CreateView(0, 1, RelateListViewController::VisitorWnd::runtimeClass(), CSize(0, 0), nullptr))
            return fail();
        auto* relateView = dynamic_cast<RelateListViewController::VisitorWnd*>(splitter->GetPane(0, 1));
        if (relateView == nullptr) return fail();
        auto* relateObserver = new RelateListObserver;
        auto* relateViewController = new RelateListViewController(relateObserver, relateView);
        viewSubject->attachObserver(relateObserver);
        relateObserver->setTargetWindow(relateView);
        frameController->setWindowType(4, WindowManager::WindowType{type, relateView, 4,
                                                                    MVC_Type(relateObserver, nullptr, relateViewController)});

        // its list control
        auto* relateListObserver = new RelateListCtrlObserver;
        auto* relateListController = new RelateListCtrlController(relateListObserver);
        RelateListCtrl* relateList = relateListController->getVisitorWnd();
        relateSubject = new RelateListCtrlSubject(product);
        relateSubject->attachObserver(relateListObserver);
        frameController->setWindowType(5, WindowManager::WindowType{type, relateList, 5,
                                                                    MVC_Type(relateListObserver, relateSubject, relateListController)});
        CRect relateArea;
        relateView->GetClientRect(&relateArea);
        if (!relateList->Create(kListStyle, relateArea, relateView, 1059)) return fail();
        relateList->SetExtendedStyle(relateList->GetExtendedStyle() | LVS_EX_FULLROWSELECT);
        relateListObserver->setTargetWindow(relateList);
        relateView->setListCtrl(relateList);

        view->setFileList(list);
        view->setThumbnailView(thumbs);

        // tool bar 1
        if (!addToolBar(frame, 1, viewSubject)) return fail();
        ResourceManager& resources = brume::activeManager<ResourceManager>(MANAGER_RESOURCE);

        // images
        IconOperator icons;
        list->SetImageList(icons.getImageList(), LVSIL_SMALL);
        relateList->SetImageList(icons.getImageList(), LVSIL_SMALL);
        if (CImageList* headerImages = resources.getImageList(102))
            list->GetHeaderCtrl()->SendMessage(HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(headerImages->GetSafeHandle()));

        // the pane starts closed and cannot be dragged open
        splitter->setCollapsibleColumnCount(1);
        splitter->hideSecondColumn(true);
        splitter->SetColumnInfo(0, client.Width(), client.Width());
        splitter->RecalcLayout();

        resourceHandle.reset();
        initViewMode(view);

        composite->append(viewSubject);
        viewSubject = nullptr;  // the frame's subject owns it now
        composite->append(relateSubject);
        relateSubject = nullptr;
        listObserver->setUpdating(true);
        composite->initUpdate();
        brume::activeManager<ChangeManager>(MANAGER_CHANGE).appendSubject(composite);
        ControllerManager& controllers = brume::activeManager<ControllerManager>(MANAGER_CONTROLLER);
        controllers.appendWndController(frameController);
        listObserver->setUpdating(false);
        controllers.appendWndController(viewController);
        controllers.appendWndController(listController);
        controllers.appendWndController(relateListController);
        controllers.appendWndController(thumbController);

        frame->SetActiveView(view);
        frame->DrawMenuBar();
    } catch (...) {
        // the records let go of what the managers hold, then everything made here goes
        fail();
        throw;
    }
    return record;
}

FileListWndFactory::FileListWndFactory() = default;

FileListWndFactory::~FileListWndFactory() = default;

void FileListWndFactory::initViewMode(FileListView* view) {
    if (view == nullptr) return;
    CWnd* list = view->getFileList();
    CWnd* thumbs = view->getThumbnailView();
    if (list != nullptr) list->ShowWindow(SW_SHOW);
    if (thumbs != nullptr) thumbs->ShowWindow(SW_HIDE);
    if (list != nullptr) list->SetFocus();
}

FileListViewController* FileListWndFactory::createViewController(FileListObserver* observer, CWnd* view,
                                                                 unsigned int key) {
    return new FileListViewController(observer, dynamic_cast<FileListViewController::VisitorWnd*>(view), key);
}
