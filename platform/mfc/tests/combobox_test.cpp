// CComboBox over the combo box control: items, selection and texts, the dropped rectangle, and an
// owner-drawn box that measures and draws its field and items itself.
#include <mfc/afx.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <vector>

namespace {

TEST(RzMfcComboBox, ItemsSelectionAndDroppedRect) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
    CComboBox combo;
    // The rectangle's height of 150 is that of the box with its list dropped; the closed field is
    // lower, as the checks on the dropped rectangle and the item height show.
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 120, 150), &parent, 3));
    EXPECT_EQ(combo.AddString("検査"), 0);
    EXPECT_EQ(combo.AddString("写真"), 1);
    EXPECT_EQ(combo.SetItemData(1, 42), 0);
    // Matches by the start of the text, searching from the first item because of -1. It also
    // selects the match, which GetCurSel relies on below.
    EXPECT_EQ(combo.SelectString(-1, "写"), 1);
    CString text;
    combo.GetLBText(combo.GetCurSel(), text);
    EXPECT_EQ(std::string(text), "写真");
    EXPECT_EQ(combo.GetItemData(1), 42u);
    // Only items 0 and 1 exist. The string still holds 写真 here, so the empty check proves that a
    // failed read clears it.
    combo.GetLBText(7, text);
    EXPECT_TRUE(text.IsEmpty());
    CRect dropped;
    combo.GetDroppedControlRect(&dropped);
    EXPECT_EQ(dropped.Height(), 150);
    EXPECT_LT(combo.GetItemHeight(-1), 150);
    combo.DestroyWindow();
    parent.DestroyWindow();
}

// Measures the field 20 and the items 16 high and writes down what it draws.
class ColourCombo : public CComboBox {
public:
    std::vector<std::pair<int, UINT>> drawn;  // item, state
    std::vector<int> measured;
    // Called with item -1 for the field and with an item's index for the list; itemID is unsigned,
    // hence the casts.
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override {
        measured.push_back(static_cast<int>(mis->itemID));
        mis->itemHeight = static_cast<int>(mis->itemID) == -1 ? 20 : 16;
    }
    void DrawItem(LPDRAWITEMSTRUCT dis) override {
        // Keeps just the bit that tells the field from the list, so selection or focus bits can't
        // upset the comparisons.
        drawn.emplace_back(static_cast<int>(dis->itemID), dis->itemState & ODS_COMBOBOXEDIT);
        ::FillRect(dis->hDC, &dis->rcItem, ::GetSysColorBrush(COLOR_HIGHLIGHT));
    }
};

TEST(RzMfcComboBox, OwnerDrawnItemsAreDrawnByTheBoxItself) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
    ColourCombo combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                             CRect(0, 0, 120, 150), &parent, 3));
    // The field is measured during Create, while the list is still empty.
    EXPECT_EQ(combo.measured, std::vector<int>{-1});
    CRect field;
    combo.GetWindowRect(&field);
    // The 20 measured for the field plus 6 around it.
    EXPECT_EQ(field.Height(), 26);
    combo.AddString("赤");
    combo.AddString("青");
    combo.SetCurSel(1);
    rz::test::ui::repaint(combo.GetSafeHwnd());
    // Closed, the box draws one thing: the selected item 1, in its field.
    EXPECT_EQ(combo.drawn, (std::vector<std::pair<int, UINT>>{{1, ODS_COMBOBOXEDIT}}));
    combo.drawn.clear();
    combo.ShowDropDown(TRUE);
    HWND list = rz::test::ui::findWindow("ListBox", nullptr);
    ASSERT_NE(list, nullptr);
    rz::test::ui::repaint(list);
    // With a fixed item height, measuring item 0 is enough for both rows.
    EXPECT_EQ(combo.measured, (std::vector<int>{-1, 0}));
    EXPECT_EQ(combo.drawn, (std::vector<std::pair<int, UINT>>{{0, 0u}, {1, 0u}}));
    combo.ShowDropDown(FALSE);
    combo.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
