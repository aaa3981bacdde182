// The 特記仕様書 page on screen with three files in its 特記仕様書 folder: against its
// reference picture and a full repaint that changes nothing; a click of the X pointer on a file
// picks its whole row.
#include "../support/TestEdition.h"
#include "../support/SpecPageWizard.h"

#include <tarrow/ResourceHandleGuard.h>

#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <grid/VSFlexGrid.h>
#include <grid/grid.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

class SpecPageOnScreen : public SpecPage {
public:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        SpecPage::SetUp();
    }
};

TEST_F(SpecPageOnScreen, ThePageMatchesItsPicture) {
    SKIP_IN_CLIENT_EDITION("its ordering-documents pages");
    // paths of their own, the same on every machine
    listed(2, "pdf", 1, "/発注図書/特記仕様書");
    listed(1, "doc", 3, "/発注図書/特記仕様書");
    tarrow::ResourceHandleGuard resources;
    bool whole = false;
    open(13, {[&](HWND d) {
                  // the steps of the ordering documents, as page 10 shows them on the way here
                  sheet()->showStepControls(SW_SHOW);
                  sheet()->updateStepIcons();
                  ui::pumpUntilIdle();
                  EXPECT_EQ(active(), 13);
                  EXPECT_TRUE(ui::matchesReference(ui::capture(d),
                                                   std::string(ROROZ_TEST_SOURCE_DIR) + "/references/wizard_spec.png"));
                  whole = ui::matchesFullRepaint(d, "spec");
              },
              cancelled()});
    EXPECT_TRUE(whole);
}

TEST_F(SpecPageOnScreen, AClickPicksAFilesWholeRow) {
    SKIP_IN_CLIENT_EDITION("its ordering-documents pages");
    listed(2, "pdf", 1, "/発注図書/特記仕様書");
    listed(1, "doc", 3, "/発注図書/特記仕様書");
    tarrow::ResourceHandleGuard resources;
    long row = -1, rowSel = -1;
    bool whole = false;
    open(13, {[&](HWND d) {
                  sheet()->showStepControls(SW_SHOW);
                  sheet()->updateStepIcons();
                  ui::pumpUntilIdle();
                  auto* shown = page<CDmSpecSelectPage>(14);
                  ASSERT_NE(shown, nullptr);
                  CVSFlexGrid& grid = *shown->getGrid();
                  grid.SetRow(3);
                  grid.SetCol(1);
                  POINT at{static_cast<LONG>(grid.GetProperty(rz::grid::kCellLeft).asLong() / 15 + 6),
                           static_cast<LONG>(grid.GetProperty(rz::grid::kCellTop).asLong() / 15 + 6)};
                  grid.Select(1, 0, 1, 0);
                  ::ClientToScreen(grid.GetSafeHwnd(), &at);
                  EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "mousemove", "--sync", std::to_string(at.x),
                                                  std::to_string(at.y), "click", "1"}),
                            0);
                  ui::pumpUntil([&] { return grid.GetRow() == 3; });
                  ui::pumpUntilIdle();
                  row = grid.GetRow();
                  rowSel = grid.GetRowSel();
                  EXPECT_TRUE(ui::matchesReference(
                      ui::capture(d), std::string(ROROZ_TEST_SOURCE_DIR) + "/references/wizard_spec_picked.png"));
                  whole = ui::matchesFullRepaint(d, "spec picked");
              },
              cancelled()});
    EXPECT_EQ(row, 3);
    EXPECT_EQ(rowSel, 3);
    EXPECT_TRUE(whole);
}

}  // namespace
