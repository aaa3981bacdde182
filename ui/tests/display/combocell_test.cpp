// A combo cell of the in-place editing list, chosen through the X server: the cell opens its
// drop-down list, a click on an entry ends the edit and the list's parent hears 33789 with it.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "CComboListCtrl.h"
#include "CInPlaceCombo.h"

#include <win32/listbox.h>

#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

class ListOwner : public CWnd {
public:
    std::vector<std::pair<WPARAM, std::string>> edited;  // control id, text

protected:
    afx_msg LRESULT OnEntries(WPARAM, LPARAM lParam) {
        auto* entries = reinterpret_cast<CStringList*>(lParam);
        for (const char* entry : {"土木", "建築", "電気"}) entries->AddTail(CString(entry));
        return 0;
    }
    afx_msg LRESULT OnEdited(WPARAM wParam, LPARAM lParam) {
        auto* info = reinterpret_cast<NMLVDISPINFO*>(lParam);
        edited.emplace_back(wParam, info->item.pszText ? info->item.pszText : "");
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ListOwner, CWnd)
    ON_MESSAGE(WM_COMBO_LIST_ENTRIES, &ListOwner::OnEntries)
    ON_MESSAGE(WM_COMBO_LIST_EDITED, &ListOwner::OnEdited)
END_MESSAGE_MAP()

TEST(ComboCellOnScreen, AChoiceFromTheCellsListReachesTheParent) {
    ASSERT_TRUE(ui::startScreen());
    ListOwner owner;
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
    SendMessage(entries, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&third));
    ui::click(entries, POINT{5, (third.top + third.bottom) / 2});
    ASSERT_TRUE(ui::pumpUntil([&] { return !owner.edited.empty(); }));
    EXPECT_EQ(owner.edited, (std::vector<std::pair<WPARAM, std::string>>{{9, "電気"}}));
    EXPECT_EQ(std::string(list->GetItemText(0, 1)), "電気");
    delete list;  // takes the shared editors with it
    owner.DestroyWindow();
}

}  // namespace
