// The client drawing pack as the rule base meets it: its one rule from getRules at ordinal 1 with
// its own module handle, beside the packs it links; and the load and unload trace of the pack and
// of the packs it links, in a process of its own.
#include "DrawingPackFixture.h"
#include "PackEntryChecks.h"

#include <skizzoa/Rule.h>
#include <skizzob/Rule.h>
#include <skizzoe/Rule.h>

#include <string>
#include <vector>

using namespace skizzo_test;

TEST(ClientDrawingEntry, EachPackAnswersItsOwnRuleAtOrdinalOne) {
    rulepack_test::expectOwnRulesAtOrdinalOne({
        {"SkizzoA", [] { return mlit_doboku_sekkei_drawing_H15_07::Rule::getInstance(); }},
        {"SkizzoB", [] { return mlit_doboku_sekkei_drawing_H16_06::Rule::getInstance(); }},
        {"SkizzoE", [] { return mlit_doboku_sekkei_drawing_vi_vesk_H19_04::Rule::getInstance(); }},
    });
}

TEST(ClientDrawingEntry, ThePackAndThePacksItLinksTraceTheirLoadAndUnload) {
    const std::string output = rulepack_test::expectLoadTrace(
        SKIZZOE_LOAD_PROBE, std::string(SKIZZOE_RULES_DIR) + "/SkizzoE.so", {"SkizzoA", "SkizzoB", "SkizzoE"});
    ASSERT_FALSE(output.empty());
    EXPECT_LT(output.find("SkizzoB.DLL Initializing!\n"), output.find("SkizzoE.DLL Initializing!\n"));
    EXPECT_LT(output.find("SkizzoE.DLL Terminating!\n"), output.find("SkizzoB.DLL Terminating!\n"));
}
