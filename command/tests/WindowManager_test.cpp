// The window list of the window manager base over small factories that make plain windows.
#include <fennix/WindowManager.h>
#include <fennix/WndFactory.h>

#include <brume/BrumeException.h>

#include <mfc/wnd.h>

#include <testkit/testkit.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class PlainFactory : public WndFactory {
public:
    PlainFactory(unsigned int type, std::vector<std::string>* trace, const std::string& name)
        : type(type), trace(trace), name(name) {}
    WindowManager::WindowType createWindow(unsigned int key) override {
        trace->push_back(name + " create " + std::to_string(key));
        return WindowManager::WindowType{type, new CWnd, key, MVC_Type()};
    }
    WindowManager::WindowType showWindow(unsigned int key) override {
        if (makesNothing) return WindowManager::WindowType{0, nullptr, 0, MVC_Type()};
        trace->push_back(name + " show " + std::to_string(key));
        return WindowManager::WindowType{type, new CWnd, key, MVC_Type()};
    }
    bool destroyWindow(WindowManager::WindowType record) override {
        trace->push_back(name + " destroy " + std::to_string(record.key));
        if (refuses) return false;
        if (throws) throw BrumeException();
        delete record.wnd;
        return true;
    }
    unsigned int type;
    std::vector<std::string>* trace;
    std::string name;
    bool refuses = false;
    bool throws = false;
    bool makesNothing = false;
};

class TestWindowManager : public WindowManager {
public:
    TestWindowManager() : WindowManager(MANAGER_TYPE{4003, 105}) {}
    ~TestWindowManager() override {
        for (PlainFactory* factory : owned) factory->refuses = factory->throws = false;
        deleteListData();
        for (PlainFactory* factory : owned) delete factory;
    }
    void initialize() override {}
    bool destroyAllWnd() override { return deleteListData(); }
    CFrameWnd* getMainFrame() override { return nullptr; }
    PlainFactory* addFactory(unsigned int type, const std::string& name) {
        auto* factory = new PlainFactory(type, &trace, name);
        owned.push_back(factory);
        m_wndFactories[type] = factory;
        return factory;
    }
    using WindowManager::createWindow;
    using WindowManager::isWnd;

    std::vector<std::string> trace;
    std::vector<PlainFactory*> owned;
};

TEST(FennixWindowManager, ShowsEachTypeAndKeyOnceThroughTheFactoryInCharge) {
    TestWindowManager manager;
    PlainFactory* builtIn = manager.addFactory(30, "builtin");
    CWnd* first = manager.showWnd(30, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager.showWnd(30, 1), first) << "listed already: nothing is made";
    EXPECT_EQ(manager.getWndList().size(), 1u);
    EXPECT_EQ(manager.showWnd(99, 1), nullptr) << "no factory";
    EXPECT_EQ(manager.getWndList().size(), 1u);

    // An extension factory takes over the type until it is removed again.
    PlainFactory extension(30, &manager.trace, "extension");
    manager.setExtendWndFactory(30, &extension);
    CWnd* second = manager.showWnd(30, 2);
    EXPECT_EQ(manager.removeExtendWndFactory(30), &extension);
    EXPECT_EQ(manager.removeExtendWndFactory(30), nullptr);
    manager.showWnd(30, 3);
    EXPECT_EQ(manager.trace, (std::vector<std::string>{"builtin show 1", "extension show 2", "builtin show 3"}));

    // A factory that makes no window leaves nothing listed.
    builtIn->makesNothing = true;
    EXPECT_EQ(manager.showWnd(30, 4), nullptr);
    EXPECT_EQ(manager.getWndList().size(), 3u);
    builtIn->makesNothing = false;

    // Lookups.
    EXPECT_EQ(manager.getWnd(30, 2), second);
    EXPECT_EQ(manager.getWndType(second).key, 2u);
    EXPECT_EQ(manager.getWndType(30, 1).wnd, first);
    EXPECT_TRUE(manager.isCreateWindow(WindowManager::WindowType{30, nullptr, 3, MVC_Type()}));
    EXPECT_TRUE(manager.isWnd(first));
    EXPECT_FALSE(manager.isWnd(static_cast<CWnd*>(nullptr)));
    CWnd stranger;
    ASSERT_TRUE(stranger.CreateEx(0, nullptr, "stranger", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
    for (const WindowManager::WindowType& none :
         {manager.getWndType(&stranger), manager.getWndType(30, 9), manager.getWndType(stranger.m_hWnd)}) {
        EXPECT_EQ(none.type, 0u);
        EXPECT_EQ(none.wnd, nullptr);
        EXPECT_EQ(none.key, 0u);
        EXPECT_EQ(none.mvc.controller, nullptr);
    }

    // Made without showing; a second make of the same type and key throws.
    EXPECT_NE(manager.createWindow(30, 5), nullptr);
    EXPECT_THROW(manager.createWindow(30, 5), BrumeException);
    EXPECT_EQ(manager.createWindow(77, 5), nullptr);

    // Destroying by type and key or by window.
    EXPECT_FALSE(manager.destroyWnd(30, 42));
    EXPECT_FALSE(manager.destroyWnd(static_cast<CWnd*>(nullptr)));
    EXPECT_TRUE(manager.destroyWnd(30, 1));
    EXPECT_TRUE(manager.destroyWnd(second));
    EXPECT_EQ(manager.getWnd(30, 1), nullptr);
    EXPECT_EQ(manager.getWndList().size(), 2u);
    builtIn->throws = true;
    EXPECT_FALSE(manager.destroyWnd(30, 3)) << "the factory threw";
    EXPECT_EQ(manager.getWndList().size(), 2u);
}

TEST(FennixWindowManager, DestroyingAllStopsAtTheFirstWindowThatStays) {
    TestWindowManager manager;
    manager.addFactory(31, "a");
    PlainFactory* refusing = manager.addFactory(32, "b");
    manager.addFactory(33, "c");
    for (unsigned int type : {31u, 32u, 33u}) manager.showWnd(type, 0);
    manager.trace.clear();

    refusing->refuses = true;
    EXPECT_FALSE(manager.destroyAllWnd());
    EXPECT_EQ(manager.trace, (std::vector<std::string>{"a destroy 0", "b destroy 0"}));
    EXPECT_EQ(manager.getWndList().size(), 3u) << "the list is left as it was";
    // the first window is gone although still listed: forget it before the next pass
    manager.getWndList().pop_front();

    refusing->refuses = false;
    EXPECT_TRUE(manager.destroyAllWnd());
    EXPECT_TRUE(manager.getWndList().empty());
}

TEST(FennixWindowManager, BaseFactoryHasNothingToShow) {
    class MakeOnly : public WndFactory {
    public:
        WindowManager::WindowType createWindow(unsigned int) override { return {}; }
        bool destroyWindow(WindowManager::WindowType) override { return true; }
    } factory;
    EXPECT_THROW(factory.showWindow(0), BrumeException);
}

}  // namespace
