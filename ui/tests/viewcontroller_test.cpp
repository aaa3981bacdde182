// The view controller template: the view made by class name without a controller behaves as its
// class; once adopted it asks the controller first for messages, commands, activation and each
// step of printing; its window's end lets the controller forget it.
#include "TarrowFixture.h"

#include <tarrow/Command.h>
#include <tarrow/HoverGuidance.h>
#include <tarrow/ViewController.h>
#include <tarrow/WndType.h>

#include <mfc/frame.h>
#include <mfc/view.h>
#include <win32/printer.h>

#include <gtest/gtest.h>

using namespace tarrow_test;

namespace {

// One log shared by the view ("T " entries) and its controller ("C " entries), so a single list
// proves who was asked first. It is global and outlives a test, which is why SetUp clears it and
// steps() empties it on each reading.
std::vector<std::string> g_steps;

// A view class that records what reaches it and draws one text.
class ProbeView : public CView {
    DECLARE_DYNCREATE(ProbeView)
public:
    // Only two messages are logged. The WM_CREATE entry exists to be missed: the creation test
    // expects "T OnCreate" alone, so a view that passed WM_CREATE through this procedure would
    // fail it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CREATE) g_steps.push_back("T WM_CREATE");
        if (message == WM_USER + 5) g_steps.push_back("T WM_USER+5");
        return CView::WindowProc(message, wParam, lParam);
    }
    void OnActivateView(BOOL bActivate, CView* a, CView* d) override {
        g_steps.push_back(bActivate ? "T activate" : "T deactivate");
        CView::OnActivateView(bActivate, a, d);
    }
    // The page count has to be set before DoPreparePrinting starts the job. With 2 pages a run
    // asks for printing twice, hence two "C print" entries and "drawn|drawn|".
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        g_steps.push_back("T prepare");
        pInfo->SetMaxPage(2);
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { g_steps.push_back("T begin"); }
    void OnEndPrinting(CDC*, CPrintInfo*) override { g_steps.push_back("T end"); }
    // Static because the view is made by class name: a test has no object to configure before
    // OnCreate runs. Set it before makeView(); -1 makes the creation fail.
    static int createAnswer;

protected:
    // CView::OnPrint draws through OnDraw, so this text on a page shows that the controller left
    // the page to the view. It logs nothing, which is why the step lists hold no "T print".
    void OnDraw(CDC* pDC) override { pDC->TextOut(0, 0, "drawn", 5); }
    // The step is logged before the answer is chosen, so a refused creation leaves its entry too.
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        g_steps.push_back("T OnCreate");
        return createAnswer == -1 ? -1 : CView::OnCreate(cs);
    }
    afx_msg void OnOwnCommand() { g_steps.push_back("T command"); }
    DECLARE_MESSAGE_MAP()
};
int ProbeView::createAnswer = 0;
IMPLEMENT_DYNCREATE(ProbeView, CView)
BEGIN_MESSAGE_MAP(ProbeView, CView)
    ON_WM_CREATE()
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
    ON_COMMAND(0x9001, &ProbeView::OnOwnCommand)
END_MESSAGE_MAP()

typedef ViewController<ProbeView> ProbeViewBase;

// Answers its hooks as told and records them.
class ProbeViewController : public ProbeViewBase {
public:
    using ProbeViewBase::ProbeViewBase;
    // True means the message is taken: the view's own procedure does not see it and SendMessage
    // answers 1. With `take` off the message runs through the base to the view, which answers 0.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER + 5 && take) return true;
        return ProbeViewBase::WindowProc(message, wParam, lParam);
    }
    // This hook returns nothing, so it cannot take the step: an activation logs "C activate" and
    // then "T activate".
    void OnActivateView(BOOL bActivate, CView*, CView*) override {
        g_steps.push_back(bActivate ? "C activate" : "C deactivate");
    }
    bool OnPreparePrinting(CPrintInfo*) override { return hook("prepare"); }
    bool OnBeginPrinting(CDC*, CPrintInfo*) override { return hook("begin"); }
    // Draws a text of its own with the page number, so the printed pages tell which side drew
    // them: "page 1|page 2|" here, "drawn|drawn|" from the view.
    bool OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        if (!hook("print")) return false;
        const std::string text = "page " + std::to_string(pInfo->m_nCurPage);
        pDC->TextOut(0, 0, text.c_str(), static_cast<int>(text.size()));
        return true;
    }
    bool OnEndPrinting(CDC*, CPrintInfo*) override { return hook("end"); }
    // MFC sends other notifications, such as the state update of a menu item, through the same
    // route, so the code is checked as well as the ID. False lets the command go on to the view's
    // message map.
    bool OnCmdMsg(UINT nID, int nCode, void*, AFX_CMDHANDLERINFO*) override {
        if (nID != 0x9001 || nCode != CN_COMMAND || !takeCommand) return false;
        g_steps.push_back("C command");
        return true;
    }

    // Logs before it answers, so a step the controller declines is still seen as asked. With an
    // empty `handled` every hook declines.
    bool hook(const std::string& name) {
        g_steps.push_back("C " + name);
        return handled.count(name) != 0;
    }
    std::set<std::string> handled;
    bool take = true;
    bool takeCommand = true;
};

class ProbeObserver : public Observer {
public:
    bool update(CommandParameter*) override { return true; }
};

class ViewControllers : public TarrowFixture {
protected:
    // Printed documents are kept outside the fixture, so those of an earlier test must be dropped
    // or printed() could report them.
    void SetUp() override {
        TarrowFixture::SetUp();
        g_steps.clear();
        ProbeView::createAnswer = 0;
        rz::print::clearPrintedDocuments();
        // A CFrameWnd deletes itself when its window is destroyed, so TearDown calls DestroyWindow
        // and nothing deletes the pointer.
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "一覧", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    }
    void TearDown() override {
        frame->DestroyWindow();
        TarrowFixture::TearDown();
    }
    // A view made by class name in the frame, as the frame's pane.
    ProbeViewBase::VisitorWnd* makeView() {
        // The class is looked up by the name registered for this template instance. A failed
        // creation gives null, and the cast passes null on, which the test of a refused OnCreate
        // relies on.
        CCreateContext context;
        context.m_pNewViewClass = CRuntimeClass::FromName("ViewController<ProbeView>::VisitorWnd");
        return dynamic_cast<ProbeViewBase::VisitorWnd*>(frame->CreateView(&context));
    }
    // Reads the last document only, closes each page with "|" and then clears the list, so the
    // next call answers "none" unless something was printed in between.
    std::string printed() {
        const auto documents = rz::print::printedDocuments();
        if (documents.empty()) return "none";
        std::string text;
        for (const auto& page : documents.back().pages) {
            for (const rz::rec::Entry& entry : page) text += entry.text;
            text += "|";
        }
        rz::print::clearPrintedDocuments();
        return text;
    }
    // Hands over the log and leaves it empty; calling it without using the result discards the
    // steps so far.
    std::vector<std::string> steps() {
        std::vector<std::string> taken;
        taken.swap(g_steps);
        return taken;
    }

    CFrameWnd* frame = nullptr;
};

TEST_F(ViewControllers, TheViewClassIsNamedForTheInstanceAndMadeWithoutController) {
    CRuntimeClass* found = CRuntimeClass::FromName("ViewController<ProbeView>::VisitorWnd");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, ProbeViewBase::VisitorWnd::runtimeClass());
    EXPECT_EQ(found->m_pBaseClass, RUNTIME_CLASS(ProbeView));
    // 0xFFFF is the schema MFC gives to classes that can be created dynamically but are not
    // serialised.
    EXPECT_EQ(found->m_wSchema, 0xFFFFu);

    // without a controller the view is its class: created through its own handler, printed as it draws
    auto* view = makeView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_pController, nullptr);
    EXPECT_EQ(steps(), std::vector<std::string>{"T OnCreate"}) << "T's procedure never sees WM_CREATE";
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(steps(), (std::vector<std::string>{"T prepare", "T begin", "T end"}));
    EXPECT_EQ(printed(), "drawn|drawn|");
    EXPECT_EQ(view->SendMessage(WM_USER + 5), 0);
    EXPECT_EQ(steps(), std::vector<std::string>{"T WM_USER+5"});

    // The frame gets a second view here; the answer must be set first because OnCreate runs inside
    // makeView().
    ProbeView::createAnswer = -1;
    EXPECT_EQ(makeView(), nullptr) << "T's handler failing fails the creation";
}

// Each hook of the controller either takes the step or leaves it to the view's class.
TEST_F(ViewControllers, TheControllerIsAskedFirstForEveryStep) {
    auto* view = makeView();
    ASSERT_NE(view, nullptr);
    // Declared before the controller so that it is destroyed after it; the controller holds its
    // address.
    ProbeObserver observer;
    ProbeViewController controller(&observer, view);
    EXPECT_EQ(view->m_pController, &controller);
    EXPECT_EQ(observer.getTargetWindow(), view);
    steps();

    // First row: each hook declines, so each C step is followed by the view's own. Second: begin,
    // print and end are taken, so their T steps vanish. Third: a taken prepare keeps the view's
    // DoPreparePrinting from running, and no page follows.
    struct Case {
        std::set<std::string> handled;
        std::vector<std::string> steps;
        std::string pages;
    } cases[] = {
        {{}, {"C prepare", "T prepare", "C begin", "T begin", "C print", "C print", "C end", "T end"}, "drawn|drawn|"},
        {{"begin", "print", "end"}, {"C prepare", "T prepare", "C begin", "C print", "C print", "C end"}, "page 1|page 2|"},
        {{"prepare"}, {"C prepare"}, "none"},
    };
    for (const Case& c : cases) {
        controller.handled = c.handled;
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
        EXPECT_EQ(steps(), c.steps) << c.pages;
        EXPECT_EQ(printed(), c.pages);
    }

    EXPECT_EQ(view->SendMessage(WM_USER + 5), 1) << "taken by the controller";
    controller.take = false;
    EXPECT_EQ(view->SendMessage(WM_USER + 5), 0);
    view->SendMessage(WM_COMMAND, 0x9001);
    controller.takeCommand = false;
    view->SendMessage(WM_COMMAND, 0x9001);
    frame->SetActiveView(view);
    // The first WM_USER+5 was taken and left no entry; the second reached the view. The same pair
    // of outcomes follows for the command, then the activation, which both sides see.
    EXPECT_EQ(steps(), (std::vector<std::string>{"T WM_USER+5", "C command", "T command", "C activate", "T activate"}));

    // The handle is saved first, since the view object is gone after DestroyWindow and must not be
    // touched through `view`.
    const HWND handle = view->GetSafeHwnd();
    view->DestroyWindow();  // the view deletes itself
    EXPECT_FALSE(::IsWindow(handle));
    EXPECT_EQ(controller.getVisitorWnd(), nullptr);
    EXPECT_EQ(observer.getTargetWindow(), nullptr);
    controller.detachWindow();  // asks nothing of the view that is gone
}

// A view controller with guidance for control 1001.
class GuidedViewController : public ProbeViewBase {
public:
    GuidedViewController(Observer* observer, VisitorWnd* view) : ProbeViewBase(observer, view) {
        m_pGuidanceCommand = tarrow::createGuidanceCommand(brume::activeProductID());
    }
    // For another control the text is left as it was and false is returned, so only 1001 has
    // guidance.
    bool showGuidance(UINT id, std::string& text) override {
        if (id != 1001) return false;
        text = guidance;
        return true;
    }
    std::string guidance = "一覧を表示します。";
};

// The pointer over a view's control shows its guidance as over a dialog's: once per text, letter
// case ignored, and the message goes on to the view.
TEST_F(ViewControllers, GuidanceOverAViewsControlIsSentOncePerText) {
    factoryFor(1);  // the slide bar's subject takes the guidance
    ASSERT_NE(windows->showWnd(WndType::MainSlideBar, 0), nullptr);
    auto* view = makeView();
    ASSERT_NE(view, nullptr);
    ProbeObserver observer;
    GuidedViewController controller(&observer, view);
    CWnd control;
    ASSERT_TRUE(control.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), view, 1001));
    // WM_SETCURSOR carries the control's window in wParam and, in lParam, the hit code low and the
    // mouse message high. Only guidance commands are picked from `seen`, which is then emptied, so
    // each call reports its own hover.
    auto hover = [&](WORD hit) {
        view->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(control.GetSafeHwnd()), MAKELPARAM(hit, WM_MOUSEMOVE));
        std::vector<std::string> sent;
        for (const Seen& entry : seen)
            if (entry.code == Command::Guidance) sent.push_back(entry.values.at("GeneralStr"));
        seen.clear();
        return sent;
    };
    EXPECT_EQ(hover(HTCLIENT), std::vector<std::string>{"一覧を表示します。"});
    EXPECT_TRUE(hover(HTCLIENT).empty()) << "the same text";
    controller.guidance = "LIST";
    EXPECT_EQ(hover(HTCLIENT), std::vector<std::string>{"LIST"});
    controller.guidance = "list";
    EXPECT_TRUE(hover(HTCLIENT).empty()) << "another case only";
    // The new text is first offered over a caption and not sent. That it is sent over the client
    // area afterwards shows that the ignored hover did not count as shown.
    controller.guidance = "一覧";
    EXPECT_TRUE(hover(HTCAPTION).empty()) << "another hit code";
    EXPECT_EQ(hover(HTCLIENT), std::vector<std::string>{"一覧"});
    control.DestroyWindow();
    view->DestroyWindow();
}

}  // namespace
