// The client edition's pack (the shipped client class names OstraC) switches every check of a file
// off that its pair master ("conf/Vesk_PAIR.XML") lists under "NoneTarget": in its check factory,
// in a rule without check master, in the check driver on a table's index file and in a whole
// reading of the table's medium. Without a pair master, or with one that does not load, the checks
// run.
#include "IndexCheckerFixture.h"
#include "IndexTables.h"

#include <ostrac/DataChecker_Vesk.h>
#include <ostrac/Rule.h>

#include <moldo/RuleImpl.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <garnox/OperatorRole.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace ostra_test;

namespace C = mlit_doboku_sekkei_indedvesk_h19_04;

TEST_F(IndexCheckers, ThePairMasterSwitchesEveryCheckOff) {
    RuleImpl* rule = loadIndexRule("H19_04", kClientClass);
    ASSERT_NE(rule, nullptr);
    IRoroz* object = indexObject("<業務管理ファイル><対象水系路線コード>30000</対象水系路線コード></業務管理ファイル>");
    const struct {
        const char* name;
        std::string pair;  // empty: no pair master; "-": not well formed
        bool runs;
    } cases[] = {
        {"listed under NoneTarget", "NoneTarget", false},
        {"listed under another target", "Target", true},
        {"no pair master", "", true},
        {"pair master not well formed", "-", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string pair = rz::join(masterFolder, "CONF/Vesk_PAIR.XML");
        if (c.pair.empty()) {
            rz::test::writeFile(pair, "");
            std::remove(pair.c_str());
        } else if (c.pair == "-") {
            rz::test::writeFile(pair, "<CommonData><items>");
        } else {
            writePairMaster(masterFolder, c.pair, "INDEX_D.XML");
        }
        std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_RULE_CHECKER));
        auto* factory = dynamic_cast<C::DataChecker_Vesk*>(role.get());
        ASSERT_NE(factory, nullptr);
        EXPECT_EQ(factory->IsValidateVesk(), c.runs);
        EXPECT_TRUE(runChecks(rule, object));
        const std::vector<Finding> findings = takeFindings();
        if (c.runs) {
            EXPECT_NE(std::find(findings.begin(), findings.end(), codeFinding("30000")), findings.end());
        } else {
            EXPECT_TRUE(findings.empty());
            EXPECT_TRUE(takeEvents().empty());
        }
        takeEvents();
    }
}

TEST_F(IndexCheckers, ASwitchedOffRuleWithoutCheckMasterLogsNothing) {
    // the spec names no check master
    const std::string spec = rz::join(masterFolder, "SPEC/SPECDEF_VESK_SEKKEI.XML");
    std::string text = rz::test::readFile(spec);
    const size_t at = text.find("<path id=\"103\"");
    text.erase(at, text.find("</path>", at) + 7 - at);
    rz::test::writeFile(spec, text);
    C::Rule::getInstance()->setMaster(103, nullptr);
    RuleImpl* rule = loadIndexRule("H19_04", kClientClass);
    ASSERT_NE(rule, nullptr);
    IRoroz* object = indexObject("<業務管理ファイル/>");
    writePairMaster(masterFolder, "NoneTarget", "INDEX_D.XML");
    EXPECT_TRUE(runChecks(rule, object));
    EXPECT_TRUE(logLinesWith("チェックマスタが存在しません").empty());
    writePairMaster(masterFolder, "Target", "INDEX_D.XML");
    EXPECT_TRUE(runChecks(rule, object));
    EXPECT_EQ(logLinesWith("チェックマスタが存在しません").size(), 1u);
}

TEST_F(IndexMedia, ChecksNothingOfAFileItsPairMasterExempts) {
    RuleImpl* rule = loadIndexRule("H19_04", kClientClass);
    ASSERT_NE(rule, nullptr);
    expectTableFindings("index_vesk_none.tsv", rule);

    writePairMaster(masterFolder, "NoneTarget", "INDEX_D.XML");
    std::vector<Finding> listed;
    IRoroz* index = indexFromTable(tablePath("index_vesk_none.tsv"), listed, rule);
    ASSERT_NE(index, nullptr);
    events.clear();
    EXPECT_TRUE(runChecks(rule, index));
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(IndexJob, RunsItsChecksWithoutAPairMaster) {
    expectTable("index_vesk_none.tsv", {}, kClientClass, "H19_04");
}

TEST_F(IndexJob, ChecksNothingOfAFileItsPairMasterExempts) {
    writePairMaster(masterFolder, "NoneTarget", "INDEX_D.XML");
    expectNoFindings("index_vesk_none.tsv", kClientClass, "H19_04");
    EXPECT_TRUE(logLinesWith("チェックマスタが存在しません").empty());
}
