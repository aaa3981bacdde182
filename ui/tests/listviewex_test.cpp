// The owner-drawn full-row list: labels and sub-items shortened with whole characters and "...",
// blanks cut without "...", alignment kept only for texts that fit, and the highlight reaching
// the client's right edge.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "CListViewEx.h"
#include <CXTQReferView.h>

#include <memory>

namespace ui = rz::test::ui;

namespace {

class ListViewEx : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON | LVS_SHOWSELALWAYS, CRect(0, 0, 250, 150), &parent, 1));
    }
    void TearDown() override {
        list.DestroyWindow();
        parent.DestroyWindow();
    }
    std::vector<std::string> texts() {
        ui::repaint(list.GetSafeHwnd());
        std::vector<std::string> out;
        for (const rz::rec::Entry& e : ui::paintedOfKind(list.GetSafeHwnd(), "DrawText")) out.push_back(e.text);
        return out;
    }
    CWnd parent;
    CListViewEx list;
};

TEST_F(ListViewEx, ForcesAnOwnerDrawnReport) {
    DWORD style = list.GetStyle();
    EXPECT_EQ(style & LVS_TYPEMASK, static_cast<DWORD>(LVS_REPORT));
    EXPECT_TRUE(style & LVS_OWNERDRAWFIXED);
    EXPECT_TRUE(list.getFullRowSelect());
}

TEST_F(ListViewEx, ShortensWholeCharactersAndBlanks) {
    list.InsertColumn(0, "名前", LVCFMT_LEFT, 50);
    list.InsertColumn(1, "件数", LVCFMT_RIGHT, 60);
    list.InsertItem(0, "検査結果一覧表");
    list.InsertItem(1, "          ");
    list.InsertItem(2, "短い");
    list.SetItemText(0, 1, "12");
    list.SetItemText(2, 1, "とても長い件数の説明");
    std::vector<std::string> shown = texts();
    ASSERT_EQ(shown.size(), 6u) << rz::rec::dump(rz::rec::lastPaint(list.GetSafeHwnd()));
    EXPECT_EQ(shown[0], "検査...");
    EXPECT_EQ(shown[2], "    ");  // blanks only: no "..."
    EXPECT_EQ(shown[4], "短い");
    std::vector<rz::rec::Entry> draws = ui::paintedOfKind(list.GetSafeHwnd(), "DrawText");
    EXPECT_TRUE(draws[1].flags & DT_RIGHT);  // "12" fits: right-aligned
    EXPECT_EQ(draws[5].flags & (DT_RIGHT | DT_CENTER), 0u);  // shortened: left-aligned
    EXPECT_NE(shown[5].find("..."), std::string::npos);
}

TEST_F(ListViewEx, HighlightReachesTheClientEdge) {
    list.InsertColumn(0, "名前", LVCFMT_LEFT, 50);
    list.InsertItem(0, "一");
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    ui::repaint(list.GetSafeHwnd());
    std::vector<rz::rec::Entry> fills = ui::paintedOfKind(list.GetSafeHwnd(), "FillSolidRect");
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].color, GetSysColor(COLOR_HIGHLIGHT));
    CRect client;
    list.GetClientRect(&client);
    EXPECT_EQ(fills[0].rect.right, client.right);
}

TEST(ListViewExShort, TextsThatFitStayAsTheyAre) {
    HDC screen = CreateCompatibleDC(nullptr);
    CDC dc;
    dc.Attach(screen);
    HGDIOBJ old = SelectObject(screen, GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(CListViewEx::makeShortString(&dc, "", 10, 4), "");
    EXPECT_EQ(CListViewEx::makeShortString(&dc, "ab", 100, 4), "ab");
    EXPECT_EQ(CListViewEx::makeShortString(&dc, "検査結果", 5, 4), "");  // nothing fits: no dots either
    SelectObject(screen, old);
    dc.Detach();
    DeleteDC(screen);
}

// The frame makes the thumbnail view and the list by their runtime classes: each an object of its
// class as constructed, before it has a window.
TEST(DynamicCreation, TheThumbnailViewAndTheListAreMadeByTheirRuntimeClasses) {
    std::unique_ptr<CObject> view(RUNTIME_CLASS(CXTQReferView)->CreateObject());
    auto* thumbnails = dynamic_cast<CXTQReferView*>(view.get());
    ASSERT_NE(thumbnails, nullptr);
    EXPECT_EQ(thumbnails->getLineCount(), 4);
    EXPECT_EQ(thumbnails->GetSafeHwnd(), nullptr);
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CListViewEx)->CreateObject());
    auto* list = dynamic_cast<CListViewEx*>(made.get());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getFullRowSelect());
}

}  // namespace
