// The 特記仕様書 page on screen with three files in its 特記仕様書 folder: against its
// reference picture and a full repaint that changes nothing.
#include "../support/TestEdition.h"
#include "../support/SpecPageWizard.h"

#include <tarrow/ResourceHandleGuard.h>

#include <testkit/uidriver.h>

#include <gtest/gtest.h>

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

}  // namespace
