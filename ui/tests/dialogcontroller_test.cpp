// Template dialogs and property sheets under their window controllers: the controller sees the
// dialog's messages before the dialog does, the dialog's initialisation starts the subject, and
// the controller lets go when the dialog ends; the result-list dialog asked twice is one dialog.
#include "TarrowFixture.h"

#include <tarrow/Command.h>
#include <tarrow/DlgController.h>
#include <tarrow/ExtWndFactory.h>
#include <tarrow/InspectionOutputWndController.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/WindowRelease.h>
#include <tarrow/WndType.h>

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <fennix/ControllerManager.h>
#include <fennix/Observer.h>

#include <testkit/uidriver.h>

#include <mfc/afx.h>
#include <mfc/winapp.h>
#include <tarrow/Edition.h>
#include <win32/modal.h>

#include "CInspectionOutputDlg.h"

namespace ui = rz::test::ui;
using namespace tarrow_test;

namespace {

class ConfirmDlg : public CDialog {
    DECLARE_DYNAMIC(ConfirmDlg)
public:
    ConfirmDlg() : CDialog(902u) {}
    int browses = 0, oks = 0;

protected:
    void OnOK() override {
        ++oks;
        CDialog::OnOK();
    }
    afx_msg void OnBrowse() { ++browses; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNAMIC(ConfirmDlg, CDialog)
BEGIN_MESSAGE_MAP(ConfirmDlg, CDialog)
    ON_BN_CLICKED(1003, &ConfirmDlg::OnBrowse)
END_MESSAGE_MAP()

class StartObserver : public Observer {
public:
    bool initUpdate() override {
        ++starts;
        return true;
    }
    bool update(CommandParameter*) override { return true; }
    int starts = 0;
};

// The objects of the dialog factory's windows alive now.
int g_alive = 0;

class CountedObserver : public StartObserver {
public:
    CountedObserver() { ++g_alive; }
    ~CountedObserver() override { --g_alive; }
};
class CountedSubject : public RecordingSubject {
public:
    CountedSubject(unsigned int product, std::vector<Seen>* seen) : RecordingSubject(product, "confirm", seen) { ++g_alive; }
    ~CountedSubject() override { --g_alive; }
};
class CountedDialog : public DlgController<ConfirmDlg>::VisitorWnd {
public:
    CountedDialog() { ++g_alive; }
    ~CountedDialog() override { --g_alive; }
};
class CountedController : public DlgController<ConfirmDlg> {
public:
    CountedController(unsigned int product, Observer* observer, CountedDialog* dialog)
        : DlgController<ConfirmDlg>(product, observer, dialog) {
        ++g_alive;
    }
    ~CountedController() override { --g_alive; }
};

// A dialog factory wired as every dialog factory is: inside the resource bracket the observer
// joins the subject, the dialog object is made without a window, and its controller is made and
// registered; destroying takes the subject and controller out of their managers and deletes
// the dialog, the controller and the subject. Key 9 fails after the bracket opened.
class ConfirmFactory : public ExtWndFactory {
public:
    explicit ConfirmFactory(std::vector<Seen>* seen) : seen(seen) {}
    WindowManager::WindowType createWindow(unsigned int key) override {
        tarrow::ResourceHandleGuard resources;
        const unsigned int product = brume::activeProductID();
        if (key == 9) throw BrumeException("the dialog failed");
        auto* observer = new CountedObserver();
        auto* subject = new CountedSubject(product, seen);
        subject->attachObserver(observer);
        auto* dialog = new CountedDialog();
        auto* controller = new CountedController(product, observer, dialog);
        brume::activeManager<ControllerManager>(MANAGER_CONTROLLER).appendWndController(controller);
        return WindowManager::WindowType{60, dialog, key, MVC_Type(observer, subject, controller)};
    }
    bool destroyWindow(WindowManager::WindowType record) override {
        const bool released = tarrow::releaseWindowObjects(record);
        delete record.wnd;
        return released;
    }
    std::vector<Seen>* seen;
};

// Takes the clicks of one button itself.
template <class T>
class TakingController : public DlgController<T> {
public:
    using DlgController<T>::DlgController;
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND && LOWORD(wParam) == 1003) {
            ++taken;
            return true;
        }
        return DlgController<T>::WindowProc(message, wParam, lParam);
    }
    int taken = 0;
};

class DialogControllers : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        controllers = new ControllerManager(MANAGER_TYPE{product, MANAGER_CONTROLLER});
        add(MANAGER_CONTROLLER, controllers);
    }
    void TearDown() override {
        rz::setModalHook(nullptr);
        TarrowFixture::TearDown();
    }
    static void press(HWND d, int id) {
        PostMessage(d, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, id)));
    }
    ControllerManager* controllers = nullptr;
};

TEST_F(DialogControllers, TheControllerSeesTheDialogFirstAndItsSubjectStarts) {
    StartObserver observer;
    RecordingSubject subject(product, "confirm", &seen);
    subject.attachObserver(&observer);
    auto* dialog = new DlgController<ConfirmDlg>::VisitorWnd;
    TakingController<ConfirmDlg> controller(product, &observer, dialog);
    int startsWhenShown = -1;
    ui::driveModal({[&](HWND d) {
                        startsWhenShown = observer.starts;
                        press(d, 1003);
                    },
                    [&](HWND d) { press(d, IDOK); }});
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_EQ(startsWhenShown, 1);
    EXPECT_EQ(controller.taken, 1);
    EXPECT_EQ(dialog->browses, 0);
    EXPECT_EQ(dialog->oks, 1);
    EXPECT_EQ(dialog->m_pController, nullptr);
    subject.detachObserver(&observer);
    delete dialog;
}

TEST_F(DialogControllers, ASheetStartsItsSubjectOnceItsPagesExist) {
    StartObserver observer;
    RecordingSubject subject(product, "sheet", &seen);
    subject.attachObserver(&observer);
    auto* sheet = new DlgController<CPropertySheet>::VisitorWnd;
    DlgController<CPropertySheet> controller(product, &observer, sheet);
    CPropertyPage page(900u);
    sheet->AddPage(&page);
    bool pageMade = false;
    int startsWhenShown = -1;
    ui::driveModal({[&](HWND d) {
        pageMade = page.m_hWnd != nullptr;
        startsWhenShown = observer.starts;
        press(d, IDOK);
    }});
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_TRUE(pageMade);
    EXPECT_EQ(startsWhenShown, 1);
    EXPECT_EQ(sheet->m_pController, nullptr);
    subject.detachObserver(&observer);
    delete sheet;
}

// The dialog's objects are registered while it is open and gone after the window manager's
// destroyWnd by window; a factory that throws leaves the list and the resource handle as they
// were.
TEST_F(DialogControllers, ADialogFactoryWiresTheDialogAndItsEndTakesItApart) {
    ConfirmFactory factory(&seen);
    windows->setExtendWndFactory(60, &factory);
    g_alive = 0;
    const HINSTANCE before = AfxGetResourceHandle();
    auto* dialog = dynamic_cast<CountedDialog*>(windows->showWnd(60, 1));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(AfxGetResourceHandle(), before);
    EXPECT_EQ(g_alive, 4);
    EXPECT_EQ(dialog->GetSafeHwnd(), nullptr) << "the caller creates the window";
    const WindowManager::WindowType record = windows->getWndType(60, 1);
    auto* controller = static_cast<CountedController*>(static_cast<MidWndController*>(record.mvc.controller));
    EXPECT_EQ(dialog->m_pController, controller);
    EXPECT_FALSE(controllers->appendWndController(controller)) << "registered while open";

    ui::driveModal({[&](HWND d) { press(d, IDOK); }});
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_EQ(dialog->oks, 1);
    EXPECT_TRUE(windows->destroyWnd(dialog));
    EXPECT_EQ(g_alive, 0) << "dialog, controller, subject and observer deleted once each";
    EXPECT_EQ(controllers->removeWndController(controller), nullptr) << "unregistered";
    EXPECT_EQ(windows->getWndType(60, 1).wnd, nullptr);
    EXPECT_FALSE(windows->destroyWnd(dialog)) << "no longer listed";

    EXPECT_THROW(windows->showWnd(60, 9), BrumeException);
    EXPECT_EQ(AfxGetResourceHandle(), before);
    EXPECT_TRUE(windows->getWndList().empty());
    EXPECT_EQ(g_alive, 0);
    windows->removeExtendWndFactory(60);
}

// The window manager's own factory of the result-list dialog: asked again while the dialog is
// open, it gives that dialog and makes nothing more; once destroyed, a new one.
TEST_F(DialogControllers, TheResultListDialogAskedTwiceIsOneDialog) {
    windows->initialize();
    CWnd* first = windows->showWnd(WndType::InspectionOutput, 0);
    ASSERT_NE(dynamic_cast<CInspectionOutputDlg*>(first), nullptr);
    const WindowManager::WindowType record = windows->getWndType(first);
    auto* controller = dynamic_cast<InspectionOutputWndController*>(record.mvc.controller);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(windows->showWnd(WndType::InspectionOutput, 0), first);
    EXPECT_EQ(windows->getWndList().size(), 1u) << "one dialog listed";
    EXPECT_EQ(controllers->removeWndController(controller), controller);
    EXPECT_EQ(controllers->removeWndController(controller), nullptr) << "its controller registered once";
    controllers->appendWndController(controller);
    EXPECT_TRUE(windows->destroyWnd(first));
    EXPECT_EQ(controllers->removeWndController(controller), nullptr) << "gone with the dialog";
    EXPECT_TRUE(windows->getWndList().empty());
    CWnd* again = windows->showWnd(WndType::InspectionOutput, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(windows->getWndList().size(), 1u);
    EXPECT_TRUE(windows->destroyWnd(again));
    windows->destroyAllWnd();
}

// A failed result list says so; in the registration product (application type 2) the general
// edition then asks the main window to end (MenuCommand::AppExit), the client edition only reports the failure.
TEST_F(DialogControllers, AFailedResultListEndsTheRegistrationProductInTheGeneralEditionOnly) {
    class PostedTo : public CWnd {
    public:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_USER) requests.push_back(static_cast<unsigned int>(wParam));
            return CWnd::WindowProc(message, wParam, lParam);
        }
        std::vector<unsigned int> requests;
    };
    CWinApp app("AFailedResultList");
    PostedTo main;
    ASSERT_TRUE(main.CreateEx(0, "STATIC", "main", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    app.m_pMainWnd = &main;
    CoreMain::setHokan(product, 2, "", "");
    windows->initialize();
    auto* dialog = dynamic_cast<CInspectionOutputDlg*>(windows->showWnd(WndType::InspectionOutput, 0));
    ASSERT_NE(dialog, nullptr);
    auto* controller = dynamic_cast<InspectionOutputWndController*>(windows->getWndType(dialog).mvc.controller);
    ASSERT_NE(controller, nullptr);
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return IDOK;
    });
    ui::driveModal({[&](HWND d) {
        controller->errEndThread();
        press(d, IDCANCEL);
    }});
    dialog->DoModal();
    rz::setMessageBoxScript({});
    tarrow_test::pump();
    EXPECT_EQ(boxes, std::vector<std::string>{"検査結果リストファイルの作成に失敗しました。"});
    EXPECT_EQ(main.requests,
              tarrow::kClientEdition ? std::vector<unsigned int>{} : std::vector<unsigned int>{MenuCommand::AppExit});
    windows->destroyAllWnd();
    CoreMain::setHokan(product, 0, "", "");
    app.m_pMainWnd = nullptr;
    main.DestroyWindow();
}

}  // namespace
