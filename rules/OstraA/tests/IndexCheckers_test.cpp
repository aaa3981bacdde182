// The design-index pack OstraA's checkers driven directly on index-file objects: the river-system/
// route code and the harbour code of the fixed-value check (kind "SRC"), and the standard check's
// exemption of free text elements from the character tests.
#include "IndexCheckerFixture.h"

#include <ostraa/CommonIndexXmlDataChecker.h>
#include <ostraa/Rule.h>

#include <moldo/CheckErrReporterImpl.h>

#include <garnox/CommonMasterManager.h>
#include <garnox/Evaluation.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <brume/IMaster.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <string>
#include <vector>

using namespace ostra_test;

namespace A = mlit_doboku_sekkei_inded_h13_08;

TEST_F(IndexCheckers, RiverSystemAndRouteCodes) {
    const struct {
        const char* code;
        bool passes;
    } cases[] = {
        {"", true},       {"1200", false},  {"30000", false}, {"20000", false}, {"90000", true},
        {"91000", false}, {"90001", false}, {"12000", true},  {"12001", false}, {"16007", true},
        {"16123", false}, {"21001", true},  {"21999", false}, {"22101", true},  {"22102", false},
        {"23000", false}, {"23999", true},  {"2300A", false}, {"28506", false}, {"28508", true},
        {"24000", true},  {"24001", false}, {"15000", true},  {"17000", false}, {"1A000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::vector<Finding> findings = checkCode(c.code);
        if (c.passes) {
            EXPECT_TRUE(findings.empty());
        } else {
            EXPECT_EQ(findings, std::vector<Finding>{codeFinding(c.code)});
        }
        EXPECT_EQ(lastResult, c.passes);
    }
}

TEST_F(IndexCheckers, AMissingRiverOrRouteFileFailsItsLookupsOnly) {
    Row row = sourceRow();
    row[4].second = "\\DOBOKU\\INDEX\\CODE\\NONE.TXT";
    row[5].second = "\\DOBOKU\\INDEX\\CODE\\NONE.TXT";
    EXPECT_EQ(checkCode("16007", "", row), std::vector<Finding>{codeFinding("16007")});
    EXPECT_EQ(checkCode("21001", "", row), std::vector<Finding>{codeFinding("21001")});
    EXPECT_TRUE(checkCode("12000", "", row).empty()) << "kinds that need no list";
}

TEST_F(IndexCheckers, HarbourCodesWhenTheWorkAreaAsksForThem) {
    workArea->getProperties().setProperty("KOUWAN_CHECK", MasterItem(std::string()));
    // any line length, the last line without a line end
    const std::string longName(1500, 'x');
    ASSERT_TRUE(rz::createFolderTree(rz::join(masterFolder, "TEST")));
    rz::test::writeFile(rz::join(masterFolder, "TEST/KOUWAN.CSV"),
                        "JPAAA," + longName + "\nJPTYO,東京港,東京都\r\nJPYOK,横浜港,神奈川県");
    const Row row = sourceRow("\\TEST\\KOUWAN.CSV");
    const Finding absent{kCodeItem, "JPXXX", Evaluation::Error, messageOf(kFixed, "2", "港湾コード表")};
    EXPECT_EQ(checkCode("JPXXX", "東京", row), std::vector<Finding>{absent});
    EXPECT_FALSE(lastResult);
    EXPECT_TRUE(checkCode("JPTYO", "東京", row).empty());
    EXPECT_TRUE(checkCode("JPYOK", "横浜", row).empty()) << "the last line without a line end";
    EXPECT_TRUE(checkCode("JPAAA", longName.substr(1000), row).empty()) << "a line over 1,023 bytes read whole";
    // the line holds the code but not the comparison value: one report of the comparison element
    const std::vector<Finding> notOnItsLine = {Finding{kNameItem, "横浜", Evaluation::Error, messageOf(kFixed, "2", "港湾コード表")}};
    EXPECT_EQ(checkCode("JPTYO", "横浜", row), notOnItsLine);
    EXPECT_TRUE(lastResult);
    // the code is not the comparison value's field
    EXPECT_EQ(checkCode("JPTYO", "JPTYO", row).size(), 1u);
    // no comparison value: passes without reading the file
    EXPECT_TRUE(checkCode("JPXXX", "", row).empty());
    EXPECT_TRUE(checkCode("JPXXX", "", sourceRow("\\TEST\\NONE.CSV")).empty());
    // a harbour file that cannot be opened holds no line
    EXPECT_EQ(checkCode("JPTYO", "東京", sourceRow("\\TEST\\NONE.CSV")).size(), 1u);
    // the shipped list
    EXPECT_TRUE(checkCode("JPOSA", "大阪").empty());
}

TEST_F(IndexCheckers, OtherKindsAreTheEnginesAndAnUnreadableMessageMasterLeavesTheTextEmpty) {
    const Row row = {{"項目名", kCodeItem}, {"チェックタイプ", "M"}, {"チェック対象", "1001"}, {"固定データ", "12000"}};
    const std::vector<Finding> none;
    EXPECT_TRUE(checkCode("12000", "", row).empty());
    EXPECT_EQ(checkCode("12001", "", row).size(), 1u);

    const std::string path = rz::join(masterFolder, "CONF/EMPTY.XML");
    rz::test::writeFile(path, "<?xml version=\"1.0\"?><ErrMsgMaster><items/></ErrMsgMaster>");
    auto* empty = new IMaster(MASTER_TYPE{product, MASTER_CHECK_MESSAGE});
    ASSERT_TRUE(empty->load(path, true));
    commonMasters->setMasterType(7, empty);
    const std::vector<Finding> emptyText = {Finding{kCodeItem, "30000", Evaluation::Error, ""}};
    EXPECT_EQ(checkCode("30000"), emptyText);
}

// Prohibited characters in an element whose schema entry has a special code: exempt from 1017 to
// 1067 under OstraA.
TEST_F(IndexCheckers, FreeTextElementsAreExemptFromTheCharacterTests) {
    A::CommonIndexXmlDataChecker checker(A::Rule::getInstance(), new CheckErrReporterImpl);
    expectFreeTextCharacters(checker, true);
}
