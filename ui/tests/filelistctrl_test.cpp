// The file list control and its view: the first three columns of a selected row keep their plain
// look, Ctrl+A selects every row, a header click stays with the list, and the view gives both
// panes its whole client area.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "FileListCtrl.h"

#include <tarrow/FileListColumns.h>
#include "FileListView.h"

#include <mfc/afx.h>

namespace ui = rz::test::ui;

namespace {

int g_columnClicks = 0;

class NotifiedFrame : public CFrameWnd {
protected:
    // counts what the list left to its parent
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        const BOOL taken = CFrameWnd::OnNotify(wParam, lParam, pResult);
        if (!taken && reinterpret_cast<NMHDR*>(lParam)->code == LVN_COLUMNCLICK) ++g_columnClicks;
        return taken;
    }
};

class FileList : public ::testing::Test {
protected:
    void SetUp() override {
        g_columnClicks = 0;
        frame = new NotifiedFrame;
        ASSERT_TRUE(frame->Create(nullptr, "files", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 300)));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 480, 280), frame, 1058));
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_SUBITEMIMAGES);
        const char* titles[] = {"検査", "", "", "ファイル名"};
        for (int c = 0; c < 4; ++c) list.InsertColumn(c, titles[c], LVCFMT_LEFT, c == 3 ? 100 : 40);
        for (int i = 0; i < 5; ++i) {
            list.InsertItem(i, "");
            list.SetItemText(i, 3, ("FILE" + std::to_string(i) + ".PDF").c_str());
        }
    }
    void TearDown() override { frame->DestroyWindow(); }
    NotifiedFrame* frame = nullptr;
    FileListCtrl list;
};

TEST_F(FileList, SelectedRowKeepsThePlainLookInTheFirstThreeColumns) {
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    ui::repaint(list.GetSafeHwnd());
    CRect row;
    list.GetItemRect(1, &row, LVIR_BOUNDS);
    // the fixed columns (three in the general edition, the icon's in the client) stay plain
    const int fourth = 40 * filelist::kFirstDataColumn;
    int highlighted = 0, plainColumns = 0;
    for (const rz::rec::Entry& e : ui::paintedOfKind(list.GetSafeHwnd(), "FillRect")) {
        if (e.rect.top != row.top || e.color != GetSysColor(COLOR_BTNFACE)) continue;
        (e.rect.left >= fourth ? highlighted : plainColumns) += 1;
    }
    EXPECT_EQ(highlighted, 4 - filelist::kFirstDataColumn) << "each data column";
    EXPECT_EQ(plainColumns, 0);
}

TEST_F(FileList, CtrlASelectsEveryRowAndHeaderClickStaysWithTheList) {
    list.SetFocus();
    ui::withKeys({VK_CONTROL}, [] {
        ui::key('A');
        ui::pumpUntilIdle();
    });
    EXPECT_EQ(list.GetSelectedCount(), 5u);
    EXPECT_GE(list.GetNextItem(-1, LVNI_FOCUSED), 0) << "the selection has the focus row";
    list.SetItemState(-1, 0, LVIS_SELECTED);
    ui::key('A');
    ui::pumpUntilIdle();
    EXPECT_EQ(list.GetSelectedCount(), 0u);
    ui::click(list.GetHeaderCtrl()->GetSafeHwnd(), POINT{130, 5});
    ui::pumpUntilIdle();
    EXPECT_EQ(g_columnClicks, 0);
}

TEST_F(FileList, ViewGivesBothPanesItsClientArea) {
    auto* view = static_cast<FileListView*>(RUNTIME_CLASS(FileListView)->CreateObject());
    ASSERT_TRUE(view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), frame, 1, nullptr));
    CWnd thumbnails;
    thumbnails.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), view, 2);
    list.SetParent(view);
    view->setFileList(&list);
    view->MoveWindow(0, 0, 300, 150);  // one pane set: nothing moves
    CRect r;
    thumbnails.GetWindowRect(&r);
    EXPECT_EQ(r.Width(), 10);
    view->setThumbnailView(&thumbnails);
    EXPECT_EQ(view->getFileList(), &list);
    EXPECT_EQ(view->getThumbnailView(), &thumbnails);
    view->MoveWindow(0, 0, 320, 160);
    for (CWnd* pane : {static_cast<CWnd*>(&list), &thumbnails}) {
        pane->GetClientRect(&r);
        EXPECT_EQ(r.Width(), 320);
        EXPECT_EQ(r.Height(), 160);
    }
    thumbnails.DestroyWindow();
}

}  // namespace
