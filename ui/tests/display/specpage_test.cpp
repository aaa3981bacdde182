// The 特記仕様書 page on screen with three files in its 特記仕様書 folder: against its
// reference picture and a full repaint that changes nothing; a click of the X pointer on a file
// picks its whole row. The sheet keeps its size: a double click on its title bar maximises
// nothing, and the page's grid and buttons stay where its picture has them.
#include "../support/TestEdition.h"
#include "../support/SpecPageWizard.h"
#include "support/ScreenInput.h"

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

// Where a child control lies in its top-level window.
RECT placeIn(HWND top, HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    POINT origin{0, 0};
    ClientToScreen(top, &origin);
    return RECT{r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y};
}

bool same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The wizard's sheet is of one size, as a wizard is: under a window manager its frame offers no
// maximise, and a double click on its title bar (as openbox maximises a window) and a click on
// the frame's maximise box leave it, and the page's grid and buttons, as they were; without one
// the same double click lands on the sheet's header band and changes nothing either.
TEST_F(SpecPageOnScreen, ADoubleClickOnTheTitleBarLeavesTheSheetAndItsPageAsTheyWere) {
    SKIP_IN_CLIENT_EDITION("its ordering-documents pages");
    listed(2, "pdf", 1, "/発注図書/特記仕様書");
    listed(1, "doc", 3, "/発注図書/特記仕様書");
    tarrow::ResourceHandleGuard resources;
    const int ids[] = {1083, 1131, 1075, 1066, 1067, 12323, 12324, IDCANCEL};
    RECT before{}, after{};
    std::vector<RECT> placesBefore, placesAfter;
    std::string allowed;
    tarrow_screen::FrameExtents extents;
    bool whole = false;
    open(13, {[&](HWND d) {
                  sheet()->showStepControls(SW_SHOW);
                  sheet()->updateStepIcons();
                  ui::pumpUntil([&] { return rz::display::presentedFrames(d) > 0; });
                  ui::pumpUntilIdle();
                  auto* shown = page<CDmSpecSelectPage>(14);
                  ASSERT_NE(shown, nullptr);
                  GetWindowRect(d, &before);
                  for (int id : ids) {
                      HWND control = GetDlgItem(shown->GetSafeHwnd(), id);
                      if (control == nullptr) control = GetDlgItem(d, id);
                      ASSERT_NE(control, nullptr) << id;
                      placesBefore.push_back(placeIn(d, control));
                  }
                  const std::string id = tarrow_screen::xWindowOf(before);
                  ASSERT_FALSE(id.empty()) << "the sheet is not on the screen";
                  extents = tarrow_screen::frameExtents(id);
                  allowed = tarrow_screen::xProperty(id, "_NET_WM_ALLOWED_ACTIONS");
                  // the middle of the title bar, or of the header band without a frame
                  const int y = extents.known ? before.top - extents.top / 2 : before.top + 8;
                  EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "mousemove", "--sync",
                                                  std::to_string((before.left + before.right) / 2), std::to_string(y),
                                                  "click", "--repeat", "2", "--delay", "80", "1"}),
                            0);
                  ui::pumpUntilIdle(500);
                  // the frame's maximise box (its title bar holds iconify, maximise and close at
                  // its right end), clicked
                  const std::vector<tarrow_screen::Placed> buttons =
                      tarrow_screen::titleButtons(tarrow_screen::placed(id), extents);
                  if (extents.known) {
                      EXPECT_GE(buttons.size(), 3u) << "no maximise box in the title bar";
                  }
                  if (buttons.size() >= 3) {
                      const tarrow_screen::Placed& maximise = buttons[buttons.size() - 2];
                      EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "mousemove", "--sync",
                                                      std::to_string(maximise.x + maximise.width / 2),
                                                      std::to_string(maximise.y + maximise.height / 2), "click", "1"}),
                                0);
                      ui::pumpUntilIdle(500);
                  }
                  GetWindowRect(d, &after);
                  for (int id : ids) {
                      HWND control = GetDlgItem(shown->GetSafeHwnd(), id);
                      if (control == nullptr) control = GetDlgItem(d, id);
                      placesAfter.push_back(placeIn(d, control));
                  }
                  const tarrow_screen::Placed onScreen = tarrow_screen::placed(id);
                  EXPECT_EQ(onScreen.width, before.right - before.left) << "the X window was sized";
                  EXPECT_EQ(onScreen.height, before.bottom - before.top) << "the X window was sized";
                  EXPECT_TRUE(ui::matchesReference(ui::capture(d),
                                                   std::string(ROROZ_TEST_SOURCE_DIR) + "/references/wizard_spec.png"));
                  whole = ui::matchesFullRepaint(d, "spec after the double click");
              },
              cancelled()});
    EXPECT_TRUE(same(before, after)) << "the sheet moved or was sized: " << after.left << "," << after.top << " "
                                     << after.right - after.left << "x" << after.bottom - after.top;
    ASSERT_EQ(placesAfter.size(), placesBefore.size());
    for (size_t i = 0; i < placesBefore.size(); ++i)
        EXPECT_TRUE(same(placesBefore[i], placesAfter[i])) << "control " << ids[i] << " moved";
    EXPECT_EQ(extents.known, ui::windowManagerRunning());
    if (extents.known) {
        EXPECT_EQ(allowed.find("MAXIMIZE"), std::string::npos) << allowed;
        EXPECT_EQ(allowed.find("RESIZE"), std::string::npos) << allowed;
    }
    EXPECT_TRUE(whole);
}

}  // namespace
