/*
 * Builds and tears down a preview window: a frame holding a three-column splitter for the preview,
 * the attributes and the related list, with a tool bar. The frame controller's window table joins
 * the two halves: creation files the splitter under 0 and the panes under 1, 2 and 3, and
 * destruction looks there for the splitter and the preview pane. The pane subjects hang under the
 * frame's composite subject, and only that composite is registered with the change manager. Once
 * the frame exists, failed steps go through destroyWindow too.
 */
#include <tarrow/PreviewWndFactory.h>

#include <tarrow/AttribObserver.h>
#include <tarrow/PreviewObserver.h>
#include <tarrow/PreviewSubjects.h>
#include <tarrow/PreviewViewController.h>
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
#include <mfc/winapp.h>
#include <win32/wingdi.h>

namespace {

const WindowManager::WindowType kNoWindow{0, nullptr, 0, MVC_Type()};

}  // namespace

PreviewWndFactory::PreviewWndFactory() = default;
PreviewWndFactory::~PreviewWndFactory() = default;

// Builds a new window at each call; it does not look for one already open under the key.
WindowManager::WindowType PreviewWndFactory::showWindow(unsigned int key) { return createWindow(key); }

WindowManager::WindowType PreviewWndFactory::createWindow(unsigned int key) {
    tarrow::ResourceHandleGuard resourceHandle;
    WindowManager::WindowType record = createFrameWndType(key);
    if (record.wnd == nullptr) return kNoWindow;
    auto* frameController = static_cast<FrameController*>(record.mvc.controller);
    auto* frame = frameController->getVisitorWnd();
    auto* composite = dynamic_cast<SubjectComposite*>(record.mvc.subject);
    const unsigned int product = brume::activeProductID();

    // whatever fails below takes the frame and all made for it along
    auto fail = [&]() {
        // destroyWindow runs first, while the frame and its panes still exist, because it sends
        // messages to the panes; the frame's own window goes afterwards.
        destroyWindow(record);
        frame->DestroyWindow();
        return kNoWindow;
    };

    if (composite == nullptr) return fail();
    // the window's icon, from this library's resources
    if (HICON icon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(190))) {
        // An icon from LoadIcon is shared, so it is not destroyed later. If the resource is not
        // found, the frame keeps the icon it has.
        frame->SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        frame->SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
    auto* splitter = new SplitterWndEx;
    // Filed before CreateStatic, so that after a failure there destroyWindow still finds the
    // splitter in slot 0 and deletes it.
    frameController->setWindowType(0, WindowManager::WindowType{33, splitter, key, MVC_Type()});
    // The AFX_IDW_PANE_FIRST id makes the frame lay the splitter out over its client area.
    if (!splitter->CreateStatic(frame, 1, 3, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return fail();
    CRect client;
    frame->GetClientRect(&client);
    const int w = client.right;

    if (!splitter->CreateView(0, 0, PreviewViewController::VisitorWnd::runtimeClass(), CSize(w / 2, 0), nullptr))
        return fail();
    auto* previewPane = dynamic_cast<PreviewViewController::VisitorWnd*>(splitter->GetPane(0, 0));
    if (previewPane == nullptr) return fail();
    // No return lies between here and the entry in slot 1, so if the next pane fails, these
    // objects can already be reached through the frame controller and the composite.
    auto* previewObserver = new PreviewObserver;
    auto* previewController = new PreviewViewController(previewObserver, previewPane);
    auto* previewSubject = new FilePreviewSubject(product);
    if (composite != nullptr) composite->append(previewSubject);  // the frame's subject owns it
    previewSubject->attachObserver(previewObserver);
    previewObserver->setTargetWindow(previewPane);
    frameController->setWindowType(1, WindowManager::WindowType{33, previewPane, 1,
                                                                MVC_Type(previewObserver, previewSubject, previewController)});

    if (!splitter->CreateView(0, 1, PreviewAttribController::VisitorWnd::runtimeClass(), CSize(w / 4, 0), nullptr))
        return fail();
    auto* attribPane = dynamic_cast<PreviewAttribController::VisitorWnd*>(splitter->GetPane(0, 1));
    if (attribPane == nullptr) return fail();
    auto* attribObserver = new AttribObserver;
    auto* attribController = new PreviewAttribController(attribObserver, attribPane);
    auto* attribSubject = new FileAttribSubject(product);
    if (composite != nullptr) composite->append(attribSubject);
    attribSubject->attachObserver(attribObserver);
    attribObserver->setTargetWindow(attribPane);
    frameController->setWindowType(2, WindowManager::WindowType{33, attribPane, 2,
                                                                MVC_Type(attribObserver, attribSubject, attribController)});

    if (!splitter->CreateView(0, 2, ThumbNailViewController::VisitorWnd::runtimeClass(), CSize(w / 4, 0), nullptr))
        return fail();
    auto* relatedPane = dynamic_cast<ThumbNailViewController::VisitorWnd*>(splitter->GetPane(0, 2));
    if (relatedPane == nullptr) return fail();
    auto* relatedObserver = new RelateListThumbNailViewObserver;
    // Unlike the other two pane controllers, this one also gets the window key.
    auto* relatedController = new ThumbNailViewController(relatedObserver, relatedPane, key);
    auto* relatedSubject = new RelateListCtrlSubject(product);
    composite->append(relatedSubject);
    relatedSubject->attachObserver(relatedObserver);
    relatedObserver->setTargetWindow(relatedPane);
    frameController->setWindowType(3, WindowManager::WindowType{33, relatedPane, 3,
                                                                MVC_Type(relatedObserver, relatedSubject, relatedController)});

    // the related column starts hidden; the bars stay movable
    splitter->setCollapsibleColumnCount(2);
    // These widths replace the ones given to CreateView and take effect at RecalcLayout. With a
    // client width of 1000 the columns get 666, 333 and 0; the integer division drops the odd
    // pixel.
    splitter->SetColumnInfo(0, (w / 3) * 2, 0);
    splitter->SetColumnInfo(1, w / 3, 0);
    splitter->SetColumnInfo(2, 0, 0);
    splitter->hideSecondColumn(false);
    splitter->RecalcLayout();

    ResourceManager& resources = brume::activeManager<ResourceManager>(MANAGER_RESOURCE);
    auto* reBar = new CReBar;
    if (!reBar->Create(frame, RBS_BANDBORDERS,
                       WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP | CBRS_BORDER_BOTTOM,
                       AFX_IDW_REBAR)) {
        // The frame is told of the bar only by setReBar, so until then it has to be deleted here.
        delete reBar;
        return fail();
    }
    frame->setReBar(reBar);
    resources.getToolBar(4, frame, reBar, previewSubject, true);
    frame->UpdateWindow();
    frame->DrawMenuBar();
    frame->ShowControlBar(reBar, TRUE, FALSE);

    if (composite == nullptr) return fail();
    // Runs after all three pane subjects have been appended; registration follows once the steps
    // that return a failure are past.
    composite->initUpdate();
    brume::activeManager<ChangeManager>(MANAGER_CHANGE).appendSubject(composite);
    ControllerManager& controllers = brume::activeManager<ControllerManager>(MANAGER_CONTROLLER);
    controllers.appendWndController(frameController);
    controllers.appendWndController(previewController);
    controllers.appendWndController(attribController);
    controllers.appendWndController(relatedController);

    frame->SetActiveView(previewPane);
    frame->DrawMenuBar();
    return record;
}

bool PreviewWndFactory::destroyWindow(WindowManager::WindowType windowType) {
    SplitterWndEx* splitter = nullptr;
    if (auto* frameController = dynamic_cast<FrameController*>(windowType.mvc.controller)) {
        auto& table = frameController->getWindowTypes();
        auto preview = table.find(1);
        CWnd* previewPane = preview != table.end() ? preview->second.wnd : nullptr;
        // Sent while the pane still has its window and controller; SendMessage returns only when
        // the message has been handled. The active view gets the same message below unless it is
        // the preview pane, which would otherwise get it twice.
        if (previewPane != nullptr && previewPane->GetSafeHwnd() != nullptr) previewPane->SendMessage(WM_USER + 1, 0, 0);
        CView* active = frameController->getVisitorWnd() != nullptr ? frameController->getVisitorWnd()->GetActiveView() : nullptr;
        if (active != nullptr && active != previewPane && active->GetSafeHwnd() != nullptr)
            active->SendMessage(WM_USER + 1, 0, 0);
        // the splitter goes last: its panes go with it, after their controllers let go of them
        auto first = table.find(0);
        if (first != table.end()) {
            splitter = dynamic_cast<SplitterWndEx*>(first->second.wnd);
            // Cleared so that the base class finds no window in slot 0; the local pointer keeps
            // the splitter for deletion below.
            first->second.wnd = nullptr;
        }
    }
    const bool done = ChildFrameWndFactory::destroyWindow(windowType);
    if (splitter != nullptr) {
        // A splitter whose window was never created has no handle and is only deleted.
        if (splitter->GetSafeHwnd() != nullptr) splitter->DestroyWindow();
        delete splitter;
    }
    return done;
}

void PreviewWndFactory::deleteWnd(WindowManager::WindowType& windowType) {
    // the views delete themselves with their windows; the splitter is deleted by destroyWindow
    windowType.wnd = nullptr;
}
