// The controller templates: their VisitorWnd classes, hover guidance, the message flow between
// window and controller, and the MDI child frame built by a ChildFrameWndFactory.
#include "support/FrameBars.h"

#include <tarrow/ChildFrameWndFactory.h>
#include <tarrow/Command.h>
#include <tarrow/DlgController.h>
#include <tarrow/HoverGuidance.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/WndController.h>
#include <tarrow/WndType.h>

#include <fennix/ControllerManager.h>
#include <fennix/Observer.h>
#include <fennix/SubjectComposite.h>

#include <mfc/frame.h>
#include <mfc/winapp.h>

#include <gtest/gtest.h>

using namespace tarrow_test;

namespace {

// A window class that records the messages its own procedure sees.
class ProbeCtrl : public CWnd {
    // The run-time class information lets the tests name ProbeCtrl as the expected base of a
    // VisitorWnd, and the CREATE variant adds making one by name through CRuntimeClass.
    DECLARE_DYNCREATE(ProbeCtrl)
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Messages below WM_USER other than WM_DESTROY are left out, so creation and cursor
        // traffic does not show up and a test can compare the whole vector exactly. Recording
        // comes before the base call, so a message counts as seen whatever the base does with it.
        if (message >= WM_USER || message == WM_DESTROY) seen.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> seen;
};
IMPLEMENT_DYNCREATE(ProbeCtrl, CWnd)

// A dialog class: the same, with an initialisation that answers as told.
class ProbeDlg : public ProbeCtrl {
    DECLARE_DYNCREATE(ProbeDlg)
public:
    // CWnd has no OnInitDialog, so the virtual starts here; the tests call it directly instead of
    // running a dialog template, and initAnswer plays the part of the dialog's own result.
    virtual BOOL OnInitDialog() { return initAnswer; }
    BOOL initAnswer = TRUE;
};
IMPLEMENT_DYNCREATE(ProbeDlg, ProbeCtrl)

class StartObserver : public Observer {
public:
    // The answer stands for a subject that starts or refuses to start;
    // DialogsKeepDestroyFromTAndStartTheirSubject switches it between calls.
    bool initUpdate() override { return answer; }
    bool update(CommandParameter*) override { return true; }
    bool answer = true;
};

// A controller with guidance texts per control id, taking message `take` itself.
template <class Base>
class Guided : public Base {
public:
    // The flag is used up here and the remaining arguments go to Base by value, so one constructor
    // serves both the two-argument form and the dialog form that also passes a ready window.
    template <class... Args>
    explicit Guided(bool guidance, Args... args) : Base(args...) {
        // Base is a template parameter, so this-> is needed for the compiler to look the member up
        // there. With the flag false the member stays as Base left it.
        if (guidance) this->m_pGuidanceCommand = tarrow::createGuidanceCommand(brume::activeProductID());
    }
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // True means the message is taken: the sender gets 1 and the window class below does not
        // see it. Everything else goes through Base, which is where the WM_SETCURSOR guidance is
        // handled.
        if (message == take) return true;
        return Base::WindowProc(message, wParam, lParam);
    }
    bool showGuidance(UINT id, std::string& text) override {
        // An id without an entry answers false and leaves text untouched, so clearing the map is
        // enough to switch guidance off for all controls.
        auto found = texts.find(id);
        if (found == texts.end()) return false;
        text = found->second;
        return true;
    }
    std::map<UINT, std::string> texts;
    UINT take = WM_USER + 100;
};

typedef Guided<WndController<ProbeCtrl>> GuidedWnd;
typedef Guided<DlgController<ProbeDlg>> GuidedDlg;

// The unnamed last parameter only selects the overload by its type. guidanceTable passes a null
// pointer cast to C*, which lets one template build either controller; it is never dereferenced.
GuidedWnd* makeController(bool guidance, unsigned int product, Observer* observer, GuidedWnd*) {
    return new GuidedWnd(guidance, product, observer);
}
GuidedDlg* makeController(bool guidance, unsigned int product, Observer* observer, GuidedDlg*) {
    return new GuidedDlg(guidance, product, observer);
}

// Fixture for controllers without a frame. The main slide bar must be open before a test sends
// guidance, because its recording subject is where guidance() reads the texts back.
class Controllers : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        // the guidance goes to the main slide bar's subject: window type 1, key 0
        factoryFor(1);
        ASSERT_NE(windows->showWnd(WndType::MainSlideBar, 0), nullptr);
    }

    // The visitor window with two controls, ids 1001 and 1002.
    template <class C>
    void create(C* controller) {
        auto* wnd = controller->getVisitorWnd();
        ASSERT_TRUE(wnd->CreateEx(0, nullptr, "probe", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
        for (int id : {1001, 1002}) {
            // The windows are held by pointer so that their addresses stay put when the vector
            // grows; MFC maps each handle to the address of its CWnd. After one create call,
            // controls[0] has id 1001 and controls[1] has id 1002.
            controls.push_back(std::make_unique<CWnd>());
            ASSERT_TRUE(controls.back()->Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), wnd, id));
        }
    }

    // Texts the main slide bar's subject received as guidance since the last call.
    std::vector<std::string> guidance() {
        std::vector<std::string> texts;
        // Other commands recorded in between are skipped. A guidance entry without "GeneralStr"
        // makes at() throw, which fails the test instead of passing as an empty text.
        for (const Seen& entry : seen)
            if (entry.code == Command::Guidance) texts.push_back(entry.values.at("GeneralStr"));
        // The whole record is emptied, not just the guidance entries, so each call reports only
        // what arrived after the previous one.
        seen.clear();
        return texts;
    }

    // Runs the same guidance checks for a window or a dialog controller. The cases share one
    // controller and depend on their order, since what is sent depends on the text sent last.
    template <class C>
    void guidanceTable() {
        // Declared before the controller so that it is destroyed after it; the controller is given
        // its address.
        StartObserver observer;
        std::unique_ptr<C> controller(makeController(true, product, &observer, static_cast<C*>(nullptr)));
        controller->texts = {{1001, "ファイルを開きます。"}, {1002, "Check"}};
        create(controller.get());
        auto* wnd = controller->getVisitorWnd();
        struct Case {
            WORD hit;
            WORD mouse;
            int control;
            const char* text;  // null: unchanged
            std::vector<std::string> sent;
        };
        // The last text sent carries over from row to row. After "Check" in case 2, "CHECK" in
        // case 3 differs only in case and sends nothing. Cases 4 and 5 point at control 1001,
        // whose text is different, yet send nothing because of the hit code or the mouse message.
        // Case 6 repeats that control with both codes right and does send, so the skipped rows did
        // not change the remembered text.
        const std::vector<Case> cases = {
            {HTCLIENT, WM_MOUSEMOVE, 1001, nullptr, {"ファイルを開きます。"}},
            {HTCLIENT, WM_MOUSEMOVE, 1001, nullptr, {}},             // the same text again
            {HTCLIENT, WM_MOUSEMOVE, 1002, nullptr, {"Check"}},
            {HTCLIENT, WM_MOUSEMOVE, 1002, "CHECK", {}},             // other case only
            {HTCAPTION, WM_MOUSEMOVE, 1001, nullptr, {}},           // another hit code
            {HTCLIENT, WM_LBUTTONDOWN, 1001, nullptr, {}},          // not a move
            {HTCLIENT, WM_MOUSEMOVE, 1001, nullptr, {"ファイルを開きます。"}},
        };
        for (size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            const int index = c.control - 1001;
            // A replaced text stays in the map for the later rows; null leaves the map alone.
            if (c.text != nullptr) controller->texts[c.control] = c.text;
            // WM_SETCURSOR carries the handle of the window under the cursor in wParam, and the
            // hit-test code and the mouse message in the low and high words of lParam. The
            // controller gets from that handle to the control's id.
            wnd->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(controls[index]->GetSafeHwnd()),
                             MAKELPARAM(c.hit, c.mouse));
            EXPECT_EQ(guidance(), c.sent) << "case " << i;
        }
        controller->texts.clear();  // no text for any control: nothing
        wnd->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(controls[1]->GetSafeHwnd()),
                         MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_TRUE(guidance().empty());
        std::unique_ptr<C> plain(makeController(false, product, nullptr, static_cast<C*>(nullptr)));
        plain->texts = {{1001, "x"}};
        // The window of this second controller is never created, so its WindowProc is called
        // directly. The handle still belongs to a child of the first window, which is why that
        // window is destroyed only afterwards.
        EXPECT_FALSE(plain->WindowProc(WM_SETCURSOR, reinterpret_cast<WPARAM>(controls[0]->GetSafeHwnd()),
                                       MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
        EXPECT_TRUE(guidance().empty()) << "a controller without guidance command sends nothing";
        wnd->DestroyWindow();
        // The test deletes both visitor windows itself. The first has a real window, destroyed one
        // line earlier together with its children; the second never had one and needs only the
        // delete.
        delete wnd;
        delete plain->getVisitorWnd();
    }

    // Indexed by control id minus 1001 in guidanceTable, which holds as long as create runs once
    // per test.
    std::vector<std::unique_ptr<CWnd>> controls;
};

TEST_F(Controllers, VisitorClassesAreNamedForTheirInstanceAndMadeByName) {
    struct Case {
        CRuntimeClass* made;
        const char* name;
        CRuntimeClass* base;
    };
    const Case cases[] = {
        {WndController<ProbeCtrl>::VisitorWnd::runtimeClass(), "WndController<ProbeCtrl>::VisitorWnd",
         RUNTIME_CLASS(ProbeCtrl)},
        {DlgController<ProbeDlg>::VisitorWnd::runtimeClass(), "DlgController<ProbeDlg>::VisitorWnd",
         RUNTIME_CLASS(ProbeDlg)},
        {ChildFrameWndFactory::FrameController::VisitorWnd::runtimeClass(),
         "FrameWndController<CMDIChildWndEx>::VisitorWnd", RUNTIME_CLASS(CMDIChildWndEx)},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.made->m_lpszClassName, c.name);
        EXPECT_EQ(c.made->m_pBaseClass, c.base);
        // 0xFFFF is the schema MFC gives to classes that are dynamically creatable but not
        // serialisable.
        EXPECT_EQ(c.made->m_wSchema, 0xFFFFu);
        // The lookup by name succeeds only for a class that has been entered in MFC's class list,
        // so this checks the registration as well as the name.
        EXPECT_EQ(CRuntimeClass::FromName(c.name), c.made);
        std::unique_ptr<CObject> object(CRuntimeClass::CreateObject(c.name));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetRuntimeClass(), c.made);
        EXPECT_TRUE(object->IsKindOf(c.base));
    }
    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("WndController<ProbeCtrl>::VisitorWnd"));
    // An object made by name has nobody to connect it, so its controller pointer must start as
    // null.
    EXPECT_EQ(static_cast<WndController<ProbeCtrl>::VisitorWnd*>(made.get())->m_pController, nullptr);
}

TEST_F(Controllers, WindowGuidanceIsSentOnceForTheSameText) {
    guidanceTable<GuidedWnd>();
}

TEST_F(Controllers, DialogGuidanceIsSentOnceForTheSameText) {
    guidanceTable<GuidedDlg>();
}

TEST_F(Controllers, WindowMessagesGoToTheControllerFirstUntilDestroyed) {
    StartObserver observer;
    GuidedWnd controller(false, product, &observer);
    auto* wnd = controller.getVisitorWnd();
    EXPECT_EQ(observer.getTargetWindow(), wnd);
    EXPECT_EQ(controller.getControlWindow(), wnd);
    EXPECT_EQ(controller.getSubject(), nullptr) << "an observer without subject";
    ASSERT_TRUE(wnd->CreateEx(0, nullptr, "probe", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(wnd->SendMessage(controller.take), 1);
    EXPECT_EQ(wnd->SendMessage(WM_USER + 1), 0);
    // The vector holds WM_USER + 1 alone: the taken WM_USER + 100 was sent first and would stand
    // in front of it had it got through.
    EXPECT_EQ(wnd->seen, (std::vector<UINT>{WM_USER + 1})) << "a message the controller took never reaches T";
    LRESULT reflected = 0;
    // A message reflected from the parent takes the same way through the controller, and the
    // result is set to 1 just as for a message sent directly.
    EXPECT_TRUE(wnd->OnChildNotify(controller.take, 0, 0, &reflected));
    EXPECT_EQ(reflected, 1);
    wnd->DestroyWindow();
    EXPECT_EQ(wnd->seen.back(), static_cast<UINT>(WM_DESTROY)) << "a control passes WM_DESTROY on";
    // Destroying the window cuts the link to the controller. The window object outlives its handle
    // here, and later messages must not reach a controller through it.
    EXPECT_EQ(wnd->m_pController, nullptr);
    EXPECT_FALSE(wnd->OnChildNotify(controller.take, 0, 0, &reflected)) << "detached: T decides";
    delete wnd;
}

TEST_F(Controllers, DialogsKeepDestroyFromTAndStartTheirSubject) {
    StartObserver observer;
    auto* dialog = new DlgController<ProbeDlg>::VisitorWnd;
    // Passing a ready window makes the controller attach to it, which the next two checks confirm
    // from both sides.
    GuidedDlg controller(false, product, &observer, dialog);
    EXPECT_EQ(dialog->m_pController, &controller);
    EXPECT_EQ(observer.getTargetWindow(), dialog);
    struct Case {
        BOOL own;
        bool subject;
        bool start;
        BOOL expected;
    };
    RecordingSubject subject(product, "dialog", &seen);
    // The result is TRUE only when the dialog's own answer, an attached subject and the observer's
    // start all agree. Row 2 fails on the start, row 3 on the dialog itself, and row 4 because no
    // subject is attached although the observer would answer true.
    for (const Case& c : {Case{TRUE, true, true, TRUE}, Case{TRUE, true, false, FALSE}, Case{FALSE, true, true, FALSE},
                          Case{TRUE, false, true, FALSE}}) {
        dialog->initAnswer = c.own;
        observer.answer = c.start;
        if (c.subject) subject.attachObserver(&observer);
        EXPECT_EQ(dialog->OnInitDialog(), c.expected) << c.own << c.subject << c.start;
        // Detaching after each row keeps the attachment from leaking into the next; row 4 relies
        // on running without a subject.
        if (c.subject) subject.detachObserver(&observer);
    }
    ASSERT_TRUE(dialog->CreateEx(0, nullptr, "probe", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    dialog->DestroyWindow();
    EXPECT_TRUE(dialog->seen.empty()) << "WM_DESTROY does not reach the dialog class";
    EXPECT_EQ(dialog->m_pController, nullptr);
    dialog->initAnswer = TRUE;
    // With a controller still attached this answer, or the missing subject, would give FALSE, so
    // TRUE below shows that the dialog class decided alone.
    observer.answer = false;
    EXPECT_EQ(dialog->OnInitDialog(), TRUE) << "detached: T alone";
    delete dialog;
}

TEST_F(Controllers, TheResourceGuardPutsTheHandleBack) {
    const HINSTANCE before = AfxGetResourceHandle();
    {
        tarrow::ResourceHandleGuard guard;
        EXPECT_NE(AfxGetResourceHandle(), before);
    }
    EXPECT_EQ(AfxGetResourceHandle(), before);
}

// ---- MDI child frames ----

int g_aliveParts = 0;

// Adds one to g_aliveParts while it lives, as PartSubject does, so the counter shows which halves
// of a part are left: a window of three parts counts 3 * 2 = 6.
class PartController : public WndController<ProbeCtrl> {
public:
    PartController(unsigned int product) : WndController<ProbeCtrl>(product, nullptr) { ++g_aliveParts; }
    ~PartController() override { --g_aliveParts; }
};

class PartSubject : public RecordingSubject {
public:
    PartSubject(unsigned int product, std::vector<Seen>* seen) : RecordingSubject(product, "part", seen) {
        ++g_aliveParts;
    }
    ~PartSubject() override { --g_aliveParts; }
};

// A child window of three parts, each a control with its subject and controller.
class ThreePartFactory : public ChildFrameWndFactory {
public:
    ThreePartFactory(unsigned int product, std::vector<Seen>* seen) : product(product), seen(seen) {}
    unsigned int getWndType() override { return 40; }
    // Builds the frame through the base class first, then hangs three parts into it. Each part is
    // registered with the change and controller managers and entered in the frame by its index, so
    // that closing the frame can find and delete it.
    WindowManager::WindowType createWindow(unsigned int key) override {
        WindowManager::WindowType record = createFrameWndType(key);
        // Without an MDI main frame the base returns a record without a window. Leaving here means
        // no part is allocated, which WithoutAnMdiMainFrameNothingIsMade checks by the count of 0.
        if (record.wnd == nullptr) return record;
        auto* frame = static_cast<FrameController*>(record.mvc.controller);
        auto* composite = dynamic_cast<SubjectComposite*>(record.mvc.subject);
        auto& changes = brume::activeManager<ChangeManager>(MANAGER_CHANGE);
        auto& controllers = brume::activeManager<ControllerManager>(MANAGER_CONTROLLER);
        for (int part = 0; part < 3; ++part) {
            auto* controller = new PartController(product);
            auto* subject = new PartSubject(product, seen);
            // The composite takes the subject along when it is deleted, even if the part's own
            // deletion fails.
            composite->append(subject);
            changes.appendSubject(subject);
            controllers.appendWndController(controller);
            controller->getVisitorWnd()->Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), record.wnd, 100 + part);
            // The part's index 0 to 2 serves as its key, and deleteWnd compares that key with
            // failing. The observer slot stays null because the parts have none.
            frame->setWindowType(part, WindowManager::WindowType{40, controller->getVisitorWnd(),
                                                                 static_cast<unsigned int>(part),
                                                                 MVC_Type(nullptr, subject, controller)});
        }
        return record;
    }
    void deleteWnd(WindowManager::WindowType& record) override {
        if (record.key == failing) {
            // The copy has to be made before the throw; it is how the test reaches the controller
            // that is left behind.
            leftOver = record;
            throw std::runtime_error("part failed");
        }
        ChildFrameWndFactory::deleteWnd(record);
    }
    unsigned int product;
    std::vector<Seen>* seen;
    // No window or part in these tests has the key 99, so nothing fails unless a test sets another
    // value.
    unsigned int failing = 99;
    WindowManager::WindowType leftOver{};
};

class ChildFrames : public FrameBars {
protected:
    void SetUp() override {
        FrameBars::SetUp();
        factory = std::make_unique<ThreePartFactory>(product, &seen);
        // The window manager gets a plain pointer while the fixture keeps ownership, so the
        // factory has to be unregistered before the fixture goes.
        windows->setExtendWndFactory(40, factory.get());
        g_aliveParts = 0;
    }
    void TearDown() override {
        // The windows go first, while their factory is still registered to delete their parts;
        // only then is the factory removed and the base fixture taken down.
        windows->destroyAllWnd();
        windows->removeExtendWndFactory(40);
        FrameBars::TearDown();
    }
    int errorsLogged() {
        int count = 0;
        // The log records are shared under recordLock, so the count is taken with the lock held.
        std::lock_guard<std::mutex> guard(recordLock);
        for (const fennix_test::LogRecord& record : records)
            if (record.message == "予期せぬエラーが発生しました。") ++count;
        return count;
    }

    std::unique_ptr<ThreePartFactory> factory;
};

TEST_F(ChildFrames, AChildOpensMaximisedAndClosingItTearsEverythingDown) {
    const HINSTANCE before = AfxGetResourceHandle();
    CWnd* wnd = windows->showWnd(40, 7);
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(AfxGetResourceHandle(), before);
    EXPECT_STREQ(wnd->GetRuntimeClass()->m_lpszClassName, "FrameWndController<CMDIChildWndEx>::VisitorWnd");
    EXPECT_TRUE(wnd->IsZoomed());
    EXPECT_TRUE(wnd->IsWindowVisible());
    EXPECT_EQ(mainFrame->MDIGetActive(), wnd);
    EXPECT_EQ(g_aliveParts, 6);
    const WindowManager::WindowType record = windows->getWndType(40, 7);
    auto* frameController = dynamic_cast<ChildFrameWndFactory::FrameController*>(record.mvc.controller);
    ASSERT_NE(frameController, nullptr);
    EXPECT_EQ(frameController->getWndType(), 40u);
    EXPECT_EQ(frameController->getKey(), 7u);
    EXPECT_EQ(frameController->getVisitorWnd(), wnd);

    // SendMessage returns only after the close has been handled, so the checks below need no
    // message pump.
    wnd->SendMessage(WM_CLOSE);
    EXPECT_EQ(windows->getWndType(40, 7).wnd, nullptr) << "AppCommand::ViewClose removed the record";
    EXPECT_EQ(g_aliveParts, 0) << "every part's subject and controller deleted";
    EXPECT_EQ(controllers->removeWndController(frameController), nullptr) << "the frame's controller unregistered";
    EXPECT_EQ(errorsLogged(), 0);
    CWnd* again = windows->showWnd(40, 7);
    ASSERT_NE(again, nullptr) << "the same type and key make a new window";
    EXPECT_EQ(g_aliveParts, 6);
}

TEST_F(ChildFrames, APartThatFailsIsLoggedOnceAndTheOthersGo) {
    // Part 1 is the middle one, so the test shows that parts on both sides of the failure are
    // still deleted. Of the 6 counted objects, parts 0 and 2 lose four and the composite takes the
    // subject of part 1, leaving 1.
    factory->failing = 1;
    CWnd* wnd = windows->showWnd(40, 1);
    ASSERT_NE(wnd, nullptr);
    wnd->SendMessage(WM_CLOSE);
    EXPECT_EQ(errorsLogged(), 1);
    EXPECT_EQ(windows->getWndType(40, 1).wnd, nullptr);
    // the failed part keeps its controller (its subject went with the frame's composite)
    EXPECT_EQ(g_aliveParts, 1);
    auto* left = dynamic_cast<PartController*>(factory->leftOver.mvc.controller);
    ASSERT_NE(left, nullptr);
    delete left->getVisitorWnd();
    delete left;
}

TEST_F(ChildFrames, TheWindowManagerEndingFirstLeavesAFrameThatAsksNothing) {
    CWnd* wnd = windows->showWnd(40, 2);
    ASSERT_NE(wnd, nullptr);
    // The handle is taken beforehand because the window is checked and destroyed through it after
    // the manager has ended.
    HWND handle = wnd->GetSafeHwnd();
    EXPECT_TRUE(windows->destroyAllWnd());
    EXPECT_EQ(g_aliveParts, 0);
    ASSERT_TRUE(IsWindow(handle)) << "the frame window is MFC's";
    ::DestroyWindow(handle);  // no controller is asked any more
    EXPECT_EQ(errorsLogged(), 0);
}

TEST_F(ChildFrames, WithoutAnMdiMainFrameNothingIsMade) {
    app.m_pMainWnd = nullptr;
    EXPECT_EQ(windows->showWnd(40, 3), nullptr);
    EXPECT_EQ(g_aliveParts, 0);
}

// Takes every command, recording its number.
class TakingController : public Controller {
public:
    TakingController(unsigned int product, std::vector<unsigned int>* got) : Controller(product), got(got) {}
    int OnCommand(unsigned int commandID, void*) override {
        got->push_back(commandID);
        // A nonzero result marks the command as handled, so the frame does not process it further.
        return 1;
    }
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }
    std::vector<unsigned int>* got;
};

TEST_F(ChildFrames, TheChildFrameOffersCommandsToTheControllersFirstButClose) {
    std::vector<unsigned int> got;
    controllers->appendDefaultController(new TakingController(product, &got));
    CWnd* wnd = windows->showWnd(40, 4);
    ASSERT_NE(wnd, nullptr);
    // The nonzero result comes from TakingController. FileClose, sent next, must be missing from
    // got, which is why the whole vector is compared.
    EXPECT_TRUE(wnd->SendMessage(WM_COMMAND, MenuCommand::DataCheckResult));
    wnd->SendMessage(WM_COMMAND, MenuCommand::FileClose);
    EXPECT_EQ(got, std::vector<unsigned int>{MenuCommand::DataCheckResult})
        << "closing the delivery bypasses the controllers";
}

TEST_F(ChildFrames, TheFrameCloseCommandNeedsBothKeys) {
    for (const char* missing : {"WndType", "WndKey"}) {
        auto* parameter = new CommandParameter();
        // Each pass sets just one of the two keys: with "WndType" missing, only "WndKey" is given
        // the value 40. The command must then answer false instead of closing something by half an
        // address.
        for (const char* key : {"WndType", "WndKey"})
            if (std::string(key) != missing) parameter->setParameter(key, new TParameter<unsigned int>(40));
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(AppCommand::ViewClose));
        ASSERT_NE(command, nullptr);
        command->setParameter(parameter);
        EXPECT_FALSE(tarrowFactory->inProcessCommand(command.get())) << missing;
    }
}

}  // namespace
