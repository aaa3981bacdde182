// Window type 2: the work-name bar along the top of the main frame.
#include "support/FrameBars.h"

#include <tarrow/Command.h>
#include <tarrow/WorkBarSubject.h>
#include <tarrow/WorkBarWndFactory.h>

#include "WorkNameBar.h"

#include <fennix/FennixException.h>
#include <garnox/GarnoxException.h>
#include <garnox/Properties.h>

#include <gtest/gtest.h>

using namespace tarrow_test;

namespace {

// Opens the work-name bar on the fixture's main frame and checks its docking, geometry, caption
// and teardown. Requests go as a CommandParameter through tarrowChanges, and the tests read the
// outcome back from the text of the bar's client window. The filter and the window factory are
// also called directly, to pin down what they do with a null or incomplete parameter and without a
// main frame.
const char* const kPlaceholder = "(ここに媒体読込を行った業務名称または工事名称が表示されます。)";

class WorkBars : public FrameBars {
protected:
    std::string caption(WorkNameBar* bar) {
        CString text;
        bar->getClientWnd()->GetWindowText(text);
        return std::string(text);
    }
    // Request `code` through the change manager, with the work name when one is given.
    void send(unsigned int code, const char* workName = nullptr) {
        CommandParameter bag(COMMAND_TYPE{product, code, 0});
        // The parameter below holds the address of this local, so the pointer is valid only until
        // send returns.
        Properties properties;
        // Null sends no PropParameter at all, while "" still sends a WorkName; the last case of
        // the name test relies on that difference.
        if (workName != nullptr) {
            properties.setProperty("WorkName", MasterItem(workName));
            bag.setParameter("PropParameter", new TParameter<Properties*>(&properties));
        }
        tarrowChanges->change(&bag);
    }
};

TEST_F(WorkBars, TheBarDocksAtTheTopShowingThePlaceholder) {
    const HINSTANCE before = AfxGetResourceHandle();
    WorkNameBar* bar = open<WorkNameBar>(2);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(AfxGetResourceHandle(), before);
    EXPECT_EQ(bar->GetParent()->GetDlgCtrlID(), static_cast<int>(AFX_IDW_DOCKBAR_TOP));
    EXPECT_EQ(bar->getDockBarID(), AFX_IDW_DOCKBAR_TOP);
    EXPECT_TRUE(bar->GetBarStyle() & CBRS_SIZE_DYNAMIC);
    // The mask covers all four border bits, so the equality also proves that the bottom border is
    // absent.
    EXPECT_EQ(bar->GetBarStyle() & CBRS_BORDER_ANY, CBRS_BORDER_LEFT | CBRS_BORDER_TOP | CBRS_BORDER_RIGHT);
    EXPECT_EQ(caption(bar), kPlaceholder);

    CRect window, client, caption;
    bar->GetWindowRect(&window);
    bar->GetClientRect(&client);
    bar->getClientWnd()->GetWindowRect(&caption);
    bar->ScreenToClient(&caption);
    EXPECT_EQ(caption, client) << "the caption fills the client area";
    // The edge is measured from the window's own corner: a window 30 pixels high has it from 27 to
    // 30, and by the next check a client area 24 high.
    EXPECT_EQ(bar->getEdgeRect(), CRect(0, window.Height() - 3, window.Width(), window.Height()))
        << "the edge at the bottom, 3 pixels";
    EXPECT_EQ(client.Height(), window.Height() - 3 - 3);
    EXPECT_EQ(bar->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(window.left + 5, window.bottom - 1)), HTBORDER)
        << "never dragged";
    CRect frame;
    mainFrame->GetClientRect(&frame);
    EXPECT_GE(window.Width(), frame.Width() - 4) << "across the frame";
}

TEST_F(WorkBars, TheNameFollowsTheMediumReadAndClosed) {
    WorkNameBar* bar = open<WorkNameBar>(2);
    ASSERT_NE(bar, nullptr);
    struct Case {
        unsigned int code;
        const char* workName;
        const char* shown;
    };
    const Case cases[] = {
        {Command::MediaReadComplete, "石狩川護岸詳細設計業務", "石狩川護岸詳細設計業務"},
        {MenuCommand::AllUpdate, nullptr, "石狩川護岸詳細設計業務"},  // refresh: unchanged
        {Command::Guidance, nullptr, "石狩川護岸詳細設計業務"},  // not the bar's
        {MenuCommand::FileClose, nullptr, kPlaceholder},
        {Command::MediaReadComplete, "", ""},  // an empty name is shown as it is
    };
    // The cases share one bar and run in order: the refresh and the foreign command are expected
    // to keep the text set by the first.
    for (const Case& c : cases) {
        send(c.code, c.workName);
        EXPECT_EQ(caption(bar), c.shown) << std::hex << c.code;
    }
}

TEST_F(WorkBars, TheFilterNeedsThePropertiesForARead) {
    WorkBarSubject subject(product);
    WorkBarSubjectFilter filter(&subject);
    EXPECT_FALSE(filter.get(nullptr));
    CommandParameter read(COMMAND_TYPE{product, Command::MediaReadComplete, 0});
    EXPECT_THROW(filter.get(&read), FennixException);
    CommandParameter other(COMMAND_TYPE{product, Command::FileConverted, 0});
    EXPECT_FALSE(filter.isInclude(&other));
    EXPECT_FALSE(filter.get(&other));
    CommandParameter refresh(COMMAND_TYPE{product, MenuCommand::AllUpdate, 0});
    EXPECT_TRUE(filter.get(&refresh));
}

TEST_F(WorkBars, EndingReleasesTheBarAndItsCaption) {
    WorkNameBar* bar = open<WorkNameBar>(2);
    ASSERT_NE(bar, nullptr);
    // Both handles are taken before the teardown, because afterwards `bar` may no longer be used
    // to ask for them.
    HWND handle = bar->GetSafeHwnd();
    HWND caption = bar->getClientWnd()->GetSafeHwnd();
    EXPECT_TRUE(windows->destroyAllWnd());
    EXPECT_FALSE(::IsWindow(handle));
    EXPECT_FALSE(::IsWindow(caption));
    EXPECT_EQ(CWnd::FromHandlePermanent(caption), nullptr);
}

TEST_F(WorkBars, WithoutAMainFrameNothingIsLeft) {
    // The checks below are EXPECT, not ASSERT, so a failed one still reaches the line that puts
    // the main frame back.
    app.m_pMainWnd = nullptr;
    const HINSTANCE before = AfxGetResourceHandle();
    WorkBarWndFactory factory;
    EXPECT_THROW(factory.createWindow(0), GarnoxException);
    EXPECT_EQ(AfxGetResourceHandle(), before);
    app.m_pMainWnd = mainFrame;
}

}  // namespace
