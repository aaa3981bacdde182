// Routing of commands and update requests through the controller manager, and its start as the
// product's command target under a main window.
#include <fennix/Controller.h>
#include <fennix/ControllerFactory.h>
#include <fennix/ControllerManager.h>
#include <fennix/MidWndController.h>

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>

#include <mfc/cmdui.h>
#include <mfc/frame.h>
#include <mfc/winapp.h>

#include <testkit/testkit.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Trace;

// Records every question in a shared trace and answers as told.
class TraceController : public Controller {
public:
    TraceController(const std::string& name, Trace* trace, int answer = 1)
        : Controller(4003), name(name), trace(trace), commandAnswer(answer) {}
    ~TraceController() override {
        if (deleted) *deleted = true;
    }
    int OnCommand(unsigned int commandID, void* data) override {
        trace->push_back(name + " cmd " + std::to_string(commandID));
        lastData = data;
        if (onCommand) onCommand();
        return commandAnswer;
    }
    int OnUpdateCmdUI(CCmdUI* cmdUI) override {
        trace->push_back(name + " upd " + std::to_string(cmdUI->m_nID));
        if (enable >= 0) cmdUI->Enable(enable);
        return updateAnswer;
    }
    std::string name;
    Trace* trace;
    int commandAnswer;
    int updateAnswer = 0;
    int enable = -1;
    void* lastData = nullptr;
    bool* deleted = nullptr;
    std::function<void()> onCommand;
};

class TraceWndController : public MidWndController {
public:
    TraceWndController(const std::string& name, Trace* trace, CWnd* window, int answer = 0)
        : MidWndController(4003), name(name), trace(trace), window(window), answer(answer) {}
    int OnCommand(unsigned int commandID, void*) override {
        trace->push_back(name + " cmd " + std::to_string(commandID));
        if (onCommand) onCommand();
        return answer;
    }
    int OnUpdateCmdUI(CCmdUI* cmdUI) override {
        trace->push_back(name + " upd " + std::to_string(cmdUI->m_nID));
        return answer;
    }
    CWnd* getControlWindow() override { return window; }
    void detachWindow() override { window = nullptr; }
    std::string name;
    Trace* trace;
    CWnd* window;
    int answer;
    std::function<void()> onCommand;
};

// The enabled state an update pass leaves.
class StateCmdUI : public CCmdUI {
public:
    void Enable(BOOL on) override {
        enabled = on;
        CCmdUI::Enable(on);
    }
    BOOL enabled = TRUE;
};

class TestControllerManager : public ControllerManager {
public:
    explicit TestControllerManager(unsigned int product) : ControllerManager(MANAGER_TYPE{product, 104}) {}
    using ControllerManager::deleteLastController;
    using ControllerManager::initialize;
    using ControllerManager::setLastController;
};

// An MDI main frame with two child frames, each holding a control with a grandchild; the second
// child is the active one.
class FennixControllerManager : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new CMDIFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "main"));
        app.m_pMainWnd = frame;
        for (int i = 0; i < 2; ++i) {
            children[i] = new CMDIChildWnd;
            ASSERT_TRUE(children[i]->Create(nullptr, "child", WS_CHILD | WS_VISIBLE, CFrameWnd::rectDefault, frame));
            controls[i] = std::make_unique<CWnd>();
            ASSERT_TRUE(controls[i]->Create(nullptr, "control", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, children[i], 100));
            inner[i] = std::make_unique<CWnd>();
            ASSERT_TRUE(inner[i]->Create(nullptr, "inner", WS_CHILD | WS_VISIBLE, RECT{0, 0, 5, 5}, controls[i].get(), 101));
        }
        ASSERT_EQ(frame->GetActiveFrame(), children[1]);
    }
    void TearDown() override {
        manager.reset();
        inner[0].reset();
        inner[1].reset();
        controls[0].reset();
        controls[1].reset();
        if (app.m_pMainWnd) frame->DestroyWindow();  // the frames delete themselves
        app.m_pMainWnd = nullptr;
    }

    CWinApp app{"Controllers"};
    CMDIFrameWnd* frame = nullptr;
    CMDIChildWnd* children[2] = {nullptr, nullptr};
    std::unique_ptr<CWnd> controls[2];
    std::unique_ptr<CWnd> inner[2];
    std::unique_ptr<TestControllerManager> manager = std::make_unique<TestControllerManager>(4003);
    Trace trace;
};

TEST_F(FennixControllerManager, DefaultControllersAppendedLastAreAskedFirst) {
    auto* first = new TraceController("first", &trace);
    auto* second = new TraceController("second", &trace);
    ASSERT_TRUE(manager->appendDefaultController(first));
    ASSERT_TRUE(manager->appendDefaultController(second));
    EXPECT_FALSE(manager->appendDefaultController(first)) << "listed already";
    EXPECT_FALSE(manager->appendDefaultController(nullptr));

    int data = 7;
    EXPECT_EQ(manager->OnCmdMsg(0x6001, 0x111, &data, nullptr), 1);
    EXPECT_EQ(trace, (Trace{"second cmd 24577"}));
    EXPECT_EQ(second->lastData, &data);

    // Nobody takes it: every one is asked once, the answer is 0.
    trace.clear();
    first->commandAnswer = second->commandAnswer = 0;
    EXPECT_EQ(manager->OnCmdMsg(0x6002, 0x111, nullptr, nullptr), 0);
    EXPECT_EQ(trace, (Trace{"second cmd 24578", "first cmd 24578"}));

    // Codes other than a command or an update request ask nobody.
    trace.clear();
    for (int code : {0, 1, 0x4E, -2}) EXPECT_EQ(manager->OnCmdMsg(0x6001, code, nullptr, nullptr), 0) << code;
    EXPECT_TRUE(trace.empty());

    // Taken out, a default controller belongs to the caller and is asked no more.
    std::unique_ptr<Controller> taken(manager->removeDefaultController(second));
    EXPECT_EQ(taken.get(), second);
    EXPECT_EQ(manager->removeDefaultController(second), nullptr);
    manager->OnCmdMsg(0x6003, 0x111, nullptr, nullptr);
    EXPECT_EQ(trace, (Trace{"first cmd 24579"}));
}

TEST_F(FennixControllerManager, WindowControllersInTheActiveFrameComeFirstOncePerAncestorLevel) {
    TraceWndController active("active", &trace, inner[1].get());
    TraceWndController inactive("inactive", &trace, inner[0].get(), 1);
    TraceWndController windowless("windowless", &trace, nullptr, 1);
    auto* fallback = new TraceController("default", &trace);
    ASSERT_TRUE(manager->appendDefaultController(fallback));
    ASSERT_TRUE(manager->appendWndController(&inactive));
    ASSERT_TRUE(manager->appendWndController(&windowless));
    ASSERT_TRUE(manager->appendWndController(&active));
    EXPECT_FALSE(manager->appendWndController(&active));

    // inner → control → child frame: two levels lie inside the active child; the inactive frame's
    // controller and the one without a window are never asked.
    EXPECT_EQ(manager->OnCmdMsg(0x7000, 0x111, nullptr, nullptr), 1);
    EXPECT_EQ(trace, (Trace{"active cmd 28672", "active cmd 28672", "default cmd 28672"}));

    trace.clear();
    active.answer = 1;
    EXPECT_EQ(manager->OnCmdMsg(0x7000, 0x111, nullptr, nullptr), 1);
    EXPECT_EQ(trace, (Trace{"active cmd 28672"}));

    // Making the other child active turns the tables.
    trace.clear();
    children[0]->MDIActivate();
    EXPECT_EQ(manager->OnCmdMsg(0x7000, 0x111, nullptr, nullptr), 1);
    EXPECT_EQ(trace, (Trace{"inactive cmd 28672"}));

    EXPECT_EQ(manager->removeWndController(&windowless), &windowless);
    EXPECT_EQ(manager->removeWndController(&windowless), nullptr) << "not registered";
    manager->removeWndController(&active);
    manager->removeWndController(&inactive);
}

TEST_F(FennixControllerManager, UpdateRequestsReachWindowControllersOnlyForBarsInTheFrame) {
    TraceWndController window("window", &trace, inner[1].get());
    auto* fallback = new TraceController("default", &trace);
    auto* last = new TraceController("last", &trace);
    ASSERT_TRUE(manager->appendDefaultController(fallback));
    ASSERT_TRUE(manager->appendWndController(&window));
    manager->setLastController(last);

    // A menu item: default controller, then the last one, which has the final word.
    fallback->enable = TRUE;
    fallback->updateAnswer = 1;
    last->enable = FALSE;
    StateCmdUI menuItem;
    menuItem.m_nID = 0x6001;
    EXPECT_EQ(manager->OnCmdMsg(0x6001, -1, &menuItem, nullptr), 1);
    EXPECT_EQ(trace, (Trace{"default upd 24577", "last upd 24577"}));
    EXPECT_FALSE(menuItem.enabled);

    // A button of a bar inside the active frame: the window controller is asked first.
    trace.clear();
    StateCmdUI button;
    button.m_nID = 0x6002;
    button.m_pOther = controls[1].get();
    fallback->updateAnswer = 0;
    EXPECT_EQ(manager->OnCmdMsg(0x6002, -1, &button, nullptr), 0);
    EXPECT_EQ(trace, (Trace{"window upd 24578", "window upd 24578", "default upd 24578", "last upd 24578"}));

    // A bar outside the active frame: window controllers are skipped.
    trace.clear();
    button.m_pOther = controls[0].get();
    manager->OnCmdMsg(0x6002, -1, &button, nullptr);
    EXPECT_EQ(trace, (Trace{"default upd 24578", "last upd 24578"}));

    // The last controller alone may handle it; no CCmdUI asks nobody.
    trace.clear();
    last->updateAnswer = 1;
    EXPECT_EQ(manager->OnCmdMsg(0x6003, -1, &menuItem, nullptr), 1);
    EXPECT_EQ(manager->OnCmdMsg(0x6003, -1, nullptr, nullptr), 0);
    EXPECT_EQ(trace.size(), 2u);

    bool lastDeleted = false;
    last->deleted = &lastDeleted;
    manager->setLastController(nullptr);
    EXPECT_TRUE(lastDeleted) << "a replaced last controller is deleted";
    manager->removeWndController(&window);
}

TEST_F(FennixControllerManager, ControllersLeavingDuringACommandAreNeitherAskedNorTouchedAgain) {
    auto* survivor = new TraceController("survivor", &trace, 0);
    auto* leaver = new TraceController("leaver", &trace, 0);
    auto* remover = new TraceController("remover", &trace, 0);
    bool leaverDeleted = false;
    leaver->deleted = &leaverDeleted;
    manager->appendDefaultController(survivor);
    manager->appendDefaultController(leaver);
    manager->appendDefaultController(remover);
    // The first one asked closes a window whose controller goes away with it.
    remover->onCommand = [&] { delete manager->removeDefaultController(leaver); };

    TraceWndController window("window", &trace, inner[1].get());
    window.onCommand = [&] { manager->removeWndController(&window); };
    manager->appendWndController(&window);

    EXPECT_EQ(manager->OnCmdMsg(0x8101, 0x111, nullptr, nullptr), 0);
    EXPECT_TRUE(leaverDeleted);
    EXPECT_EQ(trace, (Trace{"window cmd 33025", "remover cmd 33025", "survivor cmd 33025"}));
}

TEST_F(FennixControllerManager, BecomesTheProductsCommandTargetAsAHiddenChildOfTheMainWindow) {
    const unsigned int product = 8401;
    TestControllerManager target(product);
    target.initialize();
    ASSERT_NE(target.m_hWnd, nullptr);
    EXPECT_EQ(CoreMain::getCommandTarget(product), target.m_hWnd);
    EXPECT_EQ(::GetParent(target.m_hWnd), frame->m_hWnd);
    EXPECT_TRUE(target.GetStyle() & WS_CHILD);
    EXPECT_FALSE(target.GetStyle() & WS_VISIBLE);
    RECT rect;
    target.GetWindowRect(&rect);
    EXPECT_EQ(rect.right - rect.left, 0);
    EXPECT_TRUE(target.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_STREQ(target.GetRuntimeClass()->m_lpszClassName, "ControllerManager");
    EXPECT_EQ(CWnd::FromHandlePermanent(target.m_hWnd), static_cast<CWnd*>(&target));

    // Without a main window nothing is made and nothing registered.
    app.m_pMainWnd = nullptr;
    TestControllerManager orphan(product + 1);
    orphan.initialize();
    EXPECT_EQ(orphan.m_hWnd, nullptr);
    EXPECT_EQ(CoreMain::getCommandTarget(product + 1), nullptr);
    app.m_pMainWnd = frame;
    CoreMain::getInstance()->appendCommandTarget(product, nullptr);
}

TEST(FennixControllerFactory, OwnsItsControllersUntilTheyAreTakenOut) {
    Trace trace;
    bool deleted[3] = {false, false, false};
    TraceController* made[3];
    auto factory = std::make_unique<ControllerFactory>(MANAGER_TYPE{4003, 0});
    for (int i = 0; i < 3; ++i) {
        made[i] = new TraceController("c", &trace);
        made[i]->deleted = &deleted[i];
        EXPECT_TRUE(factory->appendController(i == 2 ? 1u : 5u, made[i]));
    }
    EXPECT_TRUE(factory->attachController(nullptr));
    std::unique_ptr<Controller> taken(factory->removeController(made[1]));
    EXPECT_EQ(taken.get(), made[1]);
    EXPECT_EQ(factory->removeController(made[1]), nullptr);
    factory.reset();
    EXPECT_TRUE(deleted[0]);
    EXPECT_FALSE(deleted[1]);
    EXPECT_TRUE(deleted[2]);
}

}  // namespace
