// Under the farm ministry's machinery works (a guideline class of the test naming OstraD), the bank/line
// code of an index file is required once a river code is given: in the pack's checker, in the check
// driver on a table's index file and in a whole reading of the table's medium. Under the design
// class the same medium is the engine's alone.
#include "IndexCheckerFixture.h"
#include "IndexTables.h"

#include <ostrad/CommonIndexXmlDataChecker.h>
#include <ostrad/Rule.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/RuleImpl.h>

#include <garnox/Evaluation.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <brume/MasterItem.h>

#include <string>
#include <vector>

using namespace ostra_test;

namespace D = mlit_doboku_sekkei_inded_H20_05;

TEST_F(IndexCheckers, BankLineCodeIsRequiredWithARiverCodeUnderTheFarmMachineryEditions) {
    addFarmSpecClass();
    RuleImpl* rule = loadIndexRule("H26_03", kFarmClass, "業務管理");
    ASSERT_NE(rule, nullptr);
    ASSERT_EQ(rule->getSpecKeyType(), "H26_03_業務管理_1");
    D::CommonIndexXmlDataChecker checker(rule, new CheckErrReporterImpl);
    const std::string bank = "左右岸上下線コード";
    IRoroz* filled = indexObject("<業務管理ファイル><対象河川コード>0101</対象河川コード><左右岸上下線コード/></業務管理ファイル>");
    IRoroz* none = indexObject("<業務管理ファイル><対象河川コード/><左右岸上下線コード/></業務管理ファイル>");
    const Finding required{bank, "", Evaluation::Error, "対象河川コードが記入されている場合は必須入力です。"};

    // isRequired answers whether a required value is missing (the engine then reports "1"); the
    // pack's own rule reports its own finding and answers false
    workArea->getProperties().setProperty("SpecClass", MasterItem(std::string(kFarmClass)));
    EXPECT_FALSE(CharAccess::required(checker, filled, 1, bank, ""));
    EXPECT_FALSE(CharAccess::required(checker, filled, 0, bank, ""));
    const std::vector<Finding> twice = {required, required};
    EXPECT_EQ(takeFindings(), twice);
    // the engine's rule decides
    EXPECT_TRUE(CharAccess::required(checker, none, 1, bank, ""));
    EXPECT_FALSE(CharAccess::required(checker, none, 0, bank, ""));
    EXPECT_FALSE(CharAccess::required(checker, filled, 1, bank, "1"));
    EXPECT_TRUE(CharAccess::required(checker, filled, 1, "対象河川コード", ""));
    EXPECT_TRUE(takeFindings().empty());
    // another guideline class
    workArea->getProperties().setProperty("SpecClass", MasterItem(std::string(kDesignClass)));
    EXPECT_TRUE(CharAccess::required(checker, filled, 1, bank, ""));
    EXPECT_FALSE(CharAccess::required(checker, filled, 0, bank, ""));
    EXPECT_TRUE(takeFindings().empty());
}

TEST_F(IndexCheckers, WithoutARuleForTheKindTheEnginesRuleDecidesWithOneLogLine) {
    D::CommonIndexXmlDataChecker checker(D::Rule::getInstance(), new CheckErrReporterImpl);
    IRoroz* filled = indexObject("<業務管理ファイル><対象河川コード>0101</対象河川コード></業務管理ファイル>");
    workArea->getProperties().setProperty("SpecClass", MasterItem(std::string(kFarmClass)));
    EXPECT_TRUE(CharAccess::required(checker, filled, 1, "左右岸上下線コード", ""));
    EXPECT_FALSE(CharAccess::required(checker, filled, 0, "左右岸上下線コード", ""));
    EXPECT_TRUE(takeFindings().empty());
    EXPECT_EQ(logLinesWith("左右岸上下線コードの必須判定").size(), 2u) << "one line per decision";
}

TEST_F(IndexMedia, TheFarmMachineryEditionRequiresTheBankLineCodeWithARiverCode) {
    addFarmSpecClass();
    workArea->getProperties().setProperty("SpecClass", MasterItem(std::string(kFarmClass)));
    RuleImpl* rule = loadIndexRule("H26_03", kFarmClass, "業務管理");
    ASSERT_NE(rule, nullptr);
    expectTableFindings("index_farm_h26.tsv", rule);
}

TEST_F(IndexMedia, UnderTheDesignClassTheFarmMediumIsTheEnginesAlone) {
    std::vector<Finding> expected;
    IRoroz* index = indexFromTable(tablePath("index_farm_h26.tsv"), expected);
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(runChecks(loadIndexRule("H20_05"), index));
    EXPECT_TRUE(takeFindings().empty());
}

TEST_F(IndexJob, TheFarmMachineryEditionRequiresTheBankLineCodeWithARiverCode) {
    addFarmSpecClass();
    addLoadMapRow(kFarmClass, "H26_03", "業務管理", "04", "土木200805-01");
    expectTable("index_farm_h26.tsv", {}, kFarmClass, "H26_03");
}

TEST_F(IndexJob, UnderTheDesignClassTheFarmMediumIsTheEnginesAlone) {
    expectNoFindings("index_farm_h26.tsv", kDesignClass);
}
