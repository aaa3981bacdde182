// The end of the ordering-documents wizard on screen: on page 15 the medium size is typed through
// the X server's keyboard over the preset destination, 作成開始 makes the documents, and page 16
// with its summary matches its reference picture and a full repaint that changes nothing.
#include "../support/CreateFinishWizard.h"
#include "../support/TestEdition.h"

#include <tarrow/ResourceHandleGuard.h>

#include <testkit/uidriver.h>

#include <gtest/gtest.h>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

class FinishPageOnScreen : public CreateFinish {
public:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        CreateFinish::SetUp();
    }
};

TEST_F(FinishPageOnScreen, ASizeTypedOnPageFifteenLeadsToTheSummaryOfItsPicture) {
    SKIP_IN_CLIENT_EDITION("its ordering-documents pages");
    tarrow::ResourceHandleGuard resources;
    bool whole = false;
    open(14, {[&](HWND d) {
                  guidelines();
                  ASSERT_NE(createPage(), nullptr);
                  createSubject()->setCreateFolder(destination);
                  auto* controller = controllerOf<DmCreateSelectPageController>(createPage());
                  ASSERT_NE(controller, nullptr);
                  dynamic_cast<DmCreateSelectPageObserver*>(controller->getObserver())->updateCreateFolder();
                  ui::pumpUntilIdle();
                  // the person's way: the size's text selected with the pointer, 700 typed, 作成開始 clicked
                  CWnd* combo = &createPage()->m_mediaSize;
                  RECT box{};
                  ::GetWindowRect(combo->GetSafeHwnd(), &box);
                  EXPECT_EQ(
                      rz::test::runProcess({"/usr/bin/xdotool", "mousemove", std::to_string(box.left + 12),
                                            std::to_string((box.top + box.bottom) / 2), "click", "--repeat", "2", "1"}),
                      0);
                  ui::pumpUntilIdle();
                  EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "type", "--delay", "30", "700"}), 0);
                  ui::pumpUntil([&] { return sizeText() == "700"; }, 5000);
                  RECT next{};
                  ::GetWindowRect(GetDlgItem(sheetWindow(), ID_WIZNEXT), &next);
                  EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "mousemove",
                                                  std::to_string((next.left + next.right) / 2),
                                                  std::to_string((next.top + next.bottom) / 2), "click", "1"}),
                            0);
                  ui::pumpUntil([&] { return active() == 15; }, 5000);
                  ASSERT_EQ(active(), 15) << sizeText() << " " << ::testing::PrintToString(boxes);
                  EXPECT_EQ(text(finishPage()->GetSafeHwnd(), 1081), "700　MB");
                  EXPECT_EQ(text(finishPage()->GetSafeHwnd(), 1079), destination);
                  // the sandbox's folder name changes from run to run: the picture shows a fixed one
                  finishPage()->SetDlgItemText(1079, "/home/orderer/発注図書");
                  ui::pumpUntilIdle();
                  EXPECT_TRUE(ui::matchesReference(
                      ui::capture(d), std::string(ROROZ_TEST_SOURCE_DIR) + "/references/wizard_finish.png"));
                  whole = ui::matchesFullRepaint(d, "finish");
              },
              cancelled()});
    EXPECT_TRUE(whole);
    EXPECT_EQ(createRuns().specs.size(), 1u);
}

}  // namespace
