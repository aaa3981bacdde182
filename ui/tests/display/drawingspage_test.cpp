// The ordering documents' first pages on screen: the drawing-folder page (no delivery read, every
// control offered) and the design-guideline page with two guidelines, each against its reference
// picture and a full repaint that changes nothing.
#include "../support/TestEdition.h"
#include "../support/DrawingsWizard.h"

#include <tarrow/ResourceHandleGuard.h>

#include <testkit/uidriver.h>

#include <gtest/gtest.h>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

class DrawingsOnScreen : public DrawingsWizard {
public:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        DrawingsWizard::SetUp();
    }
};

TEST_F(DrawingsOnScreen, TheDrawingFolderPageMatchesItsPicture) {
    SKIP_IN_CLIENT_EDITION("its ordering-documents pages");
    makeWizard();
    tarrow::ResourceHandleGuard resources;
    bool whole = false;
    open(9, {[&](HWND d) {
                 ui::pumpUntilIdle();
                 EXPECT_TRUE(ui::matchesReference(
                     ui::capture(d), std::string(ROROZ_TEST_SOURCE_DIR) + "/references/wizard_drawings.png"));
                 whole = ui::matchesFullRepaint(d, "drawings");
             },
             cancelled()});
    EXPECT_TRUE(whole);
}

}  // namespace

namespace {

TEST_F(DrawingsOnScreen, TheDesignGuidelinePageMatchesItsPicture) {
    SKIP_IN_CLIENT_EDITION("its ordering-documents pages");
    catalogue(true, true);
    readDelivery();
    makeWizard();
    tarrow::ResourceHandleGuard resources;
    bool whole = false;
    open(9, {[&](HWND d) { click(d, ID_WIZNEXT); },
             [&](HWND d) {
                 ui::pumpUntilIdle();
                 EXPECT_EQ(active(), 10);
                 EXPECT_TRUE(ui::matchesReference(
                     ui::capture(d), std::string(ROROZ_TEST_SOURCE_DIR) + "/references/wizard_drawings_guideline.png"));
                 whole = ui::matchesFullRepaint(d, "drawings_guideline");
             },
             cancelled()});
    EXPECT_TRUE(whole);
}

}  // namespace
