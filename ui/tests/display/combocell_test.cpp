// A combo cell of the in-place editing list, chosen through the X server: the cell opens its
// drop-down list, a click on an entry ends the edit and the list's parent hears 33789 with it.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "CComboListCtrl.h"
#include "CInPlaceCombo.h"
#include "../support/ComboListOwner.h"

#include <win32/listbox.h>

#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

// Builds a report list with one row in an owner window, opens the combo cell with a click, drops
// its list with a second click and picks an entry with a third. The test waits for the effect of
// each click before it goes on, because the next one needs the window or state that the last one
// brought up. The owner supplies the entries and records the finished edit in edited, and the test
// checks both that record and the text left in the cell.
TEST(ComboCellOnScreen, AChoiceFromTheCellsListReachesTheParent) {
    ASSERT_TRUE(ui::startScreen());
    tarrow_test::ComboListOwner owner;
    owner.entries = {"土木", "建築", "電気"};
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)), "工種",
                               WS_POPUP | WS_VISIBLE, 20, 20, 320, 160, nullptr, nullptr));
    auto* list = new CComboListCtrl;
    ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_EDITLABELS | LVS_SHOWSELALWAYS,
                             CRect(10, 10, 310, 150), &owner, 9));
    list->SetFont(CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
    list->InsertColumn(0, "名前", LVCFMT_LEFT, 120);
    list->InsertColumn(1, "業種", LVCFMT_LEFT, 120);
    list->setComboColumn(1, true);
    list->InsertItem(0, "図面");
    list->SetItemText(0, 1, "土木");
    ASSERT_TRUE(ui::pumpUntil([&] { return rz::display::presentedFrames(owner.GetSafeHwnd()) > 0; }));
    ui::pumpUntilIdle();

    CRect row;
    list->GetItemRect(0, &row, LVIR_BOUNDS);
    // Adding the width of column 0 puts the click 5 pixels into column 1, the combo column: with
    // row.left at 0 that is 0 + 120 + 5 = 125.
    ui::click(list->GetSafeHwnd(), POINT{row.left + list->GetColumnWidth(0) + 5, row.CenterPoint().y});
    CInPlaceCombo* combo = CInPlaceCombo::getInstance();
    ASSERT_TRUE(ui::pumpUntil([&] { return ::IsWindow(combo->GetSafeHwnd()) && combo->isActive(); }));
    ui::pumpUntilIdle();
    ui::click(combo->GetSafeHwnd(), POINT{10, 8});
    ASSERT_TRUE(ui::pumpUntil([&] { return combo->GetDroppedState() != FALSE; }));
    HWND entries = ui::findWindow("ListBox", nullptr);
    ASSERT_NE(entries, nullptr);
    ui::pumpUntilIdle();
    RECT third{};
    // Index 2 is the third of the owner's entries, 電気. The cell starts as 土木, so the final text
    // cannot match without an edit.
    SendMessage(entries, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&third));
    ui::click(entries, POINT{5, (third.top + third.bottom) / 2});
    ASSERT_TRUE(ui::pumpUntil([&] { return !owner.edited.empty(); }));
    ASSERT_EQ(owner.edited.size(), 1u);
    EXPECT_EQ(owner.edited[0].listId, 9u);
    EXPECT_EQ(owner.edited[0].text, "電気");
    EXPECT_EQ(std::string(list->GetItemText(0, 1)), "電気");
    delete list;  // takes the shared editors with it
    owner.DestroyWindow();
}

}  // namespace
