// Windows and dispatch: the order in which a message meets a window object, command routing through
// frames, reflection, subclassing, SendMessage across threads, the message loop and message boxes.
#include <mfc/afx.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/debug.h>
#include <win32/text.h>
#include <win32/thread.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace ui = rz::test::ui;

namespace {

// Shared by the window classes and foreignProc; the fixture empties it before each test, and tests
// that check twice clear it in between.
std::vector<std::string> g_log;

// Notes each stage that a message passes and then hands it on to CWnd, so the normal path stays
// intact. The stages look for particular message numbers, which keeps creation and other system
// traffic out of the log and lets the tests compare it exactly.
class Probe : public CWnd {
public:
    BOOL eatInPreTranslate = FALSE;
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_USER + 1) g_log.push_back("PreTranslateMessage");
        // When set, this takes every queued message offered to the window, not just the logged
        // one.
        return eatInPreTranslate;
    }
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
        if (m == WM_USER + 1) g_log.push_back("WindowProc");
        return CWnd::WindowProc(m, w, l);
    }
    BOOL OnWndMsg(UINT m, WPARAM w, LPARAM l, LRESULT* r) override {
        if (m == WM_USER + 1) g_log.push_back("OnWndMsg");
        return CWnd::OnWndMsg(m, w, l, r);
    }
    LRESULT DefWindowProc(UINT m, WPARAM w, LPARAM l) override {
        if (m == WM_USER + 2) g_log.push_back("DefWindowProc");
        return CWnd::DefWindowProc(m, w, l);
    }

protected:
    afx_msg LRESULT OnUser1(WPARAM w, LPARAM) {
        g_log.push_back("map");
        // Adding one to wParam proves that the handler's own result reaches the sender: 41 comes
        // back as 42.
        return static_cast<LRESULT>(w) + 1;
    }
    afx_msg void OnCmd() { g_log.push_back("OnCmd"); }
    afx_msg void OnUpdateCmd(CCmdUI* ui) { ui->Enable(cmdEnabled); }
    afx_msg void OnReflected() { g_log.push_back("reflected"); }

public:
    BOOL cmdEnabled = TRUE;
    DECLARE_MESSAGE_MAP()
};

// Command 100 has a handler and an update handler, which decides whether the command runs. Code 7
// is matched only when a notification is reflected back to the control that sent it. Command 101
// and WM_USER + 2 have no entry, and the tests rely on that.
BEGIN_MESSAGE_MAP(Probe, CWnd)
    ON_MESSAGE(WM_USER + 1, &Probe::OnUser1)
    ON_COMMAND(100, &Probe::OnCmd)
    ON_UPDATE_COMMAND_UI(100, &Probe::OnUpdateCmd)
    ON_CONTROL_REFLECT(7, &Probe::OnReflected)
END_MESSAGE_MAP()

class RzMfcWnd : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    // A script may capture a test's locals by reference, so it must not outlive the test. Draining
    // the queue keeps leftover posts from reaching the next test's loop.
    void TearDown() override {
        rz::setMessageBoxScript(nullptr);
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
};

TEST_F(RzMfcWnd, PostedMessageGoesPreTranslateWindowProcOnWndMsgMap) {
    CWinApp app("Dispatch");
    Probe w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "probe", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr));
    app.m_pMainWnd = &w;
    w.PostMessage(WM_USER + 1, 41, 0);
    ASSERT_TRUE(app.PumpMessage());
    EXPECT_EQ(g_log, (std::vector<std::string>{"PreTranslateMessage", "WindowProc", "OnWndMsg", "map"}));
    // A sent message skips the queue and so PreTranslateMessage; the call returns what the map
    // handler answered, 41 + 1.
    EXPECT_EQ(w.SendMessage(WM_USER + 1, 41, 0), 42);

    // a message nobody maps falls through to the default procedure
    g_log.clear();
    w.SendMessage(WM_USER + 2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"DefWindowProc"}));

    // a message taken in PreTranslateMessage is never dispatched
    g_log.clear();
    w.eatInPreTranslate = TRUE;
    w.PostMessage(WM_USER + 1);
    app.PumpMessage();
    EXPECT_EQ(g_log, (std::vector<std::string>{"PreTranslateMessage"}));
    // The window is declared after the application and is destroyed first, so the application must
    // let go of its pointer here.
    app.m_pMainWnd = nullptr;
}

TEST_F(RzMfcWnd, MenuCommandRunsOnlyWhenItsUpdateLeavesItEnabled) {
    Probe w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(w.SendMessage(WM_COMMAND, 100, 0), 1);
    w.cmdEnabled = FALSE;
    EXPECT_EQ(w.SendMessage(WM_COMMAND, 100, 0), 1);  // taken, but not carried out
    // One entry for two commands: the first ran, the second was stopped by the update handler's
    // Enable(FALSE).
    EXPECT_EQ(g_log, (std::vector<std::string>{"OnCmd"}));
    EXPECT_EQ(w.SendMessage(WM_COMMAND, 101, 0), 0);
}

TEST_F(RzMfcWnd, ControlNotificationIsReflectedToTheControlFirst) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
    Probe child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 5, 5}, &parent, 100));
    // The low word is the control's id, 100, the high word the notification code, 7, and lParam
    // names the control. The parent is a plain CWnd without a handler, so the answer 1 can come
    // only from the child's reflect entry. The child's ON_COMMAND entry for 100 stays silent
    // because the code is not 0.
    EXPECT_EQ(parent.SendMessage(WM_COMMAND, MAKEWPARAM(100, 7), reinterpret_cast<LPARAM>(child.m_hWnd)), 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"reflected"}));
    EXPECT_EQ(CWnd::FromHandlePermanent(child.m_hWnd), &child);
    EXPECT_EQ(child.GetParent(), &parent);
    EXPECT_TRUE(parent.IsChild(&child));
    EXPECT_FALSE(child.IsWindowVisible());  // the parent is hidden
}

TEST_F(RzMfcWnd, AChildNotifiesTheOwnerItWasGivenElseItsParent) {
    CWnd parent, owner;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD, RECT{0, 0, 5, 5}, &parent, 100));
    EXPECT_EQ(child.GetOwner(), &parent);
    child.SetOwner(&owner);
    EXPECT_EQ(child.GetOwner(), &owner);
    EXPECT_EQ(child.GetParent(), &parent) << "the parent stays";
    // Only the owner goes; the parent still exists, so there is a window to fall back to.
    owner.DestroyWindow();
    EXPECT_EQ(child.GetOwner(), &parent) << "an owner that is gone: the parent again";
    child.SetOwner(nullptr);
    EXPECT_EQ(child.GetOwner(), &parent);
}

// A plain window procedure with two marks: a log entry for WM_USER + 1 and the answer 77 for
// WM_USER + 3. They show whether a message reached it after the window was subclassed.
LRESULT foreignProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_USER + 1) g_log.push_back("foreign");
    if (m == WM_USER + 3) return 77;
    return DefWindowProc(h, m, w, l);
}

TEST_F(RzMfcWnd, SubclassedWindowMeetsTheObjectFirstAndKeepsItsProcedure) {
    WNDCLASS wc{};
    wc.lpfnWndProc = foreignProc;
    wc.lpszClassName = "RzMfcForeign";
    RegisterClass(&wc);
    HWND h = CreateWindowEx(0, "RzMfcForeign", "x", WS_OVERLAPPED, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_NE(CWnd::FromHandle(h), nullptr);  // a temporary object
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
    // Drops the temporary object that FromHandle made, so the handle has no wrapper left when the
    // Probe attaches to it.
    CWnd::DeleteTempMap();
    {
        Probe p;
        ASSERT_TRUE(p.SubclassWindow(h));
        EXPECT_EQ(SendMessage(h, WM_USER + 1, 0, 0), 1);  // the map took it: the old procedure never sees it
        EXPECT_EQ(SendMessage(h, WM_USER + 3, 0, 0), 77);  // unmapped: passed on to the old procedure
        // WM_USER + 3 leaves no entry because Probe logs other numbers, and "foreign" is absent
        // because the map answered WM_USER + 1 with 0 + 1.
        EXPECT_EQ(g_log, (std::vector<std::string>{"WindowProc", "OnWndMsg", "map"}));
        // The window outlives the Probe, so the old procedure has to be put back before the object
        // leaves its scope.
        EXPECT_EQ(p.UnsubclassWindow(), h);
    }
    EXPECT_TRUE(IsWindow(h));
    g_log.clear();
    SendMessage(h, WM_USER + 1, 0, 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"foreign"}));
    DestroyWindow(h);
}

TEST_F(RzMfcWnd, SendMessageFromAnotherThreadWaitsForTheOwnerToPump) {
    Probe w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "", WS_OVERLAPPED, 0, 0, 1, 1, nullptr, nullptr));
    DWORD owner = GetCurrentThreadId();
    // Written by the worker and read by the test's thread, hence atomic.
    std::atomic<LRESULT> answer{0};
    std::atomic<DWORD> handledOn{0};
    std::atomic<bool> sent{false};
    std::thread worker([&] {
        sent = true;
        // Blocks the worker until the owner's thread has run the handler; only then can the post
        // below be made.
        answer = ::SendMessage(w.m_hWnd, WM_USER + 1, 9, 0);
        handledOn = 1;
        PostThreadMessage(owner, WM_USER + 9, 0, 0);
    });
    while (!sent) std::this_thread::yield();
    MSG m;
    // The owner pumps: the sent message is handled here, on the owner's thread, before the post.
    ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
    // GetMessage runs messages sent from other threads inside the call and does not return them,
    // so the first one it hands back is the worker's post. As that was posted after the answer
    // arrived, the send is known to be finished here.
    EXPECT_EQ(m.message, WM_USER + 9u);
    worker.join();
    EXPECT_EQ(answer.load(), 10);
    // No PreTranslateMessage entry: a message sent across threads does not pass through the
    // queue's filter either.
    EXPECT_EQ(g_log, (std::vector<std::string>{"WindowProc", "OnWndMsg", "map"}));
}

// The test thread sends WM_USER + 5 to the peer and waits; the peer, while handling it, sends
// WM_USER + 1 back. This ends only if a thread waiting in SendMessage still handles messages sent
// to it. The inner call answers 1 + 1 = 2, then the outer one answers 5.
TEST_F(RzMfcWnd, ThreadsSendingToEachOtherDoNotDeadlock) {
    Probe mine;
    ASSERT_TRUE(mine.CreateEx(0, nullptr, "", WS_OVERLAPPED, 0, 0, 1, 1, nullptr, nullptr));
    std::atomic<HWND> theirs{nullptr};
    std::atomic<LRESULT> nested{0};
    // The window procedure is a lambda turned into a plain function pointer, which cannot capture,
    // so it reaches this handle through static storage.
    static std::atomic<HWND> s_back;
    s_back = mine.m_hWnd;
    static std::atomic<LRESULT>* s_nested = &nested;
    WNDCLASS wc{};
    wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_USER + 5) {
            *s_nested = ::SendMessage(s_back, WM_USER + 1, 1, 0);  // back to the waiting thread
            return 5;
        }
        return DefWindowProc(h, m, w, l);
    };
    wc.lpszClassName = "RzMfcPeer";
    RegisterClass(&wc);
    // A window's messages are handled on the thread that created it, so the peer has to create its
    // window itself.
    std::thread peer([&] {
        HWND h = CreateWindowEx(0, "RzMfcPeer", "", WS_OVERLAPPED, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        // Tells the waiting test thread that the window exists and can be sent to.
        theirs = h;
        MSG m;
        while (GetMessage(&m, nullptr, 0, 0)) DispatchMessage(&m);
        // Has to run on this thread, since a window can be destroyed only by the thread that
        // created it.
        DestroyWindow(h);
    });
    while (!theirs) std::this_thread::yield();
    EXPECT_EQ(::SendMessage(theirs, WM_USER + 5, 0, 0), 5);
    EXPECT_EQ(nested.load(), 2);
    DWORD peerId = GetWindowThreadProcessId(theirs, nullptr);
    // WM_QUIT makes the peer's GetMessage return 0 and ends its loop; without it the join would
    // wait forever.
    PostThreadMessage(peerId, WM_QUIT, 0, 0);
    peer.join();
}

TEST_F(RzMfcWnd, MessageBoxAnswersByScriptOrByDefaultButton) {
    // With no script set the box answers with its default button. The last case asks for a third
    // button where there are only two and gets the first, IDRETRY.
    struct Case {
        UINT type;
        int expected;
    } cases[] = {{MB_OK, IDOK},
                 {MB_YESNO, IDYES},
                 {MB_YESNO | MB_DEFBUTTON2, IDNO},
                 {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
                 {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
                 {MB_RETRYCANCEL | MB_DEFBUTTON3, IDRETRY}};
    for (const Case& c : cases) EXPECT_EQ(MessageBox(nullptr, "t", "c", c.type), c.expected) << c.type;

    std::vector<std::string> seen;
    // The script's answer goes before the default: MB_YESNO alone would give IDYES, as in the
    // cases above. The caption it sees is the application's name, since AfxMessageBox is given
    // none.
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        seen.push_back(call.caption + ":" + call.text);
        return IDNO;
    });
    CWinApp app("Title");
    EXPECT_EQ(AfxMessageBox("question", MB_YESNO), IDNO);
    EXPECT_EQ(seen, (std::vector<std::string>{"Title:question"}));

    std::vector<std::string> lines;
    // With no script the box falls back to its default answer, and its text goes to the debug
    // output, which the sink below collects.
    rz::setMessageBoxScript(nullptr);
    rz::setDebugSink([&](const std::string& l) { lines.push_back(l); });
    AfxMessageBox("logged", MB_OK);
    // Removed before the assertion, which may leave the test early: the sink holds a reference to
    // the local list.
    rz::setDebugSink(nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("logged"), std::string::npos);
}

// Without a display, nobody sees a box: what it said must reach standard error, once.
TEST(RzMfcMessageBox, UnansweredBoxIsWrittenOnceToStandardError) {
    const std::string caption = "起動", text = "作業フォルダがありません。";
    std::string captionUtf8, textUtf8;
    // The box takes its strings in code page 932 while standard error receives UTF-8, so the
    // expected text is converted before the search.
    ASSERT_TRUE(rz::cp932ToUtf8(caption, captionUtf8));
    ASSERT_TRUE(rz::cp932ToUtf8(text, textUtf8));
    // Counts occurrences instead of just finding one, because a message written twice must fail as
    // well.
    auto count = [](const std::string& in, const std::string& part) {
        size_t n = 0;
        for (size_t at = in.find(part); at != std::string::npos; at = in.find(part, at + 1)) ++n;
        return n;
    };
    const std::string filter = "--gtest_filter=RzMfcMessageBoxChild.ShowsAStartUpFailure";
    // Runs the child once with the debug variable removed and once with it set to 1; in neither
    // environment may the message be lost or doubled.
    for (const char* debug : {"-u", "ROROZ_DEBUG=1"}) {
        SCOPED_TRACE(debug);
        // The env program prepares the child's environment: "-u NAME" removes a variable and
        // "NAME=value" sets one, before it starts the test executable given after them.
        std::vector<std::string> args{"/usr/bin/env"};
        if (std::string(debug) == "-u") {
            args.push_back("-u");
            args.push_back("ROROZ_DEBUG");
        } else {
            args.push_back(debug);
        }
        args.push_back("ROROZ_BOX_CHILD=1");
        args.push_back(rz::test::selfExe());
        args.push_back(filter);
        std::string standardError;
        // Exit code 0 also means that the child's own check, the IDOK answer, held.
        ASSERT_EQ(rz::test::runProcess(args, standardError), 0) << standardError;
        EXPECT_EQ(count(standardError, textUtf8), 1u) << standardError;
        EXPECT_EQ(count(standardError, captionUtf8), 1u) << standardError;
    }
}

// Does its work only in the process started by the test above. In an ordinary run the variable is
// not set and it skips, so no box text is written there. Its caption and text must stay the same
// as the strings the parent counts.
TEST(RzMfcMessageBoxChild, ShowsAStartUpFailure) {
    if (!std::getenv("ROROZ_BOX_CHILD")) GTEST_SKIP() << "started by RzMfcMessageBox.UnansweredBoxIsWrittenOnceToStandardError";
    EXPECT_EQ(MessageBox(nullptr, "作業フォルダがありません。", "起動", MB_OK | MB_ICONSTOP), IDOK);
}

// Handles command 200, as MainFrame does too, so the log tells which of the two was asked first.
// It is created from its runtime class through CreateNewChild.
class Child : public CMDIChildWnd {
    DECLARE_DYNCREATE(Child)
protected:
    afx_msg void OnCmd() { g_log.push_back("child"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(Child, CMDIChildWnd)
BEGIN_MESSAGE_MAP(Child, CMDIChildWnd)
    ON_COMMAND(200, &Child::OnCmd)
END_MESSAGE_MAP()

class MainFrame : public CMDIFrameWnd {
public:
    int updates = 0;

protected:
    afx_msg void OnCmd() { g_log.push_back("frame"); }
    // Logs the id it is given, in decimal: 0x6001 appears as 24577.
    afx_msg void OnRange(UINT id) { g_log.push_back("frame range " + std::to_string(id)); }
    afx_msg void OnUpdate(CCmdUI* ui) {
        ++updates;
        ui->Enable(TRUE);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(MainFrame, CMDIFrameWnd)
    ON_COMMAND(200, &MainFrame::OnCmd)
    ON_COMMAND_RANGE(0x6000, 0xB000, &MainFrame::OnRange)
    ON_UPDATE_COMMAND_UI_RANGE(0x6000, 0xB000, &MainFrame::OnUpdate)
END_MESSAGE_MAP()

class App : public CWinApp {
public:
    App() : CWinApp("App") {}

protected:
    afx_msg void OnCmd() { g_log.push_back("app"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(App, CWinApp)
    ON_COMMAND(300, &App::OnCmd)
END_MESSAGE_MAP()

TEST_F(RzMfcWnd, MdiCommandsReachTheActiveChildThenTheFrameThenTheApp) {
    App app;
    // Allocated with new and not deleted here: a frame window deletes its own object when its
    // window is destroyed.
    auto* frame = new MainFrame;
    ASSERT_TRUE(frame->Create(nullptr, "main"));
    app.m_pMainWnd = frame;
    EXPECT_EQ(frame->GetActiveFrame(), frame);
    // No child exists yet, so the frame itself takes command 200.
    frame->SendMessage(WM_COMMAND, 200, 0);
    CMDIChildWnd* child = frame->CreateNewChild(RUNTIME_CLASS(Child), 0);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(frame->MDIGetActive(), child);
    EXPECT_EQ(frame->GetActiveFrame(), child);
    EXPECT_TRUE(frame->IsChild(child));
    EXPECT_EQ(child->GetParentFrame(), frame);
    // The same command now stops at the active child. Command 300 is mapped by the application
    // alone and passes child and frame first; 0x6001 falls into the frame's range.
    frame->SendMessage(WM_COMMAND, 200, 0);
    frame->SendMessage(WM_COMMAND, 300, 0);
    frame->SendMessage(WM_COMMAND, 0x6001, 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame", "child", "app", "frame range 24577"}));
    child->DestroyWindow();  // deletes the child object
    EXPECT_EQ(frame->MDIGetActive(), nullptr);

    // the loop: an idle update pass reaches the frame's handlers; closing the main window ends it
    frame->ShowWindow(SW_SHOW);
    // Posted before the loop starts, so Run finds it waiting, closes the main window and returns.
    frame->PostMessage(WM_CLOSE);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

// The application's main frame "main", on the screen; null when it cannot be made.
MainFrame* shownFrame(App& app) {
    auto* frame = new MainFrame;
    if (!frame->Create(nullptr, "main")) return nullptr;
    app.m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOW);
    return frame;
}

// Ctrl+F6 in the application's loop activates the next child and Ctrl+Shift+F6 the previous one;
// F6 alone is an ordinary key.
TEST_F(RzMfcWnd, CtrlF6InTheLoopStepsThroughTheChildren) {
    App app;
    MainFrame* frame = shownFrame(app);
    ASSERT_NE(frame, nullptr);
    // Kept in creation order; the child created last is the active one, so stepping starts from
    // index 2.
    std::vector<CMDIChildWnd*> kids;
    for (int i = 0; i < 3; ++i) kids.push_back(frame->CreateNewChild(RUNTIME_CLASS(Child), 0));
    ASSERT_EQ(frame->MDIGetActive(), kids[2]);
    // Works like the application's loop but returns once the queue is empty. PreTranslateMessage
    // comes first because the key combination is taken there; a message it takes must not be
    // dispatched as well.
    auto pump = [&] {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (app.PreTranslateMessage(&m)) continue;
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    };
    // Starting at child 2, Ctrl+F6 wraps round to 0 and then goes to 1, Ctrl+Shift+F6 goes back to
    // 0, and F6 alone leaves 0 active.
    struct Step {
        std::initializer_list<UINT> held;
        size_t active;  // afterwards
    } steps[] = {{{VK_CONTROL}, 0}, {{VK_CONTROL}, 1}, {{VK_CONTROL, VK_SHIFT}, 0}, {{}, 0}};
    for (const Step& step : steps) {
        ::SetFocus(frame->MDIGetActive()->m_hWnd);
        // The key goes to the window with the focus, which is why the active child is given it
        // before each step.
        ui::withKeys(step.held, [] { ui::key(VK_F6); });
        pump();
        EXPECT_EQ(frame->MDIGetActive(), kids[step.active]);
    }
    frame->DestroyWindow();
}

// The frame's title carries a maximised active child's text, "frame - [child]", and its own text
// alone while no child is maximised: through maximising and restoring, a child's or the frame's
// new text, a maximised child handing its state to the next, and closing.
TEST_F(RzMfcWnd, TheFrameTitleNamesTheMaximisedChild) {
    App app;
    MainFrame* frame = shownFrame(app);
    ASSERT_NE(frame, nullptr);
    auto title = [&] {
        CString text;
        frame->GetWindowText(text);
        return std::string(text);
    };
    CMDIChildWnd* first = frame->CreateNewChild(RUNTIME_CLASS(Child), 0);
    ASSERT_NE(first, nullptr);
    first->SetWindowText("one");
    EXPECT_EQ(title(), "main") << "not maximised";
    HWND client = frame->m_hWndMDIClient;
    // Set by the step that creates the second child and used by the later ones, which hold it by
    // reference.
    CMDIChildWnd* second = nullptr;
    // The steps build on each other and must run in this order: each expected title follows from
    // the texts and the maximised state left by the steps before it.
    struct Step {
        const char* name;
        std::function<void()> act;
        const char* expected;
    } steps[] = {
        {"maximised", [&] { ::SendMessage(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(first->m_hWnd), 0); },
         "main - [one]"},
        {"the child's new text", [&] { first->SetWindowText("検索結果 - 3個のファイルが検索されました"); },
         "main - [検索結果 - 3個のファイルが検索されました]"},
        {"the frame's new text", [&] { frame->SetWindowText("app"); }, "app - [検索結果 - 3個のファイルが検索されました]"},
        {"a new child takes the state over",
         [&] {
             second = frame->CreateNewChild(RUNTIME_CLASS(Child), 0);
             second->SetWindowText("two");
         },
         "app - [two]"},
        {"restored", [&] { second->ShowWindow(SW_RESTORE); }, "app"},
        {"maximised by a call", [&] { second->ShowWindow(SW_SHOWMAXIMIZED); }, "app - [two]"},
        {"closed: the one before, maximised", [&] { second->DestroyWindow(); },
         "app - [検索結果 - 3個のファイルが検索されました]"},
        {"the last closed", [&] { first->DestroyWindow(); }, "app"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(title(), step.expected) << step.name;
    }
    frame->DestroyWindow();
}

TEST_F(RzMfcWnd, PlacementKeepsTheNormalRectangleWhileMaximised) {
    CWnd w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW, 10, 20, 300, 200, nullptr, nullptr));
    w.ShowWindow(SW_SHOWMAXIMIZED);
    RECT wa;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &wa, 0);
    RECT r;
    // While maximised, the window's actual rectangle is as wide as the work area; the placement
    // read next still reports the normal one.
    w.GetWindowRect(&r);
    EXPECT_EQ(r.right - r.left, wa.right - wa.left);
    WINDOWPLACEMENT wp{};
    ASSERT_TRUE(w.GetWindowPlacement(&wp));
    EXPECT_EQ(wp.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_EQ(wp.rcNormalPosition.left, 10);
    // The normal bottom edge is the top plus the height at creation, 20 + 200.
    EXPECT_EQ(wp.rcNormalPosition.bottom, 220);
    wp.showCmd = SW_HIDE;
    wp.rcNormalPosition = RECT{0, 0, 50, 60};
    // Brings the window back to its normal state first, so the new normal rectangle is also the
    // one GetWindowRect reports.
    w.ShowWindow(SW_RESTORE);
    ASSERT_TRUE(w.SetWindowPlacement(&wp));
    w.GetWindowRect(&r);
    EXPECT_EQ(r.right, 50);
    // The SW_HIDE in the placement applies along with the rectangle: the window is moved and
    // hidden by one call.
    EXPECT_FALSE(w.IsWindowVisible());
}

}  // namespace
