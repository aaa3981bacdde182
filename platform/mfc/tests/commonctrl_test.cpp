// The MFC classes of the common controls: CImageList owns its list, CToolTipCtrl names whole-window
// tools by their handle and reads texts back.
#include <testkit/testkit.h>

#include <mfc/afx.h>

namespace {

TEST(CImageListTest, OwnsAndReleasesItsList) {
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4));
    EXPECT_EQ(list.Add(LoadIcon(nullptr, IDI_APPLICATION)), 0);
    EXPECT_EQ(list.GetImageCount(), 1);
    HIMAGELIST h = list.Detach();
    EXPECT_EQ(list.GetSafeHandle(), nullptr);
    EXPECT_EQ(ImageList_GetImageCount(h), 1);
    ASSERT_TRUE(list.Attach(h));
    EXPECT_TRUE(list.DeleteImageList());
    EXPECT_EQ(ImageList_GetImageCount(h), 0);  // the handle is gone
}

TEST(CToolTipCtrlTest, WholeWindowToolsAndTexts) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &parent, 5));
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&parent));
    ASSERT_TRUE(tip.AddTool(&child, "子の説明"));
    EXPECT_EQ(tip.GetToolCount(), 1);
    CString text;
    tip.GetText(text, &child);
    EXPECT_EQ(text, "子の説明");
    TOOLINFO ti{};
    ASSERT_TRUE(tip.GetToolInfo(ti, &child));
    EXPECT_TRUE(ti.uFlags & TTF_IDISHWND);
    EXPECT_EQ(ti.hwnd, parent.GetSafeHwnd());
    tip.UpdateTipText("新しい説明", &child);
    tip.GetText(text, &child);
    EXPECT_EQ(text, "新しい説明");
    tip.DelTool(&child);
    EXPECT_EQ(tip.GetToolCount(), 0);
    tip.DestroyWindow();
    child.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
