// The folder bar: folders stacked around the open one, items that stay with their folder, hosted
// windows shown only while their folder is open, per-folder enabled flags, hit testing, scrolling
// and the selection slide on the timer clock. Clicks are not the bar's: its button handlers only
// do the default processing.
#include <outbar/GfxOutBarCtrl.h>

#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/window.h>

#include <string>
#include <utility>
#include <vector>

namespace ui = rz::test::ui;

namespace {

// The owner: keeps the bar's notifications.
class Owner : public CWnd {
public:
    std::vector<std::pair<WPARAM, LPARAM>> notes;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_OUTBAR_NOTIFY) {
            notes.emplace_back(wParam, lParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class OutBar : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 600, nullptr, nullptr));
        ASSERT_TRUE(bar.Create(WS_VISIBLE, CRect(0, 0, 200, 400), &owner, 134));
        ASSERT_TRUE(tree.CreateEx(0, nullptr, "tree", WS_CHILD, CRect(0, 0, 10, 10), &bar, 1010));
        // the folders and items the application starts with
        bar.AddFolder("媒体読込", 0);
        bar.AddFolder("検査資料作成", 0);
        bar.AddFolder("出力", 0);
        bar.InsertItem(0, 0, "媒体読込", 0, 0x6001);
        bar.InsertItem(0, 1, "チェック結果", 1, 0x6067);
        bar.InsertItem(1, 0, "検査資料作成", 2, 0x6065);
        bar.InsertItem(2, 0, "目録出力", 3, 0x60C9);
        bar.InsertItem(2, 1, "検査結果リスト出力", 4, 0x60CA);
        ui::pumpUntilIdle();
        owner.notes.clear();
    }
    void TearDown() override {
        tree.DestroyWindow();
        bar.DestroyWindow();
        owner.DestroyWindow();
    }
    CRect folderRect(int index) {
        CRect rect;
        bar.GetFolderRect(index, rect);
        return rect;
    }
    CRect inside() {
        CRect rect;
        bar.GetInsideRect(rect);
        return rect;
    }

    Owner owner;
    CGfxOutBarCtrl bar;
    CWnd tree;
};

TEST_F(OutBar, FoldersStackAroundTheOpenOneAndItemsStayWithTheirFolder) {
    EXPECT_EQ(bar.GetSelFolder(), 0);
    EXPECT_EQ(folderRect(0), CRect(0, 0, 200, 22));
    EXPECT_EQ(folderRect(1), CRect(0, 356, 200, 378));
    EXPECT_EQ(folderRect(2), CRect(0, 378, 200, 400));
    EXPECT_EQ(inside(), CRect(0, 22, 200, 356));

    // the inspection folder comes in at 2: the output folder and its items move behind it
    EXPECT_EQ(bar.InsertFolderBar(2, "検査", &tree, 0), 2);
    ASSERT_EQ(bar.GetFolderCount(), 4);
    EXPECT_EQ(std::string(bar.GetFolderText(2)), "検査");
    EXPECT_EQ(bar.GetFolderChild(2), &tree);
    EXPECT_EQ(std::string(bar.GetFolderText(3)), "出力");
    bar.SetSelFolder(3);
    ASSERT_EQ(bar.GetItemCount(), 2);
    EXPECT_EQ(bar.GetItemData(0), 0x60C9u);
    EXPECT_EQ(std::string(bar.GetItemText(1)), "検査結果リスト出力");
    EXPECT_EQ(bar.GetItemImage(1), 4);
    EXPECT_EQ(folderRect(3), CRect(0, 66, 200, 88));

    // an index equal to the count, or past it, appends; the open folder moves along when
    // something comes before it
    EXPECT_EQ(bar.InsertFolderBar(4, "末尾", nullptr, 7), 4);
    EXPECT_EQ(bar.InsertFolderBar(99, "さらに末尾", nullptr, 0), 5);
    EXPECT_EQ(bar.GetFolderData(4), 7u);
    EXPECT_EQ(bar.InsertFolderBar(0, "先頭", nullptr, 0), 0);
    EXPECT_EQ(bar.GetSelFolder(), 4);
    EXPECT_EQ(std::string(bar.GetFolderText(4)), "出力");

    // removing the open folder opens its neighbour; removing one before it keeps it open
    bar.RemoveFolder(0);
    EXPECT_EQ(bar.GetSelFolder(), 3);
    bar.RemoveFolder(3);
    EXPECT_EQ(std::string(bar.GetFolderText(bar.GetSelFolder())), "末尾");
    bar.RemoveFolder(42);  // nothing there
    EXPECT_EQ(bar.GetFolderCount(), 5);
    while (bar.GetFolderCount() > 0) bar.RemoveFolder(0);
    EXPECT_EQ(bar.GetSelFolder(), -1);
    EXPECT_EQ(bar.GetItemCount(), 0);
    EXPECT_EQ(bar.InsertItem(0, 0, "どこにも", 0, 1), -1);
    EXPECT_EQ(inside(), CRect(0, 0, 200, 400));
}

TEST_F(OutBar, HostedWindowShowsOnlyWhileItsFolderIsOpen) {
    bar.InsertFolderBar(2, "検査", &tree, 0);
    EXPECT_FALSE(tree.IsWindowVisible());
    bar.SetSelFolder(2);
    EXPECT_TRUE(tree.IsWindowVisible());
    CRect placed;
    tree.GetWindowRect(&placed);
    bar.ScreenToClient(&placed);
    EXPECT_EQ(placed, inside());
    int index = 0;
    EXPECT_EQ(bar.HitTestEx(CPoint(100, 100), index), CGfxOutBarCtrl::htNothing);  // the tree's room, no items
    bar.MoveWindow(0, 0, 180, 300);
    tree.GetWindowRect(&placed);
    bar.ScreenToClient(&placed);
    EXPECT_EQ(placed, CRect(0, 66, 180, 278));
    bar.SetSelFolder(0);
    EXPECT_FALSE(tree.IsWindowVisible());
}

TEST_F(OutBar, SelectingTellsTheOwnerOnce) {
    bar.SetSelFolder(2);
    bar.SetSelFolder(2);   // already open
    bar.SetSelFolder(-1);  // no such folders
    bar.SetSelFolder(3);
    ASSERT_EQ(owner.notes.size(), 1u);
    EXPECT_EQ(owner.notes[0], std::make_pair(WPARAM(NM_FOLDERCHANGE), LPARAM(2)));
    EXPECT_EQ(bar.GetSelFolder(), 2);
}

TEST_F(OutBar, EnabledFlagsArePerFolderAndDrawnGrey) {
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(bar.IsFolderEnabled(i));
    EXPECT_FALSE(bar.IsFolderEnabled(3));
    bar.SetFolderEnable(1, false);
    bar.SetFolderEnable(2, false);
    bar.SetFolderEnable(7, false);  // ignored
    EXPECT_TRUE(bar.IsFolderEnabled(0));
    EXPECT_FALSE(bar.IsFolderEnabled(1));
    EXPECT_FALSE(bar.IsFolderEnabled(2));
    // a disabled folder can still be opened by its driver (the bar leaves clicks to it)
    bar.SetSelFolder(2);
    EXPECT_EQ(bar.GetSelFolder(), 2);

    std::vector<rz::rec::Entry> entries = ui::repaint(bar.GetSafeHwnd());
    auto colourOf = [&](const std::string& text) {
        for (const rz::rec::Entry& entry : entries)
            if (entry.kind == "DrawText" && entry.text == text) return entry.textColor;
        ADD_FAILURE() << text << " not painted:\n" << rz::rec::dump(entries);
        return COLORREF(CLR_INVALID);
    };
    EXPECT_EQ(colourOf("媒体読込"), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(colourOf("検査資料作成"), GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(colourOf("出力"), GetSysColor(COLOR_GRAYTEXT));
    // the open folder's items: their pictures from the image list's indexes and their captions
    EXPECT_TRUE(ui::paintedText(bar.GetSafeHwnd(), "目録出力"));
    EXPECT_TRUE(ui::paintedText(bar.GetSafeHwnd(), "検査結果リスト出力"));
}

TEST_F(OutBar, PaintsItemPicturesFromTheImageList) {
    CImageList images;
    ASSERT_TRUE(images.Create(32, 32, ILC_COLOR24 | ILC_MASK, 7, 0));
    ASSERT_TRUE(images.SetImageCount(7));
    EXPECT_EQ(bar.SetImageList(&images), nullptr);
    ui::repaint(bar.GetSafeHwnd());
    std::vector<rz::rec::Entry> pictures = ui::paintedOfKind(bar.GetSafeHwnd(), "ImageList_Draw");
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].index, 0);
    EXPECT_EQ(pictures[1].index, 1);
    CRect icon;
    bar.GetIconRect(1, icon);
    EXPECT_EQ(pictures[1].rect.left, icon.left + 2);
    EXPECT_EQ(pictures[1].rect.top, icon.top + 2);
    EXPECT_EQ(bar.SetImageList(nullptr), &images);
}

TEST_F(OutBar, HitTesting) {
    bar.InsertFolderBar(2, "検査", &tree, 0);
    CRect icon, label;
    bar.GetIconRect(1, icon);
    bar.GetLabelRect(1, label);
    struct Case {
        CPoint point;
        int kind;
        int index;
    } cases[] = {
        {CPoint(10, 5), CGfxOutBarCtrl::htFolder, 0},
        {CPoint(199, 21), CGfxOutBarCtrl::htFolder, 0},
        {CPoint(10, 340), CGfxOutBarCtrl::htFolder, 1},
        {CPoint(10, 365), CGfxOutBarCtrl::htFolder, 2},
        {CPoint(10, 399), CGfxOutBarCtrl::htFolder, 3},
        {icon.CenterPoint(), CGfxOutBarCtrl::htItem, 1},
        {CPoint(label.left + 1, label.top + 1), CGfxOutBarCtrl::htItem, 1},
        {CPoint(2, icon.top + 2), CGfxOutBarCtrl::htNothing, -1},  // beside the picture
        {CPoint(100, 300), CGfxOutBarCtrl::htNothing, -1},         // below the last item
        {CPoint(100, 450), CGfxOutBarCtrl::htNothing, -1},         // outside the bar
    };
    for (const Case& c : cases) {
        int index = 42;
        EXPECT_EQ(bar.HitTestEx(c.point, index), c.kind) << c.point.x << "," << c.point.y;
        EXPECT_EQ(index, c.index) << c.point.x << "," << c.point.y;
    }
}

TEST_F(OutBar, ScrollsWhenTheItemsDoNotFit) {
    bar.MoveWindow(0, 0, 200, 180);  // inside: 22 … 136, room for one item and a bit
    EXPECT_FALSE(bar.IsUpArrowShown());
    ASSERT_TRUE(bar.IsDownArrowShown());
    CRect down, up;
    bar.GetDownArrowRect(down);
    int index = 0;
    EXPECT_EQ(bar.HitTestEx(down.CenterPoint(), index), CGfxOutBarCtrl::htDownScroll);
    ui::repaint(bar.GetSafeHwnd());
    std::vector<rz::rec::Entry> arrows = ui::paintedOfKind(bar.GetSafeHwnd(), "DrawFrameControl");
    ASSERT_FALSE(arrows.empty());
    EXPECT_EQ(arrows.back().state, UINT(DFCS_SCROLLDOWN));

    bar.SetFirstItem(1);
    EXPECT_EQ(bar.GetFirstItem(), 1);
    EXPECT_TRUE(bar.IsUpArrowShown());
    EXPECT_FALSE(bar.IsDownArrowShown());
    bar.GetUpArrowRect(up);
    EXPECT_EQ(bar.HitTestEx(up.CenterPoint(), index), CGfxOutBarCtrl::htUpScroll);
    CRect first;
    bar.GetItemRect(1, first);
    EXPECT_EQ(first.top, 22);
    bar.SetFirstItem(9);  // clamped to the last item
    EXPECT_EQ(bar.GetFirstItem(), 1);
    bar.SetFirstItem(-3);
    EXPECT_EQ(bar.GetFirstItem(), 0);
    // opening another folder starts from its top
    bar.SetFirstItem(1);
    bar.SetSelFolder(2);
    EXPECT_EQ(bar.GetFirstItem(), 0);
}

TEST_F(OutBar, SelectionSlidesOnTheTimerClock) {
    ULONGLONG now = 1000;
    rz::setTimerClock([&] { return now; });
    auto tick = [&] {
        now += CGfxOutBarCtrl::kAnimationPeriod;
        rz::timerClockAdvanced();
        ui::pumpUntilIdle();
    };
    bar.SelectItem(0);  // nothing selected before: no slide
    EXPECT_FALSE(bar.IsAnimating());
    EXPECT_EQ(bar.GetLastSelectedItem(), 0);
    bar.SelectItem(1);
    EXPECT_TRUE(bar.IsAnimating());
    EXPECT_EQ(bar.GetLastSelectedItem(), 1);
    int ticks = 0;
    while (bar.IsAnimating() && ticks < 20) {
        tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, CGfxOutBarCtrl::kAnimationSteps);
    // the highlight rests on the new item
    CRect icon;
    bar.GetIconRect(1, icon);
    bool framed = false;
    for (const rz::rec::Entry& entry : ui::repaint(bar.GetSafeHwnd()))
        framed |= entry.kind == "Draw3dRect" && CRect(entry.rect) == icon;
    EXPECT_TRUE(framed);

    // without the animation flag the highlight moves at once; without the highlight flag nothing
    // is framed
    bar.ModifyFlag(CGfxOutBarCtrl::fAnimation, 0);
    bar.SelectItem(0);
    EXPECT_FALSE(bar.IsAnimating());
    bar.ModifyFlag(CGfxOutBarCtrl::fSelHighlight, 0);
    bar.SelectItem(1);
    for (const rz::rec::Entry& entry : ui::repaint(bar.GetSafeHwnd())) EXPECT_NE(entry.kind, "Draw3dRect");
    rz::setTimerClock({});
}

TEST_F(OutBar, ButtonsDoNothingOfTheirOwn) {
    CRect folder = folderRect(2);
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(folder.left + 5, folder.top + 5));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(folder.left + 5, folder.top + 5));
    bar.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(folder.left + 5, folder.top + 5));
    EXPECT_EQ(bar.GetSelFolder(), 0);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_TRUE(owner.notes.empty());
}

TEST_F(OutBar, PressFeedbackAndFixedSize) {
    CClientDC dc(&bar);
    CRect folder = folderRect(1);
    bar.DrawFolder(&dc, 1, folder, true);  // drawn pressed, on the window's own DC
    bar.HighlightItem(0, true);
    bar.HighlightItem(9, true);  // no such item: nothing

    bar.SetFixedSize();
    CRect window;
    bar.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), 200 + GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE));
    EXPECT_EQ(window.Height(), 200);
}

TEST(OutBarUnmade, ModelWorksBeforeTheWindowExists) {
    CGfxOutBarCtrl bar;
    EXPECT_EQ(bar.AddFolder("一", 0), 0);
    EXPECT_EQ(bar.AddFolderBar("二", nullptr, 3), 1);
    EXPECT_EQ(bar.InsertItem(1, 5, "項目", 0, 9), 0);  // clamped to the folder's end
    bar.SetFolderEnable(1, false);
    EXPECT_FALSE(bar.IsFolderEnabled(1));
    bar.SetSelFolder(1);  // no window, no owner: only the model changes
    EXPECT_EQ(bar.GetSelFolder(), 1);
    EXPECT_EQ(bar.GetItemData(0), 9u);
    CRect rect;
    bar.GetFolderRect(0, rect);
    EXPECT_TRUE(rect.IsRectEmpty());
    bar.SelectItem(0);
    EXPECT_FALSE(bar.IsAnimating());
}

}  // namespace
