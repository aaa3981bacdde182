// The guideline part of a guideline key type, as the master rows per guideline name it.
#include <rulepack/SpecKeyType.h>

#include <testkit/testkit.h>

#include <string>

TEST(SpecKeyType, TheGuidelineIsTheTextUpToTheSecondUnderscore) {
    const struct {
        const char* typeText;
        const char* guideline;
    } cases[] = {
        {"H16_06_DRAWING.XML_2", "H16_06"}, {"H20_05_DRAWING.XML_2", "H20_05"}, {"H16_06", "H16_06"},
        {"DEFAULT", "DEFAULT"},             {"_A_B", "_A"},                     {"A__B", "A_"},
        {"", ""},                           {"R02_03_X_1", "R02_03"},
    };
    for (const auto& c : cases) EXPECT_EQ(rz::pack::guidelineOfSpecKeyType(c.typeText), c.guideline) << c.typeText;
}
