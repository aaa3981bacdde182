// Command routing through message maps, update requests and run-time class information.
#include <mfc/afx.h>
#include <testkit/testkit.h>

#include <string>
#include <vector>

namespace {

// Handlers append their qualified name here in call order, so comparing the whole vector checks
// both which handlers ran and in what sequence.
std::vector<std::string> g_calls;

class Base : public CCmdTarget {
public:
    // The answer OnUpdateOne gives. A test sets it to FALSE to tell the handler's answer from the
    // default, which would enable command 1 because it has a command handler.
    BOOL enabled = TRUE;

protected:
    afx_msg void OnOne() { g_calls.push_back("Base::OnOne"); }
    afx_msg void OnTwo() { g_calls.push_back("Base::OnTwo"); }
    afx_msg void OnUpdateOne(CCmdUI* ui) { ui->Enable(enabled); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Base, CCmdTarget)
    ON_COMMAND(1, &Base::OnOne)
    ON_COMMAND(2, &Base::OnTwo)
    ON_UPDATE_COMMAND_UI(1, &Base::OnUpdateOne)
END_MESSAGE_MAP()

class Derived : public Base {
    DECLARE_DYNAMIC(Derived)
protected:
    // This hides Base::OnTwo and does not override it, as neither is virtual. Derived's version
    // runs for command 2 because Derived's map is searched before Base's.
    afx_msg void OnTwo() { g_calls.push_back("Derived::OnTwo"); }
    afx_msg void OnRange(UINT id) { g_calls.push_back("Derived::OnRange " + std::to_string(id)); }
    // The result says whether the command was taken. All of 10 to 19 arrive here, but only 12 is
    // accepted.
    afx_msg BOOL OnEx(UINT id) { return id == 12; }
    afx_msg void OnUpdatePass(CCmdUI* ui) { ui->ContinueRouting(); }
    DECLARE_MESSAGE_MAP()
};
// The run-time class chain names CCmdTarget because Base declares no run-time class. The message
// map below chains to Base all the same, so the two chains differ.
IMPLEMENT_DYNAMIC(Derived, CCmdTarget)

BEGIN_MESSAGE_MAP(Derived, Base)
    ON_COMMAND(2, &Derived::OnTwo)
    ON_COMMAND_RANGE(100, 199, &Derived::OnRange)
    ON_COMMAND_EX_RANGE(10, 19, &Derived::OnEx)
    ON_UPDATE_COMMAND_UI(5, &Derived::OnUpdatePass)
END_MESSAGE_MAP()

struct Recorder : CCmdUI {
    int enables = 0;
    // Starts as neither TRUE nor FALSE, so a recorder whose Enable was not called cannot pass for
    // one that was.
    BOOL lastEnable = -1;
    // The base call comes first, so recording adds to CCmdUI's normal behaviour and does not
    // replace it.
    void Enable(BOOL on) override {
        CCmdUI::Enable(on);
        ++enables;
        lastEnable = on;
    }
};

class RzMfcCmdTarget : public ::testing::Test {
protected:
    // The log is global and would otherwise carry entries from one test into the next.
    void SetUp() override { g_calls.clear(); }
};

TEST_F(RzMfcCmdTarget, DerivedEntriesComeBeforeBaseEntries) {
    Derived d;
    EXPECT_TRUE(d.OnCmdMsg(2, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(d.OnCmdMsg(1, CN_COMMAND, nullptr, nullptr));
    // 150 lies inside the 100 to 199 range and its handler receives the id; 200 is one past the
    // end and matches no entry in either map.
    EXPECT_TRUE(d.OnCmdMsg(150, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(d.OnCmdMsg(200, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Derived::OnTwo", "Base::OnOne", "Derived::OnRange 150"}));
}

TEST_F(RzMfcCmdTarget, CommandExAnswersWhetherItTookTheCommand) {
    Derived d;
    EXPECT_TRUE(d.OnCmdMsg(12, CN_COMMAND, nullptr, nullptr));
    // 13 is in the range, so OnEx does run, but it returns FALSE and no other entry takes the
    // command.
    EXPECT_FALSE(d.OnCmdMsg(13, CN_COMMAND, nullptr, nullptr));
}

TEST_F(RzMfcCmdTarget, HandlerQueryDoesNotRunTheHandler) {
    Derived d;
    // Passing this record turns the call into a query. Both fields start null, so the target
    // checked below must have been filled in by the routing.
    AFX_CMDHANDLERINFO info{nullptr, nullptr};
    EXPECT_TRUE(d.OnCmdMsg(1, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &d);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(RzMfcCmdTarget, UpdatePassEnablesOnlyWhatHasAHandler) {
    Derived d;
    d.enabled = FALSE;
    Recorder one;
    one.m_nID = 1;
    EXPECT_TRUE(one.DoUpdate(&d, TRUE));
    // Exactly one call: the handler's own. DoUpdate adds no default on top once a handler has
    // answered.
    EXPECT_EQ(one.enables, 1);
    EXPECT_EQ(one.lastEnable, FALSE);

    Recorder noUpdater;  // a command handler but no update handler: enabled
    noUpdater.m_nID = 2;
    // FALSE although the item was enabled: the result tells whether an update handler took the
    // request, not whether the state changed.
    EXPECT_FALSE(noUpdater.DoUpdate(&d, TRUE));
    EXPECT_EQ(noUpdater.lastEnable, TRUE);

    Recorder nothing;  // neither: disabled when asked to, untouched otherwise
    nothing.m_nID = 3;
    nothing.DoUpdate(&d, TRUE);
    EXPECT_EQ(nothing.lastEnable, FALSE);
    Recorder untouched;
    untouched.m_nID = 3;
    untouched.DoUpdate(&d, FALSE);
    EXPECT_EQ(untouched.enables, 0);

    Recorder routedOn;  // the handler asked to go on routing: not taken
    routedOn.m_nID = 5;
    EXPECT_FALSE(routedOn.DoUpdate(&d, FALSE));
}

TEST(RzMfcRuntimeClass, IsKindOfFollowsTheDeclaredBases) {
    Derived d;
    EXPECT_TRUE(d.IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_TRUE(d.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(d.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_STREQ(d.GetRuntimeClass()->m_lpszClassName, "Derived");
    // No window is created for this object; class information does not need one.
    CWnd w;
    EXPECT_TRUE(w.IsKindOf(RUNTIME_CLASS(CCmdTarget)));
}

TEST(RzMfcRuntimeClass, ClassesAreFoundByNameWhileTheirLibraryIsLoaded) {
    EXPECT_EQ(CRuntimeClass::FromName("CWnd"), RUNTIME_CLASS(CWnd));
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject));
    EXPECT_EQ(CRuntimeClass::FromName("Derived"), RUNTIME_CLASS(Derived));  // this program's own
    EXPECT_EQ(CRuntimeClass::FromName("cwnd"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CWnd"), nullptr);  // not creatable by name
    CObject* frame = CRuntimeClass::CreateObject("CFrameWnd");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsKindOf(RUNTIME_CLASS(CFrameWnd)));
    delete frame;

    const std::string module = std::string(ROROZ_TEST_BINARY_DIR) + "/testmods/RzMfcClassMod.so";
    // Checked before loading, so that the later find can only come from the library.
    EXPECT_EQ(CRuntimeClass::FromName("RzModuleFrame"), nullptr);
    HMODULE library = LoadLibrary(module.c_str());
    ASSERT_NE(library, nullptr);
    CRuntimeClass* loaded = CRuntimeClass::FromName("RzModuleFrame");
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd)));
    CObject* made = loaded->CreateObject();
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, "RzModuleFrame");
    // The object has to go before FreeLibrary, since its class, and with it the destructor,
    // belongs to the library. `loaded` must not be used after the unload either.
    delete made;
    FreeLibrary(library);
    EXPECT_EQ(CRuntimeClass::FromName("RzModuleFrame"), nullptr);
}

TEST(RzMfcRuntimeClass, OfTwoClassesOfOneNameTheFirstAnswers) {
    // Both descriptors are static, so they outlive every registration made from them. The name is
    // the same and the sizes 1 and 2 merely differ.
    static const CRuntimeClass first = {"RzTwin", 1, 0xFFFF, nullptr, RUNTIME_CLASS(CObject)};
    static const CRuntimeClass second = {"RzTwin", 2, 0xFFFF, nullptr, RUNTIME_CLASS(CObject)};
    {
        // Registration lasts as long as the AFX_CLASSINIT object, so the nested scopes decide
        // which twins are known at each check.
        AFX_CLASSINIT one(&first);
        {
            AFX_CLASSINIT two(&second);
            EXPECT_EQ(CRuntimeClass::FromName("RzTwin"), &first);
        }
        EXPECT_EQ(CRuntimeClass::FromName("RzTwin"), &first);
    }
    EXPECT_EQ(CRuntimeClass::FromName("RzTwin"), nullptr);
    // With the first twin gone, the second answers to the name, and a descriptor that was
    // registered before can be registered again.
    AFX_CLASSINIT again(&second);
    EXPECT_EQ(CRuntimeClass::FromName("RzTwin"), &second);
}

TEST(RzMfcApp, AfxGetAppIsTheLivingApplication) {
    // This holds only if no earlier test in the process left an application alive.
    EXPECT_EQ(AfxGetApp(), nullptr);
    {
        CWinApp app("Test");
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_STREQ(AfxGetApp()->m_pszAppName, "Test");
        // The pair is called with no main window set, and must cope with that.
        app.BeginWaitCursor();
        app.EndWaitCursor();
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}

}  // namespace
