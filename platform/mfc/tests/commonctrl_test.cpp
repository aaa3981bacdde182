// The MFC classes of the common controls: CImageList owns its list, CToolTipCtrl names whole-window
// tools by their handle and reads texts back.
#include <testkit/testkit.h>

#include <mfc/afx.h>
#include <testkit/uidriver.h>

namespace ui = rz::test::ui;

namespace {

// An owner-draw button that fills itself red when pushed, navy otherwise.
class SelfDrawn : public CButton {
public:
    // Starts with the ODS_SELECTED bit set, so the first check in the test fails if DrawItem was
    // not called.
    UINT lastState = 0xFFFF;
    void DrawItem(LPDRAWITEMSTRUCT dis) override {
        lastState = dis->itemState;
        CDC* dc = CDC::FromHandle(dis->hDC);
        dc->FillSolidRect(&dis->rcItem, (dis->itemState & ODS_SELECTED) ? RGB(255, 0, 0) : RGB(0, 0, 128));
    }
};

// A static that colours its own text through the reflected WM_CTLCOLORSTATIC.
class Coloured : public CStatic {
    // CtlColor is not a virtual override. The map entry below is what brings the colour message,
    // sent to the parent and reflected, to this method.
    DECLARE_MESSAGE_MAP()
public:
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor) {
        EXPECT_EQ(nCtlColor, static_cast<UINT>(CTLCOLOR_STATIC));
        pDC->SetTextColor(RGB(0, 0, 255));
        // A stock brush belongs to the system, so nobody has to delete it after the paint.
        return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    }
};
BEGIN_MESSAGE_MAP(Coloured, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

TEST(CButtonTest, OwnerDrawAndColoursComeBackToTheControl) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    SelfDrawn button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 50, 20), &parent, 5));
    Coloured label;
    ASSERT_TRUE(label.Create("青", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(0, 30, 50, 50), &parent, 6));
    ui::repaint(button.GetSafeHwnd());
    EXPECT_EQ(button.lastState & ODS_SELECTED, 0u);
    // Reads back what the repaint recorded for this window. Exactly one fill is expected, so a
    // default button face drawn with the same call would show up as a second entry.
    std::vector<rz::rec::Entry> fills = ui::paintedOfKind(button.GetSafeHwnd(), "FillSolidRect");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].color, RGB(0, 0, 128));
    // Pushes the button without a mouse; the repaint that follows hands the new state to DrawItem.
    button.SetState(TRUE);
    ui::repaint(button.GetSafeHwnd());
    EXPECT_TRUE(button.lastState & ODS_SELECTED);
    ui::repaint(label.GetSafeHwnd());
    std::vector<rz::rec::Entry> texts = ui::paintedOfKind(label.GetSafeHwnd(), "DrawText");
    ASSERT_EQ(texts.size(), 1u);
    // The label draws its own text, so blue here means that the colour set in CtlColor was still
    // in the DC when DrawText ran.
    EXPECT_EQ(texts[0].textColor, RGB(0, 0, 255));
    // Children go first, since destroying the parent would take their windows along.
    label.DestroyWindow();
    button.DestroyWindow();
    parent.DestroyWindow();
}

TEST(CImageListTest, OwnsAndReleasesItsList) {
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4));
    EXPECT_EQ(list.Add(LoadIcon(nullptr, IDI_APPLICATION)), 0);
    EXPECT_EQ(list.GetImageCount(), 1);
    // Detach gives up ownership without freeing: the object is empty, yet the list behind h still
    // holds its one image.
    HIMAGELIST h = list.Detach();
    EXPECT_EQ(list.GetSafeHandle(), nullptr);
    EXPECT_EQ(ImageList_GetImageCount(h), 1);
    // Ownership returns to the object, so DeleteImageList frees the very list that h names.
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
    // With no rectangle given, the tool is the child's whole window, and the child's handle serves
    // as its id.
    ASSERT_TRUE(tip.AddTool(&child, "子の説明"));
    EXPECT_EQ(tip.GetToolCount(), 1);
    CString text;
    tip.GetText(text, &child);
    EXPECT_EQ(text, "子の説明");
    TOOLINFO ti{};
    ASSERT_TRUE(tip.GetToolInfo(ti, &child));
    EXPECT_TRUE(ti.uFlags & TTF_IDISHWND);
    // The tool's window is the child's parent, while TTF_IDISHWND says that the id is a window
    // handle. Both must match when the tool is looked up again.
    EXPECT_EQ(ti.hwnd, parent.GetSafeHwnd());
    // Changes the text of the tool already there; it is found again by the same child.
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

namespace {

// An owner-drawn list that keeps which rows it drew.
class RowsDrawn : public CListCtrl {
public:
    std::vector<UINT> rows;
    void DrawItem(LPDRAWITEMSTRUCT dis) override { rows.push_back(dis->itemID); }
};

// Gives each control test a fresh visible parent. The controls are locals of the test bodies and
// are destroyed there, before TearDown destroys the parent.
struct Host : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    }
    void TearDown() override { parent.DestroyWindow(); }
    CWnd parent;
};

TEST_F(Host, ListCtrlRowsChecksAndOwnerDraw) {
    RowsDrawn list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED, CRect(0, 0, 200, 100), &parent, 3));
    EXPECT_EQ(list.InsertColumn(0, "名前", LVCFMT_LEFT, 100), 0);
    EXPECT_EQ(list.InsertColumn(1, "大きさ", LVCFMT_RIGHT, 60), 1);
    EXPECT_EQ(list.InsertItem(0, "一"), 0);
    EXPECT_EQ(list.InsertItem(1, "二"), 1);
    // Row first, then column: this fills the 大きさ cell of 二.
    list.SetItemText(1, 1, "12");
    list.SetItemData(1, 42);
    EXPECT_EQ(list.GetItemText(1, 1), "12");
    EXPECT_EQ(list.GetItemData(1), 42u);
    // Check marks belong to the checkbox style, so it has to be set before SetCheck can have an
    // effect.
    list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    EXPECT_FALSE(list.GetCheck(0));
    list.SetCheck(0);
    EXPECT_TRUE(list.GetCheck(0));
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);
    rz::test::ui::repaint(list.GetSafeHwnd());
    // One DrawItem call per row, not per cell, although the list has two columns.
    EXPECT_EQ(list.rows, (std::vector<UINT>{0, 1}));
    list.DestroyWindow();
}

TEST_F(Host, TreeCtrlEditAndProgress) {
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 100, 100), &parent, 4));
    HTREEITEM root = tree.InsertItem("根");
    HTREEITEM leaf = tree.InsertItem("葉", root);
    EXPECT_EQ(tree.GetParentItem(leaf), root);
    EXPECT_TRUE(tree.ItemHasChildren(root));
    tree.SetCheck(leaf);
    EXPECT_TRUE(tree.GetCheck(leaf));
    EXPECT_EQ(tree.GetItemText(leaf), "葉");
    CRect r;
    EXPECT_FALSE(tree.GetItemRect(leaf, &r, TRUE));  // collapsed
    tree.Expand(root, TVE_EXPAND);
    EXPECT_TRUE(tree.GetItemRect(leaf, &r, TRUE));
    // TRUE asked for the rectangle of the text alone, so a point 2 pixels inside it must hit the
    // leaf itself.
    EXPECT_EQ(tree.HitTest(CPoint(r.left + 2, r.top + 2)), leaf);

    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 110, 100, 130), &parent, 5));
    edit.SetWindowText("検査結果");
    // Positions count bytes: 検査 is two double-byte characters, so 0 to 4 selects both and the
    // empty replacement leaves 結果.
    edit.SetSel(0, 4);
    edit.ReplaceSel("");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "結果");

    CProgressCtrl bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 140, 100, 150), &parent, 6));
    bar.SetRange32(0, 10);
    bar.SetStep(4);
    // StepIt returns the position before the step, so the three calls give 0, 4 and 8. The third
    // goes to 12, which is 2 past the end of 10, and the bar lands on 2.
    EXPECT_EQ(bar.StepIt(), 0);
    EXPECT_EQ(bar.StepIt(), 4);
    EXPECT_EQ(bar.StepIt(), 8);
    EXPECT_EQ(bar.GetPos(), 2);  // past the end it starts again
    // SetPos also returns the old position, but it clamps where StepIt wraps: 50 becomes 10.
    EXPECT_EQ(bar.SetPos(50), 2);
    EXPECT_EQ(bar.GetPos(), 10);
    bar.DestroyWindow();
    edit.DestroyWindow();
    tree.DestroyWindow();
}

TEST_F(Host, ListBoxTextsAndData) {
    CListBox box;
    ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | LBS_SORT, CRect(0, 0, 100, 80), &parent, 7));
    EXPECT_EQ(box.AddString("二"), 0);
    EXPECT_EQ(box.AddString("一"), 0);  // sorted by code order of the text
    // 一 was inserted in front, so 二 has moved from index 0 to 1, and the data goes to 二.
    box.SetItemData(1, 22);
    CString text;
    box.GetText(1, text);
    EXPECT_EQ(text, "二");
    EXPECT_EQ(box.GetItemData(1), 22u);
    EXPECT_EQ(box.SetCurSel(1), 1);
    EXPECT_EQ(box.GetCurSel(), 1);
    // Index 9 does not exist; the string held 二 until now, so a failed read must have emptied it.
    box.GetText(9, text);
    EXPECT_TRUE(text.IsEmpty());
    box.DestroyWindow();
}

}  // namespace

TEST_F(Host, TabCtrlExtendedStylesChangeOnlyTheMaskedBits) {
    CTabCtrl tab;
    ASSERT_TRUE(tab.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 4));
    EXPECT_EQ(tab.GetExtendedStyle(), 0u);
    EXPECT_EQ(tab.SetExtendedStyle(0x67), 0u);  // no mask: every bit as given
    EXPECT_EQ(tab.GetExtendedStyle(), 0x67u);
    // The mask names one bit, worth 1, and the new value has it clear: 0x67 becomes 0x66. The
    // return value is the style before the change.
    EXPECT_EQ(tab.SetExtendedStyle(0, TCS_EX_FLATSEPARATORS), 0x67u);
    EXPECT_EQ(tab.GetExtendedStyle(), 0x66u);
    // The value also carries the separator bit, but the mask holds 0x100 alone, so the result is
    // 0x66 + 0x100 = 0x166.
    EXPECT_EQ(tab.SetExtendedStyle(0x100 | TCS_EX_FLATSEPARATORS, 0x100), 0x66u);  // bits outside the mask stay
    EXPECT_EQ(tab.GetExtendedStyle(), 0x166u);
    tab.DestroyWindow();
}
