// The pack as the rule base meets it: its one rule from getRules at ordinal 1 with its own module
// handle, and the load and unload trace of the pack and of the packs it links, in a process of
// its own.
#include "PackEntryChecks.h"

#include <gtest/gtest.h>

#include <skizzoh/Rule.h>

#include <string>

TEST(SkizzoHEntry, ThePackAnswersItsOwnRuleAtOrdinalOneAndTracesItsLoad) {
    rulepack_test::expectOwnRulesAtOrdinalOne(
        {{"SkizzoH", [] { return mlit_doboku_sekkei_drawing_vesk_H19_04::Rule::getInstance(); }}});
    const std::string output = rulepack_test::expectLoadTrace(
        SKIZZO_LOAD_PROBE, std::string(SKIZZO_RULES_DIR) + "/SkizzoH.so", {"SkizzoH"});
    EXPECT_FALSE(output.empty());
}
