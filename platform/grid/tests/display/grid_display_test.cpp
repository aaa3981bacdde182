// The grid of a dialog template on screen: captions, texts, a check cell, a coloured range and
// the current cell as the display backend draws them, against the reference picture; a real
// click through the server toggles the check cell.
#include <grid/VSFlexGrid.h>
#include <grid/grid.h>

#include <mfc/afx.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/display.h>

#include "res/RzGridTestsRes.h"

#include <string>

namespace ui = rz::test::ui;
using namespace rz::grid;

namespace {

class GridDialog : public CDialog {
public:
    GridDialog() : CDialog(IDD_GRID) {}
    CVSFlexGrid m_grid;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_GRID, m_grid); }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_grid.SetFormatString("<種類|フォーマット|備考|出力");
        m_grid.SetRows(6);
        const char* rows[][3] = {{"写真", "JPEG", "必須"}, {"図面", "SXF", "任意"}, {"報告書", "PDF", "必須"},
                                 {"台帳", "XML", ""}, {"その他", "", "任意"}};
        for (long r = 1; r < 6; ++r) {
            for (long c = 0; c < 3; ++c) m_grid.SetTextMatrix(r, c, rows[r - 1][c]);
            m_grid.SetCell(kCellChecked, r, 3, r, 3, COleVariant::i4(r % 2 ? kChecked : kUnchecked));
        }
        m_grid.SetCell(kCellBackColor, 2, 1, 3, 2, COleVariant::i4(RGB(0xE9, 0xFF, 0xFF)));
        m_grid.AutoSize(0, 3);
        m_grid.SetEditable(2);
        m_grid.Select(1, 1, 1, 1);
        return TRUE;
    }
};

class GridOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        ASSERT_TRUE(dialog.Create(IDD_GRID));
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(ui::pumpUntil([&] { return rz::display::presentedFrames(dialog.GetSafeHwnd()) > 0; }));
        ui::pumpUntilIdle();
    }
    void TearDown() override { dialog.DestroyWindow(); }
    GridDialog dialog;
};

TEST_F(GridOnScreen, TheDialogsGridLooksAsItShould) {
    EXPECT_TRUE(ui::matchesReference(ui::capture(dialog.GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/grid_dialog.png"));
}

TEST_F(GridOnScreen, ARealClickTogglesACheckCell) {
    CVSFlexGrid& grid = dialog.m_grid;
    grid.SetRow(2);
    grid.SetCol(3);
    const long left = grid.InvokeHelper(kCellLeft).asLong() / 15, top = grid.InvokeHelper(kCellTop).asLong() / 15;
    ASSERT_EQ(grid.GetCell(kCellChecked, 2, 3, 2, 3).asLong(), kUnchecked);
    ui::click(grid.GetSafeHwnd(), POINT{static_cast<LONG>(left + 8), static_cast<LONG>(top + 8)});
    ASSERT_TRUE(ui::pumpUntil([&] { return grid.GetCell(kCellChecked, 2, 3, 2, 3).asLong() == kChecked; }));
}

}  // namespace
