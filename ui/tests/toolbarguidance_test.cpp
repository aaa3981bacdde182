// The user interface's tool bar gives no prompt to the frame: the guidance text of the button
// under the mouse, from the guidance master, goes to the main slide bar's guidance pane.
#include "support/FrameBars.h"

#include <tarrow/Edition.h>
#include <tarrow/CustumToolBar.h>

#include "MainSlideBar.h"

#include <brume/BrumeException.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/RorozNumbers.h>

#include <win32/input.h>
#include <win32/path.h>

#include <memory>

#include <gtest/gtest.h>

extern "C" CWnd* createToolBar(unsigned int type, unsigned int kind, CWnd* parent, Subject* subject);

using namespace tarrow_test;

namespace {

const char* const kGuidanceMaster = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<GuidanceMaster>
  <example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>
  <items>
    <masteritem><対象>501</対象><条件/><データ/><表示>媒体を読み込みます。</表示></masteritem>
    <masteritem><対象>502</対象><条件>135</条件><データ/><表示>条件つきの文です。</表示></masteritem>
    <masteritem><対象>502</対象><条件>136</条件><データ/><表示>二つ目の文です。</表示></masteritem>
    <masteritem><対象>504</対象><条件/><データ/><表示>媒体を読み込みます。</表示></masteritem>
  </items>
</GuidanceMaster>
)";

// A tool bar that counts the guidance it looks up.
class CountingBar : public CustumToolBar {
public:
    bool showGuidance(unsigned int commandId, std::string& text) override {
        asked.push_back(commandId);
        return CustumToolBar::showGuidance(commandId, text);
    }
    using CustumToolBar::getGuidanceMsg;
    std::vector<unsigned int> asked;
};

// The guidance of any of the user interface's tool bars.
struct GuidanceOf : CustumToolBar {
    static bool ask(CustumToolBar& bar, unsigned int commandId, std::string& text) {
        bool (CustumToolBar::*show)(unsigned int, std::string&) = &GuidanceOf::showGuidance;
        return (bar.*show)(commandId, text);
    }
};

class ToolBarGuidance : public FrameBars {
protected:
    void SetUp() override {
        FrameBars::SetUp();
        masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        const std::string dir = rz::test::makeTempDir("guidance");
        rz::test::writeFile(dir + "/GUIDANCE.XML", kGuidanceMaster);
        ASSERT_TRUE(masters->setMasterType(8, dir + "/GUIDANCE.XML"));
        slide = open<MainSlideBar>(1);
        ASSERT_NE(slide, nullptr);
    }
    void TearDown() override {
        if (made && made->GetSafeHwnd() != nullptr) made->DestroyWindow();
        made.reset();
        FrameBars::TearDown();
    }

    void makeBar() {
        made = std::make_unique<CountingBar>();
        bar = made.get();
        ASSERT_TRUE(bar->CreateEx(mainFrame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS | CBRS_FLYBY));
        const UINT ids[] = {501, ID_SEPARATOR, 502, 503, 504};
        ASSERT_TRUE(bar->SetButtons(ids, 5));
        mainFrame->RecalcLayout();
        pump();
        mainFrame->GetWindowRect(&window);
    }
    // The mouse over button `index`, `dx` pixels in from its left edge.
    void hover(int index, int dx = 2) {
        CRect r;
        bar->GetItemRect(index, &r);
        CPoint p(r.left + dx, r.top + 3);
        bar->ClientToScreen(&p);
        rz::input::mouseMove(mainFrame->GetSafeHwnd(), p.x - window.left, p.y - window.top);
        pump();
    }
    std::string guidance() {
        CString text;
        slide->getGuidanceEdit()->GetWindowText(text);
        return std::string(text);
    }
    // The commands the bar looked up since the last call.
    std::vector<unsigned int> asked() {
        std::vector<unsigned int> result;
        result.swap(bar->asked);
        return result;
    }

    CommonMasterManager* masters = nullptr;
    MainSlideBar* slide = nullptr;
    std::unique_ptr<CountingBar> made;  // made in the test's product, with its command factory
    CountingBar* bar = nullptr;
    CRect window;
};

TEST_F(ToolBarGuidance, TheButtonUnderTheMouseShowsItsGuidanceOnce) {
    makeBar();
    const std::string initial = guidance();
    struct Step {
        int button;
        int dx;
        std::vector<unsigned int> asked;
        std::string shown;
    };
    const Step steps[] = {
        {0, 2, {501}, "媒体を読み込みます。"},
        {0, 8, {}, "媒体を読み込みます。"},        // the same button again: published once
        {1, 2, {}, "媒体を読み込みます。"},        // a separator: no tool, the text stays
        {2, 2, {502}, "条件つきの文です。"},        // the first record, whatever its condition
        {3, 2, {503}, "条件つきの文です。"},        // no record: the pane keeps its text
        {2, 2, {502}, "条件つきの文です。"},        // back from another button: looked up again
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button * 100 + step.dx);
        hover(step.button, step.dx);
        EXPECT_EQ(asked(), step.asked);
        EXPECT_EQ(guidance(), step.shown);
    }
    EXPECT_NE(initial, guidance());
    EXPECT_TRUE(bar->m_nStateFlags & CControlBar::statusSet);
}

TEST_F(ToolBarGuidance, TheSameTextIsPublishedAgainAfterAnotherWindowShowedItsOwn) {
    makeBar();
    hover(0);
    EXPECT_EQ(guidance(), "媒体を読み込みます。");
    // another window's guidance in between, then a button with the same text as before
    slide->getGuidanceEdit()->SetWindowText("別のウィンドウの文");
    hover(4);
    EXPECT_EQ(asked(), (std::vector<unsigned int>{501, 504}));
    EXPECT_EQ(guidance(), "媒体を読み込みます。");
}

// The prompts a window is asked to show, seen in front of its own procedure.
std::vector<UINT> g_prompts;
WNDPROC g_framePrompts = nullptr;
LRESULT recordPrompts(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETMESSAGESTRING) g_prompts.push_back(static_cast<UINT>(wParam));
    return CallWindowProc(g_framePrompts, h, message, wParam, lParam);
}

TEST_F(ToolBarGuidance, TheFrameGetsNoPromptFromTheBarButItsIdleTextWhenTheMouseLeaves) {
    makeBar();
    g_prompts.clear();
    HWND frame = mainFrame->GetSafeHwnd();
    g_framePrompts = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&recordPrompts)));
    hover(0);
    hover(2);
    EXPECT_TRUE(g_prompts.empty());
    rz::input::mouseLeft(frame);
    pump();
    EXPECT_EQ(g_prompts, std::vector<UINT>{AFX_IDS_IDLEMESSAGE});
    EXPECT_FALSE(bar->m_nStateFlags & CControlBar::statusSet);
    EXPECT_EQ(guidance(), "条件つきの文です。");
    SetWindowLongPtr(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_framePrompts));
}

TEST_F(ToolBarGuidance, TargetAndConditionSelectTheRecord) {
    makeBar();
    struct Case {
        unsigned int target;
        unsigned int condition;
        bool found;
        std::string text;
    };
    const Case cases[] = {
        {502, 135, true, "条件つきの文です。"},
        {502, 136, true, "二つ目の文です。"},
        {502, 137, false, "前の文"},
        {501, 0, false, "前の文"},  // its record has no condition
        {503, 135, false, "前の文"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target * 1000 + c.condition);
        std::string text = "前の文";
        EXPECT_EQ(bar->getGuidanceMsg(c.target, c.condition, text), c.found);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(ToolBarGuidance, WithoutTheMasterHoveringPublishesNothing) {
    makeBar();
    ASSERT_TRUE(masters->unloadMaster(MASTER_TYPE{product, MASTER_GUIDANCE}));
    const std::string initial = guidance();
    hover(0);
    EXPECT_EQ(asked(), std::vector<unsigned int>{501});
    EXPECT_EQ(guidance(), initial);
    std::string text;
    EXPECT_FALSE(bar->getGuidanceMsg(502, 135, text));
}

class ToolBarWithoutFactory : public TarrowFixture {};

TEST_F(ToolBarWithoutFactory, TheToolBarCannotBeMade) {
    drop(MANAGER_COMMAND_FACTORY);
    EXPECT_THROW(CustumToolBar bar, BrumeException);
}

// Every button of the user interface's tool bars has its text in the shipped guidance master.
TEST_F(ToolBarGuidance, TheShippedMasterGuidesEveryToolBarButton) {
    ASSERT_TRUE(masters->unloadMaster(MASTER_TYPE{product, MASTER_GUIDANCE}));
    const std::string shipped = std::string(ROROZ_BUILT_APP_DIR) + "/Master/4003/CONF/GUIDANCE.XML";
    ASSERT_TRUE(masters->setMasterType(8, rz::programPath(shipped)));
    const std::pair<unsigned int, unsigned int> kinds[] = {{0, 128}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {4, 5}};
    unsigned int buttons = 0;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.second);
        std::unique_ptr<CWnd> made(createToolBar(kind.first, kind.second, mainFrame, nullptr));
        auto* tools = dynamic_cast<CustumToolBar*>(made.get());
        ASSERT_NE(tools, nullptr);
        for (int i = 0; i < tools->GetCount(); ++i) {
            const UINT id = tools->GetItemID(i);
            if (id == ID_SEPARATOR) continue;
            std::string text;
            EXPECT_TRUE(GuidanceOf::ask(*tools, id, text)) << id;
            EXPECT_FALSE(text.empty()) << id;
            ++buttons;
        }
        tools->DestroyWindow();
    }
    EXPECT_GT(buttons, tarrow::kClientEdition ? 25u : 40u) << "the client's bars list fewer buttons";
}

}  // namespace
