// CComboBox over the combo box control: items, selection and texts, and the dropped rectangle.
#include <mfc/afx.h>
#include <testkit/testkit.h>

namespace {

TEST(RzMfcComboBox, ItemsSelectionAndDroppedRect) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 120, 150), &parent, 3));
    EXPECT_EQ(combo.AddString("検査"), 0);
    EXPECT_EQ(combo.AddString("写真"), 1);
    EXPECT_EQ(combo.SetItemData(1, 42), 0);
    EXPECT_EQ(combo.SelectString(-1, "写"), 1);
    CString text;
    combo.GetLBText(combo.GetCurSel(), text);
    EXPECT_EQ(std::string(text), "写真");
    EXPECT_EQ(combo.GetItemData(1), 42u);
    combo.GetLBText(7, text);
    EXPECT_TRUE(text.IsEmpty());
    CRect dropped;
    combo.GetDroppedControlRect(&dropped);
    EXPECT_EQ(dropped.Height(), 150);
    EXPECT_LT(combo.GetItemHeight(-1), 150);
    combo.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
