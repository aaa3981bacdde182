// The check lists: checks that follow sorted and deleted items, a click on the box that changes
// it (auto style) or only tells the parent (plain style), and the file list's all-or-nothing
// helpers, empty lists included.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "CFileCheckListBox.h"

#include <vector>

namespace ui = rz::test::ui;

namespace {

class CheckOwner : public CWnd {
public:
    std::vector<WORD> codes;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        codes.push_back(HIWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};

class CheckList : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY, CRect(0, 0, 200, 150), &owner, 6));
    }
    void TearDown() override {
        list.DestroyWindow();
        owner.DestroyWindow();
    }
    void clickBox(int index) {
        CRect row;
        list.GetItemRect(index, &row);
        ui::click(list.m_hWnd, POINT{4, row.top + 3});
        ui::pumpUntilIdle();
    }
    CheckOwner owner;
    CFileCheckListBox list;
};

TEST_F(CheckList, ChecksFollowTheItems) {
    list.AddString("b.pdf");
    list.SetCheck(0, 1);
    list.AddString("a.pdf");  // sorted in before the checked one
    EXPECT_EQ(list.GetCheck(0), 0);
    EXPECT_EQ(list.GetCheck(1), 1);
    list.DeleteString(0);
    EXPECT_EQ(list.GetCheck(0), 1);
    EXPECT_EQ(list.GetCheck(3), -1);
    list.SetCheck(0, 2);  // not a three-state list
    EXPECT_EQ(list.GetCheck(0), 1);

    owner.codes.clear();
    clickBox(0);
    EXPECT_EQ(list.GetCheck(0), 0);
    EXPECT_NE(std::find(owner.codes.begin(), owner.codes.end(), CLBN_CHKCHANGE), owner.codes.end());
    list.Enable(0, FALSE);
    clickBox(0);
    EXPECT_EQ(list.GetCheck(0), 0);
    EXPECT_TRUE(ui::paintedText(list.m_hWnd, "b.pdf"));
}

TEST_F(CheckList, FileListHelpers) {
    EXPECT_FALSE(list.hasChecked());
    list.checkAll();  // nothing to do
    EXPECT_FALSE(list.hasChecked());
    for (const char* name : {"A.XML", "B.DTD", "C.PDF"}) list.AddString(name);
    list.checkAll();
    EXPECT_EQ(list.GetCheck(2), 1);
    EXPECT_TRUE(list.hasChecked());
    list.uncheckAll();
    EXPECT_FALSE(list.hasChecked());

    // the plain style leaves the box to the owner
    list.setCheckStyle();
    owner.codes.clear();
    clickBox(1);
    EXPECT_EQ(list.GetCheck(1), 0);
    EXPECT_NE(std::find(owner.codes.begin(), owner.codes.end(), CLBN_CHKCHANGE), owner.codes.end());
}

}  // namespace
