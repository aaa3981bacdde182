/*
 * Builds the side bar docked to the main frame: a folder bar inside it and a tree inside that,
 * each with its own observer, subject and controller. Creation makes the objects of all three,
 * then the windows from the outside in, and only then registers subjects and controllers with
 * their managers. The bar's controller keeps the records of the two inner windows, so the caller
 * gets just the bar's record and hands that to destroyWindow. The image lists belong to the
 * factory and are shared by the bars it makes.
 */
#include <tarrow/MainSlideBarWndFactory.h>

#include <tarrow/InspectTreeObserver.h>
#include <tarrow/InspectTreeSubject.h>
#include <tarrow/InspectTreeWndController.h>
#include <tarrow/MainSlideBarObserver.h>
#include <tarrow/MainSlideBarSubject.h>
#include <tarrow/MainSlideBarWndController.h>
#include <tarrow/OutBarObserver.h>
#include <tarrow/OutBarSubject.h>
#include <tarrow/OutBarWndController.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/WindowRelease.h>

#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/ControllerManager.h>
#include <garnox/RorozNumbers.h>

#include <mfc/frame.h>

#include <memory>

namespace {

// The objects of one window while it is being made: released together unless handed over.
struct Made {
    Observer* observer = nullptr;
    Subject* subject = nullptr;
    MidWndController* controller = nullptr;
    CWnd* wnd = nullptr;

    // The controller lets go of the window before the window is destroyed and deleted. IsWindow
    // skips a window that was never created or has already gone with its parent, and the reset at
    // the end makes a second call do nothing.
    void release() {
        if (controller != nullptr) controller->detachWindow();
        if (wnd != nullptr && ::IsWindow(wnd->GetSafeHwnd())) wnd->DestroyWindow();
        delete controller;
        delete wnd;
        if (subject != nullptr)
            delete subject;  // and the observer with it
        else
            delete observer;
        *this = Made();
    }
    // The subject joins the observer and the controller made so far; the controller's window.
    template <class C>
    typename C::VisitorWnd* join(Subject* made) {
        // The cast is unchecked, so C must be the class the controller was made with; observer and
        // controller have to be set before this runs.
        auto* visitor = static_cast<C*>(controller)->getVisitorWnd();
        wnd = visitor;
        subject = made;
        subject->attachObserver(observer);
        observer->setTargetWindow(visitor);
        return visitor;
    }
    // Copies the pointers without clearing them; Made has no destructor, so the objects live on
    // after it goes out of scope.
    WindowManager::WindowType record(unsigned int key) const {
        return WindowManager::WindowType{1, wnd, key, MVC_Type(observer, subject, controller)};
    }
};

}  // namespace

MainSlideBarWndFactory::MainSlideBarWndFactory() = default;

MainSlideBarWndFactory::~MainSlideBarWndFactory() = default;

WindowManager::WindowType MainSlideBarWndFactory::createWindow(unsigned int key) {
    const unsigned int product = brume::activeProductID();
    Made bar;
    Made folders;
    Made tree;
    MainSlideBar* slideBar = nullptr;
    {
        tarrow::ResourceHandleGuard resourceHandle;
        CFrameWnd* mainFrame = brume::activeManager<WindowManager>(MANAGER_WINDOW).getMainFrame();

        bar.observer = new MainSlideBarObserver();
        bar.controller = new MainSlideBarWndController(product, bar.observer);
        slideBar = bar.join<MainSlideBarWndController>(new MainSlideBarSubject(product));

        folders.observer = new OutBarObserver();
        folders.controller = new OutBarWndController(product, folders.observer);
        CGfxOutBarCtrl* outBar = folders.join<OutBarWndController>(new OutBarSubject(product));

        tree.observer = new InspectTreeObserver();
        tree.controller = new InspectTreeWndController(tree.observer);
        InspectTree* inspectTree = tree.join<InspectTreeWndController>(new InspectTreeSubject(product));

        CString title;
        // Each window needs the one before it as its parent: frame, bar, folder bar, tree. The
        // first failure stops the chain.
        const bool made =
            mainFrame != nullptr &&
            slideBar->create(mainFrame, outBar, &title, 134, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT,
                             FALSE) &&
            outBar->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), slideBar, 200, 0x1FC) &&
            inspectTree->Create(WS_CHILD | TVS_SHOWSELALWAYS | TVS_LINESATROOT | TVS_HASLINES | TVS_HASBUTTONS,
                                CRect(0, 0, 0, 0), outBar, 1010);
        // Inner parts go first, so that no child is released after the parent it sits in.
        if (!made) {
            tree.release();
            folders.release();
            bar.release();
            throw BrumeException();
        }
        outBar->SetOwner(mainFrame);
        // Loaded on the first call only: bitmap 107 is cut into images 32 pixels wide, with grey
        // as the transparent colour.
        if (m_outBarImages.GetSafeHandle() == nullptr) m_outBarImages.Create(107, 32, 0, RGB(128, 128, 128));
        outBar->SetImageList(&m_outBarImages);
        if (m_treeImages.GetSafeHandle() == nullptr) m_treeImages.Create(157, 16, 0, RGB(0, 128, 128));
        // The tree control does not own this list, so the factory has to outlive the control.
        inspectTree->SetImageList(&m_treeImages, TVSIL_NORMAL);

        slideBar->SetBarStyle(slideBar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
        slideBar->EnableDocking(CBRS_ALIGN_ANY);
        mainFrame->EnableDocking(CBRS_ALIGN_ANY);
        // Docking must already be enabled on both sides: the frame's EnableDocking creates the
        // dock bars that this call looks up.
        mainFrame->DockControlBar(slideBar, AFX_IDW_DOCKBAR_LEFT);
    }
    // Registered only now, past the release path above, so a failed window creation leaves no dead
    // pointers in the managers.
    auto& changes = brume::activeManager<ChangeManager>(MANAGER_CHANGE);
    auto& controllers = brume::activeManager<ControllerManager>(MANAGER_CONTROLLER);
    for (const Made* one : {&bar, &folders, &tree}) {
        changes.appendSubject(one->subject);
        controllers.appendWndController(one->controller);
    }
    bar.subject->initUpdate();
    folders.subject->initUpdate();
    tree.subject->initUpdate();
    // the folder bar took its own size while it was filled: the bar places it again
    slideBar->SetWindowPos(nullptr, 0, 0, 0, 0,
                           SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    auto* barController = static_cast<MainSlideBarWndController*>(bar.controller);
    barController->setChildWndType(1, folders.record(1));
    barController->setChildWndType(2, tree.record(2));
    return bar.record(key);
}

bool MainSlideBarWndFactory::destroyWindow(WindowManager::WindowType windowType) {
    // the controller's deletion takes the hosted windows with it
    if (!tarrow::releaseWindowObjects(windowType)) return false;
    // Anything but a MainSlideBar, null included, is refused here, after its objects have already
    // been released.
    auto* bar = dynamic_cast<MainSlideBar*>(windowType.wnd);
    if (bar == nullptr) return false;
    try {
        bar->DestroyWindow();
        delete bar;
        return true;
    } catch (...) {
        return false;
    }
}
