// The user interface's tool bar gives its buttons' tips itself: the second line of the command's
// string from the resource manager, none over a separator, cut to whole characters in its buffer.
#include "TarrowFixture.h"

#include <tarrow/Command.h>
#include <tarrow/CustumToolBar.h>

#include <mfc/afx.h>

#include <cstring>

using namespace tarrow_test;

namespace {

class ToolBarTips : public TarrowFixture {};

TEST_F(ToolBarTips, SecondLineOfTheCommandsStringAndNoneOverASeparator) {
    ASSERT_TRUE(resources->setResourceModule(RzThisModule()));
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 60, nullptr, nullptr));
    CustumToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&parent, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS));
    const UINT ids[] = {501, ID_SEPARATOR, 500, MenuCommand::Reference, 503, 502};
    ASSERT_TRUE(bar.SetButtons(ids, 6));
    struct Case {
        int button;
        int tools;
        std::string tip;
    };
    const Case cases[] = {
        {0, 1, "二行目"},           // of three lines, the second
        {1, 0, ""},                 // a separator is no tool
        {2, 1, ""},                 // a string without a line feed
        {3, 1, "別の検索"},
        {4, 1, ""},                 // no string at all
        {5, 1, ""},                 // checked below: 127 of its 130 characters fit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        RECT r;
        bar.GetItemRect(c.button, &r);
        bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(r.left + 2, r.top + 2));
        CToolTipCtrl* tips = bar.GetToolTips();
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(tips->GetToolCount(), c.tools);
        if (c.tools == 0) continue;
        char text[512] = {};
        TOOLINFO info{};
        info.cbSize = sizeof info;
        info.hwnd = bar.GetSafeHwnd();
        info.uId = ids[c.button];
        info.lpszText = text;
        tips->SendMessage(TTM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(&info));
        if (c.button == 5) {
            EXPECT_EQ(std::strlen(text), 254u);
            EXPECT_EQ(std::string(text, 2), "検");
        } else {
            EXPECT_EQ(std::string(text), c.tip);
        }
    }
    // the widened rectangle: the pixel just right of a button still finds it
    RECT first;
    bar.GetItemRect(0, &first);
    TOOLINFO info{};
    EXPECT_EQ(bar.OnToolHitTest(CPoint(first.right, first.top + 2), nullptr), 501);
    EXPECT_EQ(bar.OnToolHitTest(CPoint(first.left + 2, first.bottom + 5), &info), -1);
    bar.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
