// The file search's pieces that need no delivery: the remembered conditions and the folder
// check list with its subject, filter, observer and controller.
#include "TarrowFixture.h"

#include <tarrow/ReferenceCondition.h>
#include <tarrow/ReferenceController.h>

#include <gtest/gtest.h>

using namespace tarrow_test;

TEST(ReferenceConditions, ANewControllerHoldsTheDefaultsAndClearingRestoresThem) {
    ReferenceController controller(1);
    ReferenceCondition& condition = controller.getCondition();
    auto expectDefaults = [&](const char* when) {
        EXPECT_EQ(condition.isSaved(), 0) << when;
        EXPECT_EQ(condition.getStringSearch(), 1) << when;
        EXPECT_EQ(condition.getTargetKind(), 3) << when;
        EXPECT_EQ(condition.getSearchText(), "") << when;
        EXPECT_TRUE(condition.getStringCheckedItems().empty()) << when;
        EXPECT_TRUE(condition.getFileNameCheckedItems().empty()) << when;
        EXPECT_EQ(condition.getInspectedTarget() + condition.getRedPenTarget() + condition.getTagTarget(), 0) << when;
        // "チェック有", "設定　有", "設定　有"
        EXPECT_EQ(condition.getInspectedChecked(), 1) << when;
        EXPECT_EQ(condition.getRedPenSet(), 1) << when;
        EXPECT_EQ(condition.getTagSet(), 1) << when;
    };
    expectDefaults("new");

    condition.setStringCheckedItems({"B", "A", "C"});
    condition.setStringCheckedItems({"C", "A"});
    EXPECT_EQ(condition.getStringCheckedItems(), (ReferenceCondition::ITEM_LIST{"C", "A"}));
    condition.setFileNameCheckedItems({"x"});
    condition.setFileNameCheckedItems({});
    EXPECT_TRUE(condition.getFileNameCheckedItems().empty());
    condition.setFileNameCheckedItems({"x"});
    condition.setSaved(1);
    condition.setStringSearch(0);
    condition.setTargetKind(0);
    condition.setSearchText("PDF");
    condition.setInspectedTarget(1);
    condition.setInspectedChecked(0);
    condition.setRedPenSet(0);
    condition.setTagTarget(1);
    condition.setTagSet(0);
    // a medium read: the conditions are forgotten
    EXPECT_EQ(controller.OnCommand(0x606B, nullptr), 1);
    expectDefaults("after 0x606B");
    EXPECT_EQ(controller.OnCommand(0x6069, nullptr), 0);
}
