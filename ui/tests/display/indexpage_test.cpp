// The construction-information page on screen with the small index data: against its reference
// picture and a full repaint that changes nothing; a value typed into the name's data cell
// through the X server's pointer and keyboard lands in the index data.
#include "../support/TestEdition.h"
#include "../support/IndexPageWizard.h"

#include <tarrow/ResourceHandleGuard.h>

#include <testkit/uidriver.h>

#include <gtest/gtest.h>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

class IndexPageOnScreen : public IndexPage {
public:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        IndexPage::SetUp();
    }
};

TEST_F(IndexPageOnScreen, ThePageMatchesItsPicture) {
    SKIP_IN_CLIENT_EDITION("its ordering-documents pages");
    tarrow::ResourceHandleGuard resources;
    bool whole = false;
    open(12, {[&](HWND d) {
                  // the steps of the ordering documents, as page 10 shows them on the way here
                  sheet()->showStepControls(SW_SHOW);
                  sheet()->updateStepIcons();
                  ui::pumpUntilIdle();
                  EXPECT_EQ(active(), 12);
                  EXPECT_TRUE(ui::matchesReference(
                      ui::capture(d), std::string(ROROZ_TEST_SOURCE_DIR) + "/references/wizard_index.png"));
                  whole = ui::matchesFullRepaint(d, "index");
              },
              cancelled()});
    EXPECT_TRUE(whole);
}

TEST_F(IndexPageOnScreen, AValueTypedIntoTheDataCellLandsInTheIndexData) {
    SKIP_IN_CLIENT_EDITION("its ordering-documents pages");
    tarrow::ResourceHandleGuard resources;
    std::string shown;
    open(12, {[&](HWND d) {
                  ui::pumpUntilIdle();
                  auto* shownPage = page<CDmIndexPage>(13);
                  ASSERT_NE(shownPage, nullptr);
                  CVSFlexGrid* grid = shownPage->getGrid();
                  ASSERT_NE(grid, nullptr);
                  const long row = rowOf(*grid, "工事名称");
                  grid->SetRow(row);
                  grid->SetCol(1);
                  const long left = grid->InvokeHelper(rz::grid::kCellLeft).asLong() / 15;
                  const long top = grid->InvokeHelper(rz::grid::kCellTop).asLong() / 15;
                  grid->Select(1, 0, 1, 0);
                  ui::pumpUntilIdle();
                  // the person's way: the X server's pointer and keyboard
                  POINT at{static_cast<LONG>(left + 10), static_cast<LONG>(top + 6)};
                  ::ClientToScreen(grid->GetSafeHwnd(), &at);
                  EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "mousemove", std::to_string(at.x),
                                                  std::to_string(at.y), "click", "1"}),
                            0);
                  ui::pumpUntil([&] { return grid->GetRow() == row && grid->GetCol() == 1; }, 5000);
                  EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "type", "--delay", "30", "Ishikari River"}), 0);
                  ui::pumpUntil([&] { return std::string(grid->GetEditText()) == "Ishikari River"; }, 5000);
                  EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "key", "Return"}), 0);
                  ui::pumpUntil([&] { return data->getData("工事名称") == "Ishikari River"; }, 5000);
                  shown = std::string(grid->GetTextMatrix(row, 1));
              },
              cancelled()});
    EXPECT_EQ(data->getData("工事名称"), "Ishikari River");
    EXPECT_EQ(shown, "Ishikari River");
}

}  // namespace
