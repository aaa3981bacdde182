// In-place editing of list cells: the drop-down list of a combo column (its entries from the
// parent, its height by their number), the edit box of other columns with Escape, Enter and the
// allowed characters, read-only and too narrow columns, clicks outside the cells, scrolling that
// commits, and a list taken away by its parent while an edit ends.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "CComboListCtrl.h"
#include "CInPlaceCombo.h"
#include "CInPlaceEdit.h"
#include "support/ComboListOwner.h"

#include <memory>
#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

class ComboList : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        list = std::make_unique<CComboListCtrl>();
        ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_EDITLABELS | LVS_SHOWSELALWAYS,
                                 CRect(0, 0, 380, 200), &owner, 9));
        list->InsertColumn(0, "名前", LVCFMT_LEFT, 100);
        list->InsertColumn(1, "区分", LVCFMT_LEFT, 100);
        list->InsertColumn(2, "狭", LVCFMT_LEFT, 8);
        list->InsertColumn(3, "固定", LVCFMT_LEFT, 80);
        list->setComboColumn(1, true);
        list->setComboColumn(2, true);
        list->setReadOnlyColumn(3, true);
        for (int row = 0; row < 2; ++row) {
            list->InsertItem(row, row == 0 ? "図面" : "写真");
            list->SetItemText(row, 1, "区分1");
            list->SetItemText(row, 3, "固定値");
        }
        SetForegroundWindow(owner.m_hWnd);
        ui::pumpUntilIdle();
    }
    void TearDown() override {
        list.reset();
        owner.DestroyWindow();
    }
    // A point inside the cell.
    POINT cell(int row, int column) {
        CRect r;
        list->GetItemRect(row, &r, LVIR_BOUNDS);
        int left = r.left;
        for (int c = 0; c < column; ++c) left += list->GetColumnWidth(c);
        return POINT{left + 3, (r.top + r.bottom) / 2};
    }
    void clickCell(int row, int column) {
        ui::click(list->m_hWnd, cell(row, column));
        ui::pumpUntilIdle();
    }
    int cellHeight() {
        CRect r;
        list->GetItemRect(0, &r, LVIR_BOUNDS);
        return r.Height();
    }
    tarrow_test::ComboListOwner owner;
    std::unique_ptr<CComboListCtrl> list;
};

TEST_F(ComboList, ComboColumnDropsByItsEntries) {
    clickCell(0, 1);
    EXPECT_EQ(owner.entriesAsked, 1);
    CInPlaceCombo* combo = CInPlaceCombo::getInstance();
    ASSERT_TRUE(::IsWindow(combo->m_hWnd));
    EXPECT_TRUE(combo->isActive());
    EXPECT_EQ(combo->GetCount(), 3);
    EXPECT_EQ(combo->GetCurSel(), 1);  // the cell's text
    CRect dropped, field;
    combo->GetDroppedControlRect(&dropped);
    EXPECT_EQ(dropped.Height(), cellHeight() + 4 * cellHeight());

    // choosing from its list ends the edit with the choice
    combo->ShowDropDown(TRUE);
    combo->SetCurSel(2);
    combo->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    ui::pumpUntilIdle();
    ASSERT_EQ(owner.edited.size(), 1u);
    EXPECT_EQ(owner.edited[0].text, "区分2");
    EXPECT_EQ(std::string(list->GetItemText(0, 1)), "区分2");
    EXPECT_FALSE(::IsWindow(combo->m_hWnd));

    owner.entries.clear();
    for (int i = 0; i < 25; ++i) owner.entries.push_back("区分" + std::to_string(i));
    clickCell(1, 1);
    combo = CInPlaceCombo::getInstance();
    combo->GetDroppedControlRect(&dropped);
    EXPECT_EQ(dropped.Height(), cellHeight() + 11 * cellHeight());
    list->SetFocus();
    ui::pumpUntilIdle();

    // a column narrower than 10 px opens nothing
    clickCell(1, 2);
    EXPECT_FALSE(::IsWindow(CInPlaceCombo::getInstance()->m_hWnd));
}

TEST_F(ComboList, EditBoxEscapeEnterAndAllowedCharacters) {
    clickCell(0, 0);
    CInPlaceEdit* edit = CInPlaceEdit::getInstance();
    ASSERT_TRUE(::IsWindow(edit->m_hWnd));
    EXPECT_EQ(::GetFocus(), edit->m_hWnd);
    ui::type("x");
    ui::key(VK_ESCAPE);
    ui::pumpUntilIdle();
    ASSERT_EQ(owner.edited.size(), 1u);
    EXPECT_EQ(owner.edited[0].row, 0);
    EXPECT_EQ(owner.edited[0].column, 0);
    EXPECT_EQ(owner.edited[0].text, "図面");  // the old text, and still the message
    EXPECT_EQ(std::string(list->GetItemText(0, 0)), "図面");
    EXPECT_EQ(::GetFocus(), list->m_hWnd);

    list->setValidChars("0123456789");
    clickCell(1, 0);
    edit = CInPlaceEdit::getInstance();
    edit->SetSel(0, -1);
    ui::type("1a2");
    ui::pumpUntilIdle();
    ui::key(VK_RETURN);
    ui::pumpUntilIdle();
    ASSERT_EQ(owner.edited.size(), 2u);
    EXPECT_EQ(owner.edited[1].text, "12");
    EXPECT_EQ(std::string(list->GetItemText(1, 0)), "12");
}

TEST_F(ComboList, ReadOnlyEmptyAreaAndScrolling) {
    clickCell(0, 3);
    EXPECT_FALSE(::IsWindow(CInPlaceEdit::getInstance()->m_hWnd));
    list->SetItemState(0, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ui::click(list->m_hWnd, POINT{20, 180});  // below the last row
    ui::pumpUntilIdle();
    EXPECT_EQ(list->GetSelectedCount(), 0u);
    EXPECT_FALSE(::IsWindow(CInPlaceEdit::getInstance()->m_hWnd));

    clickCell(1, 0);
    ui::type("z");
    ui::pumpUntilIdle();
    list->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);  // the edit ends first
    ui::pumpUntilIdle();
    ASSERT_EQ(owner.edited.size(), 1u);
    EXPECT_EQ(owner.edited[0].text, "z");
}

TEST_F(ComboList, ListTakenAwayWhileAnEditEnds) {
    clickCell(0, 0);
    owner.afterEdit = [&] { list.reset(); };
    owner.SetFocus();
    ui::pumpUntilIdle();
    EXPECT_EQ(list, nullptr);
    ASSERT_EQ(owner.edited.size(), 1u);
}

}  // namespace
